#pragma once

#include <QSize>
#include <QtGlobal>

// How far in from its rectangle's left or right side a block's figure
// begins at the middle row, where right-angle connections leave and enter a
// side: 0 for boxes, ellipses, diamonds and hexagons, whose outline touches
// the rectangle there, half the slant for a parallelogram. A connection
// drawn to the rectangle's side would stop short of a slanted figure.
class FigureInset {
public:
    static double left(qint16 shape, QSize size);
    static double right(qint16 shape, QSize size);
};
