// The "Change Shape" and "Delete" menus: colours and size of the current
// block, captions of the connection between the selected pair, deleting a
// connection or a block.
#include "MainWindow.h"

#include "CaptionLinesCommand.h"
#include "DeleteBlocksCommand.h"
#include "DeleteLinesCommand.h"
#include "IShapeWidget.h"
#include "RecolorBlockCommand.h"
#include "ResizeBlockCommand.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"

namespace {

qint32 colorOf(const cBlock& block, ColorRole role)
{
    switch (role) {
    case ColorRole::Back:
        return block.BGColor();
    case ColorRole::Text:
        return block.TextColor();
    case ColorRole::Border:
        break;
    }
    return block.BorderColor();
}

// The connections between the two blocks, either way round, with their
// places in the flow.
QList<FlowPieces::Line> linesBetween(const DocumentContext& doc, const QString& a, const QString& b)
{
    QList<FlowPieces::Line> found;
    int position = 0;
    for (const auto& line : doc.theLineCollection) {
        ++position;
        if ((line->sFrom() == a && line->sTo() == b) || (line->sFrom() == b && line->sTo() == a))
            found.append({position, {line->sFrom(), line->sTo(), line->sCaption(), 0}});
    }
    return found;
}

} // namespace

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
    const qint32 before = colorOf(*block, role);
    if (!m_dialogs->changeColor(*block, role))
        return;
    record(new RecolorBlockCommand(doc, block->TagID(), role, before, colorOf(*block, role)));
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
    rememberSize();
    m_dialogs->showSizeWindow([this](int widgetIndex) { blockResized(widgetIndex); });
}

void MainWindow::blockResized(int widgetIndex)
{
    // The Size window has resized and repainted the block; its connections
    // and the selection frame follow it.
    DocumentContext& doc = m_context.doc;
    doc.theLineCollection.updateAllLines();
    cBlock* const block = blockAt(widgetIndex);
    setSelector(block);
    if (!block)
        return;
    // The steps on one block merge, until another block is pressed.
    if (block->TagID() != m_sizeTag)
        rememberSize();
    const QSize before = m_sizeBefore;
    const QSize after(block->shapeWidth(), block->shapeHeight());
    m_sizeBefore = after;
    if (block->TagID() == m_sizeTag)
        record(new ResizeBlockCommand(doc, m_sizeTag, before, after, m_sizeGesture));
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
    // A branch word typed in the user's language is kept as YES or NO.
    const QString written = BranchCaptionForFile(*caption);
    const QList<FlowPieces::Line> lines = linesBetween(doc, previous->TagID(), current->TagID());
    // The collection places each caption at the middle of its line; the
    // step's first redo finds the captions already written.
    if (!doc.edits.captionConnection(previous->TagID(), current->TagID(), written))
        return;
    QList<int> positions;
    QStringList before;
    for (const FlowPieces::Line& line : lines) {
        positions << line.position;
        before << line.record.caption;
    }
    record(new CaptionLinesCommand(doc, positions, before, written));
}

void MainWindow::deleteLine()
{
    DocumentContext& doc = m_context.doc;
    const cBlock* a = doc.selectedIndex == -1 ? nullptr : blockAt(doc.selectedIndex);
    const cBlock* b = doc.prevSelectedIndex == -1 ? nullptr : blockAt(doc.prevSelectedIndex);
    if (!a || !b) {
        // Without the pair the document finds no connection and says so.
        doc.edits.deleteConnection(doc.selectedIndex, doc.prevSelectedIndex);
        return;
    }
    record(new DeleteLinesCommand(doc, linesBetween(doc, a->TagID(), b->TagID())));
}

void MainWindow::deleteBlock()
{
    // A connected block stays, and the document says why.
    DocumentContext& doc = m_context.doc;
    const cBlock* block = doc.selectedIndex == -1 ? nullptr : blockAt(doc.selectedIndex);
    if (!block)
        return;
    const FlowPieces pieces = FlowPieces::of(doc, {block->TagID()});
    if (!pieces.lines.isEmpty()) {
        doc.edits.deleteBlock(doc.selectedIndex);
        return;
    }
    record(new DeleteBlocksCommand(doc, tr("Delete Block"), pieces));
}
