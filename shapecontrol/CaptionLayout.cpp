/*
 * Works out caption corners from the middle of the control's pixel grid, rounding once at the end
 * through ShapeGeometry::toPixel.
 */
#include "CaptionLayout.h"

#include "ShapeGeometry.h"

namespace {

double middleColumn(QSize control)
{
    // The last column is width - 1, so a width of 101 has its middle at 50, and a text 40 wide
    // starts at 30.
    return (control.width() - 1) / 2.0;
}

double middleRow(QSize control)
{
    return (control.height() - 1) / 2.0;
}

int centredLeft(QSize control, QSize text)
{
    return ShapeGeometry::toPixel(middleColumn(control) - text.width() / 2.0);
}

} // namespace

QPoint CaptionLayout::centred(QSize control, QSize text)
{
    return QPoint(centredLeft(control, text),
                  ShapeGeometry::toPixel(middleRow(control) - text.height() / 2.0));
}

QPoint CaptionLayout::aboveMiddle(QSize control, QSize text)
{
    return QPoint(centredLeft(control, text), ShapeGeometry::toPixel(middleRow(control) - text.height()));
}

QPoint CaptionLayout::belowMiddle(QSize control, QSize text)
{
    return QPoint(centredLeft(control, text), ShapeGeometry::toPixel(middleRow(control)));
}
