#pragma once

#include "ConnectionStyle.h"
#include "IDocumentHost.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

class BlockWidget;
class ChartRoutes;
class ConnectionLayer;
class ConnectionView;
class DocumentContext;
class GShape;
class SelectionFrame;
class QMouseEvent;
class QPainter;
class QResizeEvent;

// The drawing area of the editor: the block controls (the shp array, element
// 0 a hidden template), the connections it paints through ChartPainter, and
// the selection frame. It is the document's host; what the mouse does on it
// is reported by signals, in document coordinates, and decided by the main
// window.
//
// Blocks and connections are placed in document coordinates; the canvas
// shows them scaled by scale(), and toDocument / toWidget are the one place
// where the two meet.
//
// Loads reuse the block controls and connection parts of earlier loads rather
// than destroying them: a flow call reloads the editor many times a second,
// and a part handed out to the document must stay valid memory while a
// holder such as the engine's current block still points at it.
class Canvas : public QWidget, public IDocumentHost {
    Q_OBJECT
public:
    // The logical area, in document units, holds every block shown since the
    // last load with at least this much room to its right and below, and
    // grows, in steps, as blocks are placed or dragged beyond it. Its scroll
    // area stretches it to at least the visible part of the window.
    static constexpr int kExtentMargin = 120;

    explicit Canvas(DocumentContext& document, QWidget* parent = nullptr);
    ~Canvas() override;

    IShapeWidget* createShapeWidget(int index) override;
    IShapeWidget* shapeWidget(int index) const override;
    ILineWidgets* createLineWidgets(int index) override;
    void destroyWidgets() override;
    bool routeLine(cLine& line) override;
    void hideSelector() override;
    void setTitle(const QString& title) override;

    // Right-angle unless set otherwise. Setting another style routes every
    // connection anew.
    ConnectionStyle connectionStyle() const { return m_connectionStyle; }
    void setConnectionStyle(ConnectionStyle style);

    // The area, in document units, that the canvas's size is made from.
    QSize extent() const { return m_extent; }

    // Widget pixels per document unit; 1 unless set otherwise.
    double scale() const { return m_scale; }
    // Shows the chart at another scale: every control is placed anew and the
    // whole canvas repainted. Non-positive values are ignored.
    void setScale(double scale);
    QPointF toDocument(QPointF widgetPos) const;
    // Covers at least every document point of the widget region.
    QRegion toDocument(const QRegion& widgetRegion) const;
    QRectF toWidget(const QRectF& documentRect) const;
    // Edges rounded to whole pixels.
    QRect toWidget(const QRect& documentRect) const;

    // The block controls by index; element 0 is the hidden template.
    const QVector<GShape*>& shp() const { return m_shp; }
    BlockWidget* block(int index) const;
    // Connection parts by line index; nullptr for 0 and unknown indices.
    ConnectionView* connection(int index) const;
    SelectionFrame* selector() const { return m_selector; }
    // The sheet the connections are painted on, above the blocks.
    ConnectionLayer* connectionLayer() const { return m_connectionLayer; }
    // Puts a block's control above every other block, still under the
    // connections.
    void raiseBlock(GShape* control);
    // Every connection part by line index, element 0 the template; an
    // element may be empty.
    const std::vector<std::unique_ptr<ConnectionView>>& connections() const { return m_connections; }
    // The shown blocks, the lowest first, as their controls are stacked.
    QVector<const BlockWidget*> blocksInStackingOrder() const;

    // What shows where no block or connection is, also outside a block's
    // figure.
    QColor background() const;
    // The font of connection captions.
    const QFont& labelFont() const { return m_labelFont; }

    // Frames the block: 2 px of margin at the left and top, 3 at the right
    // and bottom, so the frame is 5 px larger than the block.
    void frameBlock(const BlockWidget& block);

    // Size of a caption label holding the text, in the label font.
    QSizeF labelSizeFor(const QString& text) const;

    // Called by the connection parts and block widgets when they change;
    // areas are in document coordinates.
    void invalidateArea(const QRectF& area);
    void noteBlockExtent(const BlockWidget& block);
    // A block's place, size or visibility changed: routes around it may.
    void noteBlockChanged(const BlockWidget& block);
    void noteConnectionHidden(int index);

    // The selected and the hovered connection (1-based places in the flow,
    // 0 for none) are drawn emphasised; a non-null line is the arrow end of
    // the selected one being dragged.
    void setConnectionEmphasis(int selected, int hovered, const QLineF& dragLine);
    int emphasisedSelection() const { return m_selectedConnection; }

    // View > Show Block Identifiers: each block's identifier written small
    // beside its top-left corner. Off unless set.
    bool showsIdentifiers() const { return m_showIdentifiers; }
    void setShowIdentifiers(bool show);

    // View > Snap to Grid: a dragged block jumps from grid place to grid
    // place (GridSnap) and guides show where it lines up with a neighbour.
    // Off unless set.
    bool snapsToGrid() const { return m_snapToGrid; }
    void setSnapToGrid(bool snap) { m_snapToGrid = snap; }
    // The guides drawn over the chart, in document coordinates; none
    // unless set.
    const QList<QLineF>& alignmentGuides() const { return m_guides; }
    void setAlignmentGuides(const QList<QLineF>& guides);

signals:
    // A press on the canvas where no block is, in document coordinates.
    void emptyPressed(QPointF pos);
    // The pointer moved with a button held, or the button was let go, after
    // a press where no block is; in document coordinates.
    void emptyDragged(QPointF pos);
    void emptyReleased(QPointF pos);
    // x and y are document units from the top-left corner of the block's
    // drawn rectangle.
    void blockMouseDown(int index, float x, float y);
    void blockMouseMove(int index, float x, float y);
    void blockMouseUp(int index, float x, float y);
    void blockDoubleClicked(int index);
    void titleChanged(const QString& title);
    // Every block and connection widget was dropped by a load.
    void widgetsDestroyed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Puts the frame around the framed control where it now stands.
    void placeFrame();

    void hideFreeBlocks();
    std::unique_ptr<BlockWidget> makeBlockWidget(int index);
    void growTo(int right, int bottom);
    void applyExtent();
    void paintConnections(QPainter& painter, const QRegion& widgetRegion);
    void paintEmphasis(QPainter& painter) const;
    void paintGuides(QPainter& painter) const;
    QPointF blockPoint(const BlockWidget& block, float x, float y) const;

    DocumentContext& m_document;
    QVector<GShape*> m_shp;
    std::vector<std::unique_ptr<BlockWidget>> m_blocks;     // parallel to m_shp
    std::vector<std::unique_ptr<BlockWidget>> m_freeBlocks; // for reuse; hidden by hideFreeBlocks
    bool m_sweepPending = false;
    std::vector<std::unique_ptr<ConnectionView>> m_connections;
    std::vector<std::unique_ptr<ConnectionView>> m_freeConnections;
    ConnectionLayer* m_connectionLayer = nullptr;
    SelectionFrame* m_selector = nullptr;
    // The control the frame is around, so that a zoom moves the frame with it.
    QPointer<QWidget> m_framed;
    QFont m_labelFont;
    QFontMetrics m_labelMetrics;
    ConnectionStyle m_connectionStyle = ConnectionStyle::RightAngle;
    std::unique_ptr<ChartRoutes> m_routes;
    QSize m_extent; // in document units
    double m_scale = 1.0;
    // Many small repaint requests (a load routes thousands of lines) are
    // cheaper as one repaint of everything.
    int m_pendingAreas = 0;
    bool m_fullRepaintPending = false;
    int m_selectedConnection = 0;
    int m_hoveredConnection = 0;
    QLineF m_dragLine;
    bool m_showIdentifiers = false;
    bool m_snapToGrid = false;
    QList<QLineF> m_guides;
};
