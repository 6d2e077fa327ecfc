/*
 * A widget that holds the look of one block, paints it through BlockPainter and turns mouse input
 * into signals for its host. Setters store a value and announce it but request no repaint;
 * RepaintBlock does that. At each paint the fields are gathered into a BlockLook and drawn at the
 * zoom, and an unknown figure is reported later from the event loop. The same zoom arithmetic
 * decides whether a caption was cut and needs a tooltip. Properties are saved to and loaded from a
 * map that leaves out default values.
 */
#include "GShape.h"

#include "BlockPainter.h"

#include <QHelpEvent>
#include <QMessageBox>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <QToolTip>
#include <limits>

namespace {

// These names serve both as keys in the property map and as the argument of propertyChanged, so
// changing one alters both, and maps saved under the old key no longer load that value.
const QString kSCaption = QStringLiteral("sCaption");
const QString kBorderColor = QStringLiteral("BorderColor");
const QString kShape = QStringLiteral("Shape");
const QString kSCaptionUp = QStringLiteral("sCaptionUp");
const QString kBGColor = QStringLiteral("BGColor");
const QString kTextColor = QStringLiteral("TextColor");

// The mask keeps the result within a non-negative short. Left and right held together give 3.
short buttonBits(Qt::MouseButtons buttons)
{
    // Qt's low button bits already are 1 left, 2 right, 4 middle.
    return static_cast<short>(buttons.toInt() & 0x7FFF);
}

// Shift is 1, Control 2 and Alt 4, added together: Shift with Alt gives 5.
short shiftBits(Qt::KeyboardModifiers modifiers)
{
    short bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= 1;
    if (modifiers & Qt::ControlModifier)
        bits |= 2;
    if (modifiers & Qt::AltModifier)
        bits |= 4;
    return bits;
}

// A missing key, text that is not a number and a value outside T all give 0. For a qint16, 40000
// gives 0 instead of wrapping to -25536.
template <typename T> T numberOrDefault(const QVariantMap& bag, const QString& name)
{
    const QVariant stored = bag.value(name);
    bool ok = false;
    const qlonglong value = stored.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return T(0);
    return static_cast<T>(value);
}

// Removing matters when a map is used again: a value from an earlier save would otherwise survive
// a return to the default.
void putOrRemove(QVariantMap& bag, const QString& name, const QVariant& value, bool isDefault)
{
    if (isDefault)
        bag.remove(name);
    else
        bag.insert(name, value);
}

} // namespace

GShape::GShape(QWidget* parent) : QWidget(parent)
{
    // Every paint covers the whole control, and the host follows the pointer
    // over a block, not only while a button is held.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

// Emits even when the value is unchanged, as the other setters do, so a handler that sets the same
// property again would recurse.
void GShape::setSCaption(const QString& New_sCaption)
{
    m_sCaption = New_sCaption;
    emit propertyChanged(kSCaption);
}

void GShape::setBorderColor(qint32 New_BorderColor)
{
    m_BorderColor = New_BorderColor;
    emit propertyChanged(kBorderColor);
}

void GShape::setShape(qint16 New_Shape)
{
    m_Shape = New_Shape;
    emit propertyChanged(kShape);
}

void GShape::setSCaptionUp(const QString& New_sCaptionUp)
{
    m_sCaptionUp = New_sCaptionUp;
    emit propertyChanged(kSCaptionUp);
}

void GShape::RepaintBlock()
{
    // repaint draws a visible widget before returning, where update would only schedule it.
    repaint();
}

void GShape::setBGColor(qint32 New_BGColor)
{
    m_BGColor = New_BGColor;
    emit propertyChanged(kBGColor);
}

void GShape::setTextColor(qint32 New_TextColor)
{
    m_TextColor = New_TextColor;
    emit propertyChanged(kTextColor);
}

void GShape::writeProperties(QVariantMap& bag) const
{
    putOrRemove(bag, kSCaption, m_sCaption, m_sCaption.isEmpty());
    putOrRemove(bag, kBorderColor, m_BorderColor, m_BorderColor == 0);
    putOrRemove(bag, kShape, int(m_Shape), m_Shape == 0);
    putOrRemove(bag, kSCaptionUp, m_sCaptionUp, m_sCaptionUp.isEmpty());
    putOrRemove(bag, kBGColor, m_BGColor, m_BGColor == 0);
    putOrRemove(bag, kTextColor, m_TextColor, m_TextColor == 0);
}

// Resets every property the map lacks to empty or 0, matching what writeProperties leaves out. It
// emits no propertyChanged.
void GShape::readProperties(const QVariantMap& bag)
{
    m_sCaption = bag.value(kSCaption).toString();
    m_BorderColor = numberOrDefault<qint32>(bag, kBorderColor);
    m_Shape = numberOrDefault<qint16>(bag, kShape);
    m_sCaptionUp = bag.value(kSCaptionUp).toString();
    m_BGColor = numberOrDefault<qint32>(bag, kBGColor);
    m_TextColor = numberOrDefault<qint32>(bag, kTextColor);
}

QFont GShape::captionFont()
{
    return BlockPainter::captionFont();
}

BlockLook GShape::look() const
{
    BlockLook look;
    look.shape = m_Shape;
    look.bgColor = m_BGColor;
    look.borderColor = m_BorderColor;
    look.textColor = m_TextColor;
    look.caption = m_sCaption;
    look.captionUp = m_sCaptionUp;
    return look;
}

// Zero, negative and NaN values are ignored and the previous zoom stays, since painting and
// cutCaption divide by it.
void GShape::setZoom(qreal zoom)
{
    if (zoom > 0)
        m_zoom = zoom;
}

void GShape::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    // The outside of the figure shows the host's background, read afresh at
    // every paint so that it follows the canvas.
    const QWidget* host = parentWidget();
    const QColor background = (host ? host->palette() : palette()).color(QPalette::Window);
    QPainter painter(this);
    QSize blockSize = size();
    // The widget's size already includes the zoom, so the block's own size is found by dividing,
    // and the painter scales it up again. At zoom 2, a widget 200 wide paints a block of 100.
    if (m_zoom != 1.0) {
        painter.scale(m_zoom, m_zoom);
        blockSize = QSize(qRound(width() / m_zoom), qRound(height() / m_zoom));
    }
    // False means only that the shape code is unknown; the background and captions have still been
    // drawn.
    if (!BlockPainter::paint(painter, blockSize, look(), background))
        noteUnknownShape(m_Shape);
}

// Returns an empty string when both captions fit. If either is cut, both are returned, the upper
// one on the first line.
QString GShape::cutCaption() const
{
    // The same division as in paintEvent, so the test uses the width the captions were drawn in: a
    // block of 100 leaves 96 after the two margins.
    const QSize blockSize(qRound(width() / m_zoom), qRound(height() / m_zoom));
    const bool fits = BlockPainter::captionFits(blockSize, m_sCaption) &&
                      BlockPainter::captionFits(blockSize, m_sCaptionUp);
    if (fits)
        return QString();
    return m_sCaptionUp.isEmpty() ? m_sCaption : m_sCaptionUp + QLatin1Char('\n') + m_sCaption;
}

bool GShape::event(QEvent* event)
{
    // A tooltip set on the widget wins and goes to QWidget's own handling; the caption is used
    // only when there is none.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        // A caption drawn ending in "…" shows whole here.
        const QString whole = cutCaption();
        auto* help = static_cast<QHelpEvent*>(event);
        // Hides a tip that may still be showing from elsewhere, as this block has nothing to add.
        if (whole.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), whole, this);
        return true;
    }
    return QWidget::event(event);
}

void GShape::noteUnknownShape(qint16 value)
{
    // Reporting from inside a paint would re-enter the event loop (a modal
    // box would even stack one box per repaint), so the report is posted to
    // run after the paint, once per value.
    if (m_reportedShapes.contains(value))
        return;
    // Recorded before the report runs, so further paints in the meantime do not queue a second
    // one.
    m_reportedShapes.insert(value);
    // With `this` as context, the pending call is dropped if the control is destroyed first.
    QTimer::singleShot(0, this, [this, value] { reportUnknownShape(value); });
}

void GShape::reportUnknownShape(qint16 value)
{
    const QString message = QStringLiteral("wrong setting to Shape property: ") + QString::number(value);
    // A host that listens to shapeError gets the message alone; the box appears only when nothing
    // is connected.
    if (isSignalConnected(QMetaMethod::fromSignal(&GShape::shapeError))) {
        emit shapeError(message);
        return;
    }
    auto* box =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("GShape"), message, QMessageBox::Ok, window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    // show returns at once, unlike exec, so the box starts no nested event loop; it deletes itself
    // when closed.
    box->show();
}

// Accepting the event keeps it from going on to the parent widget. Positions are in the control's
// own pixels and are not divided by the zoom.
void GShape::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF at = event->position();
    emit MouseDown(buttonBits(event->button()), shiftBits(event->modifiers()), float(at.x()), float(at.y()));
}

void GShape::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF at = event->position();
    // A move has no single button of its own, so this passes all those held, or 0 for none. Press
    // and release pass the one button that changed.
    emit MouseMove(buttonBits(event->buttons()), shiftBits(event->modifiers()), float(at.x()), float(at.y()));
}

void GShape::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF at = event->position();
    emit MouseUp(buttonBits(event->button()), shiftBits(event->modifiers()), float(at.x()), float(at.y()));
}

void GShape::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click is the double-click itself, not
    // another MouseDown.
    event->accept();
    // QWidget's default handler would call mousePressEvent. With this override a double-click
    // arrives as MouseDown, MouseUp, DblClick, MouseUp.
    emit DblClick();
}
