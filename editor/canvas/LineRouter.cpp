/*
 * Works out the geometry of a connection between two blocks, with no state kept between calls.
 * route() asks startAnchor() twice, once from each block's point of view, and joins the two
 * points. The resulting line is what labelTopLeft() and arrowHead() take to place the caption and
 * the head at p2. sameWholePixels() compares two results to tell whether they differ by whole
 * pixels.
 */
#include "LineRouter.h"

#include <cmath>

float BlockRect::right() const
{
    return left + width;
}

float BlockRect::bottom() const
{
    return top + height;
}

QPointF LineRouter::startAnchor(const BlockRect& from, const BlockRect& other)
{
    // The anchors are computed in single precision, as the edges are.
    const float midX = from.left + from.width / 2;
    const float midY = from.top + from.height / 2;
    // The order of the tests decides ties: a block both to the right and below gets the
    // right-middle anchor. With from.left 0 and width 100, an other.left of 101 passes, while 100
    // falls through to the next test.
    if (from.right() < other.left)
        return QPointF(from.right(), midY);
    if (from.bottom() < other.top)
        return QPointF(midX, from.bottom());
    if (from.left > other.right())
        return QPointF(from.left, midY);
    return QPointF(midX, from.top);
}

QLineF LineRouter::route(const BlockRect& a, const BlockRect& b)
{
    // The end on b follows the same rules with the roles exchanged: b's
    // right-middle when a lies wholly to the right of b, and so on.
    return QLineF(startAnchor(a, b), startAnchor(b, a));
}

QPointF LineRouter::labelTopLeft(const QLineF& line, const QSizeF& label)
{
    return QPointF(line.x1() + (line.x2() - line.x1()) / 2 - label.width() / 2,
                   line.y1() + (line.y2() - line.y1()) / 2 - label.height() / 2);
}

bool LineRouter::sameWholePixels(const QPointF& a, const QPointF& b)
{
    // 10.2 and 10.9 count as equal, 10.9 and 11.0 do not. Because fractions drop toward zero, -0.5
    // and 0.5 are equal too.
    return std::trunc(a.x()) == std::trunc(b.x()) && std::trunc(a.y()) == std::trunc(b.y());
}

bool LineRouter::sameWholePixels(const QLineF& a, const QLineF& b)
{
    return sameWholePixels(a.p1(), b.p1()) && sameWholePixels(a.p2(), b.p2());
}

ArrowHead LineRouter::arrowHead(const QLineF& line, const QSizeF& dotSize)
{
    ArrowHead head;
    const double tipX = line.x2();
    const double tipY = line.y2();
    head.dot =
        QRectF(tipX - dotSize.width() / 2, tipY - dotSize.height() / 2, dotSize.width(), dotSize.height());
    const QPointF centre = head.dot.center();

    // Direction from the tip back along the line.
    const double dx = line.x1() - line.x2();
    const double dy = line.y1() - line.y2();
    QPointF upEnd;
    QPointF downEnd;
    if (dx == 0 && dy == 0) {
        const double d = kWingLength * std::sin(kWingSpread);
        upEnd = QPointF(tipX + d, tipY - d);
        downEnd = QPointF(tipX - d, tipY + d);
    } else {
        // For a line from (0, 0) to (100, 0) theta is pi, so the up wing ends near (86.8, 7.2) and
        // the down wing near (86.8, -7.2).
        const double theta = std::atan2(dy, dx);
        const double up = theta - kWingSpread;
        const double down = theta + kWingSpread;
        upEnd = QPointF(tipX + kWingLength * std::cos(up), tipY + kWingLength * std::sin(up));
        downEnd = QPointF(tipX + kWingLength * std::cos(down), tipY + kWingLength * std::sin(down));
    }
    head.up = QLineF(centre, upEnd);
    head.down = QLineF(centre, downEnd);
    return head;
}
