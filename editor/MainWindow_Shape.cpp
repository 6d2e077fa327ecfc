// The "Change Shape" and "Delete" menus: colours and size of the current
// block, captions of the connection between the selected pair, deleting a
// connection or a block.
#include "MainWindow.h"

#include "IShapeWidget.h"
#include "ZentrelContext.h"

void MainWindow::changeBackColor()
{
    changeColor(IBlockDialogs::ColorRole::Back);
}

void MainWindow::changeTextColor()
{
    changeColor(IBlockDialogs::ColorRole::Text);
}

void MainWindow::changeBorderColor()
{
    changeColor(IBlockDialogs::ColorRole::Border);
}

void MainWindow::changeColor(IBlockDialogs::ColorRole role)
{
    DocumentContext& doc = m_context.doc;
    if (doc.selectedIndex == -1)
        return;
    cBlock* const block = blockAt(doc.selectedIndex);
    if (!block)
        return;
    // A cancelled chooser leaves the colour, and so the flow, as it was.
    if (!m_dialogs->changeColor(*block, role))
        return;
    if (block->theObjectShape)
        block->theObjectShape->repaintBlock();
    doc.bModified = true;
}

void MainWindow::changeSize()
{
    const DocumentContext& doc = m_context.doc;
    if (doc.selectedIndex == -1 || !blockAt(doc.selectedIndex))
        return;
    // Not modal: the user goes on selecting blocks while it is open, and
    // each change applies to the block current at that moment.
    m_dialogs->showSizeWindow([this](int widgetIndex) { blockResized(widgetIndex); });
}

void MainWindow::blockResized(int widgetIndex)
{
    // The Size window has resized and repainted the block; its connections
    // and the selection frame follow it.
    m_context.doc.theLineCollection.updateAllLines();
    setSelector(blockAt(widgetIndex));
}

void MainWindow::addCaptionToLine()
{
    DocumentContext& doc = m_context.doc;
    cBlock* current = nullptr;
    cBlock* previous = nullptr;
    if (!selectedPair(previous, current))
        return;
    // A cancelled box changes nothing: clearing the captions would also drop
    // a junction's YES and NO, which decide where a run goes.
    const std::optional<QString> caption = m_dialogs->askLineCaption();
    if (!caption)
        return;
    const QStringList before = connectionCaptions();
    // Every connection between the two, either way round; none is no error.
    doc.theLineCollection.AddCaptionToLine(previous->TagID(), current->TagID(), *caption);
    if (connectionCaptions() != before)
        doc.bModified = true;
}

// Deleting and captioning change what is saved, so they count as unsaved
// changes; otherwise closing right after them would lose them without asking.
QStringList MainWindow::connectionCaptions() const
{
    QStringList captions;
    for (const auto& line : m_context.doc.theLineCollection)
        captions << line->sCaption();
    return captions;
}

void MainWindow::deleteLine()
{
    DocumentContext& doc = m_context.doc;
    const int before = doc.theLineCollection.Count();
    doc.theLineCollection.deleteLine(doc.selectedIndex, doc.prevSelectedIndex);
    if (doc.theLineCollection.Count() != before)
        doc.bModified = true;
}

void MainWindow::deleteBlock()
{
    // A connected block stays, and the collection says why.
    DocumentContext& doc = m_context.doc;
    const int before = doc.theBlockCollection.Count();
    doc.theBlockCollection.removeShape(doc.selectedIndex);
    if (doc.theBlockCollection.Count() != before)
        doc.bModified = true;
}
