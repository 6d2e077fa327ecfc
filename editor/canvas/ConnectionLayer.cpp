/*
 * Leaves all drawing to the function given at construction: each paint event hands it a painter
 * and the region to redraw.
 */
#include "ConnectionLayer.h"

#include <QPaintEvent>
#include <QPainter>

ConnectionLayer::ConnectionLayer(QWidget* canvas, PaintFunction paint)
    : QWidget(canvas), m_paint(std::move(paint))
{
    setObjectName(QStringLiteral("connectionLayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ConnectionLayer::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_paint(painter, event->region());
}
