/*
 * Turns a flow's records into TidyLayout's blocks and links, runs the layout and writes places and
 * widths back into the same records. The tag id joins the two passes, and nothing is written until
 * the layout has reported success.
 */
#include "FlowTidy.h"

#include "ActionCode.h"
#include "FlowFileData.h"
#include "ICaptionMetrics.h"
#include "ShapeCode.h"
#include "TidyLayout.h"

#include <cmath>

namespace {

RouteBranch branchOf(const QString& caption)
{
    // The whole caption must match apart from case: "Yes" counts, "Yes!" is Plain.
    if (caption.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0)
        return RouteBranch::Yes;
    if (caption.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0)
        return RouteBranch::No;
    return RouteBranch::Plain;
}

// The width a block's caption needs, with the air the block control leaves
// beside it (more in a diamond, whose corners take room).
double captionWidth(const FlowBlockRecord& block, const ICaptionMetrics* metrics)
{
    if (!metrics)
        return 0;
    const QString caption = ActionInfo::of(block.action).captionFor(block.param1, block.param2, block.param3);
    if (caption.isEmpty())
        return 0;
    const double margin = block.shape == ShapeCode::Diamond ? 40 : 20;
    return metrics->textWidth(caption) + margin;
}

} // namespace

QString FlowTidy::tidy(FlowFileData& flow, const ICaptionMetrics* metrics)
{
    QList<TidyBlock> blocks;
    for (const FlowBlockRecord& record : std::as_const(flow.blocks))
        blocks.append(TidyBlock{record.tagId, QSizeF(record.width, record.height),
                                captionWidth(record, metrics), record.action == QLatin1String("START")});
    QList<TidyLink> links;
    for (const FlowLineRecord& line : std::as_const(flow.lines))
        links.append(TidyLink{line.from, line.to, branchOf(line.caption)});

    const TidyResult result = TidyLayout::layout(blocks, links);
    if (!result.ok())
        return result.error;
    for (FlowBlockRecord& record : flow.blocks) {
        const QRectF at = result.rects.value(record.tagId);
        record.left = float(at.left());
        record.top = float(at.top());
        // A block does not get narrower here: 100 stored and 140 laid out gives 140, while 100 and
        // 80 stays 100. The cap is qint16's maximum, which keeps the cast in range.
        record.width = qint16(std::min(32767.0, std::max(double(record.width), at.width())));
    }
    return QString();
}
