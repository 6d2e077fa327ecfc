/*
 * Renders block forms into pixmaps for icons, drag images and cursors. A form is turned into a
 * shape code, ShapeGeometry computes the outline for the size at hand, and drawFigure paints it.
 * icon goes through draw at two sizes, while cursor calls drawFigure directly, because its figure
 * must begin at the hot spot without draw's margin.
 */
#include "BlockPictures.h"

#include "ShapeGeometry.h"

#include <QFont>
#include <QPainter>

namespace {

// The figure inside `area`; the circle keeps its own square size.
QRect figureArea(BlockPicture picture, QRect area)
{
    if (picture != BlockPicture::Circle)
        return area;
    // At most 14 pixels: an area of 46 by 26 gives a circle of 14, one of 10 by 8 gives 8.
    const int side = qMin(qMin(area.width(), area.height()), 14);
    return QRect(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
}

void drawFigure(QPainter& painter, BlockPicture picture, QRect area, const QColor& outline)
{
    const ShapeGeometry figure = ShapeGeometry::compute(BlockPictures::shapeCode(picture), area.size());
    // The geometry is computed from a size alone, so the painter is moved to the area instead. The
    // restore below lets the caller go on in pixmap coordinates, as the caption needs.
    painter.save();
    painter.translate(area.topLeft());
    painter.setPen(QPen(outline, 1));
    painter.setBrush(Qt::white);
    switch (figure.kind()) {
    case ShapeGeometry::Kind::Box:
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the box
        // shrinks to stay inside the area.
        painter.drawRect(figure.outlineBox().adjusted(0, 0, -1, -1));
        break;
    case ShapeGeometry::Kind::Ellipse:
        painter.drawEllipse(figure.ellipseRect());
        break;
    case ShapeGeometry::Kind::Polygon:
        painter.drawPolygon(figure.polygon());
        break;
    case ShapeGeometry::Kind::None:
        break;
    }
    painter.restore();
}

} // namespace

qint16 BlockPictures::shapeCode(BlockPicture picture)
{
    switch (picture) {
    case BlockPicture::Oval:
        return ShapeGeometry::EllipseShape;
    case BlockPicture::Rectangle:
        return ShapeGeometry::Rectangle;
    case BlockPicture::Parallelogram:
        return ShapeGeometry::Parallelogram;
    case BlockPicture::Diamond:
        return ShapeGeometry::Diamond;
    case BlockPicture::Circle:
        return ShapeGeometry::Circle;
    case BlockPicture::FunctionBox:
        return ShapeGeometry::Hexagon;
    }
    return ShapeGeometry::Rectangle;
}

QPixmap BlockPictures::draw(BlockPicture picture, QSize size, const QString& caption)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel stays free on each side so that the outline is not cut off: 48 by 28 leaves 46 by
    // 26.
    const QRect area = figureArea(picture, QRect(QPoint(1, 1), size - QSize(2, 2)));
    drawFigure(painter, picture, area, QColor(32, 32, 32));
    if (!caption.isEmpty()) {
        QFont font = painter.font();
        // A height of 28 gives 9 pixels and 56 gives 18; below 24 the floor of 7 holds.
        font.setPixelSize(qMax(7, size.height() / 3));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignCenter, caption);
    }
    return pixmap;
}

QIcon BlockPictures::icon(BlockPicture picture, const QString& caption)
{
    QIcon icon;
    icon.addPixmap(draw(picture, QSize(48, 28), caption));
    // The same proportions at double size, so QIcon has a sharper picture to choose for larger or
    // high-density display.
    icon.addPixmap(draw(picture, QSize(96, 56), caption));
    return icon;
}

QCursor BlockPictures::cursor(BlockPicture picture)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = picture == BlockPicture::Circle ? QRect(0, 0, 12, 12) : QRect(0, 0, 28, 16);
    drawFigure(painter, picture, area, Qt::black);
    // Painting has to end before the pixmap is handed to the cursor.
    painter.end();
    return QCursor(pixmap, 0, 0);
}
