/*
 * Runs OrthogonalRouter over fixed and random charts and judges the routes it hands back. The
 * table of layouts and the random charts go through routeFault, which knows only the general
 * rules, while the other two tests pin exact corners, sides and the keys that update() reports.
 * Blocks and connections are set first, update() then computes, and only after that is route(key)
 * read, which may be null. The connection keys are chosen here and count from 1, so link i of a
 * list has key i + 1.
 */
#include "OrthogonalRouter.h"
#include "RouteChecks.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <vector>

namespace {

struct Link {
    QString from;
    QString to;
    RouteBranch branch = RouteBranch::Plain;
};

// The names in links must be keys of blocks: an end missing there leaves its link without a route
// and fails the null check.
struct Layout {
    const char* name;
    QMap<QString, QRectF> blocks;
    std::vector<Link> links;
};

// Routes a layout from scratch and checks every route.
void routeAndCheck(const Layout& layout, OrthogonalRouter& router)
{
    for (auto it = layout.blocks.cbegin(); it != layout.blocks.cend(); ++it)
        router.setBlock(it.key(), it.value());
    for (std::size_t i = 0; i < layout.links.size(); ++i)
        router.setConnection(int(i) + 1, layout.links[i].from, layout.links[i].to, layout.links[i].branch);
    router.update();
    for (std::size_t i = 0; i < layout.links.size(); ++i) {
        const ConnectorRoute* route = router.route(int(i) + 1);
        // ASSERT_NE leaves only this helper, so a missing route ends the checks of this layout and
        // the table goes on with the next.
        ASSERT_NE(route, nullptr) << layout.name << " link " << i;
        const QString fault = routeFault(*route, layout.blocks[layout.links[i].from],
                                         layout.blocks[layout.links[i].to], layout.blocks);
        EXPECT_TRUE(fault.isEmpty()) << layout.name << " link " << i << ": " << fault.toStdString();
    }
}

// With the default size the middles of top and bottom lie at x + 50 and those of the sides at y +
// 20: box(0, 80) has its top middle at (50, 80) and its bottom middle at (50, 120).
QRectF box(double x, double y, double w = 100, double h = 40)
{
    return QRectF(x, y, w, h);
}

TEST(OrthogonalRouter, TableOfLayoutsGivesAxisParallelRoutesThatCrossNoBlock)
{
    // The positions force the case each name tells. In "a block in the way", m spans x -20 to 120
    // and so covers the straight line at x = 50. In the wall, w3 spans x 220 to 320 and blocks the
    // line at x = 250, which leaves the gaps 10 wide or the way around the ends. Touching blocks
    // share an edge, which a route may run along, since only the inside counts as crossed.
    const std::vector<Layout> layouts{
        {"one below the other", {{"a", box(0, 0)}, {"b", box(0, 100)}}, {{"a", "b"}}},
        {"side by side", {{"a", box(0, 0)}, {"b", box(200, 0)}}, {{"a", "b"}}},
        {"below and to the right", {{"a", box(0, 0)}, {"b", box(300, 200)}}, {{"a", "b"}}},
        {"above and to the left", {{"a", box(300, 300)}, {"b", box(0, 0)}}, {{"a", "b"}}},
        {"a block in the way",
         {{"a", box(0, 0)}, {"m", box(-20, 80, 140, 40)}, {"b", box(0, 160)}},
         {{"a", "b"}}},
        {"a loop back past two blocks",
         {{"s", box(0, 0)}, {"j", box(0, 80)}, {"x", box(0, 160)}, {"y", box(0, 240)}},
         {{"s", "j"}, {"j", "x", RouteBranch::Yes}, {"x", "y"}, {"y", "j"}}},
        {"a junction's two branches",
         {{"j", box(100, 0)}, {"yes", box(100, 120)}, {"no", box(300, 120)}},
         {{"j", "yes", RouteBranch::Yes}, {"j", "no", RouteBranch::No}}},
        {"a junction whose YES goes up",
         {{"j", box(100, 300)}, {"up", box(100, 0)}, {"no", box(100, 420)}},
         {{"j", "up", RouteBranch::Yes}, {"j", "no", RouteBranch::No}}},
        {"three arrows into one block",
         {{"a", box(0, 0)}, {"b", box(200, 0)}, {"c", box(400, 0)}, {"t", box(200, 200)}},
         {{"a", "t"}, {"b", "t"}, {"c", "t"}}},
        {"a block to itself", {{"a", box(0, 0)}, {"b", box(0, 100)}}, {{"a", "a"}}},
        {"blocks touching",
         {{"a", box(0, 0)}, {"b", box(100, 0)}, {"c", box(0, 40)}},
         {{"a", "b"}, {"b", "c"}, {"c", "a"}}},
        {"a wall of blocks between",
         {{"a", box(200, 0)},
          {"w1", box(0, 100)},
          {"w2", box(110, 100)},
          {"w3", box(220, 100)},
          {"w4", box(330, 100)},
          {"b", box(200, 250)}},
         {{"a", "b"}}},
    };
    for (const Layout& layout : layouts) {
        // The layouts reuse block names and keys, so each needs a router that holds nothing from
        // the one before.
        OrthogonalRouter router;
        routeAndCheck(layout, router);
    }
}

TEST(OrthogonalRouter, RoutesTheWayAFlowchartReads)
{
    OrthogonalRouter router;
    // One column, s, j, x, y from top to bottom, with e to the right of x. Connection 5 closes the
    // loop from y back to j.
    const QMap<QString, QRectF> blocks{
        {"s", box(0, 0)}, {"j", box(0, 80)}, {"x", box(0, 160)}, {"y", box(0, 240)}, {"e", box(200, 160)}};
    for (auto it = blocks.cbegin(); it != blocks.cend(); ++it)
        router.setBlock(it.key(), it.value());
    router.setConnection(1, "s", "j", RouteBranch::Plain);
    router.setConnection(2, "j", "x", RouteBranch::Yes);
    router.setConnection(3, "j", "e", RouteBranch::No);
    router.setConnection(4, "x", "y", RouteBranch::Plain);
    router.setConnection(5, "y", "j", RouteBranch::Plain);
    router.update();

    // Straight down where the next block is straight below.
    EXPECT_EQ(router.route(1)->points, QList<QPointF>({QPointF(50, 40), QPointF(50, 80)}));
    EXPECT_EQ(router.route(4)->points, QList<QPointF>({QPointF(50, 200), QPointF(50, 240)}));
    // YES down, NO to the side.
    EXPECT_EQ(router.route(2)->exitSide, BlockSide::Bottom);
    EXPECT_EQ(router.route(3)->exitSide, BlockSide::Right);
    // The loop back goes around the side of x, which it skips, and meets
    // the arrow from s above the junction: one arrow head.
    const ConnectorRoute* back = router.route(5);
    EXPECT_EQ(back->entrySide, BlockSide::Top);
    EXPECT_EQ(router.route(1)->entrySide, BlockSide::Top);
    double leftmost = 1e9;
    double rightmost = -1e9;
    for (const QPointF& p : back->points) {
        leftmost = qMin(leftmost, p.x());
        rightmost = qMax(rightmost, p.x());
    }
    // Block x fills 0 to 100 across, so a route that passes it must have a corner beyond one of
    // these edges. Either side will do, but running along the edge itself will not.
    EXPECT_TRUE(leftmost < 0.0 || rightmost > 100.0) << leftmost << " " << rightmost;
    EXPECT_EQ(back->points.last(), QPointF(50, 80));
    EXPECT_EQ(router.route(1)->points.last(), QPointF(50, 80));
    // Both routes end at the same point, so exactly one may draw the head. Which of them does is
    // left open.
    EXPECT_NE(router.route(1)->drawsArrow, back->drawsArrow);
    // Labels sit beside the junction, off the route.
    const QPointF label = router.route(2)->labelTopLeft(QSizeF(20, 10));
    // YES leaves j at (50, 120). The label must start to the right of that line, with its top
    // within 5 of the block's lower edge.
    EXPECT_GT(label.x(), 50.0);
    EXPECT_NEAR(label.y(), 120.0, 5.0);
}

TEST(OrthogonalRouter, ReroutesOnlyWhatAMoveCanTouch)
{
    // Two independent columns far apart.
    OrthogonalRouter router;
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 5; ++row)
            router.setBlock(QStringLiteral("c%1r%2").arg(column).arg(row), box(column * 1000, row * 100));
    // Keys run down the columns: 1 to 4 join the rows of column 0, 5 to 8 those of column 1. Key 4
    // is thus c0r3 to c0r4, and key 7 is c1r2 to c1r3.
    int key = 1;
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 4; ++row)
            router.setConnection(key++, QStringLiteral("c%1r%2").arg(column).arg(row),
                                 QStringLiteral("c%1r%2").arg(column).arg(row + 1), RouteBranch::Plain);
    EXPECT_EQ(router.update().size(), 8);
    // The first update() reports each new connection; with nothing set since, the next has nothing
    // to report.
    EXPECT_TRUE(router.update().isEmpty());

    router.setBlock("c0r4", box(30, 400));
    QList<int> changed = router.update();
    // Sorted because the test relies on which keys are reported, not on their order.
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, QList<int>({4}));
    EXPECT_EQ(router.route(4)->points.last(), QPointF(80, 400));

    // A block moved onto a route pushes it aside.
    router.setBlock("c1r4", box(1000, 400));
    router.setBlock("c0r4", box(0, 400));
    // Takes in the moves above, so that the next update() reports only what moving c0r1 causes.
    router.update();
    // This lands in the gap between c1r2, which ends at y = 240, and c1r3, which begins at 300,
    // right across route 7 at x = 1050. Route 3 runs between c0r2 and c0r3 and has nothing to do
    // with either the old or the new place.
    router.setBlock("c0r1", box(1000, 250, 100, 40));
    changed = router.update();
    EXPECT_TRUE(changed.contains(7));
    EXPECT_FALSE(changed.contains(3));

    // A removed connection is still reported once as changed, so a caller that redraws the
    // reported keys must expect a null route.
    router.removeConnection(8);
    changed = router.update();
    EXPECT_TRUE(changed.contains(8));
    EXPECT_EQ(router.route(8), nullptr);
    // An end that names no block has no route.
    router.setConnection(9, "c0r0", "nowhere", RouteBranch::Plain);
    router.update();
    EXPECT_EQ(router.route(9), nullptr);
}

// Random charts: blocks scattered without overlap, random connections, then
// random moves routed incrementally. Every route stays axis-parallel and
// clear of every block.
TEST(OrthogonalRouter, RandomChartsStayAxisParallelAndClearOfBlocks)
{
    // The seed fixes the draws, so the seed named in a failure message is enough to build that
    // chart again.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        QRandomGenerator random(seed);
        const int count = 4 + int(random.bounded(20));
        QMap<QString, QRectF> blocks;
        // A jittered grid keeps blocks apart while still crowding them.
        const int columns = 1 + int(random.bounded(5));
        for (int i = 0; i < count; ++i) {
            const double w = 40 + random.bounded(100);
            const double h = 30 + random.bounded(40);
            // Cells are 200 by 120 and the offset is at most what the block leaves free: a width
            // of 139 allows 0 to 61, so its right edge reaches 200 at most. Neighbours can touch
            // but not overlap.
            const double x = (i % columns) * 200 + random.bounded(200 - int(w) + 1);
            const double y = (i / columns) * 120 + random.bounded(120 - int(h) + 1);
            blocks.insert(QStringLiteral("id%1").arg(i), QRectF(x, y, w, h));
        }
        OrthogonalRouter router;
        for (auto it = blocks.cbegin(); it != blocks.cend(); ++it)
            router.setBlock(it.key(), it.value());
        std::vector<Link> links;
        for (int i = 0; i < count + count / 2; ++i) {
            // The ends are drawn independently, so a block linked to itself and several links
            // between the same two blocks occur as well.
            const QString from = QStringLiteral("id%1").arg(random.bounded(count));
            const QString to = QStringLiteral("id%1").arg(random.bounded(count));
            const int kind = int(random.bounded(3));
            links.push_back({from, to, RouteBranch(kind)});
            router.setConnection(i + 1, from, to, RouteBranch(kind));
        }
        // The first round checks the chart routed from scratch, each later one the incremental
        // update after a single move.
        for (int round = 0; round < 4; ++round) {
            router.update();
            for (std::size_t i = 0; i < links.size(); ++i) {
                const ConnectorRoute* route = router.route(int(i) + 1);
                ASSERT_NE(route, nullptr);
                const QString fault = routeFault(*route, blocks[links[i].from], blocks[links[i].to], blocks);
                EXPECT_TRUE(fault.isEmpty())
                    << "seed " << seed << " round " << round << " link " << i << ": " << fault.toStdString();
            }
            // Move one block to a free cell of the grid, far below the rest.
            const QString moved = QStringLiteral("id%1").arg(random.bounded(count));
            const QRectF old = blocks[moved];
            const QRectF now(old.left() + (random.bounded(2) ? 0 : 37),
                             2000 + round * 150 + random.bounded(30), old.width(), old.height());
            // The map must follow the router, because routeFault measures the next round's routes
            // against it.
            blocks[moved] = now;
            router.setBlock(moved, now);
        }
    }
}

} // namespace
