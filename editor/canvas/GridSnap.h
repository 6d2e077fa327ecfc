#pragma once

#include <QPointF>
#include <QSizeF>

// Tidy Up's grid as the editor puts blocks on it: a block's centre line on
// the grid across and its top on it down, as Tidy Up places every block, so
// that a block put under another shares its column, one beside another of
// its height shares its row, and the connections between them run straight.
class GridSnap {
public:
    // The top-left corner of a block of this size whose centre is as near
    // `centre` as the grid allows (within half a grid step either way).
    static QPointF corner(QPointF centre, QSizeF size);
    // The same, moved right and down by whole grid steps until the corner
    // is on the canvas (not left of or above its origin).
    static QPointF cornerOnCanvas(QPointF centre, QSizeF size);
};
