/*
 * Paints breakpoint dots and coverage tints on a transparent widget lying over the canvas. The
 * setters store their data and go through updateShown(), which stacks the overlay on top, or hides
 * it when there is neither a breakpoint nor a count. Painting then walks the canvas's blocks and
 * looks each up by its tag. An event filter on the canvas keeps the two the same size.
 */
#include "ChartOverlay.h"

#include "BlockWidget.h"
#include "Canvas.h"
#include "GShape.h"
#include "ShapeGeometry.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {
const QColor kDotColor(220, 0, 0);
const QColor kNeverColor(128, 128, 128);
// Out of 255, so the block's text stays readable through the tint.
constexpr int kTintAlpha = 110;
} // namespace

ChartOverlay::ChartOverlay(Canvas& canvas) : QWidget(&canvas), m_canvas(canvas)
{
    setObjectName(QStringLiteral("chartOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    canvas.installEventFilter(this);
    hide();
}

void ChartOverlay::setBreakpoints(const QSet<QString>& blocks)
{
    m_breakpoints = blocks;
    updateShown();
}

void ChartOverlay::setCoverage(const QHash<QString, quint64>& counts, quint64 highest)
{
    m_counts = counts;
    m_highest = highest;
    updateShown();
}

void ChartOverlay::updateShown()
{
    const bool shown = !m_breakpoints.isEmpty() || !m_counts.isEmpty();
    if (shown)
        restack();
    setVisible(shown);
    update();
}

void ChartOverlay::restack()
{
    // Widgets added to the canvas later are stacked above the overlay, so it has to be raised
    // again to cover them.
    setGeometry(m_canvas.rect());
    raise();
}

QColor ChartOverlay::colorFor(quint64 count, quint64 highest)
{
    if (count == 0)
        return kNeverColor;
    // From blue for a block that ran once through yellow to red for the
    // busiest, on a logarithmic scale: loops run blocks thousands of times.
    const double top = std::log(double(std::max<quint64>(highest, 2)));
    // The floor of 2 above keeps the divisor from being log(1) = 0. With a highest of 100, a count
    // of 10 gives t = 0.5 and hue 120, halfway along the scale; a count of 1 gives hue 240.
    const double t = std::clamp(std::log(double(count)) / top, 0.0, 1.0);
    const double hue = 240.0 - 240.0 * t;
    return QColor::fromHsvF(float(hue / 360.0), 0.75f, 1.0f);
}

QPainterPath ChartOverlay::figureOf(const BlockWidget& block, const QRect& area) const
{
    // The block's own figure, so that the tint leaves the corners of a
    // diamond or an oval as clear as the canvas around them.
    const BlockLook look = block.look();
    const ShapeGeometry figure = ShapeGeometry::compute(look.shape, block.drawnRect().size());
    QPainterPath path;
    switch (figure.kind()) {
    case ShapeGeometry::Kind::Ellipse:
        path.addEllipse(figure.ellipseRect());
        break;
    case ShapeGeometry::Kind::Polygon:
        path.addPolygon(QPolygonF(figure.polygon()));
        path.closeSubpath();
        break;
    case ShapeGeometry::Kind::Box:
    case ShapeGeometry::Kind::None:
        path.addRect(QRectF(QPointF(0, 0), QSizeF(block.drawnRect().size())));
        break;
    }
    QTransform toCanvas;
    // A point is scaled first and then moved, although the calls stand the other way round. At
    // scale 1.5 with the area's left at 30, the figure's x = 20 lands on 30 + 30 = 60.
    toCanvas.translate(area.left(), area.top());
    toCanvas.scale(m_canvas.scale(), m_canvas.scale());
    return toCanvas.map(path);
}

void ChartOverlay::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QVector<GShape*>& shapes = m_canvas.shp();
    for (int index = 1; index < shapes.size(); ++index) {
        const BlockWidget* block = m_canvas.block(index);
        if (!block || !block->isShown())
            continue;
        const QRect area = block->control()->geometry();
        if (!event->region().intersects(area.adjusted(-2, -2, 2, 2)))
            continue;
        const QString tag = block->tag();
        if (!m_counts.isEmpty()) {
            const auto count = m_counts.constFind(tag);
            // A block without an entry stays untinted, which differs from an entry of 0, drawn as
            // a hatch.
            if (count != m_counts.constEnd()) {
                QColor tint = colorFor(*count, m_highest);
                tint.setAlpha(kTintAlpha);
                painter.fillPath(figureOf(*block, area),
                                 *count == 0 ? QBrush(tint, Qt::BDiagPattern) : QBrush(tint));
            }
        }
        // Drawn after the tint so that the dot lies on top of it. The pen set here does not
        // outline later tints, as fillPath() uses only a brush.
        if (m_breakpoints.contains(tag)) {
            painter.setPen(QPen(Qt::white, 1));
            painter.setBrush(kDotColor);
            painter.drawEllipse(QRect(area.topLeft() + QPoint(1, 1), QSize(kDotDiameter, kDotDiameter)));
        }
    }
}

bool ChartOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // A hidden overlay can skip this, because updateShown() takes the canvas's size before showing
    // it. The event is passed on, so the canvas still handles its own resize.
    if (watched == &m_canvas && event->type() == QEvent::Resize && isVisible())
        setGeometry(m_canvas.rect());
    return QWidget::eventFilter(watched, event);
}
