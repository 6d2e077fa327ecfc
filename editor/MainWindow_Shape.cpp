// The "Change Shape" and "Delete" menus: colours and size of the current
// block, captions of the connection between the selected pair, deleting a
// connection or a block.
#include "MainWindow.h"

#include "IShapeWidget.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"

void MainWindow::changeBackColor()
{
    changeColor(ColorRole::Back);
}

void MainWindow::changeTextColor()
{
    changeColor(ColorRole::Text);
}

void MainWindow::changeBorderColor()
{
    changeColor(ColorRole::Border);
}

void MainWindow::changeColor(ColorRole role)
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
    // The chooser has stored the colour; its OK is a change to save even
    // when the colour is the one the block had.
    doc.edits.markConfirmed();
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
    // Every connection between the two, either way round; none is no error.
    doc.edits.captionConnection(previous->TagID(), current->TagID(), BranchCaptionForFile(*caption));
}

void MainWindow::deleteLine()
{
    DocumentContext& doc = m_context.doc;
    doc.edits.deleteConnection(doc.selectedIndex, doc.prevSelectedIndex);
}

void MainWindow::deleteBlock()
{
    // A connected block stays, and the document says why.
    DocumentContext& doc = m_context.doc;
    doc.edits.deleteBlock(doc.selectedIndex);
}
