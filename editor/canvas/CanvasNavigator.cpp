#include "CanvasNavigator.h"

#include "Canvas.h"
#include "ChartPainter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The steps of Zoom In and Zoom Out; a typed zoom may lie between them.
constexpr std::array<double, 15> kSteps = {0.25, 0.33, 0.5,  0.67, 0.75, 0.9, 1.0, 1.1,
                                           1.25, 1.5,  1.75, 2.0,  2.5,  3.0, 4.0};
// Room kept around the chart by Fit to Window, in document units.
constexpr int kFitMargin = 10;
// How near the edge of the visible part a dragged block makes it scroll.
constexpr int kAutoScrollMargin = 24;
// One notch of an ordinary wheel.
constexpr int kWheelNotch = 120;

} // namespace

CanvasNavigator::CanvasNavigator(Canvas& canvas, QScrollArea& area, QObject* parent)
    : QObject(parent), m_canvas(canvas), m_area(area)
{
    // The blocks take their own mouse events, so the events are looked at
    // on their way to any part of the canvas.
    qApp->installEventFilter(this);
}

CanvasNavigator::~CanvasNavigator()
{
    qApp->removeEventFilter(this);
}

double CanvasNavigator::zoom() const
{
    return m_canvas.scale();
}

int CanvasNavigator::zoomPercent() const
{
    return int(std::lround(zoom() * 100));
}

double CanvasNavigator::stepUp(double zoom)
{
    for (double step : kSteps)
        if (step > zoom + 1e-9)
            return step;
    return kMaximumZoom;
}

double CanvasNavigator::stepDown(double zoom)
{
    for (auto it = kSteps.rbegin(); it != kSteps.rend(); ++it)
        if (*it < zoom - 1e-9)
            return *it;
    return kMinimumZoom;
}

void CanvasNavigator::setZoom(double zoom)
{
    setZoomAt(zoom, viewportCenter());
}

void CanvasNavigator::setZoomAt(double zoom, QPoint anchor)
{
    zoom = std::clamp(zoom, kMinimumZoom, kMaximumZoom);
    if (zoom == m_canvas.scale())
        return;
    const QPointF canvasPoint = QPointF(m_canvas.mapFrom(m_area.viewport(), anchor));
    const QPointF documentPoint = m_canvas.toDocument(canvasPoint);
    m_canvas.setScale(zoom);
    scrollTo(m_canvas.toWidget(QRectF(documentPoint, QSizeF())).topLeft(), anchor);
    emit zoomChanged(zoom);
}

void CanvasNavigator::setZoomPercent(int percent)
{
    if (percent != zoomPercent())
        setZoom(percent / 100.0);
}

void CanvasNavigator::zoomIn()
{
    setZoom(stepUp(zoom()));
}

void CanvasNavigator::zoomOut()
{
    setZoom(stepDown(zoom()));
}

void CanvasNavigator::resetZoom()
{
    setZoom(1.0);
}

void CanvasNavigator::fitToWindow()
{
    QRectF chart = ChartPainter(m_canvas).chartBounds();
    if (chart.isEmpty())
        return resetZoom();
    chart.adjust(-kFitMargin, -kFitMargin, kFitMargin, kFitMargin);
    // The margin of the canvas beyond the chart may keep the scroll bars
    // shown, so their room is not counted on.
    const QSize room =
        m_area.maximumViewportSize() - QSize(m_area.verticalScrollBar()->sizeHint().width(),
                                             m_area.horizontalScrollBar()->sizeHint().height());
    const double wanted = std::min(room.width() / chart.width(), room.height() / chart.height());
    // Whole percentages, rounded down, so that the chart still fits.
    const double zoom = std::clamp(std::floor(wanted * 100) / 100, kMinimumZoom, kMaximumZoom);
    if (zoom != m_canvas.scale()) {
        m_canvas.setScale(zoom);
        emit zoomChanged(zoom);
    }
    scrollTo(m_canvas.toWidget(chart).topLeft(), QPoint(0, 0));
}

QPoint CanvasNavigator::viewportCenter() const
{
    return m_area.viewport()->rect().center();
}

void CanvasNavigator::scrollTo(QPointF canvasPoint, QPoint anchor)
{
    // The scroll bars learn the canvas's new size from a layout request that
    // is still waiting; they must know it before they are moved.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_area.horizontalScrollBar()->setValue(int(std::lround(canvasPoint.x())) - anchor.x());
    m_area.verticalScrollBar()->setValue(int(std::lround(canvasPoint.y())) - anchor.y());
}

bool CanvasNavigator::onCanvas(QObject* watched) const
{
    return watched == &m_canvas || (watched && watched->parent() == &m_canvas) ||
           watched == m_area.viewport();
}

bool CanvasNavigator::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier) || !onCanvas(watched))
            return false;
        const int notches = wheel->angleDelta().y() / kWheelNotch;
        const QPoint anchor = m_area.viewport()->mapFromGlobal(wheel->globalPosition().toPoint());
        double zoom = m_canvas.scale();
        for (int i = 0; i < std::abs(notches); ++i)
            zoom = notches > 0 ? stepUp(zoom) : stepDown(zoom);
        setZoomAt(zoom, anchor);
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton || !onCanvas(watched))
            return false;
        m_panning = true;
        m_panFrom = mouse->globalPosition().toPoint();
        m_area.viewport()->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_panning) {
            const QPoint now = mouse->globalPosition().toPoint();
            const QPoint by = now - m_panFrom;
            m_panFrom = now;
            m_area.horizontalScrollBar()->setValue(m_area.horizontalScrollBar()->value() - by.x());
            m_area.verticalScrollBar()->setValue(m_area.verticalScrollBar()->value() - by.y());
            return true;
        }
        // A block dragged to the edge of the visible part takes the view
        // along, so that it can be dragged beyond what was shown.
        if ((mouse->buttons() & Qt::LeftButton) && watched->parent() == &m_canvas) {
            const QPoint at = m_canvas.mapFromGlobal(mouse->globalPosition().toPoint());
            m_area.ensureVisible(at.x(), at.y(), kAutoScrollMargin, kAutoScrollMargin);
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_panning || mouse->button() != Qt::MiddleButton)
            return false;
        m_panning = false;
        m_area.viewport()->unsetCursor();
        return true;
    }
    default:
        return false;
    }
}
