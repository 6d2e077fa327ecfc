#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>

// The guides shown while a block is dragged with Snap to Grid on: where the
// moving block lines up with a neighbour (left edges, centres or right edges
// across; tops, middles or bottoms down), a line from it to the nearest such
// neighbour. Pure geometry in document coordinates.
class AlignmentGuides {
public:
    // Within this much, in document units, two edges or centres count as
    // lined up.
    static constexpr double kTolerance = 0.5;

    // At most one line for each of the six ways of lining up; vertical
    // lines first.
    static QList<QLineF> between(const QRectF& moving, const QList<QRectF>& neighbours);
};
