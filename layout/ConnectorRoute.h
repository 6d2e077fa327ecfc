#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

// Which side of a block a route leaves or enters by.
enum class BlockSide {
    Top,
    Right,
    Bottom,
    Left,
};

// One routed connection: the corners of a path of horizontal and vertical
// segments from the middle of a side of its source block to the middle of
// the top or a side of its target block, in canvas pixels.
struct ConnectorRoute {
    QList<QPointF> points;
    BlockSide exitSide = BlockSide::Bottom;
    BlockSide entrySide = BlockSide::Top;
    // Several routes into the same side of a block share their last
    // segment; only one of them draws the arrow head.
    bool drawsArrow = true;

    // Where a label of the given size sits: beside the route where it leaves
    // its block, so a junction's YES and NO read next to the junction.
    QPointF labelTopLeft(const QSizeF& label) const;
};
