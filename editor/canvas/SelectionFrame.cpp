/*
 * Paints a hollow blue border along the inside edges of its own area, starts hidden, and leaves
 * its size and place to its user.
 */
#include "SelectionFrame.h"

#include <QPainter>

SelectionFrame::SelectionFrame(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setObjectName(QStringLiteral("shp_Selector"));
    hide();
}

void SelectionFrame::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const QColor blue(0, 0, 255);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, kBorder, blue);
    // At height 50 this bar covers rows 48 and 49, the last two.
    painter.fillRect(0, h - kBorder, w, kBorder, blue);
    painter.fillRect(0, 0, kBorder, h, blue);
    painter.fillRect(w - kBorder, 0, kBorder, h, blue);
}
