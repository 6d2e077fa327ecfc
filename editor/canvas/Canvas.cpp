#include "Canvas.h"

#include "BlockWidget.h"
#include "Block_Collection.h"
#include "ChartPainter.h"
#include "ChartRoutes.h"
#include "ConnectionLayer.h"
#include "ConnectionView.h"
#include "DocumentContext.h"
#include "GShape.h"
#include "IShapeWidget.h"
#include "SelectionFrame.h"
#include "cBlock.h"
#include "cLine.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QResizeEvent>
#include <QTimer>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int kGrowStep = 64;
// Dark pixels kept between a caption's highest ink and its label's top.
constexpr int kAccentAir = 2;
// Beyond this many separate repaint requests before the next paint, the
// whole canvas is repainted instead.
constexpr int kMaxPendingAreas = 512;

QFont makeLabelFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

Canvas::Canvas(DocumentContext& document, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
    , m_labelFont(makeLabelFont())
    , m_labelMetrics(m_labelFont)
    , m_routes(std::make_unique<ChartRoutes>(*this))
    , m_extent(0, 0)
{
    setObjectName(QStringLiteral("canvas"));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::white);
    setPalette(look);
    applyExtent();

    // Made before any block control, so that every block can be put under it.
    m_connectionLayer = new ConnectionLayer(
        this, [this](QPainter& painter, const QRegion& region) { paintConnections(painter, region); });
    m_connectionLayer->setGeometry(rect());

    // Element 0 of each array is the template and never a block or line.
    m_blocks.push_back(makeBlockWidget(0));
    m_shp.append(m_blocks.back()->control());
    m_connections.push_back(std::make_unique<ConnectionView>(*this, 0));

    m_selector = new SelectionFrame(this);
}

Canvas::~Canvas() = default;

std::unique_ptr<BlockWidget> Canvas::makeBlockWidget(int index)
{
    if (!m_freeBlocks.empty()) {
        std::unique_ptr<BlockWidget> reused = std::move(m_freeBlocks.back());
        m_freeBlocks.pop_back();
        reused->resetToTemplate(index);
        return reused;
    }
    auto* control = new GShape(this);
    control->hide(); // a new copy of the template starts hidden
    control->setZoom(m_scale);
    control->stackUnder(m_connectionLayer);
    // The control paints its whole rectangle, but counted as opaque it makes
    // the canvas compute the region covered by all of its blocks whenever
    // one of them moves: with thousands of blocks, far slower than the
    // little painting it saves.
    control->setAttribute(Qt::WA_OpaquePaintEvent, false);
    auto widget = std::make_unique<BlockWidget>(*this, control, index);
    BlockWidget* w = widget.get();
    // The index is read at the time of the event: a reused control serves
    // a different index after each load.
    connect(control, &GShape::MouseDown, this, [this, w](short, short, float x, float y) {
        const QPointF at = blockPoint(*w, x, y);
        emit blockMouseDown(w->index(), float(at.x()), float(at.y()));
    });
    connect(control, &GShape::MouseMove, this, [this, w](short, short, float x, float y) {
        const QPointF at = blockPoint(*w, x, y);
        emit blockMouseMove(w->index(), float(at.x()), float(at.y()));
    });
    connect(control, &GShape::MouseUp, this, [this, w](short, short, float x, float y) {
        const QPointF at = blockPoint(*w, x, y);
        emit blockMouseUp(w->index(), float(at.x()), float(at.y()));
    });
    connect(control, &GShape::DblClick, this, [this, w] { emit blockDoubleClicked(w->index()); });
    connect(control, &GShape::shapeError, this,
            [this](const QString& text) { m_document.ShowMessage(text); });
    return widget;
}

IShapeWidget* Canvas::createShapeWidget(int index)
{
    if (index <= 0)
        return nullptr;
    if (index < m_shp.size() && m_blocks[index])
        return m_blocks[index].get();
    while (m_shp.size() <= index) {
        m_shp.append(nullptr);
        m_blocks.push_back(nullptr);
    }
    m_blocks[index] = makeBlockWidget(index);
    m_shp[index] = m_blocks[index]->control();
    return m_blocks[index].get();
}

IShapeWidget* Canvas::shapeWidget(int index) const
{
    return block(index);
}

BlockWidget* Canvas::block(int index) const
{
    if (index <= 0 || index >= m_shp.size())
        return nullptr;
    return m_blocks[index].get();
}

ILineWidgets* Canvas::createLineWidgets(int index)
{
    if (index <= 0)
        return nullptr;
    if (index < int(m_connections.size()) && m_connections[index])
        return m_connections[index].get();
    while (int(m_connections.size()) <= index)
        m_connections.push_back(nullptr);
    if (!m_freeConnections.empty()) {
        m_connections[index] = std::move(m_freeConnections.back());
        m_freeConnections.pop_back();
        m_connections[index]->resetToTemplate(index);
    } else {
        m_connections[index] = std::make_unique<ConnectionView>(*this, index);
    }
    return m_connections[index].get();
}

ConnectionView* Canvas::connection(int index) const
{
    if (index <= 0 || index >= int(m_connections.size()))
        return nullptr;
    return m_connections[index].get();
}

void Canvas::destroyWidgets()
{
    for (std::size_t i = 1; i < m_blocks.size(); ++i) {
        if (!m_blocks[i])
            continue;
        m_freeBlocks.push_back(std::move(m_blocks[i]));
    }
    m_blocks.resize(1);
    m_shp.resize(1);
    for (std::size_t i = 1; i < m_connections.size(); ++i) {
        if (m_connections[i])
            m_freeConnections.push_back(std::move(m_connections[i]));
    }
    m_connections.resize(1);
    m_routes->clear();
    m_extent = QSize(0, 0);
    applyExtent();
    update();
    m_fullRepaintPending = true;
    // Controls that the next load does not take up again leave the screen
    // once the load is over (it runs without returning to the event loop).
    if (!m_sweepPending) {
        m_sweepPending = true;
        QTimer::singleShot(0, this, &Canvas::hideFreeBlocks);
    }
    emit widgetsDestroyed();
}

bool Canvas::routeLine(cLine& line)
{
    const Block_Collection& blocks = m_document.theBlockCollection;
    const BlockWidget* from = block(blocks.getIndexFromTag(line.sFrom()));
    const BlockWidget* to = block(blocks.getIndexFromTag(line.sTo()));
    if (!from || !to)
        return false;
    ConnectionView* view = line.theObjectLine ? connection(line.theObjectLine->index()) : nullptr;
    if (!view)
        return true;

    if (m_connectionStyle == ConnectionStyle::RightAngle) {
        m_routes->route(line, from->index(), to->index());
        return true;
    }
    const QLineF route = LineRouter::route(from->rect(), to->rect());
    const QPointF label = LineRouter::labelTopLeft(route, view->labelSize());
    if (!LineRouter::sameWholePixels(label, view->labelPos()))
        view->moveLabel(label.x(), label.y());
    if (view->isRouted() && view->path().isEmpty() && LineRouter::sameWholePixels(route, view->line()))
        return true;
    view->setRoute(route,
                   LineRouter::arrowHead(route, QSizeF(ConnectionView::kDotSize, ConnectionView::kDotSize)));
    return true;
}

void Canvas::raiseBlock(GShape* control)
{
    control->stackUnder(m_connectionLayer);
}

void Canvas::hideSelector()
{
    m_framed = nullptr;
    m_selector->hide();
}

void Canvas::setTitle(const QString& title)
{
    emit titleChanged(title);
}

void Canvas::frameBlock(const BlockWidget& block)
{
    m_framed = block.control();
    placeFrame();
}

void Canvas::placeFrame()
{
    if (!m_framed)
        return;
    const QRect at = m_framed->geometry();
    m_selector->setGeometry(at.x() - 2, at.y() - 2, at.width() + 5, at.height() + 5);
    m_selector->raise();
    m_selector->show();
}

QSizeF Canvas::labelSizeFor(const QString& text) const
{
    // A little air on either side of the text inside the dark box.
    // Air above an accent on a capital ("SÍ"), whose ink reaches the top of
    // the font's ascent and would touch the box's edge; the text sits at
    // the bottom of the box.
    const int above =
        std::max(0, kAccentAir - m_labelMetrics.tightBoundingRect(text).top() - m_labelMetrics.ascent());
    return QSizeF(m_labelMetrics.horizontalAdvance(text) + 4, m_labelMetrics.height() + above);
}

void Canvas::invalidateArea(const QRectF& area)
{
    if (m_fullRepaintPending)
        return;
    if (++m_pendingAreas > kMaxPendingAreas) {
        m_fullRepaintPending = true;
        m_connectionLayer->update();
        return;
    }
    // The sheet is clear, so updating it repaints the canvas and the blocks
    // beneath it too.
    m_connectionLayer->update(toWidget(area).toAlignedRect());
}

void Canvas::setConnectionStyle(ConnectionStyle style)
{
    if (style == m_connectionStyle)
        return;
    m_connectionStyle = style;
    m_routes->clear();
    for (std::size_t i = 1; i < m_blocks.size(); ++i)
        if (m_blocks[i])
            m_routes->blockChanged(int(i));
    m_document.theLineCollection.updateAllLines();
}

void Canvas::noteBlockChanged(const BlockWidget& block)
{
    if (m_connectionStyle == ConnectionStyle::RightAngle)
        m_routes->blockChanged(block.index());
    // The identifier written above a block moves with it.
    if (m_showIdentifiers)
        m_connectionLayer->update();
}

void Canvas::noteConnectionHidden(int index)
{
    m_routes->connectionHidden(index);
}

void Canvas::noteBlockExtent(const BlockWidget& block)
{
    const int right = qCeil(block.left() + block.width()) + kExtentMargin;
    const int bottom = qCeil(block.top() + block.height()) + kExtentMargin;
    if (right > m_extent.width() || bottom > m_extent.height())
        growTo(right, bottom);
}

void Canvas::growTo(int right, int bottom)
{
    const auto stepUp = [](int value) { return (value + kGrowStep - 1) / kGrowStep * kGrowStep; };
    m_extent = QSize(qMax(m_extent.width(), stepUp(right)), qMax(m_extent.height(), stepUp(bottom)));
    applyExtent();
}

void Canvas::applyExtent()
{
    setMinimumSize(toWidget(QRect(QPoint(0, 0), m_extent)).size());
}

void Canvas::setScale(double scale)
{
    if (!(scale > 0) || scale == m_scale)
        return;
    m_scale = scale;
    const auto rescale = [scale](const std::vector<std::unique_ptr<BlockWidget>>& blocks) {
        for (const auto& block : blocks) {
            if (!block)
                continue;
            block->control()->setZoom(scale);
            block->placeControl();
        }
    };
    rescale(m_blocks);
    rescale(m_freeBlocks);
    if (!m_selector->isHidden())
        placeFrame();
    applyExtent();
    m_fullRepaintPending = true;
    update();
    m_connectionLayer->update();
}

QPointF Canvas::toDocument(QPointF widgetPos) const
{
    return widgetPos / m_scale;
}

QRegion Canvas::toDocument(const QRegion& widgetRegion) const
{
    if (m_scale == 1.0)
        return widgetRegion;
    QRegion region;
    for (const QRect& r : widgetRegion) {
        const QRectF documentRect(toDocument(QPointF(r.topLeft())), QSizeF(r.size()) / m_scale);
        region += documentRect.toAlignedRect();
    }
    return region;
}

QRectF Canvas::toWidget(const QRectF& documentRect) const
{
    return QRectF(documentRect.topLeft() * m_scale, documentRect.size() * m_scale);
}

QRect Canvas::toWidget(const QRect& documentRect) const
{
    return toWidget(QRectF(documentRect)).toRect();
}

QPointF Canvas::blockPoint(const BlockWidget& block, float x, float y) const
{
    // From the control's pixels to the document and back to the block's
    // corner: at scale 1 this is (x, y) itself, to the last bit.
    const QPointF widgetPos = QPointF(block.control()->pos()) + QPointF(x, y);
    return toDocument(widgetPos) - QPointF(block.drawnRect().topLeft());
}

QVector<const BlockWidget*> Canvas::blocksInStackingOrder() const
{
    QHash<const QObject*, const BlockWidget*> byControl;
    for (std::size_t i = 1; i < m_blocks.size(); ++i)
        if (m_blocks[i] && m_blocks[i]->isShown())
            byControl.insert(m_blocks[i]->control(), m_blocks[i].get());
    // Child widgets are stacked in the order of the children list, the
    // lowest first; raising one moves it to the end.
    QVector<const BlockWidget*> stacked;
    stacked.reserve(byControl.size());
    for (const QObject* child : children())
        if (const BlockWidget* block = byControl.value(child))
            stacked.append(block);
    return stacked;
}

QColor Canvas::background() const
{
    return palette().color(QPalette::Window);
}

void Canvas::paintConnections(QPainter& painter, const QRegion& widgetRegion)
{
    m_pendingAreas = 0;
    m_fullRepaintPending = false;
    if (m_scale != 1.0)
        painter.scale(m_scale, m_scale);
    // The background is filled by the canvas and the blocks are painted by
    // their controls beneath the sheet, so only the connections are left.
    const QRegion documentRegion = toDocument(widgetRegion);
    const ChartPainter chart(*this);
    chart.paintConnections(painter, documentRegion);
    paintEmphasis(painter);
    if (m_showIdentifiers)
        chart.paintIdentifiers(painter, documentRegion);
    paintGuides(painter);
}

void Canvas::setShowIdentifiers(bool show)
{
    if (show == m_showIdentifiers)
        return;
    m_showIdentifiers = show;
    m_connectionLayer->update();
}

void Canvas::setAlignmentGuides(const QList<QLineF>& guides)
{
    if (guides == m_guides)
        return;
    // Only where the old and the new guides lie, so that a drag over a
    // large chart repaints no more than it moves.
    const auto areaOf = [](const QList<QLineF>& lines) {
        QRectF area;
        for (const QLineF& line : lines)
            area |= QRectF(line.p1(), line.p2()).normalized().adjusted(-2, -2, 2, 2);
        return area;
    };
    const QRectF before = areaOf(m_guides);
    m_guides = guides;
    if (!before.isEmpty())
        invalidateArea(before);
    const QRectF after = areaOf(m_guides);
    if (!after.isEmpty())
        invalidateArea(after);
}

void Canvas::paintGuides(QPainter& painter) const
{
    if (m_guides.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(220, 0, 120), 0, Qt::DashLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    for (const QLineF& guide : m_guides)
        painter.drawLine(guide);
    painter.restore();
}

void Canvas::setConnectionEmphasis(int selected, int hovered, const QLineF& dragLine)
{
    if (selected == m_selectedConnection && hovered == m_hoveredConnection && dragLine == m_dragLine)
        return;
    m_selectedConnection = selected;
    m_hoveredConnection = hovered;
    m_dragLine = dragLine;
    m_connectionLayer->update();
}

void Canvas::paintEmphasis(QPainter& painter) const
{
    const auto drawOver = [&](int position, const QColor& colour, double width) {
        if (position < 1 || position > m_document.theLineCollection.Count())
            return;
        const auto* view =
            dynamic_cast<const ConnectionView*>(m_document.theLineCollection.Item(position)->theObjectLine);
        if (!view || !view->isLineShown())
            return;
        QPolygonF corners(view->path().isEmpty() ? QList<QPointF>{view->line().p1(), view->line().p2()}
                                                 : view->path());
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(corners);
        if (position == m_selectedConnection && !corners.isEmpty()) {
            // A handle on the arrow end says it can be dragged.
            painter.setBrush(colour);
            painter.drawEllipse(corners.last(), 3.0, 3.0);
        }
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (m_hoveredConnection != m_selectedConnection)
        drawOver(m_hoveredConnection, QColor(255, 160, 0, 140), 4.0);
    drawOver(m_selectedConnection, QColor(0, 120, 215, 180), 3.0);
    if (!m_dragLine.isNull()) {
        painter.setPen(QPen(QColor(0, 120, 215), 1.5, Qt::DashLine));
        painter.drawLine(m_dragLine);
    }
    painter.restore();
}

void Canvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_connectionLayer->setGeometry(rect());
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit emptyPressed(toDocument(event->position()));
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit emptyDragged(toDocument(event->position()));
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit emptyReleased(toDocument(event->position()));
}

void Canvas::hideFreeBlocks()
{
    m_sweepPending = false;
    for (const auto& free : m_freeBlocks)
        free->control()->hide();
}
