// Times the connection router on a chart of 2,000 blocks: the whole chart
// routed from nothing, and one block dragged (its routes and the routes near
// it re-routed after each move). Prints medians; a program, not a test.
#include "BenchStopwatch.h"
#include "OrthogonalRouter.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Columns of 50 blocks, each a chain down the page with a junction every
// fifth block whose YES runs on down and whose NO loops back up past the
// blocks in between; some columns join the next at their ends.
struct Chart {
    std::vector<QRectF> blocks;
    struct Link {
        int from;
        int to;
        RouteBranch branch;
    };
    std::vector<Link> links;
};

Chart makeChart(int blocks)
{
    Chart chart;
    QRandomGenerator random(7);
    constexpr int kPerColumn = 50;
    for (int i = 0; i < blocks; ++i) {
        const int column = i / kPerColumn;
        const int row = i % kPerColumn;
        const double w = 80 + random.bounded(60);
        chart.blocks.push_back(QRectF(column * 260 + (140 - w) / 2, row * 90, w, 40));
        if (row == 0) {
            if (column > 0)
                chart.links.push_back({i - 1, i, RouteBranch::Plain});
            continue;
        }
        const bool afterJunction = row % 5 == 1 && row > 1;
        chart.links.push_back({i - 1, i, afterJunction ? RouteBranch::Yes : RouteBranch::Plain});
        if (afterJunction)
            chart.links.push_back({i - 1, i - 4, RouteBranch::No});
    }
    return chart;
}

QString idOf(int block)
{
    return QStringLiteral("id%1").arg(block + 1);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const Chart chart = makeChart(2000);

    std::vector<double> whole;
    std::vector<double> wholeCpu;
    for (int run = 0; run < 7; ++run) {
        OrthogonalRouter router;
        BenchStopwatch watch;
        watch.start();
        for (std::size_t i = 0; i < chart.blocks.size(); ++i)
            router.setBlock(idOf(int(i)), chart.blocks[i]);
        for (std::size_t i = 0; i < chart.links.size(); ++i)
            router.setConnection(int(i) + 1, idOf(chart.links[i].from), idOf(chart.links[i].to),
                                 chart.links[i].branch);
        router.update();
        const BenchSample sample = watch.elapsed();
        whole.push_back(sample.wallNs / 1e6);
        wholeCpu.push_back(sample.cpuNs / 1e6);
    }

    OrthogonalRouter router;
    for (std::size_t i = 0; i < chart.blocks.size(); ++i)
        router.setBlock(idOf(int(i)), chart.blocks[i]);
    for (std::size_t i = 0; i < chart.links.size(); ++i)
        router.setConnection(int(i) + 1, idOf(chart.links[i].from), idOf(chart.links[i].to),
                             chart.links[i].branch);
    router.update();
    // A junction in the middle of the chart, dragged 3 pixels a move to the
    // right and down, as a pointer would.
    const int dragged = 20 * 50 + 25;
    QRectF at = chart.blocks[std::size_t(dragged)];
    std::vector<double> moves;
    qsizetype rerouted = 0;
    for (int move = 0; move < 300; ++move) {
        at.translate(3, move % 2 ? 3 : 0);
        BenchStopwatch watch;
        watch.start();
        router.setBlock(idOf(dragged), at);
        rerouted += router.update().size();
        moves.push_back(watch.elapsed().wallNs / 1e6);
    }

    std::printf("router: %zu blocks, %zu connections\n", chart.blocks.size(), chart.links.size());
    std::printf("whole chart routed: median %.1f ms wall, %.1f ms CPU (of 7)\n", median(whole),
                median(wholeCpu));
    std::printf("one block dragged: median %.3f ms a move, worst %.3f ms, %.1f routes re-routed a move\n",
                median(moves), *std::max_element(moves.begin(), moves.end()),
                double(rerouted) / moves.size());
    return 0;
}
