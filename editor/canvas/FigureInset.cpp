#include "FigureInset.h"

#include "ShapeGeometry.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The outline's leftmost and rightmost x on the middle row, in the figure's
// own pixels; nothing for a figure that is not a polygon.
bool middleRowSpan(qint16 shape, QSize size, double* from, double* to)
{
    const ShapeGeometry figure = ShapeGeometry::compute(shape, size);
    if (figure.kind() != ShapeGeometry::Kind::Polygon)
        return false;
    const QPolygon outline = figure.polygon();
    const double y = (size.height() - 1) / 2.0;
    *from = std::numeric_limits<double>::max();
    *to = std::numeric_limits<double>::lowest();
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i];
        const QPointF b = outline[(i + 1) % outline.size()];
        if ((a.y() - y) * (b.y() - y) > 0 || a.y() == b.y())
            continue;
        const double x = a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
        *from = std::min(*from, x);
        *to = std::max(*to, x);
    }
    return *from <= *to;
}

// Less than this is where whole pixels round a pointed corner, not a slant.
constexpr double kLeast = 2.0;

double whole(double inset)
{
    return inset < kLeast ? 0.0 : std::floor(inset);
}

} // namespace

double FigureInset::left(qint16 shape, QSize size)
{
    double from = 0;
    double to = 0;
    return middleRowSpan(shape, size, &from, &to) ? whole(from) : 0.0;
}

double FigureInset::right(qint16 shape, QSize size)
{
    double from = 0;
    double to = 0;
    return middleRowSpan(shape, size, &from, &to) ? whole(size.width() - 1 - to) : 0.0;
}
