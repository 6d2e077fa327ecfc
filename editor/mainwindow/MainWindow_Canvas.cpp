// The mouse on the blocks: pressing selects, moving drags, releasing frames.
#include "MainWindow.h"

#include "BlockWidget.h"
#include "Canvas.h"
#include "IShapeWidget.h"
#include "MoveBlocksCommand.h"
#include "SelectionMarks.h"
#include "ZentrelContext.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>

void MainWindow::pressBlock(int index, float x, float y)
{
    DocumentContext& doc = m_context.doc;
    dragIndex = index;
    // Pressing the current block again keeps the pair as it is.
    if (index != doc.selectedIndex) {
        doc.prevSelectedIndex = doc.selectedIndex;
        doc.selectedIndex = index;
    }
    grabX = x;
    grabY = y;
    if (BlockWidget* widget = canvas->block(index)) {
        lblID->setText(widget->tag());
        widget->bringToFront();
        // Ctrl+click adds the block to the selection or takes it out; a
        // plain press on a block of the selection keeps it, to drag it all.
        const QString tag = widget->tag();
        if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) {
            if (!m_selection.removeOne(tag))
                m_selection << tag;
        } else if (!m_selection.contains(tag)) {
            m_selection = {tag};
        }
    }
    m_dragFrom.clear();
    for (const QString& tag : std::as_const(m_selection))
        if (const auto block = doc.theBlockCollection.findByTag(tag))
            m_dragFrom.append({tag, QPointF(block->shapeLeft(), block->shapeTop())});
    markSelection();
    rememberSize();
    hideSelector();
}

void MainWindow::dragBlock(float x, float y)
{
    if (dragIndex == -1)
        return;
    cBlock* const block = blockAt(dragIndex);
    if (!block) {
        dragIndex = -1;
        return;
    }
    // x and y are relative to the block, which follows the pointer, so the
    // grabbed point stays under it. No snapping, no clamping.
    DocumentContext& doc = m_context.doc;
    const float dx = x - grabX;
    const float dy = y - grabY;
    doc.edits.setBlockPosition(*block, block->shapeLeft() + dx, block->shapeTop() + dy);
    doc.theLineCollection.updateConntectedLines(block->TagID());
    // The rest of the selection follows the pressed block.
    for (const auto& [tag, from] : std::as_const(m_dragFrom)) {
        const auto other = doc.theBlockCollection.findByTag(tag);
        if (!other || other.get() == block)
            continue;
        doc.edits.setBlockPosition(*other, other->shapeLeft() + dx, other->shapeTop() + dy);
        doc.theLineCollection.updateConntectedLines(tag);
    }
    if (m_dragFrom.size() > 1)
        m_marks->refresh();
    // Every step of a drag is a change to save, even one that ends where it
    // began.
    doc.edits.markConfirmed();
}

void MainWindow::releaseBlock()
{
    if (dragIndex != -1) {
        // The whole drag is one step.
        DocumentContext& doc = m_context.doc;
        QList<MoveBlocksCommand::Move> moves;
        for (const auto& [tag, from] : std::as_const(m_dragFrom))
            if (const auto block = doc.theBlockCollection.findByTag(tag))
                moves.append({tag, from, QPointF(block->shapeLeft(), block->shapeTop())});
        m_dragFrom.clear();
        if (!moves.isEmpty())
            record(new MoveBlocksCommand(doc, moves, ++m_gesture));
        setSelector(blockAt(dragIndex));
    }
    dragIndex = -1;
    if (chkCONTINUED_CONNECTION->isChecked())
        autoConnect();
}

bool MainWindow::selectBlock(const QString& tag)
{
    const auto block = m_context.doc.theBlockCollection.findByTag(tag);
    if (!block || !block->theObjectShape)
        return false;
    const int index = block->theObjectShape->index();
    pressBlock(index, 0, 0);
    dragIndex = -1;
    m_dragFrom.clear();
    setSelector(block.get());
    if (const BlockWidget* widget = canvas->block(index)) {
        const QRect at = canvas->toWidget(widget->drawnRect());
        canvasArea->ensureVisible(at.center().x(), at.center().y(), at.width() / 2 + 20,
                                  at.height() / 2 + 20);
    }
    return true;
}

void MainWindow::autoConnect()
{
    // A pair that is already connected is skipped without a word.
    bWarnConnected = false;
    Connect();
    bWarnConnected = true;
}
