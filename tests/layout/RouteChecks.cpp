/*
 * Tests a finished route against plain geometry, without asking the router how it was made. The
 * ends are checked first, then each segment in order, and the first fault found is returned as
 * text for the test's message.
 */
#include "RouteChecks.h"

#include <cmath>

namespace {

// Coordinates come out of floating-point sums, so equality allows a tiny difference.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// A route may leave through the bottom but not arrive there, hence the flag.
bool isSideMiddle(const QPointF& p, const QRectF& r, bool allowBottom)
{
    const QPointF c = r.center();
    return (near(p.x(), c.x()) && near(p.y(), r.top())) || (near(p.y(), c.y()) && near(p.x(), r.left())) ||
           (near(p.y(), c.y()) && near(p.x(), r.right())) ||
           (allowBottom && near(p.x(), c.x()) && near(p.y(), r.bottom()));
}

// Whether an axis-parallel segment meets the open inside of a rectangle.
bool crossesInside(const QPointF& a, const QPointF& b, const QRectF& r)
{
    const double x0 = std::min(a.x(), b.x());
    const double x1 = std::max(a.x(), b.x());
    const double y0 = std::min(a.y(), b.y());
    const double y1 = std::max(a.y(), b.y());
    const double e = 1e-6;
    // Shrinking the rectangle by e lets a route run along an edge: for a block from y 0 to 40, a
    // segment at y = 40 passes and one at y = 20 crosses.
    return x0 < r.right() - e && x1 > r.left() + e && y0 < r.bottom() - e && y1 > r.top() + e;
}

QString pointText(const QPointF& p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

} // namespace

QString routeFault(const ConnectorRoute& route, const QRectF& source, const QRectF& target,
                   const QMap<QString, QRectF>& blocks)
{
    const QList<QPointF>& points = route.points;
    if (points.size() < 2)
        return QStringLiteral("fewer than two points");
    if (!isSideMiddle(points.first(), source, true))
        return QStringLiteral("starts at %1, not the middle of a side of its source")
            .arg(pointText(points.first()));
    if (!isSideMiddle(points.last(), target, false))
        return QStringLiteral("ends at %1, not the middle of the top or a side of its target")
            .arg(pointText(points.last()));
    for (int i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1];
        const QPointF b = points[i];
        if (!near(a.x(), b.x()) && !near(a.y(), b.y()))
            return QStringLiteral("slanting segment %1-%2").arg(pointText(a), pointText(b));
        // The source and target are among the blocks, so a route may not cut through its own ends
        // either.
        for (auto it = blocks.cbegin(); it != blocks.cend(); ++it)
            if (crossesInside(a, b, it.value()))
                return QStringLiteral("segment %1-%2 crosses %3").arg(pointText(a), pointText(b), it.key());
    }
    return QString();
}
