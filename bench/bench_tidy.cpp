// Times Tidy Up on a flow of 500 blocks and prints the layout measures of
// each flow named on the command line, before and after: overlapping
// blocks, crossing connections (centre to centre), the chart's area and the
// share of connections that run downwards. A program, not a test.
#include "BenchStopwatch.h"
#include "FlowFileData.h"
#include "FlowFileReader.h"
#include "FlowTidy.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLineF>
#include <QRandomGenerator>
#include <QRectF>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Builds one long chain at scattered positions. The seed is fixed, so each execution tidies the
// same flow and timings stay comparable; the order of the random calls below is part of that.
FlowFileData chain(int blocks)
{
    QRandomGenerator random(11);
    FlowFileData flow;
    for (int i = 0; i < blocks; ++i) {
        FlowBlockRecord block;
        block.tagId = QStringLiteral("id%1").arg(i + 1);
        // Every fifth block is a junction, except the first and the last, which stay START and
        // STOP. With 500 blocks these are the indices 5, 10, ... 495, 99 in all.
        const bool junction = i > 0 && i < blocks - 1 && i % 5 == 0;
        block.action = i == 0            ? QStringLiteral("START")
                       : i == blocks - 1 ? QStringLiteral("STOP")
                       : junction        ? QStringLiteral("IF_LESS")
                                         : QStringLiteral("ADD");
        block.left = float(random.bounded(2000));
        block.top = float(random.bounded(2000));
        block.width = qint16(60 + random.bounded(80));
        block.height = qint16(30 + random.bounded(20));
        flow.blocks.append(block);
        if (i == 0)
            continue;
        const QString from = flow.blocks[i - 1].tagId;
        const bool afterJunction = flow.blocks[i - 1].action == QLatin1String("IF_LESS");
        // Connections are made from the previous block, once both ends exist. For i = 6 the
        // junction is block 5: YES goes on to 6 and NO back to 2. 500 blocks give 499 links
        // onwards and 99 back, 598 in all.
        flow.lines.append({from, block.tagId, afterJunction ? QStringLiteral("YES") : QString()});
        if (afterJunction)
            flow.lines.append({from, flow.blocks[std::max(1, i - 4)].tagId, QStringLiteral("NO")});
    }
    return flow;
}

struct Measures {
    // Counts pairs, not blocks: three blocks lying on each other count as 3.
    int overlaps = 0;
    int crossings = 0;
    double area = 0;
    int downward = 0;
    int connections = 0;
};

// Only reads the flow, so it can be called before and after tidying. Both passes over pairs grow
// with the square of their input, and main keeps them out of the timed part.
Measures measure(const FlowFileData& flow)
{
    Measures m;
    QHash<QString, QRectF> rects;
    QRectF bounds;
    for (const FlowBlockRecord& b : flow.blocks) {
        const QRectF r(b.left, b.top, b.width, b.height);
        // Ids are lowered here and at each lookup, so a connection finds its block whatever the
        // case of its letters.
        rects.insert(b.tagId.toLower(), r);
        bounds = bounds.isNull() ? r : bounds.united(r);
    }
    const QList<QRectF> all = rects.values();
    // Starting j after i visits each pair once. Rectangles that merely touch along an edge do not
    // intersect and are not counted.
    for (int i = 0; i < all.size(); ++i)
        for (int j = i + 1; j < all.size(); ++j)
            m.overlaps += all[i].intersects(all[j]) ? 1 : 0;
    m.area = bounds.width() * bounds.height();
    std::vector<std::pair<QString, QString>> ends;
    std::vector<QLineF> lines;
    for (const FlowLineRecord& l : flow.lines) {
        // An id without a block yields an empty rectangle, whose centre is (0, 0).
        const QRectF a = rects.value(l.from.toLower());
        const QRectF b = rects.value(l.to.toLower());
        ends.push_back({l.from.toLower(), l.to.toLower()});
        lines.push_back(QLineF(a.center(), b.center()));
        ++m.connections;
        // The y axis grows down the page; a connection between centres at the same height does not
        // count.
        m.downward += b.center().y() > a.center().y() ? 1 : 0;
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const auto& [a1, a2] = ends[i];
            const auto& [b1, b2] = ends[j];
            // Connections that share a block meet at its centre, which would otherwise be counted
            // as a crossing.
            if (a1 == b1 || a1 == b2 || a2 == b1 || a2 == b2)
                continue;
            // Bounded means that the point lies on both segments; lines that would meet only if
            // extended do not count.
            m.crossings += lines[i].intersects(lines[j], nullptr) == QLineF::BoundedIntersection ? 1 : 0;
        }
    return m;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const FlowFileData large = chain(500);
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int run = 0; run < 5; ++run) {
        // Tidying changes the flow in place, so each run needs a fresh copy of the scattered one,
        // made before the stopwatch starts.
        FlowFileData flow = large;
        BenchStopwatch watch;
        watch.start();
        const QString error = FlowTidy::tidy(flow, nullptr);
        const BenchSample sample = watch.elapsed();
        if (!error.isEmpty()) {
            std::fprintf(stderr, "tidy failed: %s\n", qPrintable(error));
            return 1;
        }
        wall.push_back(sample.wallNs / 1e6);
        cpu.push_back(sample.cpuNs / 1e6);
    }
    // Index 2 is the middle of the five sorted values and has to follow the number of runs. The
    // two lists are sorted apart, so the medians may come from different runs.
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("500 blocks, %lld connections tidied: median %.0f ms wall, %.0f ms CPU (of 5)\n",
                static_cast<long long>(large.lines.size()), wall[2], cpu[2]);

    {
        // Measured on another copy, so the quadratic counting stays out of the timings above.
        FlowFileData flow = large;
        const Measures before = measure(flow);
        FlowTidy::tidy(flow, nullptr);
        const Measures after = measure(flow);
        std::printf("random 500-block flow: overlaps %d -> %d, crossings %d -> %d, area %.0f -> %.0f k px2, "
                    "downward %d -> %d of %d\n\n",
                    before.overlaps, after.overlaps, before.crossings, after.crossings, before.area / 1000,
                    after.area / 1000, before.downward, after.downward, after.connections);
    }
    std::printf("| flow | overlaps | crossings | area (k px²) | downward |\n|---|---|---|---|---|\n");
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        // A file that cannot be opened gets no row, and the others are still measured.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        FlowFileData flow = FlowFileReader::parse(file.readAll());
        const Measures before = measure(flow);
        const QString error = FlowTidy::tidy(flow, nullptr);
        // If tidying fails, the row repeats the first measures on both sides of the arrows.
        const Measures after = error.isEmpty() ? measure(flow) : before;
        std::printf("| %s | %d → %d | %d → %d | %.0f → %.0f | %d → %d of %d |\n",
                    qPrintable(QFileInfo(file).fileName()), before.overlaps, after.overlaps, before.crossings,
                    after.crossings, before.area / 1000, after.area / 1000, before.downward, after.downward,
                    after.connections);
    }
    return 0;
}
