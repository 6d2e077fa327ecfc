/*
 * Paints a small sizing handle and turns mouse events on it into signals that carry its index.
 * Nothing here moves it in answer to the mouse: a listener does that through moveTwips, which
 * stores the twips as given and derives the pixel position from them, so rounding never feeds back
 * into the stored place.
 */
#include "SelectionHandle.h"

#include "NumberText.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

int toPixels(double twips, double factor)
{
    return static_cast<int>(NumberText::roundHalfEven(twips / factor));
}

Qt::CursorShape cursorFor(int index)
{
    switch (index) {
    case 0:
    case 4:
        return Qt::SizeFDiagCursor;
    case 2:
    case 6:
        return Qt::SizeBDiagCursor;
    case 1:
    case 5:
        return Qt::SizeVerCursor;
    default:
        return Qt::SizeHorCursor;
    }
}

} // namespace

SelectionHandle::SelectionHandle(int index, double twipsPerPixelX, double twipsPerPixelY, QWidget* canvas)
    : QWidget(canvas), m_index(index), m_twipsPerPixelX(twipsPerPixelX), m_twipsPerPixelY(twipsPerPixelY)
{
    setObjectName(QStringLiteral("pSel(%1)").arg(index));
    setCursor(cursorFor(index));
    // At 15 twips per pixel, 110 / 15 = 7.33 gives 7 pixels. The floor of 1 keeps the handle from
    // vanishing when the factor is large.
    resize(std::max(1, toPixels(kSizeTwips, m_twipsPerPixelX)),
           std::max(1, toPixels(kSizeTwips, m_twipsPerPixelY)));
    hide();
}

void SelectionHandle::moveTwips(int left, int top)
{
    m_leftTwips = left;
    m_topTwips = top;
    move(toPixels(left, m_twipsPerPixelX), toPixels(top, m_twipsPerPixelY));
}

bool SelectionHandle::movesLeft() const
{
    return m_index == 0 || m_index == 6 || m_index == 7;
}

bool SelectionHandle::movesTop() const
{
    return m_index == 0 || m_index == 1 || m_index == 2;
}

bool SelectionHandle::movesRight() const
{
    return m_index == 2 || m_index == 3 || m_index == 4;
}

bool SelectionHandle::movesBottom() const
{
    return m_index == 4 || m_index == 5 || m_index == 6;
}

void SelectionHandle::paintEvent(QPaintEvent*)
{
    // Navy, with a white line along the edges so that the handle stays
    // visible on a dark object.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 128));
    painter.setPen(Qt::white);
    // The outline covers one pixel more than the rectangle's width and height, so without the -1
    // its right and bottom lines would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SelectionHandle::mousePressEvent(QMouseEvent* event)
{
    emit pressed(m_index, event->position());
    // Accepted, so that the press does not go on to the canvas underneath.
    event->accept();
}

void SelectionHandle::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(m_index, event->position());
    event->accept();
}

void SelectionHandle::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(m_index);
    event->accept();
}
