#include "CanvasTidy.h"

#include "CanvasSelection.h"
#include "DocumentContext.h"
#include "FlowPieces.h"
#include "FlowTidy.h"
#include "ICanvasEditor.h"
#include "TidyLayout.h"
#include "TidyUpCommand.h"

#include <QRectF>

#include <cmath>

namespace {

QRectF boundsOf(const FlowFileData& flow)
{
    QRectF bounds;
    for (const FlowBlockRecord& block : flow.blocks)
        bounds |= QRectF(block.left, block.top, block.width, block.height);
    return bounds;
}

} // namespace

bool CanvasTidy::tidy(ICanvasEditor& editor, const Layout& layout)
{
    DocumentContext& doc = editor.document();
    const QStringList& selected = editor.selection().tags();
    const bool onlySelected = selected.size() > 1;
    QStringList tags;
    if (onlySelected) {
        tags = selected;
    } else {
        for (const auto& block : doc.theBlockCollection)
            tags.append(block->TagID());
    }
    if (tags.isEmpty())
        return false;

    const FlowFileData before = FlowPieces::of(doc, tags, true).data();
    FlowFileData after = before;
    const QString error = layout ? layout(after, doc.metrics) : FlowTidy::tidy(after, doc.metrics);
    if (!error.isEmpty()) {
        editor.showMessage(error);
        return false;
    }
    QPointF shift;
    if (onlySelected) {
        // Moved by whole grid steps, so that the centres stay on the grid.
        const QPointF by = boundsOf(before).topLeft() - boundsOf(after).topLeft();
        const double grid = TidyLayout::kGrid;
        shift = QPointF(std::round(by.x() / grid) * grid, std::round(by.y() / grid) * grid);
    }

    QList<TidyUpCommand::Placement> placements;
    for (qsizetype i = 0; i < before.blocks.size(); ++i) {
        const FlowBlockRecord& from = before.blocks[i];
        const FlowBlockRecord& to = after.blocks[i];
        placements.append({from.tagId, QPointF(from.left, from.top), from.width,
                           QPointF(to.left, to.top) + shift, to.width});
    }
    editor.record(new TidyUpCommand(doc, placements));
    editor.hideFrame();
    return true;
}
