#pragma once

#include <QRectF>
#include <QRegion>

class BlockWidget;
class Canvas;
class QFont;
class QFontMetricsF;
class QPainter;

// Paints the chart held by a canvas, blocks and connections, onto any
// painter in document coordinates: the painter's transform decides where
// and at what scale it lands, so the screen, an image, a printer or a vector
// file all get the same picture. The screen paints its connections through
// here, and its block controls through the same BlockPainter.
//
// The order is the screen's: the blocks in their stacking order, each
// covering its whole rectangle, then over them the lines, the arrow heads
// and the captions, and last, when the canvas shows them (View > Show Block
// Identifiers), the blocks' identifiers.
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
    // Each block's identifier written small above its top-left corner,
    // clear of the arrows that come in at the middle of the top; whether the
    // canvas shows them or not.
    void paintIdentifiers(QPainter& painter, const QRegion& documentArea) const;

    // The smallest rectangle holding every shown block, every shown part of
    // a connection and the identifiers when the canvas shows them; empty
    // when nothing is shown.
    QRectF chartBounds() const;

private:
    QFont identifierFont() const;
    QRectF identifierArea(const BlockWidget& block, const QFontMetricsF& metrics) const;

    const Canvas& m_canvas;
};
