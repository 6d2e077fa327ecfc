/*
 * Turns two versions of a flow into placements, then applies or reverts them as one step. Callers
 * get the list from between and hand it to the constructor; place then serves both directions.
 */
#include "TidyUpCommand.h"

#include "DocumentContext.h"

#include <QCoreApplication>
#include <QRectF>

#include <cmath>

namespace {

QRectF boundsOf(const FlowFileData& flow)
{
    // Uniting with a null rectangle gives the other one, so the origin is not drawn into the
    // bounds.
    QRectF bounds;
    for (const FlowBlockRecord& block : flow.blocks)
        bounds |= QRectF(block.left, block.top, block.width, block.height);
    return bounds;
}

} // namespace

TidyUpCommand::TidyUpCommand(DocumentContext& document, const QList<Placement>& placements)
    : FlowCommand(document, QCoreApplication::translate("TidyUpCommand", "Tidy Up")), m_placements(placements)
{
    bool changes = false;
    for (const Placement& placement : placements)
        changes =
            changes || placement.fromPlace != placement.toPlace || placement.fromWidth != placement.toWidth;
    // A chart already tidy is no step of the history.
    setObsolete(!changes);
}

// Blocks are paired by index, so both flows must list them in the same order; extra ones are
// ignored. With keepCorner the grid must not be zero. For a grid of 10, a corner that went from
// 123 to 40 gives a shift of 83, rounded to 80, and ends at 120.
QList<TidyUpCommand::Placement> TidyUpCommand::between(const FlowFileData& before, const FlowFileData& after,
                                                       bool keepCorner, double grid)
{
    QPointF shift;
    if (keepCorner) {
        const QPointF by = boundsOf(before).topLeft() - boundsOf(after).topLeft();
        shift = QPointF(std::round(by.x() / grid) * grid, std::round(by.y() / grid) * grid);
    }
    QList<Placement> placements;
    for (qsizetype i = 0; i < before.blocks.size() && i < after.blocks.size(); ++i) {
        const FlowBlockRecord& from = before.blocks[i];
        const FlowBlockRecord& to = after.blocks[i];
        placements.append({from.tagId, QPointF(from.left, from.top), from.width,
                           QPointF(to.left, to.top) + shift, to.width});
    }
    return placements;
}

void TidyUpCommand::apply()
{
    place(true);
}

void TidyUpCommand::revert()
{
    place(false);
}

void TidyUpCommand::place(bool forward)
{
    DocumentContext& doc = document();
    for (const Placement& placement : std::as_const(m_placements)) {
        const auto block = doc.theBlockCollection.findByTag(placement.tag);
        if (!block)
            continue;
        const QPointF at = forward ? placement.toPlace : placement.fromPlace;
        const qint16 width = forward ? placement.toWidth : placement.fromWidth;
        // Only the width changes; the block's present height is passed through.
        doc.edits.setBlockSize(*block, width, block->shapeHeight());
        doc.edits.setBlockPosition(*block, float(at.x()), float(at.y()));
    }
    // A second pass, because a connection may join two placed blocks and both must stand in their
    // new places first.
    for (const Placement& placement : std::as_const(m_placements))
        doc.theLineCollection.updateConntectedLines(placement.tag);
}
