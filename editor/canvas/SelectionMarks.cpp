/*
 * Draws rings around the selected blocks and the previously pressed one on a widget that covers
 * the canvas. setMarks() stores widget indices only, and markRect() reads the blocks' geometry
 * afresh on each use. After blocks move, refresh() must therefore be called to repaint both the
 * old and the new places. An event filter on the canvas keeps this widget the same size.
 */
#include "SelectionMarks.h"

#include "BlockWidget.h"
#include "Canvas.h"
#include "GShape.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

const QColor kSelectedColor(0, 120, 215, 150);
const QColor kPreviousColor(140, 170, 255);

} // namespace

SelectionMarks::SelectionMarks(Canvas& canvas) : QWidget(&canvas), m_canvas(canvas)
{
    setObjectName(QStringLiteral("selectionMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(canvas.rect());
    lower();
    canvas.installEventFilter(this);
    show();
}

QRect SelectionMarks::markRect(int index) const
{
    const BlockWidget* block = m_canvas.block(index);
    if (!block || !block->isShown())
        return {};
    // The same ring as the selection frame's, so the two line up.
    const QRect at = block->control()->geometry();
    // A block at x 10 with width 100 covers 10 to 109. Its ring covers 8 to 112, two pixels out on
    // the left and three on the right.
    return QRect(at.x() - 2, at.y() - 2, at.width() + 5, at.height() + 5);
}

QRect SelectionMarks::area() const
{
    QRect all = markRect(m_previous);
    // Uniting with the null rectangle of a hidden block changes nothing.
    for (const int index : m_selected)
        all |= markRect(index);
    return all;
}

void SelectionMarks::setMarks(const QList<int>& selected, int previous)
{
    m_selected = selected;
    m_previous = previous;
    refresh();
}

void SelectionMarks::refresh()
{
    const QRect now = area();
    // An unchanged area is skipped only when empty, since different blocks can be marked within
    // the same bounds.
    if (now == m_drawn && now.isEmpty())
        return;
    update(m_drawn | now);
    m_drawn = now;
}

void SelectionMarks::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const auto ring = [&](const QRect& at, const QColor& color) {
        if (at.isEmpty() || !event->region().intersects(at))
            return;
        const int b = 2;
        painter.fillRect(at.x(), at.y(), at.width(), b, color);
        painter.fillRect(at.x(), at.bottom() - b + 1, at.width(), b, color);
        // The sides leave out the corners, which the top and bottom bars have filled. The selected
        // colour is translucent and would look darker where bars overlap.
        painter.fillRect(at.x(), at.y() + b, b, at.height() - 2 * b, color);
        painter.fillRect(at.right() - b + 1, at.y() + b, b, at.height() - 2 * b, color);
    };
    ring(markRect(m_previous), kPreviousColor);
    // One selected block is the current one, framed already.
    if (m_selected.size() > 1)
        for (const int index : std::as_const(m_selected))
            ring(markRect(index), kSelectedColor);
}

bool SelectionMarks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_canvas && event->type() == QEvent::Resize)
        setGeometry(m_canvas.rect());
    return QWidget::eventFilter(watched, event);
}
