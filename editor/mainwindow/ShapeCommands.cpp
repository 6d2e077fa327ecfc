#include "ShapeCommands.h"

#include "CaptionLinesCommand.h"
#include "DeleteBlocksCommand.h"
#include "DeleteLinesCommand.h"
#include "IBlockDialogs.h"
#include "ICanvasEditor.h"
#include "IShapeWidget.h"
#include "RecolorBlockCommand.h"
#include "ResizeBlockCommand.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"

#include <QCoreApplication>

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

cBlock* currentBlock(const DocumentContext& doc)
{
    return doc.selectedIndex == -1 ? nullptr : doc.blockAtWidget(doc.selectedIndex).get();
}

} // namespace

ShapeCommands::ShapeCommands(ICanvasEditor& editor) : m_editor(editor) {}

void ShapeCommands::changeColor(ColorRole role)
{
    DocumentContext& doc = m_editor.document();
    cBlock* const block = currentBlock(doc);
    if (!block)
        return;
    // A cancelled chooser leaves the colour, and so the flow, as it was.
    const qint32 before = colorOf(*block, role);
    if (!m_editor.blockDialogs().changeColor(*block, role))
        return;
    // The chooser has stored the colour; its OK is a change to save even
    // when the colour is the one the block had.
    m_editor.recordConfirmed(
        new RecolorBlockCommand(doc, block->TagID(), role, before, colorOf(*block, role)));
    if (block->theObjectShape)
        block->theObjectShape->repaintBlock();
}

void ShapeCommands::changeSize()
{
    if (!currentBlock(m_editor.document()))
        return;
    beginSizeSeries();
    m_editor.blockDialogs().showSizeWindow([this](int widgetIndex) { blockResized(widgetIndex); });
}

void ShapeCommands::blockResized(int widgetIndex)
{
    // The Size window has resized and repainted the block; its connections
    // and the selection frame follow it.
    DocumentContext& doc = m_editor.document();
    doc.theLineCollection.updateAllLines();
    cBlock* const block = doc.blockAtWidget(widgetIndex).get();
    m_editor.frameBlock(block);
    if (!block)
        return;
    // The steps on one block merge, until another block is pressed.
    if (block->TagID() != m_sizeTag)
        beginSizeSeries();
    const QSize before = m_sizeBefore;
    const QSize after(block->shapeWidth(), block->shapeHeight());
    m_sizeBefore = after;
    // Each step of the window is a change to save, even onto the present
    // size.
    if (block->TagID() == m_sizeTag)
        m_editor.recordConfirmed(new ResizeBlockCommand(doc, m_sizeTag, before, after, m_sizeGesture));
}

void ShapeCommands::beginSizeSeries()
{
    const auto block = m_editor.document().currentBlock();
    const QString tag = block ? block->TagID() : QString();
    const QSize size = block ? QSize(block->shapeWidth(), block->shapeHeight()) : QSize();
    // Another block, or a size changed from elsewhere, begins a new series.
    if (tag != m_sizeTag || size != m_sizeBefore)
        ++m_sizeGesture;
    m_sizeTag = tag;
    m_sizeBefore = size;
}

void ShapeCommands::addCaptionToLine()
{
    DocumentContext& doc = m_editor.document();
    cBlock* current = nullptr;
    cBlock* previous = nullptr;
    if (!m_editor.selectedPair(previous, current))
        return;
    // A cancelled box changes nothing: clearing the captions would also drop
    // a junction's YES and NO, which decide where a run goes.
    const std::optional<QString> caption = m_editor.blockDialogs().askLineCaption();
    if (!caption)
        return;
    // Every connection between the two, either way round; none is no error.
    // A branch word typed in the user's language is kept as YES or NO.
    const QString written = BranchCaptionForFile(*caption);
    const FlowPieces lines = FlowPieces::between(doc, previous->TagID(), current->TagID());
    QList<int> positions;
    QStringList before;
    for (const FlowPieces::Line& line : lines.lines) {
        positions << line.position;
        before << line.record.caption;
    }
    m_editor.record(new CaptionLinesCommand(doc, positions, before, written));
}

void ShapeCommands::deleteLine()
{
    DocumentContext& doc = m_editor.document();
    const QString refusal = doc.theLineCollection.deleteRefusal(doc.selectedIndex, doc.prevSelectedIndex);
    if (!refusal.isEmpty()) {
        doc.ShowMessage(refusal);
        return;
    }
    const cBlock* a = currentBlock(doc);
    const cBlock* b = doc.blockAtWidget(doc.prevSelectedIndex).get();
    if (a && b)
        m_editor.record(new DeleteLinesCommand(doc, FlowPieces::between(doc, a->TagID(), b->TagID()).lines));
}

void ShapeCommands::deleteBlock()
{
    // A connected block stays, and the document says why.
    DocumentContext& doc = m_editor.document();
    const cBlock* block = currentBlock(doc);
    if (!block)
        return;
    const QString refusal = doc.theBlockCollection.deleteRefusal(block->TagID());
    if (!refusal.isEmpty()) {
        doc.ShowMessage(refusal);
        return;
    }
    m_editor.record(new DeleteBlocksCommand(doc, QCoreApplication::translate("MainWindow", "Delete Block"),
                                            FlowPieces::of(doc, {block->TagID()})));
}
