#pragma once

#include "formlet_export.h"

#include <QPolygon>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QtGlobal>

// The figure a GShape draws for a Shape code and a control size, computed
// apart from painting so that paint only draws. Coordinates are pixels from
// the control's top-left corner; w1 and h1 are the last pixel column and row.
class FORMLET_EXPORT ShapeGeometry {
public:
    enum class Kind {
        None,    // unknown Shape code: no figure, captions only
        Box,     // rectangle: outline box, then an inner filled box
        Ellipse, // ellipse and circle: outlined and filled
        Polygon  // parallelogram, diamond, hexagon: outlined and filled
    };

    enum Code : qint16 {
        Rectangle = 0,
        EllipseShape = 2,
        Circle = 3,
        Parallelogram = 91,
        Diamond = 92,
        Hexagon = 93
    };

    // The slanted sides of the parallelogram and the hexagon keep this width
    // whatever the control's size.
    static constexpr int SlantWidth = 10;

    static ShapeGeometry compute(qint16 shape, QSize size);
    static bool isKnown(qint16 shape);

    // Nearest integer, halves to even (55.5 -> 56, 24.5 -> 24), independent
    // of the floating-point rounding mode.
    static int toPixel(double value);

    Kind kind() const { return m_kind; }
    // Box: the whole outline box and the box filled inside it (empty when
    // the control is too small to have an inside).
    QRect outlineBox() const { return m_outlineBox; }
    QRect fillBox() const { return m_fillBox; }
    // Ellipse: bounding rectangle with fractional centre and semi-axes.
    QRectF ellipseRect() const { return m_ellipseRect; }
    // Polygon: whole-pixel vertices in drawing order.
    QPolygon polygon() const { return m_polygon; }

private:
    Kind m_kind = Kind::None;
    QRect m_outlineBox;
    QRect m_fillBox;
    QRectF m_ellipseRect;
    QPolygon m_polygon;
};
