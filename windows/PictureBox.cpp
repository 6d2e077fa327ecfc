#include "PictureBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The part of the line inside the rectangle, or nothing when it misses it.
// Drawing only that part keeps the painter away from coordinates it cannot
// represent, however far away a flow sends a line.
std::optional<QLineF> clipped(const QLineF& line, const QRectF& rect)
{
    const double dx = line.dx();
    const double dy = line.dy();
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - rect.left(), rect.right() - line.x1(), line.y1() - rect.top(),
                        rect.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return QLineF(line.x1() + t0 * dx, line.y1() + t0 * dy, line.x1() + t1 * dx, line.y1() + t1 * dy);
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // A right click belongs to the flow, not to a menu of the toolkit's.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAttribute(Qt::WA_OpaquePaintEvent);
    ensureSurface(contentsRect().size());
}

QImage PictureBox::grown(const QImage& image, QSize size)
{
    const QSize wanted = size.expandedTo(image.size()).expandedTo(QSize(1, 1));
    if (wanted == image.size())
        return image;
    QImage larger(wanted, QImage::Format_RGB32);
    larger.fill(kBackColor);
    if (!image.isNull()) {
        QPainter painter(&larger);
        painter.drawImage(0, 0, image);
    }
    return larger;
}

void PictureBox::ensureSurface(QSize size)
{
    m_surface = grown(m_surface, size);
}

QImage PictureBox::surface() const
{
    // A hidden widget is resized without a resize event.
    return grown(m_surface, contentsRect().size());
}

void PictureBox::drawLine(const QLineF& line)
{
    ensureSurface(contentsRect().size());
    const double margin = kPenWidth;
    const QRectF area =
        QRectF(QPointF(0, 0), QSizeF(m_surface.size())).adjusted(-margin, -margin, margin, margin);
    const std::optional<QLineF> part = clipped(line, area);
    if (!part)
        return;
    QPainter painter(&m_surface);
    // Without anti-aliasing every pixel under the pen is covered exactly
    // once, so a line drawn twice in invert mode leaves no trace.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kPenColor, kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (m_drawMode == DrawMode::Invert)
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.drawLine(*part);
    painter.end();
    update();
}

void PictureBox::setImage(const QImage& image)
{
    m_surface = QImage();
    ensureSurface(contentsRect().size().expandedTo(image.size()));
    if (!image.isNull()) {
        QPainter painter(&m_surface);
        painter.drawImage(0, 0, image);
    }
    update();
}

bool PictureBox::loadImage(const QString& path, QString* error)
{
    if (path.isEmpty()) {
        setImage(QImage());
        return true;
    }
    const QImage image = readImage(path, error);
    if (image.isNull())
        return false;
    setImage(image);
    return true;
}

QImage PictureBox::readImage(const QString& path, QString* error)
{
    // A named pipe would block the window until some other program wrote to
    // it, and a device may never end.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        if (error)
            *error = QCoreApplication::translate("PictureBox",
                                                 "This is not a plain file, so it cannot be a picture");
        return QImage();
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = reader.errorString();
    return image;
}

QPoint PictureBox::toSurface(QPoint widgetPoint) const
{
    return widgetPoint - contentsRect().topLeft();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.fillRect(event->rect(), kBackColor);
    painter.save();
    painter.setClipRect(inside);
    painter.drawImage(inside.topLeft(), m_surface);
    painter.restore();
    painter.end();
    QFrame::paintEvent(event);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    ensureSurface(contentsRect().size());
}
