/*
 * Finds room for captions by scoring candidate rectangles against the blocks, route segments and
 * arrow heads near them. Routes and blocks are entered first and listed under the grid cells they
 * meet; place() then builds the candidates, weighs them with cover() and records the area they
 * span. When a route or block changes, the areas its setter returns can be given to
 * labelsMeeting() to learn which captions to place again. Stored rectangles and cell lists must
 * change together, because erasing works out the cells from the stored rectangle.
 */
#include "LabelPlaces.h"

#include "ConnectionView.h"
#include "LineRouter.h"

#include <QLineF>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The column fills the upper 32 bits and the row the lower. The mask keeps a negative row's sign
// bits out of the column: column 1, row -1 gives 0x1ffffffff.
qint64 cellKey(qint64 column, qint64 row)
{
    return (column << 32) ^ (row & 0xffffffff);
}

// A segment as the area its one-pixel line covers.
QRectF segmentArea(const QPointF& a, const QPointF& b)
{
    // Without the half unit each way a level or upright segment would have no area, and cellsOf()
    // would list no cells for it.
    return QRectF(a, b).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
}

QRectF boundsOf(const QList<QPointF>& points)
{
    QRectF bounds;
    for (qsizetype i = 1; i < points.size(); ++i)
        bounds |= segmentArea(points[i - 1], points[i]);
    return bounds;
}

} // namespace

QList<qint64> LabelPlaces::cellsOf(const QRectF& area)
{
    QList<qint64> cells;
    if (!area.isValid())
        return cells;
    // Floor, not truncation, keeps negative coordinates apart from column 0, and an edge exactly
    // on a boundary counts in the next cell too: x from -10 to 64 gives columns -1, 0 and 1.
    const qint64 left = qint64(std::floor(area.left() / kCell));
    const qint64 right = qint64(std::floor(area.right() / kCell));
    const qint64 top = qint64(std::floor(area.top() / kCell));
    const qint64 bottom = qint64(std::floor(area.bottom() / kCell));
    for (qint64 row = top; row <= bottom; ++row)
        for (qint64 column = left; column <= right; ++column)
            cells.append(cellKey(column, row));
    return cells;
}

template <typename Key>
void LabelPlaces::insert(QHash<qint64, QList<Key>>& cells, const QRectF& area, Key key)
{
    for (const qint64 cell : cellsOf(area)) {
        QList<Key>& keys = cells[cell];
        // Consecutive segments of a route share the cell at their corner, so the key may already
        // be listed.
        if (!keys.contains(key))
            keys.append(key);
    }
}

template <typename Key> void LabelPlaces::erase(QHash<qint64, QList<Key>>& cells, const QRectF& area, Key key)
{
    for (const qint64 cell : cellsOf(area)) {
        const auto found = cells.find(cell);
        // An earlier segment of the same route may already have emptied and dropped this cell.
        if (found == cells.end())
            continue;
        found->removeAll(key);
        if (found->isEmpty())
            cells.erase(found);
    }
}

void LabelPlaces::indexRoute(int key, const Route& route, bool add)
{
    // Cell by cell along each segment, not the whole bounding box: a route
    // across the chart and back covers few cells of the area it spans.
    const QList<QPointF>& points = route.route.points;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QRectF area = segmentArea(points[i - 1], points[i]);
        add ? insert(m_routeCells, area, key) : erase(m_routeCells, area, key);
    }
    if (!route.arrow.isEmpty())
        add ? insert(m_routeCells, route.arrow, key) : erase(m_routeCells, route.arrow, key);
}

QList<QRectF> LabelPlaces::areasOf(const Route& route)
{
    QList<QRectF> areas;
    const QList<QPointF>& points = route.route.points;
    for (qsizetype i = 1; i < points.size(); ++i)
        areas.append(segmentArea(points[i - 1], points[i]));
    if (!route.arrow.isEmpty())
        areas.append(route.arrow);
    return areas;
}

QList<QRectF> LabelPlaces::setRoute(int key, const ConnectorRoute& route)
{
    const auto known = m_routes.constFind(key);
    if (known != m_routes.constEnd() && known->route.points == route.points &&
        known->route.drawsArrow == route.drawsArrow && known->route.exitSide == route.exitSide)
        return {};
    QList<QRectF> changed = removeRoute(key);
    Route entry{route, QRectF(), boundsOf(route.points)};
    // The arrow's direction comes from the last two points, so a route with fewer gets no arrow
    // area.
    if (route.drawsArrow && route.points.size() > 1) {
        // The wings spread back from the tip along the last segment.
        const QLineF last(route.points[route.points.size() - 2], route.points.last());
        const ArrowHead head =
            LineRouter::arrowHead(last, QSizeF(ConnectionView::kDotSize, ConnectionView::kDotSize));
        entry.arrow = QRectF(head.up.p1(), head.up.p2()).normalized() |
                      QRectF(head.down.p1(), head.down.p2()).normalized() | head.dot;
    }
    indexRoute(key, entry, true);
    m_routes.insert(key, entry);
    return changed + areasOf(entry);
}

QList<QRectF> LabelPlaces::removeRoute(int key)
{
    // Only the route goes. Its caption's reach stays until forgetLabel() or place(), so
    // labelsMeeting() still finds the caption while setRoute() swaps the route.
    const auto found = m_routes.constFind(key);
    if (found == m_routes.constEnd())
        return {};
    // A copy, because remove() destroys the entry that the iterator points to while its areas are
    // still to be returned.
    const Route old = *found;
    indexRoute(key, old, false);
    m_routes.remove(key);
    return areasOf(old);
}

QList<QRectF> LabelPlaces::setBlock(int index, const QRectF& rect)
{
    const auto known = m_blocks.constFind(index);
    if (known != m_blocks.constEnd() && *known == rect)
        return {};
    QList<QRectF> changed = removeBlock(index);
    insert(m_blockCells, rect, index);
    m_blocks.insert(index, rect);
    return changed << rect;
}

QList<QRectF> LabelPlaces::removeBlock(int index)
{
    const auto found = m_blocks.constFind(index);
    if (found == m_blocks.constEnd())
        return {};
    const QRectF old = *found;
    erase(m_blockCells, old, index);
    m_blocks.remove(index);
    return {old};
}

void LabelPlaces::clear()
{
    m_routes.clear();
    m_blocks.clear();
    m_reach.clear();
    m_routeCells.clear();
    m_blockCells.clear();
    m_reachCells.clear();
}

QList<QRectF> LabelPlaces::candidates(const Route& entry, const QSizeF& label) const
{
    const ConnectorRoute& route = entry.route;
    // The router's own place comes first, which is what gives it preference in place().
    QList<QRectF> places{QRectF(route.labelTopLeft(label), label)};
    if (route.points.size() < 2)
        return places;
    const QPointF from = route.points[0];
    const QPointF to = route.points[1];
    const double w = label.width();
    const double h = label.height();
    const bool across = route.exitSide == BlockSide::Left || route.exitSide == BlockSide::Right;
    const double length = across ? std::abs(to.x() - from.x()) : std::abs(to.y() - from.y());
    // Beside the first segment and no further along it than it goes.
    const double room = std::max(kGap, length - (across ? w : h) - kGap);
    for (double along = kGap; along <= room; along += kStep) {
        QPointF one;
        QPointF other;
        // Going left or up, the caption's own width or height is subtracted as well, so that its
        // near edge, not its far one, lies `along` from the start.
        switch (route.exitSide) {
        case BlockSide::Right:
            one = QPointF(from.x() + along, from.y() - h - kGap);
            other = QPointF(from.x() + along, from.y() + kGap);
            break;
        case BlockSide::Left:
            one = QPointF(from.x() - along - w, from.y() - h - kGap);
            other = QPointF(from.x() - along - w, from.y() + kGap);
            break;
        case BlockSide::Bottom:
            one = QPointF(from.x() + kGap, from.y() + along);
            other = QPointF(from.x() - w - kGap, from.y() + along);
            break;
        case BlockSide::Top:
            one = QPointF(from.x() + kGap, from.y() - along - h);
            other = QPointF(from.x() - w - kGap, from.y() - along - h);
            break;
        }
        places << QRectF(one, label) << QRectF(other, label);
    }
    return places;
}

double LabelPlaces::cover(const QRectF& area) const
{
    // A caption may touch, but not cover, a line or a block. Covering an
    // arrow head or a block hides more than covering a stretch of line.
    constexpr double kHeavy = 4.0;
    const QRectF inside = area.adjusted(0.5, 0.5, -0.5, -0.5);
    const auto overlap = [&inside](const QRectF& other) {
        const QRectF common = inside.intersected(other);
        // At least one unit each way, so that a sliver of overlap still counts. A level line
        // through an inset caption 29 wide scores 29, while a block lapping 5 by 4 into it scores
        // 4 * 20 = 80.
        return common.isEmpty() ? 0.0 : std::max(common.width(), 1.0) * std::max(common.height(), 1.0);
    };
    double covered = 0;
    // A block or route listed in several of the caption's cells must be weighed once, not once per
    // cell.
    QSet<int> seenBlocks;
    QSet<int> seenRoutes;
    for (const qint64 cell : cellsOf(inside)) {
        for (const int index : m_blockCells.value(cell)) {
            if (seenBlocks.contains(index))
                continue;
            seenBlocks.insert(index);
            covered += kHeavy * overlap(m_blocks.value(index));
        }
        for (const int key : m_routeCells.value(cell)) {
            if (seenRoutes.contains(key))
                continue;
            seenRoutes.insert(key);
            // Dereferenced unchecked: this relies on the cells listing only keys that are still in
            // m_routes.
            const Route& route = *m_routes.constFind(key);
            covered += kHeavy * overlap(route.arrow);
            // The bounds hold the segments only. The wings can reach outside them, so the arrow is
            // weighed before this shortcut.
            if (!route.bounds.intersects(inside))
                continue;
            const QList<QPointF>& points = route.route.points;
            // The caption's own route is weighed too; kGap keeps the places beside its first
            // segment off that segment, but a later one may still run through them.
            for (qsizetype i = 1; i < points.size(); ++i)
                covered += overlap(segmentArea(points[i - 1], points[i]));
        }
    }
    return covered;
}

QPointF LabelPlaces::place(int key, const QSizeF& label)
{
    // The old reach goes first, so an unknown route is left with none.
    forgetLabel(key);
    const auto found = m_routes.constFind(key);
    if (found == m_routes.constEnd())
        return QPointF();
    const QList<QRectF> places = candidates(*found, label);
    // The reach spans all the candidates, not just the chosen one, since a change near a refused
    // place may free it.
    QRectF reach;
    for (const QRectF& place : places)
        reach |= place;
    m_reach.insert(key, reach);
    insert(m_reachCells, reach, key);
    // The first place that covers nothing; where every place covers
    // something, the one that covers least.
    QPointF best = places.first().topLeft();
    double least = std::numeric_limits<double>::max();
    for (const QRectF& place : places) {
        const double covered = cover(place);
        // Strictly less, so the earlier candidate wins a tie.
        if (covered < least) {
            least = covered;
            best = place.topLeft();
        }
        if (covered == 0)
            break;
    }
    return best;
}

void LabelPlaces::forgetLabel(int key)
{
    const auto found = m_reach.constFind(key);
    if (found == m_reach.constEnd())
        return;
    erase(m_reachCells, *found, key);
    m_reach.remove(key);
}

QList<int> LabelPlaces::labelsMeeting(const QRectF& area) const
{
    // Sharing a cell is only a first sieve, as two areas in one cell need not touch; the
    // rectangles themselves decide. A reach spanning several cells is still reported once.
    QList<int> keys;
    for (const qint64 cell : cellsOf(area))
        for (const int key : m_reachCells.value(cell))
            if (!keys.contains(key) && m_reach.value(key).intersects(area))
                keys.append(key);
    return keys;
}
