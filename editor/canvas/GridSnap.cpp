#include "GridSnap.h"

#include "TidyLayout.h"

#include <cmath>

namespace {

double snap(double value)
{
    return std::round(value / TidyLayout::kGrid) * TidyLayout::kGrid;
}

} // namespace

QPointF GridSnap::corner(QPointF centre, QSizeF size)
{
    // A block of odd width has its corner half a unit off; the file keeps
    // whole units, as Tidy Up's corners are.
    return QPointF(std::round(snap(centre.x()) - size.width() / 2), snap(centre.y() - size.height() / 2));
}

QPointF GridSnap::cornerOnCanvas(QPointF centre, QSizeF size)
{
    QPointF at = corner(centre, size);
    const double grid = TidyLayout::kGrid;
    if (at.x() < 0)
        at.rx() += std::ceil(-at.x() / grid) * grid;
    if (at.y() < 0)
        at.ry() += std::ceil(-at.y() / grid) * grid;
    return at;
}
