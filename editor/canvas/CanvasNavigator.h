#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>

class Canvas;
class QScrollArea;

// How the user moves about the chart: the zoom (Ctrl+wheel, the View menu's
// steps, a typed percentage, Fit to Window), the wheel's scrolling, a
// middle-button drag that pans, and scrolling along when a block is dragged
// to the edge of the visible part. The zoom only changes what is shown:
// the flow's places and sizes stay in document units.
class CanvasNavigator : public QObject {
    Q_OBJECT
public:
    static constexpr double kMinimumZoom = 0.25;
    static constexpr double kMaximumZoom = 4.0;

    CanvasNavigator(Canvas& canvas, QScrollArea& area, QObject* parent = nullptr);
    ~CanvasNavigator() override;

    double zoom() const;
    // The zoom as a whole percentage, as the percentage box shows it.
    int zoomPercent() const;

    // The next step up or down from `zoom` among the usual steps; the ends
    // of the range stay where they are.
    static double stepUp(double zoom);
    static double stepDown(double zoom);

public slots:
    // Clamped to the range; the document point under `anchor` (a point of the
    // visible part, in its own pixels) stays under it. Without an anchor,
    // the middle of the visible part stays.
    void setZoom(double zoom);
    void setZoomAt(double zoom, QPoint anchor);
    void setZoomPercent(int percent);
    void zoomIn();
    void zoomOut();
    void resetZoom();
    // The whole chart in view, as large as fits (within the range).
    void fitToWindow();

signals:
    void zoomChanged(double zoom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onCanvas(QObject* watched) const;
    QPoint viewportCenter() const;
    void scrollTo(QPointF canvasPoint, QPoint anchor);

    Canvas& m_canvas;
    QScrollArea& m_area;
    bool m_panning = false;
    QPoint m_panFrom; // global position of the last pan step
};
