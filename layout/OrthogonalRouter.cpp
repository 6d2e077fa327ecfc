/*
 * Keeps blocks, connections and a grid of block positions, and records in m_dirty which
 * connections a change may affect. The setters only mark; update() widens the dirty set by
 * neighbours and passes each connection to routeOne(), which collects nearby rectangles from the
 * grid and has RouteSearch find a path among them. Connections refer to blocks by index into
 * m_blocks, and slots are kept until clear(), so an index outlives the removal of its block. A
 * caller makes its changes, calls update(), then reads route() for the returned keys.
 */
#include "OrthogonalRouter.h"

#include "RouteSearch.h"

#include <algorithm>
#include <cmath>

namespace {

// Side of the spatial index's square cells, in pixels.
constexpr double kCell = 256.0;
// Free space kept around the blocks a route is searched among.
constexpr double kPad = 3 * OrthogonalRouter::kMargin;
// Costs of leaving or entering by other than the preferred side.
constexpr double kSidePenalty = 20.0;
// Penalties add to the path length in pixels, so the top is chosen only where it saves some 60
// pixels or more, bends included, over an exit without a penalty.
constexpr double kTopExitPenalty = 60.0;

// The column goes in the upper 32 bits, the row in the lower. The quint32 cast keeps a negative
// row from spreading its sign over the column: cell (1, -1) becomes 0x1FFFFFFFF.
qint64 cellKey(int column, int row)
{
    return (qint64(column) << 32) ^ qint64(quint32(row));
}

// Rank for routing: YES picks its side first and NO last, because routeOne() lets a branch avoid
// only the sides taken by lower ranks.
int branchOrder(RouteBranch branch)
{
    switch (branch) {
    case RouteBranch::Yes:
        return 0;
    case RouteBranch::Plain:
        return 1;
    case RouteBranch::No:
        return 2;
    }
    return 1;
}

QPointF portOn(const QRectF& rect, BlockSide side)
{
    switch (side) {
    case BlockSide::Top:
        return QPointF(rect.center().x(), rect.top());
    case BlockSide::Right:
        return QPointF(rect.right(), rect.center().y());
    case BlockSide::Bottom:
        return QPointF(rect.center().x(), rect.bottom());
    case BlockSide::Left:
        return QPointF(rect.left(), rect.center().y());
    }
    return rect.center();
}

// A route that ignores every other block, for the rare case that there is
// no way among them (the two blocks lie on top of each other, or others
// crowd them): out to the right of both, over, and down into the top.
QList<QPointF> fallbackRoute(const QRectF& a, const QRectF& b, double margin)
{
    const QPointF start = portOn(a, BlockSide::Right);
    const QPointF end = portOn(b, BlockSide::Top);
    const double aside = std::max(a.right(), b.right()) + margin;
    const double above = end.y() - margin;
    return QList<QPointF>{start, QPointF(aside, start.y()), QPointF(aside, above), QPointF(end.x(), above),
                          end};
}

} // namespace

OrthogonalRouter::OrthogonalRouter() = default;

// An unknown id gets a slot with `present` still false, so a connection may be set before its
// blocks are. Appending can move m_blocks, so take references to a Block after this call.
int OrthogonalRouter::blockIndex(const QString& id)
{
    const QString key = id.toLower();
    const auto it = m_blockIds.constFind(key);
    if (it != m_blockIds.constEnd())
        return it.value();
    const int index = int(m_blocks.size());
    m_blocks.emplace_back();
    m_blockIds.insert(key, index);
    return index;
}

void OrthogonalRouter::setBlock(const QString& id, const QRectF& rect)
{
    const int index = blockIndex(id);
    Block& block = m_blocks[std::size_t(index)];
    if (block.present && block.rect == rect)
        return;
    // markNear() and bucketRemove() need the old rectangle, so both run before it is overwritten;
    // otherwise the block would stay listed in its old cells.
    if (block.present) {
        markNear(block.rect);
        bucketRemove(index);
    }
    block.rect = rect;
    block.present = true;
    bucketInsert(index);
    // Routes crossing the new place must give way; markBlock() adds the block's own connections,
    // which markNear() skips while they have no route.
    markNear(rect);
    markBlock(index);
}

void OrthogonalRouter::removeBlock(const QString& id)
{
    const auto it = m_blockIds.constFind(id.toLower());
    if (it == m_blockIds.constEnd())
        return;
    Block& block = m_blocks[std::size_t(it.value())];
    if (!block.present)
        return;
    markNear(block.rect);
    bucketRemove(it.value());
    // The slot and its connections stay: update() finds an end that is not present and drops their
    // routes, and a later setBlock() with the same id brings them back.
    block.present = false;
    markBlock(it.value());
}

void OrthogonalRouter::setConnection(int key, const QString& from, const QString& to, RouteBranch branch)
{
    const int fromIndex = blockIndex(from);
    const int toIndex = blockIndex(to);
    auto it = m_connections.find(key);
    if (it != m_connections.end()) {
        if (it->from == fromIndex && it->to == toIndex && it->branch == branch)
            return;
        removeConnection(key);
    }
    Connection connection;
    connection.from = fromIndex;
    connection.to = toIndex;
    connection.branch = branch;
    m_connections.insert(key, connection);
    m_blocks[std::size_t(fromIndex)].outgoing.append(key);
    m_blocks[std::size_t(toIndex)].incoming.append(key);
    // Removing the old form above may have listed the key as removed; it exists again and must not
    // be reported as both.
    m_removed.remove(key);
    m_dirty.insert(key);
    // A second arrow into a block makes the first share its way in.
    markBlock(toIndex);
}

void OrthogonalRouter::removeConnection(int key)
{
    const auto it = m_connections.constFind(key);
    if (it == m_connections.constEnd())
        return;
    const int from = it->from;
    const int to = it->to;
    m_blocks[std::size_t(from)].outgoing.removeOne(key);
    m_blocks[std::size_t(to)].incoming.removeOne(key);
    m_connections.erase(it);
    m_dirty.remove(key);
    m_removed.insert(key);
    // Former neighbours may now take the freed exit side, or enter by a side again when one arrow
    // is left.
    for (const int other : m_blocks[std::size_t(from)].outgoing)
        m_dirty.insert(other);
    for (const int other : m_blocks[std::size_t(to)].incoming)
        m_dirty.insert(other);
}

void OrthogonalRouter::clear()
{
    // The keys go to m_removed so that the next update() still reports them. m_stamp may count on,
    // since m_seen is refilled with zeros.
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it)
        m_removed.insert(it.key());
    m_blockIds.clear();
    m_blocks.clear();
    m_connections.clear();
    m_dirty.clear();
    m_buckets.clear();
    m_seen.clear();
}

void OrthogonalRouter::markBlock(int block)
{
    for (const int key : m_blocks[std::size_t(block)].outgoing)
        m_dirty.insert(key);
    for (const int key : m_blocks[std::size_t(block)].incoming)
        m_dirty.insert(key);
}

void OrthogonalRouter::markNear(const QRectF& area)
{
    // Grown by the margin, since a block this close to a route can already alter it. The route's
    // bounding box is widened by 1 below because a straight route's box has no width or no height,
    // and QRectF::intersects() is false for such a box.
    const QRectF near = area.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it)
        if (it->routed && it->bounds.adjusted(-1, -1, 1, 1).intersects(near))
            m_dirty.insert(it.key());
}

QList<int> OrthogonalRouter::update()
{
    // A junction's branches choose their sides together, and the arrows into
    // one block share their way in: re-route those neighbours as well.
    QSet<int> work = m_dirty;
    // m_dirty must hold only keys of existing connections, as operator[] would insert a missing
    // one; removeConnection() therefore takes its key out. The widening goes one step: neighbours
    // of neighbours are not added.
    for (const int key : std::as_const(m_dirty)) {
        const Connection& connection = m_connections[key];
        for (const int other : m_blocks[std::size_t(connection.from)].outgoing)
            work.insert(other);
        for (const int other : m_blocks[std::size_t(connection.to)].incoming)
            work.insert(other);
    }
    m_dirty.clear();

    QList<int> order(work.begin(), work.end());
    // NO with key 1 and YES with key 5 run as 5, 1. Equal ranks go by key, so the result does not
    // depend on hash order.
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        const int ba = branchOrder(m_connections[a].branch);
        const int bb = branchOrder(m_connections[b].branch);
        return ba != bb ? ba < bb : a < b;
    });
    QSet<int> targets;
    for (const int key : order) {
        Connection& connection = m_connections[key];
        routeOne(key, connection);
        targets.insert(connection.to);
    }
    // One arrow head for the arrows that meet before the same side.
    for (const int target : targets) {
        // The lowest key on each side draws the head: with 4 and 7 entering by the top and 9 by
        // the left, 4 and 9 draw it and 7 does not. Arrows that were not re-routed are reported
        // too, as their flag may have changed.
        QList<int> incoming = m_blocks[std::size_t(target)].incoming;
        std::sort(incoming.begin(), incoming.end());
        QSet<int> sidesWithArrow;
        for (const int key : incoming) {
            Connection& connection = m_connections[key];
            if (!connection.routed)
                continue;
            const int side = int(connection.route.entrySide);
            connection.route.drawsArrow = !sidesWithArrow.contains(side);
            sidesWithArrow.insert(side);
            if (!work.contains(key))
                order.append(key);
        }
    }
    for (const int key : std::as_const(m_removed))
        order.append(key);
    m_removed.clear();
    return order;
}

const ConnectorRoute* OrthogonalRouter::route(int key) const
{
    const auto it = m_connections.constFind(key);
    if (it == m_connections.constEnd() || !it->routed)
        return nullptr;
    return &it->route;
}

void OrthogonalRouter::routeOne(int key, Connection& connection)
{
    const Block& source = m_blocks[std::size_t(connection.from)];
    const Block& target = m_blocks[std::size_t(connection.to)];
    if (!source.present || !target.present) {
        connection.routed = false;
        connection.route = ConnectorRoute();
        connection.bounds = QRectF();
        return;
    }

    // The other branch of a junction, routed before this one, keeps its side.
    QSet<int> takenSides;
    if (connection.branch != RouteBranch::Plain)
        for (const int other : source.outgoing) {
            if (other == key)
                continue;
            const Connection& sibling = m_connections[other];
            if (sibling.routed && branchOrder(sibling.branch) < branchOrder(connection.branch))
                takenSides.insert(int(sibling.route.exitSide));
        }
    const bool sideFirst = connection.branch == RouteBranch::No;
    QList<RoutePort> sources;
    for (const BlockSide side : {BlockSide::Bottom, BlockSide::Right, BlockSide::Left, BlockSide::Top}) {
        if (takenSides.contains(int(side)))
            continue;
        // For NO the bottom costs 20 and the left and right nothing; for YES and Plain it is the
        // other way round.
        double penalty = 0;
        if (side == BlockSide::Top)
            penalty = kTopExitPenalty;
        else if ((side == BlockSide::Bottom) == sideFirst)
            penalty = kSidePenalty;
        sources.append(RoutePort{portOn(source.rect, side), side, penalty});
    }
    QList<RoutePort> targets{RoutePort{portOn(target.rect, BlockSide::Top), BlockSide::Top, 0}};
    // Arrows into one block share its top; a block no bigger than a dot (an
    // intersection) is itself the meeting point and takes them at any side.
    const bool dot = target.rect.width() <= 2 * kMargin && target.rect.height() <= 2 * kMargin;
    if (target.incoming.size() < 2 || dot) {
        targets.append(RoutePort{portOn(target.rect, BlockSide::Left), BlockSide::Left, kSidePenalty});
        targets.append(RoutePort{portOn(target.rect, BlockSide::Right), BlockSide::Right, kSidePenalty});
    }

    // Search among the blocks near the two ends, with room around them to
    // go past; a wider window only when that leaves no way.
    QRectF window = source.rect.united(target.rect).adjusted(-kPad, -kPad, kPad, kPad);
    for (const int block : obstaclesIn(window))
        window |= m_blocks[std::size_t(block)].rect;
    window.adjust(-kPad, -kPad, kPad, kPad);
    QList<QPointF> points;
    bool portsClosed = false;
    // Each failure widens the window on every side by half of its width plus height: 400 by 200
    // becomes 1000 by 800. Closed ports end the loop early, as more room does not open them; the
    // second find() below resets that flag when it tries the side ports.
    for (int attempt = 0; attempt < 3 && points.isEmpty() && !portsClosed; ++attempt) {
        RouteSearch search(window, kMargin, kBendPenalty);
        // Source and target are not left out, so a route does not cut through its own ends; their
        // ports lie on the outline, which stays open.
        for (const int block : obstaclesIn(window))
            search.addObstacle(m_blocks[std::size_t(block)].rect);
        points = search.find(sources, targets, &connection.route.exitSide, &connection.route.entrySide,
                             &portsClosed);
        // Where a shared top is closed by a neighbour, the sides will do.
        if (points.isEmpty() && targets.size() == 1) {
            targets.append(RoutePort{portOn(target.rect, BlockSide::Left), BlockSide::Left, kSidePenalty});
            targets.append(RoutePort{portOn(target.rect, BlockSide::Right), BlockSide::Right, kSidePenalty});
            points = search.find(sources, targets, &connection.route.exitSide, &connection.route.entrySide,
                                 &portsClosed);
        }
        const double grow = window.width() + window.height();
        window.adjust(-grow / 2, -grow / 2, grow / 2, grow / 2);
    }
    // find() leaves both sides untouched when it fails, so they are set here to match the fallback
    // path.
    if (points.isEmpty()) {
        points = fallbackRoute(source.rect, target.rect, kMargin);
        connection.route.exitSide = BlockSide::Right;
        connection.route.entrySide = BlockSide::Top;
    }
    connection.route.points = points;
    // Provisional: update() settles the arrow heads once the routes of this round have their entry
    // sides.
    connection.route.drawsArrow = true;
    connection.routed = true;
    double left = points.first().x();
    double right = left;
    double top = points.first().y();
    double bottom = top;
    for (const QPointF& point : std::as_const(points)) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    connection.bounds = QRectF(QPointF(left, top), QPointF(right, bottom));
}

QList<int> OrthogonalRouter::obstaclesIn(const QRectF& area) const
{
    QList<int> found;
    if (m_seen.size() < m_blocks.size())
        m_seen.resize(m_blocks.size(), 0);
    // Each query has its own stamp, so a block spanning several cells is listed once without
    // clearing m_seen. 0 means not seen, hence the reset when the counter wraps. This const method
    // writes shared state, so calls must not overlap.
    if (++m_stamp == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_stamp = 1;
    }
    // floor rather than a plain cast: x = -10 belongs to column -1, but truncation would give 0.
    const int c0 = int(std::floor(area.left() / kCell));
    const int c1 = int(std::floor(area.right() / kCell));
    const int r0 = int(std::floor(area.top() / kCell));
    const int r1 = int(std::floor(area.bottom() / kCell));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const auto it = m_buckets.constFind(cellKey(c, r));
            if (it == m_buckets.constEnd())
                continue;
            for (const int block : it.value()) {
                if (m_seen[std::size_t(block)] == m_stamp)
                    continue;
                m_seen[std::size_t(block)] = m_stamp;
                if (m_blocks[std::size_t(block)].rect.intersects(area))
                    found.append(block);
            }
        }
    return found;
}

// A block is listed in each cell it touches: x from 200 to 300 covers columns 0 and 1.
void OrthogonalRouter::bucketInsert(int block)
{
    const QRectF& rect = m_blocks[std::size_t(block)].rect;
    for (int r = int(std::floor(rect.top() / kCell)); r <= int(std::floor(rect.bottom() / kCell)); ++r)
        for (int c = int(std::floor(rect.left() / kCell)); c <= int(std::floor(rect.right() / kCell)); ++c)
            m_buckets[cellKey(c, r)].append(block);
}

// Finds the cells from the block's current rectangle, which must still be the one bucketInsert()
// saw.
void OrthogonalRouter::bucketRemove(int block)
{
    const QRectF& rect = m_blocks[std::size_t(block)].rect;
    for (int r = int(std::floor(rect.top() / kCell)); r <= int(std::floor(rect.bottom() / kCell)); ++r)
        for (int c = int(std::floor(rect.left() / kCell)); c <= int(std::floor(rect.right() / kCell)); ++c) {
            auto it = m_buckets.find(cellKey(c, r));
            if (it != m_buckets.end())
                it->removeOne(block);
        }
}
