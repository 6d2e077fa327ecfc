#include "ConnectionView.h"

#include "Canvas.h"
#include "TextHelpers.h"

#include <QPainter>
#include <QRegion>

#include <cmath>

namespace {

const QColor kLineColor(0, 0, 0);
const QColor kDotFill(255, 0, 255);
const QColor kUpWingColor(0, 255, 0);
const QColor kDownWingColor(255, 0, 0);
const QColor kLabelText(255, 255, 0);
const QColor kLabelBack(64, 64, 64);
constexpr double kPenWidth = 2.0;
// Pen half-width and antialiasing spill beyond the geometry.
constexpr double kSpill = 2.0;
// Length along the shorter axis of the pieces a slanting line is repainted in.
constexpr double kPieceLength = 32.0;

QRectF spanOf(const QLineF& line)
{
    return QRectF(line.p1(), line.p2()).normalized().adjusted(-kSpill, -kSpill, kSpill, kSpill);
}

// A junction's YES or NO as the user reads it; the flow keeps the English
// word. Other captions, and the words where no translation is installed,
// are shown as written.
QString shownCaption(const QString& caption)
{
    for (const QLatin1StringView word : {QLatin1StringView("YES"), QLatin1StringView("NO")}) {
        if (caption.compare(word, Qt::CaseInsensitive) != 0)
            continue;
        const QString translated = Translate(word);
        return translated == word ? caption : translated;
    }
    return caption;
}

} // namespace

ConnectionView::ConnectionView(Canvas& canvas, int index) : m_canvas(canvas), m_index(index)
{
    resetToTemplate(index);
}

void ConnectionView::resetToTemplate(int index)
{
    m_index = index;
    m_line = QLineF();
    m_path.clear();
    m_arrowShown = true;
    m_routed = false;
    m_lineShown = false;
    m_head = ArrowHead();
    m_decorationsShown = false;
    m_labelText.clear();
    m_labelSize = m_canvas.labelSizeFor(m_labelText);
    m_labelPos = QPointF();
    m_labelShown = false;
}

void ConnectionView::setLabelText(const QString& caption)
{
    const QString text = shownCaption(caption);
    if (text == m_labelText)
        return;
    invalidateLabel();
    m_labelText = text;
    m_labelSize = m_canvas.labelSizeFor(text);
    invalidateLabel();
}

void ConnectionView::setLabelShown(bool shown)
{
    if (shown == m_labelShown)
        return;
    invalidateLabel();
    m_labelShown = shown;
    invalidateLabel();
}

void ConnectionView::moveLabel(double left, double top)
{
    invalidateLabel();
    m_labelPos = QPointF(left, top);
    invalidateLabel();
}

void ConnectionView::labelToFront()
{
    // Labels are painted after every line and arrow head, so a shown label
    // is already in front of them; only a repaint is needed.
    invalidateLabel();
}

void ConnectionView::setLineShown(bool shown)
{
    if (shown == m_lineShown)
        return;
    invalidateLine();
    m_lineShown = shown;
    invalidateLine();
    if (!shown)
        m_canvas.noteConnectionHidden(m_index);
}

void ConnectionView::hideDecorations()
{
    invalidateArrow();
    invalidateLabel();
    m_decorationsShown = false;
    m_labelShown = false;
}

void ConnectionView::setRoute(const QLineF& line, const ArrowHead& head)
{
    invalidateLine();
    invalidateArrow();
    m_line = line;
    m_path.clear();
    m_arrowShown = true;
    m_head = head;
    m_routed = true;
    m_decorationsShown = true;
    invalidateLine();
    invalidateArrow();
}

void ConnectionView::setPath(const QList<QPointF>& path, const ArrowHead& head, bool arrowShown)
{
    if (m_routed && path == m_path && arrowShown == m_arrowShown && head.dot == m_head.dot)
        return;
    invalidateLine();
    invalidateArrow();
    m_path = path;
    m_line = path.size() >= 2 ? QLineF(path.first(), path.last()) : QLineF();
    m_arrowShown = arrowShown;
    m_head = head;
    m_routed = true;
    m_decorationsShown = true;
    invalidateLine();
    invalidateArrow();
}

QRectF ConnectionView::lineArea() const
{
    if (m_path.size() < 2)
        return spanOf(m_line);
    QRectF area;
    for (int i = 1; i < m_path.size(); ++i)
        area |= spanOf(QLineF(m_path[i - 1], m_path[i]));
    return area;
}

QRectF ConnectionView::arrowArea() const
{
    return spanOf(m_head.up).united(spanOf(m_head.down)).united(m_head.dot.adjusted(-1, -1, 1, 1));
}

QRectF ConnectionView::paintedArea() const
{
    QRectF area;
    if (m_lineShown && m_routed)
        area |= lineArea();
    if (m_decorationsShown && m_arrowShown)
        area |= arrowArea();
    if (m_labelShown && !m_labelText.isEmpty())
        area |= labelRect();
    return area;
}

void ConnectionView::invalidateLine() const
{
    if (!m_lineShown || !m_routed)
        return;
    // Each segment of a right-angle route is a thin strip of its own.
    if (m_path.size() >= 2) {
        for (int i = 1; i < m_path.size(); ++i)
            m_canvas.invalidateArea(spanOf(QLineF(m_path[i - 1], m_path[i])));
        return;
    }
    // A long slanting line's bounding box covers many blocks that would all
    // repaint; a chain of short pieces covers little more than the line.
    const double dx = m_line.dx();
    const double dy = m_line.dy();
    const int pieces = qMin(64, qMax(1, int(std::ceil(qMin(std::abs(dx), std::abs(dy)) / kPieceLength))));
    for (int i = 0; i < pieces; ++i) {
        const QLineF piece(m_line.pointAt(double(i) / pieces), m_line.pointAt(double(i + 1) / pieces));
        m_canvas.invalidateArea(spanOf(piece));
    }
}

void ConnectionView::invalidateArrow() const
{
    if (m_decorationsShown && m_arrowShown)
        m_canvas.invalidateArea(arrowArea());
}

void ConnectionView::invalidateLabel() const
{
    if (m_labelShown)
        m_canvas.invalidateArea(labelRect().adjusted(-1, -1, 1, 1));
}

void ConnectionView::paintLine(QPainter& painter, const QRegion& exposed) const
{
    if (!m_lineShown || !m_routed || !exposed.intersects(lineArea().toAlignedRect()))
        return;
    painter.setPen(QPen(kLineColor, kPenWidth, Qt::SolidLine, Qt::RoundCap));
    if (m_path.size() >= 2) {
        // Segments rather than one polyline: the same pixels whatever the
        // painter's join, and each aliased strip is exact.
        for (int i = 1; i < m_path.size(); ++i)
            painter.drawLine(QLineF(m_path[i - 1], m_path[i]));
        return;
    }
    painter.drawLine(m_line);
}

void ConnectionView::paintArrow(QPainter& painter, const QRegion& exposed) const
{
    if (!m_decorationsShown || !m_arrowShown || !exposed.intersects(arrowArea().toAlignedRect()))
        return;
    // First wing, second wing, then the dot on top of both.
    painter.setPen(QPen(kUpWingColor, kPenWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(m_head.up);
    painter.setPen(QPen(kDownWingColor, kPenWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(m_head.down);
    painter.setPen(QPen(kUpWingColor, 1.0));
    painter.setBrush(kDotFill);
    painter.drawEllipse(m_head.dot);
    painter.setBrush(Qt::NoBrush);
}

void ConnectionView::paintLabel(QPainter& painter, const QRegion& exposed) const
{
    if (!m_labelShown || m_labelText.isEmpty() || !exposed.intersects(labelRect().toAlignedRect()))
        return;
    const QRectF box = labelRect();
    painter.fillRect(box, kLabelBack);
    painter.setPen(kLabelText);
    // The line at the bottom: a taller box holds an accent above it.
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, m_labelText);
}
