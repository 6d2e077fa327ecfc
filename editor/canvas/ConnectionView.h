#pragma once

#include "ILineWidgets.h"
#include "LineRouter.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class Canvas;
class QPainter;
class QRegion;

// The five parts that draw one connection (line, dot, two wings, caption
// label), kept as geometry in document coordinates that ChartPainter paints;
// nothing here is a widget. Every change tells the canvas which area to
// repaint.
class ConnectionView : public ILineWidgets {
public:
    static constexpr double kDotSize = 5.0;

    ConnectionView(Canvas& canvas, int index);

    // Makes this a hidden copy of the template at a new index.
    void resetToTemplate(int index);

    int index() const override { return m_index; }
    void setLabelText(const QString& text) override;
    void setLabelShown(bool shown) override;
    QSizeF labelSize() const override { return m_labelSize; }
    void moveLabel(double left, double top) override;
    void labelToFront() override;
    void setLineShown(bool shown) override;
    void hideDecorations() override;
    QLineF line() const override { return m_line; }

    // False until the first routing: a new connection has no ends yet, so
    // its first routing is never skipped as "unchanged".
    bool isRouted() const { return m_routed; }
    // Sets the line's ends, and places and shows the dot and the wings.
    void setRoute(const QLineF& line, const ArrowHead& head);
    // A right-angle route through the corners of path; the head is shown
    // only where this route draws the arrow of the routes that meet it.
    void setPath(const QList<QPointF>& path, const ArrowHead& head, bool arrowShown);
    // The corners of a right-angle route; empty for a straight line.
    const QList<QPointF>& path() const { return m_path; }

    QString labelText() const { return m_labelText; }
    QPointF labelPos() const { return m_labelPos; }
    bool isLineShown() const { return m_lineShown; }
    bool isLabelShown() const { return m_labelShown; }
    bool areDecorationsShown() const { return m_decorationsShown; }
    const ArrowHead& arrowHead() const { return m_head; }
    QRectF labelRect() const { return QRectF(m_labelPos, m_labelSize); }
    // The area the shown parts cover when painted, pen width and smoothing
    // included; empty when nothing is shown.
    QRectF paintedArea() const;

    // Each draws its part if it is shown and meets the exposed region, with
    // the painter's pen, brush and hints as ChartPainter sets them.
    void paintLine(QPainter& painter, const QRegion& exposed) const;
    void paintArrow(QPainter& painter, const QRegion& exposed) const;
    void paintLabel(QPainter& painter, const QRegion& exposed) const;

private:
    QRectF lineArea() const;
    QRectF arrowArea() const;
    void invalidateLine() const;
    void invalidateArrow() const;
    void invalidateLabel() const;

    Canvas& m_canvas;
    int m_index;
    QLineF m_line;
    QList<QPointF> m_path;
    bool m_arrowShown = true;
    bool m_routed = false;
    bool m_lineShown = false;
    ArrowHead m_head;
    bool m_decorationsShown = false;
    QString m_labelText;
    QSizeF m_labelSize;
    QPointF m_labelPos;
    bool m_labelShown = false;
};
