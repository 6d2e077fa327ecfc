#pragma once

#include <QRectF>
#include <QRegion>

class Canvas;
class QPainter;

// Paints the chart held by a canvas, blocks and connections, onto any
// painter in document coordinates: the painter's transform decides where
// and at what scale it lands, so the screen, an image, a printer or a vector
// file all get the same picture. The screen paints its connections through
// here, and its block controls through the same BlockPainter.
//
// The order is the screen's: the blocks in their stacking order, each
// covering its whole rectangle, then over them the lines, the arrow heads
// and the captions.
class ChartPainter {
public:
    explicit ChartPainter(const Canvas& canvas);

    // Fills documentArea with the canvas's background and paints everything
    // that meets it, cut at its edges. The painter's state is kept.
    void paint(QPainter& painter, const QRectF& documentArea) const;
    // Only the connections meeting the area, over whatever is there.
    void paintConnections(QPainter& painter, const QRegion& documentArea) const;
    // Only the blocks meeting the area.
    void paintBlocks(QPainter& painter, const QRectF& documentArea) const;

    // The smallest rectangle holding every shown block and every shown part
    // of a connection; empty when nothing is shown.
    QRectF chartBounds() const;

private:
    const Canvas& m_canvas;
};
