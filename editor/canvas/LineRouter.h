#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// A block widget's place and size in canvas pixels, kept in single precision
// because the routing rules compare edges in that precision.
struct BlockRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    float right() const;
    float bottom() const;
};

// The arrow head at the tip of a connection: the dot centred on the tip and
// the two wings that start at the dot's centre.
struct ArrowHead {
    QRectF dot;
    QLineF up;   // first wing, 0.5 rad to one side of the line
    QLineF down; // second wing, 0.5 rad to the other side
};

// Where a connection runs between two blocks and how its arrow head and
// caption sit. Pure geometry: no widgets, no painting.
class LineRouter {
public:
    static constexpr double kWingLength = 15.0;
    static constexpr double kWingSpread = 0.5; // radians either side

    // From an anchor of the source block a to an anchor of the target block
    // b. Each end takes the first anchor whose rule holds: right-middle when
    // the other block lies wholly to the right, bottom-middle when wholly
    // below, left-middle when wholly to the left, top-middle otherwise.
    // "Wholly" is a strict comparison: touching edges do not count.
    static QLineF route(const BlockRect& a, const BlockRect& b);

    // Top-left corner that centres a label of the given size on the line's
    // midpoint.
    static QPointF labelTopLeft(const QLineF& line, const QSizeF& label);

    // Whether both points have the same whole-pixel parts, fractions dropped
    // toward zero; redraws are skipped when nothing moves by a whole pixel.
    static bool sameWholePixels(const QPointF& a, const QPointF& b);
    static bool sameWholePixels(const QLineF& a, const QLineF& b);

    // The head at the line's end point (p2). A line of zero length has no
    // direction; it gets fixed diagonal wings, about 7.19 px along each axis.
    static ArrowHead arrowHead(const QLineF& line, const QSizeF& dotSize);

private:
    static QPointF startAnchor(const BlockRect& from, const BlockRect& other);
};
