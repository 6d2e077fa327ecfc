// The mouse on the blocks: pressing selects, moving drags, releasing frames.
#include "MainWindow.h"

#include "BlockWidget.h"
#include "Canvas.h"
#include "IShapeWidget.h"
#include "ZentrelContext.h"

#include <QCheckBox>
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
    }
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
    doc.edits.setBlockPosition(*block, block->shapeLeft() + (x - grabX), block->shapeTop() + (y - grabY));
    doc.theLineCollection.updateConntectedLines(block->TagID());
    // Every step of a drag is a change to save, even one that ends where it
    // began.
    doc.edits.markConfirmed();
}

void MainWindow::releaseBlock()
{
    if (dragIndex != -1)
        setSelector(blockAt(dragIndex));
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
