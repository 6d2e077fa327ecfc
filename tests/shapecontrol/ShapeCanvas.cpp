/*
 * Builds a plain parent widget with one GShape on it, and works out caption boxes from the font
 * GShape uses. The widget is the shape's parent and deletes it.
 */
#include "ShapeCanvas.h"

#include "GShape.h"

#include <QColor>
#include <QFontMetrics>
#include <QPalette>

ShapeCanvas::ShapeCanvas(QSize shapeSize, QPoint at)
    : widget(std::make_unique<QWidget>()), shape(new GShape(widget.get()))
{
    setBackground(Background);
    // Leaves a margin of 40 pixels to the right and below: a 100 by 50 shape at (10, 20) gets a
    // canvas of 150 by 110.
    widget->resize(shapeSize + QSize(at.x(), at.y()) + QSize(40, 40));
    shape->setGeometry(QRect(at, shapeSize));
}

void ShapeCanvas::setBackground(QRgb color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(color));
    widget->setPalette(palette);
}

QRect ShapeCanvas::captionBox(QPoint topLeft, const QString& text)
{
    const QFontMetrics metrics(GShape::captionFont());
    return QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
}
