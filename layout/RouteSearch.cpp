/*
 * Finds the cheapest path of horizontal and vertical segments from one of several source ports to
 * one of several target ports around rectangles. find() builds a grid from the window, the
 * obstacles' edges moved out by the margin and the ports' stubs, then marks what the obstacles
 * close. It searches states made of a grid point and a direction of travel, since the price of
 * going on depends on how a point was reached. The path is walked back through `from`, joined to
 * the ports and reduced to its corners. Obstacles must be added before find(), which keeps its
 * working data local.
 */
#include "RouteSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace {

// Directions of travel, in the order of BlockSide: a route leaving by a
// block's top travels up.
enum Direction : int {
    Up = 0,
    Right = 1,
    Down = 2,
    Left = 3,
};
constexpr int kDirections = 4;

int opposite(int direction)
{
    return (direction + 2) % kDirections;
}

// The cast holds only while BlockSide and Direction list their values in the same order (Top and
// Up are both 0).
int outwardOf(BlockSide side)
{
    return int(side);
}

// Values closer than 1e-6 merge into the lowest one; left apart, they would make grid steps of
// almost no length.
std::vector<double> sortedUnique(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    values.erase(
        std::unique(values.begin(), values.end(), [](double a, double b) { return std::abs(a - b) < 1e-6; }),
        values.end());
    return values;
}

// Shares the tolerance of sortedUnique(), so a stub's coordinate is still found when a near twin
// was kept in its place; -1 when there is none.
int indexOf(const std::vector<double>& values, double value)
{
    const auto it = std::lower_bound(values.begin(), values.end(), value - 1e-6);
    if (it == values.end() || std::abs(*it - value) > 1e-6)
        return -1;
    return int(it - values.begin());
}

// The grid lines strictly between low and high: [first, last].
std::pair<int, int> insideRange(const std::vector<double>& values, double low, double high)
{
    const int first = int(std::upper_bound(values.begin(), values.end(), low + 1e-6) - values.begin());
    const int last = int(std::lower_bound(values.begin(), values.end(), high - 1e-6) - values.begin()) - 1;
    return {first, last};
}

} // namespace

RouteSearch::RouteSearch(const QRectF& window, double margin, double bendPenalty)
    : m_window(window), m_margin(margin), m_bendPenalty(bendPenalty)
{
}

void RouteSearch::addObstacle(const QRectF& rect)
{
    m_obstacles.push_back(rect);
}

// The stub is the point one margin straight out from a port. The grid search runs between stubs,
// and the pieces to the ports are added afterwards.
QPointF RouteSearch::stubOf(const RoutePort& port, double margin)
{
    switch (port.side) {
    case BlockSide::Top:
        return port.at + QPointF(0, -margin);
    case BlockSide::Right:
        return port.at + QPointF(margin, 0);
    case BlockSide::Bottom:
        return port.at + QPointF(0, margin);
    case BlockSide::Left:
        return port.at + QPointF(-margin, 0);
    }
    return port.at;
}

QList<QPointF> RouteSearch::find(const QList<RoutePort>& sources, const QList<RoutePort>& targets,
                                 BlockSide* exitSide, BlockSide* entrySide, bool* portsClosed) const
{
    if (portsClosed)
        *portsClosed = false;
    std::vector<double> xs{m_window.left(), m_window.right()};
    std::vector<double> ys{m_window.top(), m_window.bottom()};
    for (const QRectF& r : m_obstacles) {
        // Clamped, so that no obstacle's line leads a route out of the window.
        xs.push_back(std::clamp(r.left() - m_margin, m_window.left(), m_window.right()));
        xs.push_back(std::clamp(r.right() + m_margin, m_window.left(), m_window.right()));
        ys.push_back(std::clamp(r.top() - m_margin, m_window.top(), m_window.bottom()));
        ys.push_back(std::clamp(r.bottom() + m_margin, m_window.top(), m_window.bottom()));
    }
    for (const QList<RoutePort>* ports : {&sources, &targets})
        for (const RoutePort& port : *ports) {
            const QPointF stub = stubOf(port, m_margin);
            xs.push_back(stub.x());
            ys.push_back(stub.y());
        }
    xs = sortedUnique(std::move(xs));
    ys = sortedUnique(std::move(ys));
    const int nx = int(xs.size());
    const int ny = int(ys.size());
    const auto node = [nx](int i, int j) { return j * nx + i; };

    // What the obstacles close: points strictly inside one, and the grid
    // steps whose open span meets one's inside.
    std::vector<char> blocked(std::size_t(nx) * ny, 0);
    std::vector<char> hBlocked(std::size_t(nx) * ny, 0); // step from (i, j) to (i + 1, j)
    std::vector<char> vBlocked(std::size_t(nx) * ny, 0); // step from (i, j) to (i, j + 1)
    for (const QRectF& r : m_obstacles) {
        const auto [xi0, xi1] = insideRange(xs, r.left(), r.right());
        const auto [yj0, yj1] = insideRange(ys, r.top(), r.bottom());
        // Steps crossing the rectangle: from the last line at or before an
        // edge to the first one after it.
        const int hFirst = std::max(0, xi0 - 1);
        // A rectangle between two lines closes no point but still a step: the [2, 1] example of
        // insideRange() gives hFirst = 1 and hLast = 1, the step from 10 to 20. nx - 2 is the last
        // column with a right neighbour.
        const int hLast = std::min(nx - 2, xi1);
        const int vFirst = std::max(0, yj0 - 1);
        const int vLast = std::min(ny - 2, yj1);
        for (int j = yj0; j <= yj1; ++j) {
            for (int i = xi0; i <= xi1; ++i)
                blocked[node(i, j)] = 1;
            for (int i = hFirst; i <= hLast; ++i)
                hBlocked[node(i, j)] = 1;
        }
        for (int i = xi0; i <= xi1; ++i)
            for (int j = vFirst; j <= vLast; ++j)
                vBlocked[node(i, j)] = 1;
    }

    // Dijkstra over (point, direction of arrival).
    const std::size_t states = std::size_t(nx) * ny * kDirections;
    // A state is node * 4 + direction: with nx = 10, point (3, 2) is node 23, and arriving there
    // Down is state 94.
    std::vector<double> cost(states, std::numeric_limits<double>::infinity());
    std::vector<int> from(states, -1);
    // Ordered by estimated total, then deepest first: among the many equally
    // good ways a grid offers, one is followed to its end.
    struct Entry {
        double f;
        double g;
        int state;
    };
    const auto later = [](const Entry& a, const Entry& b) { return a.f != b.f ? a.f > b.f : a.g < b.g; };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> queue(later);
    // Index of the source a state's path began at, handed on with each improvement.
    std::vector<int> startOf(states, -1);

    // A port whose stub runs into a neighbouring block cannot be used.
    const auto stubClear = [this](const RoutePort& port) {
        const QPointF stub = stubOf(port, m_margin);
        const double x0 = std::min(port.at.x(), stub.x());
        const double x1 = std::max(port.at.x(), stub.x());
        const double y0 = std::min(port.at.y(), stub.y());
        const double y1 = std::max(port.at.y(), stub.y());
        // A port lies on its own block's outline and only touches that rectangle; the tolerance
        // keeps this from counting as a hit.
        constexpr double e = 1e-6;
        for (const QRectF& r : m_obstacles)
            if (x0 < r.right() - e && x1 > r.left() + e && y0 < r.bottom() - e && y1 > r.top() + e)
                return false;
        return true;
    };
    for (int s = 0; s < sources.size(); ++s) {
        if (!stubClear(sources[s]))
            continue;
        const QPointF stub = stubOf(sources[s], m_margin);
        const int i = indexOf(xs, stub.x());
        const int j = indexOf(ys, stub.y());
        if (i < 0 || j < 0 || blocked[node(i, j)])
            continue;
        // The route starts at the stub already travelling outward, so turning there costs a bend.
        const int state = node(i, j) * kDirections + outwardOf(sources[s].side);
        if (sources[s].penalty < cost[state]) {
            cost[state] = sources[s].penalty;
            startOf[state] = s;
            queue.push({cost[state], cost[state], state});
        }
    }
    // Each target point, with the direction a route must travel into it.
    std::vector<int> targetAt(std::size_t(nx) * ny, -1);
    for (int t = 0; t < targets.size(); ++t) {
        if (!stubClear(targets[t]))
            continue;
        const QPointF stub = stubOf(targets[t], m_margin);
        const int i = indexOf(xs, stub.x());
        const int j = indexOf(ys, stub.y());
        if (i >= 0 && j >= 0 && !blocked[node(i, j)])
            targetAt[node(i, j)] = t;
    }

    // The search is led by the distance still to go along the axes (A*):
    // a long route explores a corridor, not the whole window.
    std::vector<QPointF> goals;
    for (int t = 0; t < targets.size(); ++t)
        goals.push_back(stubOf(targets[t], m_margin));
    const double bendPenalty = m_bendPenalty;
    // A lower bound on the remaining cost, which the early stop below relies on: with a bend
    // penalty of 40, a goal 30 right and 40 down gives 30 + 40 + 40 = 110. Target penalties are
    // left out, so the bound errs only on the low side.
    const auto toGo = [&goals, &xs, &ys, nx, bendPenalty](int p) {
        const double x = xs[std::size_t(p % nx)];
        const double y = ys[std::size_t(p / nx)];
        double least = std::numeric_limits<double>::infinity();
        // A goal off both axes of the point needs at least one more bend.
        for (const QPointF& goal : goals) {
            const double dx = std::abs(goal.x() - x);
            const double dy = std::abs(goal.y() - y);
            least = std::min(least, dx + dy + (dx > 1e-6 && dy > 1e-6 ? bendPenalty : 0.0));
        }
        return least;
    };
    // One end has no usable port. The flag tells this apart from a search that ran but found no
    // way through.
    if (queue.empty() || std::none_of(targetAt.begin(), targetAt.end(), [](int t) { return t >= 0; })) {
        if (portsClosed)
            *portsClosed = true;
        return {};
    }
    {
        // The sources were queued by their penalty alone; add the distance to go so that they rank
        // properly against entries pushed later.
        std::vector<Entry> starts;
        while (!queue.empty()) {
            const int state = queue.top().state;
            queue.pop();
            starts.push_back({cost[state] + toGo(state / kDirections), cost[state], state});
        }
        for (const Entry& entry : starts)
            queue.push(entry);
    }

    double best = std::numeric_limits<double>::infinity();
    int bestState = -1;
    while (!queue.empty()) {
        const Entry top = queue.top();
        queue.pop();
        const double f = top.f;
        const int state = top.state;
        const double c = cost[state];
        // A queued entry is not updated when its state gets cheaper, so the outdated one is
        // dropped here.
        if (top.g > c + 1e-9)
            continue;
        // With penalties of 0 or more, no remaining entry can finish for less than its f, and the
        // smallest f comes first.
        if (f >= best)
            break;
        const int p = state / kDirections;
        const int dir = state % kDirections;
        const int i = p % nx;
        const int j = p / nx;
        if (const int t = targetAt[p]; t >= 0) {
            const int inward = opposite(outwardOf(targets[t].side));
            // For a top port, inward is Down. Arriving Up would mean doubling back and is refused;
            // arriving Left or Right needs one more bend to go in. The search goes on afterwards,
            // as another port or direction may still be cheaper.
            if (dir != opposite(inward)) {
                const double total = c + targets[t].penalty + (dir == inward ? 0 : m_bendPenalty);
                if (total < best) {
                    best = total;
                    bestState = state;
                }
            }
        }
        for (int next = 0; next < kDirections; ++next) {
            if (next == opposite(dir))
                continue;
            int ni = i;
            int nj = j;
            bool open = false;
            switch (next) {
            case Up:
                nj = j - 1;
                // A step is stored at its upper or left point, so going up or left looks it up at
                // the neighbour.
                open = nj >= 0 && !vBlocked[node(i, nj)];
                break;
            case Down:
                nj = j + 1;
                open = nj < ny && !vBlocked[node(i, j)];
                break;
            case Left:
                ni = i - 1;
                open = ni >= 0 && !hBlocked[node(ni, j)];
                break;
            case Right:
                ni = i + 1;
                open = ni < nx && !hBlocked[node(i, j)];
                break;
            }
            if (!open || blocked[node(ni, nj)])
                continue;
            const double step = std::abs(xs[ni] - xs[i]) + std::abs(ys[nj] - ys[j]);
            const double nc = c + step + (next == dir ? 0 : m_bendPenalty);
            const int ns = node(ni, nj) * kDirections + next;
            if (nc < cost[ns]) {
                cost[ns] = nc;
                from[ns] = state;
                startOf[ns] = startOf[state];
                queue.push({nc + toGo(node(ni, nj)), nc, ns});
            }
        }
    }
    if (bestState < 0)
        return {};

    // Walk back, keeping only the corners.
    std::vector<QPointF> corners;
    int state = bestState;
    const int target = targetAt[bestState / kDirections];
    const int source = startOf[bestState];
    corners.push_back(targets[target].at);
    // Starting states have -1 in `from`, which ends the walk at the source's stub.
    while (state >= 0) {
        const int p = state / kDirections;
        corners.push_back(QPointF(xs[p % nx], ys[p / nx]));
        state = from[state];
    }
    corners.push_back(sources[source].at);
    std::reverse(corners.begin(), corners.end());

    QList<QPointF> path;
    for (const QPointF& point : corners) {
        if (!path.isEmpty() && path.last() == point)
            continue;
        // When the last two points and this one share a line, the middle one is replaced: (0, 0),
        // (0, 12), (0, 40), (30, 40) becomes (0, 0), (0, 40), (30, 40).
        if (path.size() >= 2) {
            const QPointF& a = path[path.size() - 2];
            const QPointF& b = path.last();
            // qFuzzyCompare() is relative and does not work against 0, hence the + 1 on both
            // sides.
            const bool sameColumn =
                qFuzzyCompare(a.x() + 1, b.x() + 1) && qFuzzyCompare(b.x() + 1, point.x() + 1);
            const bool sameRow =
                qFuzzyCompare(a.y() + 1, b.y() + 1) && qFuzzyCompare(b.y() + 1, point.y() + 1);
            if (sameColumn || sameRow) {
                path.last() = point;
                continue;
            }
        }
        path.append(point);
    }
    if (exitSide)
        *exitSide = sources[source].side;
    if (entrySide)
        *entrySide = targets[target].side;
    return path;
}
