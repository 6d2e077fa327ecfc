/*
 * Compares a dragged rectangle with its neighbours in six ways, and for each way picks the nearest
 * neighbour that lines up and spans a guide across both. The result depends on the arguments
 * alone. With a 70 by 30 block at (100, 0) and another at (100, 100), it gives vertical guides at
 * x = 100, 135 and 170, each from y = 0 to 130.
 */
#include "AlignmentGuides.h"

#include <QPointF>

#include <array>
#include <cmath>
#include <limits>

namespace {

using Measure = double (*)(const QRectF&);

struct Way {
    bool vertical; // a vertical line: the rectangles share an x
    Measure at;
};

const std::array<Way, 6>& ways()
{
    // Table order is output order, so the vertical entries must stay first.
    static const std::array<Way, 6> all{{
        {true, [](const QRectF& r) { return r.left(); }},
        {true, [](const QRectF& r) { return r.center().x(); }},
        {true, [](const QRectF& r) { return r.right(); }},
        {false, [](const QRectF& r) { return r.top(); }},
        {false, [](const QRectF& r) { return r.center().y(); }},
        {false, [](const QRectF& r) { return r.bottom(); }},
    }};
    return all;
}

} // namespace

QList<QLineF> AlignmentGuides::between(const QRectF& moving, const QList<QRectF>& neighbours)
{
    QList<QLineF> guides;
    for (const Way& way : ways()) {
        const double value = way.at(moving);
        const QRectF* nearest = nullptr;
        double nearestDistance = std::numeric_limits<double>::max();
        for (const QRectF& other : neighbours) {
            if (std::abs(way.at(other) - value) > kTolerance)
                continue;
            const double distance = QLineF(moving.center(), other.center()).length();
            // Strictly less, so of two equally near neighbours the earlier in the list wins.
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = &other;
            }
        }
        if (!nearest)
            continue;
        // From the far edge of one to the far edge of the other, through
        // both.
        if (way.vertical)
            guides.append(QLineF(value, std::min(moving.top(), nearest->top()), value,
                                 std::max(moving.bottom(), nearest->bottom())));
        else
            guides.append(QLineF(std::min(moving.left(), nearest->left()), value,
                                 std::max(moving.right(), nearest->right()), value));
    }
    return guides;
}
