/*
 * Keeps a block's place, size, tag and shown flag here, while its colours, shape and captions live
 * in the control. Changes of place, size or visibility are reported to the canvas, which updates
 * its extent, routes and identifiers from them.
 */
#include "BlockWidget.h"

#include "Canvas.h"
#include "GShape.h"
#include "ShapeCode.h"

#include <QtMath>

namespace {

// Drawn sizes are whole units; a size below one unit shows nothing.
int pixels(float value)
{
    // 69.5 becomes 70, -3 becomes 0 and 40000 becomes 32767.
    return qBound(0, qRound(value), 32767);
}

} // namespace

BlockWidget::BlockWidget(Canvas& canvas, GShape* control, int index)
    : m_canvas(canvas), m_control(control), m_index(index)
{
    // This calls back into the canvas before the canvas has stored the object in its array, so a
    // lookup by index at that moment does not find it.
    resetToTemplate(index);
}

void BlockWidget::resetToTemplate(int index)
{
    m_index = index;
    // The control stays on screen while a load reuses it: hiding and showing
    // it again costs a round trip to the display server per block, and the
    // load shows it again before anything is painted. Logically it starts
    // hidden, as a fresh copy of the template does.
    m_shown = false;
    // Fields are written directly, not through the setters, so the control is placed once at the
    // end rather than four times.
    m_left = 0;
    m_top = 0;
    m_width = kTemplateWidth;
    m_height = kTemplateHeight;
    m_tag.clear();
    m_control->setShape(ShapeCode::Rectangle);
    m_control->setBGColor(kTemplateBackColor);
    m_control->setBorderColor(0);
    m_control->setTextColor(0);
    m_control->setSCaption(QString());
    m_control->setSCaptionUp(QString());
    placeControl();
}

BlockRect BlockWidget::rect() const
{
    return BlockRect{m_left, m_top, m_width, m_height};
}

QRect BlockWidget::drawnRect() const
{
    // Size is rounded apart from position, so moving a block by a fraction cannot change its drawn
    // size.
    return QRect(qRound(m_left), qRound(m_top), pixels(m_width), pixels(m_height));
}

BlockLook BlockWidget::look() const
{
    return m_control->look();
}

void BlockWidget::placeControl()
{
    // Rounding comes before scaling: at scale 2, a left of 10.4 is drawn at 10 and the control
    // sits at pixel 20.
    m_control->setGeometry(m_canvas.toWidget(drawnRect()));
    // A hidden control must not enlarge the canvas. isHidden reads the control's own state, so
    // this also holds while the window itself is not on screen.
    if (!m_control->isHidden())
        m_canvas.noteBlockExtent(*this);
    m_canvas.noteBlockChanged(*this);
}

void BlockWidget::setLeft(float value)
{
    m_left = value;
    placeControl();
}

void BlockWidget::setTop(float value)
{
    m_top = value;
    placeControl();
}

void BlockWidget::setWidth(float value)
{
    m_width = value;
    placeControl();
}

void BlockWidget::setHeight(float value)
{
    m_height = value;
    placeControl();
}

qint16 BlockWidget::shape() const
{
    return m_control->Shape();
}

void BlockWidget::setShape(qint16 value)
{
    m_control->setShape(value);
}

qint32 BlockWidget::bgColor() const
{
    return m_control->BGColor();
}

void BlockWidget::setBgColor(qint32 value)
{
    m_control->setBGColor(value);
}

qint32 BlockWidget::borderColor() const
{
    return m_control->BorderColor();
}

void BlockWidget::setBorderColor(qint32 value)
{
    m_control->setBorderColor(value);
}

qint32 BlockWidget::textColor() const
{
    return m_control->TextColor();
}

void BlockWidget::setTextColor(qint32 value)
{
    m_control->setTextColor(value);
}

QString BlockWidget::caption() const
{
    return m_control->sCaption();
}

void BlockWidget::setCaption(const QString& value)
{
    m_control->setSCaption(value);
}

QString BlockWidget::captionUp() const
{
    return m_control->sCaptionUp();
}

void BlockWidget::setCaptionUp(const QString& value)
{
    m_control->setSCaptionUp(value);
}

bool BlockWidget::isShown() const
{
    return m_shown;
}

void BlockWidget::setShown(bool value)
{
    m_shown = value;
    // Tests the control and not m_shown, since the two can differ: a reused control may still be
    // on screen while m_shown is false.
    if (m_control->isHidden() == value)
        m_control->setVisible(value);
    // Needed because placeControl skips the extent of a hidden control, so a block placed before
    // being shown is first counted here.
    if (value)
        m_canvas.noteBlockExtent(*this);
    m_canvas.noteBlockChanged(*this);
}

void BlockWidget::bringToFront()
{
    // The canvas restacks the control just under the connection layer; a plain raise would cover
    // the connections.
    m_canvas.raiseBlock(m_control);
}

void BlockWidget::repaintBlock()
{
    m_control->RepaintBlock();
}
