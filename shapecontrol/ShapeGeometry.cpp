/*
 * Turns a Shape code and a control size into the coordinates of one figure. compute chooses a kind
 * for the code and fills the members that kind uses, leaving the others empty. Polygon corners
 * pass through toPixel, while ellipses keep their fractions. isKnown lists the same codes as the
 * switch in compute, so a new code has to go into both.
 */
#include "ShapeGeometry.h"

#include <QPoint>
#include <QPointF>
#include <cmath>

int ShapeGeometry::toPixel(double value)
{
    // std::round takes a half away from zero; here it goes to the even side.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return static_cast<int>(2.0 * std::round(value / 2.0));
    // Halving first is what finds the even side: 2.5 becomes 1.25, rounds to 1 and gives 2, while
    // 3.5 becomes 1.75, rounds to 2 and gives 4.
    return static_cast<int>(std::round(value));
}

bool ShapeGeometry::isKnown(qint16 shape)
{
    switch (shape) {
    case Rectangle:
    case EllipseShape:
    case Circle:
    case Parallelogram:
    case Diamond:
    case Hexagon:
        return true;
    default:
        return false;
    }
}

ShapeGeometry ShapeGeometry::compute(qint16 shape, QSize size)
{
    ShapeGeometry g;
    const double w1 = size.width() - 1;
    const double h1 = size.height() - 1;
    const auto px = [](double x, double y) { return QPoint(toPixel(x), toPixel(y)); };

    switch (shape) {
    case Rectangle:
        g.m_kind = Kind::Box;
        g.m_outlineBox = QRect(0, 0, size.width(), size.height());
        // A side of 2 pixels or less is all outline, so the fill box stays empty; 3 by 3 leaves
        // the single pixel at (1, 1).
        if (size.width() > 2 && size.height() > 2)
            g.m_fillBox = QRect(1, 1, size.width() - 2, size.height() - 2);
        break;
    case EllipseShape:
        g.m_kind = Kind::Ellipse;
        g.m_ellipseRect = QRectF(0.0, 0.0, w1, h1);
        break;
    case Circle: {
        // The radius follows the width; a control wider than tall cuts the
        // circle at its top and bottom edges.
        g.m_kind = Kind::Ellipse;
        const double r = w1 / 2.0;
        // For 101 by 51, r is 50 and the box runs from (0, -25) to (100, 75), past the control at
        // top and bottom.
        g.m_ellipseRect = QRectF(QPointF(w1 / 2.0 - r, h1 / 2.0 - r), QPointF(w1 / 2.0 + r, h1 / 2.0 + r));
        break;
    }
    case Parallelogram:
        g.m_kind = Kind::Polygon;
        g.m_polygon << px(SlantWidth, 0) << px(w1, 0) << px(w1 - SlantWidth, h1) << px(0, h1);
        break;
    case Diamond:
        g.m_kind = Kind::Polygon;
        // A middle between two pixels goes to the even one: width 50 gives 24.5, so the top corner
        // lies at 24.
        g.m_polygon << px(w1 / 2.0, 0) << px(w1, h1 / 2.0) << px(w1 / 2.0, h1) << px(0, h1 / 2.0);
        break;
    case Hexagon:
        g.m_kind = Kind::Polygon;
        g.m_polygon << px(0, h1 / 2.0) << px(SlantWidth, 0) << px(w1 - SlantWidth, 0) << px(w1, h1 / 2.0)
                    << px(w1 - SlantWidth, h1) << px(SlantWidth, h1);
        break;
    // The kind stays None, which tells the caller that there is no figure.
    default:
        break;
    }
    return g;
}
