#include "TidyLayout.h"

#include "IsolatedCall.h"

#include <QCoreApplication>
#include <QSet>

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr double kPointsPerInch = 72.0;
// dot lays a 2,000-block flow out in a few seconds; far beyond that it is
// taken to hang.
constexpr int kLayoutTimeoutMs = 60000;

char* text(const char* value)
{
    // Graphviz takes char* but does not write through it.
    return const_cast<char*>(value);
}

void set(void* object, const char* name, const QByteArray& value)
{
    agsafeset(object, text(name), const_cast<char*>(value.constData()), text(""));
}

QByteArray inches(double pixels)
{
    return QByteArray::number(pixels / kPointsPerInch, 'f', 4);
}

int branchOrder(RouteBranch branch)
{
    return branch == RouteBranch::Yes ? 0 : branch == RouteBranch::Plain ? 1 : 2;
}

double snap(double value)
{
    return std::round(value / TidyLayout::kGrid) * TidyLayout::kGrid;
}

bool overlapping(const std::vector<QRectF>& rects)
{
    std::vector<std::size_t> order(rects.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&rects](std::size_t a, std::size_t b) { return rects[a].left() < rects[b].left(); });
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            const QRectF& a = rects[order[i]];
            const QRectF& b = rects[order[j]];
            if (b.left() >= a.right())
                break;
            if (a.intersects(b))
                return true;
        }
    return false;
}

// Lays the graph out with dot and gives each block's centre, in dot's
// points, as two doubles per block in the blocks' order; empty when dot
// fails. Runs in the child process of IsolatedCall.
QByteArray dotCentres(GVC_t* context, const QList<TidyBlock>& blocks,
                      const std::vector<std::vector<const TidyLink*>>& outgoing,
                      const QHash<QString, int>& indexOf, const std::vector<int>& order,
                      const std::vector<double>& widths)
{
    agseterr(AGMAX);
    Agraph_t* graph = agopen(text("flow"), Agdirected, nullptr);
    set(graph, "rankdir", "TB");
    set(graph, "nodesep", inches(TidyLayout::kGap));
    set(graph, "ranksep", inches(TidyLayout::kGap));
    set(graph, "splines", "false");
    set(graph, "ordering", "out");
    Agraph_t* top = agsubg(graph, text("start"), 1);
    set(top, "rank", "min");

    std::vector<Agnode_t*> nodes(std::size_t(blocks.size()), nullptr);
    for (const int i : order) {
        const QByteArray name = "n" + QByteArray::number(i);
        Agnode_t* node = agnode(graph, const_cast<char*>(name.constData()), 1);
        set(node, "shape", "box");
        set(node, "fixedsize", "true");
        set(node, "label", "");
        set(node, "width", inches(widths[std::size_t(i)]));
        set(node, "height", inches(std::max(1.0, blocks[i].size.height())));
        if (blocks[i].isStart)
            agsubnode(top, node, 1);
        nodes[std::size_t(i)] = node;
    }
    for (const int i : order)
        for (const TidyLink* link : outgoing[std::size_t(i)]) {
            const int to = indexOf.value(link->to.toLower());
            if (to == i)
                continue;
            Agedge_t* edge = agedge(graph, nodes[std::size_t(i)], nodes[std::size_t(to)], nullptr, 1);
            switch (link->branch) {
            case RouteBranch::Yes:
                // Straight down, below the junction.
                set(edge, "weight", "8");
                break;
            case RouteBranch::No:
                // Beside the junction where nothing pulls it lower.
                set(edge, "minlen", "0");
                set(edge, "weight", "1");
                break;
            case RouteBranch::Plain:
                set(edge, "weight", "4");
                break;
            }
        }

    QByteArray centres;
    if (gvLayout(context, graph, "dot") == 0) {
        centres.resize(qsizetype(blocks.size()) * 2 * qsizetype(sizeof(double)));
        for (int i = 0; i < blocks.size(); ++i) {
            const pointf centre = ND_coord(nodes[std::size_t(i)]);
            const double xy[2] = {centre.x, centre.y};
            std::memcpy(centres.data() + qsizetype(i) * qsizetype(sizeof xy), xy, sizeof xy);
        }
        gvFreeLayout(context, graph);
    }
    agclose(graph);
    return centres;
}

// One Graphviz context for the program's life, made in the calling process
// and warmed up there with a graph of one block: loading dot's plugin takes
// tens of milliseconds, which every child would otherwise pay again.
GVC_t* sharedContext()
{
    static GVC_t* const context = [] {
        GVC_t* made = gvContext();
        if (made) {
            // A block as the real ones are: a box with no text, so that no
            // font is looked up (fontconfig's caches would outlive us).
            Agraph_t* graph = agopen(text("warm"), Agdirected, nullptr);
            Agnode_t* node = agnode(graph, text("n"), 1);
            set(node, "shape", "box");
            set(node, "fixedsize", "true");
            set(node, "label", "");
            if (gvLayout(made, graph, "dot") == 0)
                gvFreeLayout(made, graph);
            agclose(graph);
        }
        return made;
    }();
    return context;
}

QString failure()
{
    return QCoreApplication::translate("TidyLayout",
                                       "Tidy Up could not lay the flow out; it is left as it was.");
}

} // namespace

TidyResult TidyLayout::layout(const QList<TidyBlock>& blocks, const QList<TidyLink>& links)
{
    TidyResult result;
    if (blocks.isEmpty())
        return result;

    QHash<QString, int> indexOf;
    for (int i = 0; i < blocks.size(); ++i)
        indexOf.insert(blocks[i].id.toLower(), i);
    std::vector<std::vector<const TidyLink*>> outgoing(std::size_t(blocks.size()));
    for (const TidyLink& link : links) {
        const auto from = indexOf.constFind(link.from.toLower());
        if (from != indexOf.constEnd() && indexOf.contains(link.to.toLower()))
            outgoing[std::size_t(*from)].push_back(&link);
    }
    for (auto& list : outgoing)
        std::stable_sort(list.begin(), list.end(), [](const TidyLink* a, const TidyLink* b) {
            return branchOrder(a->branch) < branchOrder(b->branch);
        });

    // Nodes and edges go to dot in the order a reader follows the flow from
    // Start, YES before NO: dot breaks cycles along that order, so the
    // connections it turns around are the loops back.
    std::vector<int> order;
    std::vector<char> seen(std::size_t(blocks.size()), 0);
    const auto visitFrom = [&](int first) {
        if (seen[std::size_t(first)])
            return;
        std::vector<int> stack{first};
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            if (seen[std::size_t(at)])
                continue;
            seen[std::size_t(at)] = 1;
            order.push_back(at);
            const auto& out = outgoing[std::size_t(at)];
            for (auto it = out.rbegin(); it != out.rend(); ++it)
                stack.push_back(indexOf.value((*it)->to.toLower()));
        }
    };
    for (int i = 0; i < blocks.size(); ++i)
        if (blocks[i].isStart)
            visitFrom(i);
    for (int i = 0; i < blocks.size(); ++i)
        visitFrom(i);

    std::vector<double> widths(std::size_t(blocks.size()));
    for (int i = 0; i < blocks.size(); ++i)
        widths[std::size_t(i)] = std::max(blocks[i].size.width(), std::ceil(blocks[i].captionWidth));

    // dot runs in a child process: Graphviz 2.42 reads freed memory on a few
    // graphs (seen in its rank assignment and crossing reduction) and can
    // crash with it. There it costs this one Tidy Up, with its message, not
    // the editor and the user's unsaved work.
    GVC_t* const context = sharedContext();
    if (!context) {
        result.error = failure();
        return result;
    }
    const auto centres = IsolatedCall::run(
        [&]() { return dotCentres(context, blocks, outgoing, indexOf, order, widths); }, kLayoutTimeoutMs);
    const qsizetype expected = qsizetype(blocks.size()) * 2 * qsizetype(sizeof(double));
    const bool laidOut = centres && centres->size() == expected;
    std::vector<QRectF> rects(std::size_t(blocks.size()));
    if (laidOut) {
        const auto centreOf = [&centres](int i) {
            double xy[2];
            std::memcpy(xy, centres->constData() + qsizetype(i) * qsizetype(sizeof xy), sizeof xy);
            return QPointF(xy[0], xy[1]);
        };
        double minX = 1e300;
        double maxY = -1e300;
        for (const int i : order) {
            minX = std::min(minX, centreOf(i).x() - widths[std::size_t(i)] / 2);
            maxY = std::max(maxY, centreOf(i).y() + blocks[i].size.height() / 2);
        }
        for (const int i : order) {
            const QPointF centre = centreOf(i);
            const double w = widths[std::size_t(i)];
            const double h = blocks[i].size.height();
            // dot's y grows upwards; the canvas's downwards.
            const double cx = snap(centre.x() - minX + kOrigin);
            const double topY = snap(maxY - centre.y() - h / 2 + kOrigin);
            rects[std::size_t(i)] = QRectF(std::round(cx - w / 2), topY, w, h);
        }
    }

    if (!laidOut || overlapping(rects)) {
        result.error = failure();
        return result;
    }
    for (int i = 0; i < blocks.size(); ++i)
        result.rects.insert(blocks[i].id, rects[std::size_t(i)]);
    return result;
}
