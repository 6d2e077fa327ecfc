#include "FlowTidy.h"
#include "FlowFileData.h"
#include "ICaptionMetrics.h"
#include "RandomFlow.h"
#include "TidyLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Seven pixels a character, as a fixed-pitch font of the block's size.
class FixedPitch : public ICaptionMetrics {
public:
    double textWidth(const QString& text) const override { return 7.0 * text.size(); }
};

// Compares each pair once. QRectF::intersects needs a shared area, so blocks that merely touch at
// an edge do not count.
int overlaps(const FlowFileData& flow)
{
    int count = 0;
    for (int i = 0; i < flow.blocks.size(); ++i)
        for (int j = i + 1; j < flow.blocks.size(); ++j) {
            const FlowBlockRecord& a = flow.blocks[i];
            const FlowBlockRecord& b = flow.blocks[j];
            const QRectF ra(a.left, a.top, a.width, a.height);
            const QRectF rb(b.left, b.top, b.width, b.height);
            count += ra.intersects(rb) ? 1 : 0;
        }
    return count;
}

// The pointer leads into the flow's own list and holds only while that list is unchanged; null
// means no block has this id.
const FlowBlockRecord* byId(const FlowFileData& flow, const QString& id)
{
    for (const FlowBlockRecord& block : flow.blocks)
        if (block.tagId == id)
            return &block;
    return nullptr;
}

// Random flows tidied: no two blocks overlap, everything but the places
// and widths stays, no block gets narrower, Start is on top, centres lie on
// the grid, and YES goes down from its junction.
TEST(FlowTidy, RandomFlowsComeOutWithoutOverlapsAndOtherwiseUnchanged)
{
    const FixedPitch metrics;
    for (quint32 seed = 1; seed <= 60; ++seed) {
        // The second argument runs from 2 to 41: seed 1 gives 3, seed 39 gives 41, seed 40 starts
        // again at 2.
        const FlowFileData before = randomFlow(seed, 2 + int(seed % 40));
        FlowFileData after = before;
        ASSERT_EQ(FlowTidy::tidy(after, &metrics), QString()) << "seed " << seed;
        EXPECT_EQ(overlaps(after), 0) << "seed " << seed;
        // These two stop the test on a mismatch, because the loops below index both lists by the
        // old sizes.
        ASSERT_EQ(after.blocks.size(), before.blocks.size());
        ASSERT_EQ(after.lines.size(), before.lines.size());
        // Tops grow downwards, so the highest block has the smallest top.
        float highestTop = 1e9f;
        for (const FlowBlockRecord& block : after.blocks)
            highestTop = std::min(highestTop, block.top);
        for (int i = 0; i < before.blocks.size(); ++i) {
            const FlowBlockRecord& a = before.blocks[i];
            const FlowBlockRecord& b = after.blocks[i];
            EXPECT_EQ(a.tagId, b.tagId);
            EXPECT_EQ(a.action, b.action);
            EXPECT_EQ(a.param1, b.param1);
            EXPECT_EQ(a.param2, b.param2);
            EXPECT_EQ(a.param3, b.param3);
            EXPECT_EQ(a.shape, b.shape);
            EXPECT_EQ(a.height, b.height);
            EXPECT_EQ(a.bgColor, b.bgColor);
            EXPECT_GE(b.width, a.width) << "seed " << seed << " " << a.tagId.toStdString();
            const double centre = b.left + b.width / 2.0;
            // The distance to the nearest grid multiple may be half a unit: on a grid of 10, a
            // centre at 120.5 passes and one at 121 fails. Tops get no such tolerance.
            EXPECT_LE(std::abs(centre - std::round(centre / TidyLayout::kGrid) * TidyLayout::kGrid), 0.5);
            EXPECT_EQ(std::fmod(b.top, float(TidyLayout::kGrid)), 0.0f);
            if (a.action == QLatin1String("START"))
                EXPECT_EQ(b.top, highestTop) << "seed " << seed;
        }
        for (int i = 0; i < before.lines.size(); ++i) {
            EXPECT_EQ(after.lines[i].from, before.lines[i].from);
            EXPECT_EQ(after.lines[i].to, before.lines[i].to);
            EXPECT_EQ(after.lines[i].caption, before.lines[i].caption);
            if (after.lines[i].caption == QLatin1String("YES")) {
                const FlowBlockRecord* from = byId(after, after.lines[i].from);
                const FlowBlockRecord* to = byId(after, after.lines[i].to);
                EXPECT_GT(to->top, from->top) << "seed " << seed;
            }
        }
    }
}

TEST(FlowTidy, WidensABlockWhoseCaptionDoesNotFitAndNeverNarrows)
{
    FlowFileData flow = randomFlow(3, 3);
    flow.blocks[1].action = QStringLiteral("OUTPUT");
    flow.blocks[1].param1 = QStringLiteral("\"Enter a number between one and ten\"");
    flow.blocks[1].param2 = QStringLiteral("n");
    flow.blocks[1].width = 60;
    flow.blocks[2].width = 300;
    const FixedPitch metrics;
    ASSERT_EQ(FlowTidy::tidy(flow, &metrics), QString());
    // The bound is 60 + 210 = 270; the prompt's 34 characters without quotes already take 238
    // pixels.
    EXPECT_GT(flow.blocks[1].width, 60 + 7 * 30);
    EXPECT_EQ(flow.blocks[2].width, 300);
}

TEST(FlowTidy, EmptyFlowIsLeftAlone)
{
    FlowFileData flow;
    // With no blocks there is no caption to measure, so the metrics may be null here.
    EXPECT_EQ(FlowTidy::tidy(flow, nullptr), QString());
    EXPECT_TRUE(flow.blocks.isEmpty());
}

} // namespace
