/*
 * Presents a widget as an object measured in twips, with CR LF line breaks in multi-line text. The
 * widget itself holds the state: its geometry in rounded pixels, and beside it the exact twips as
 * dynamic properties. Setters write both; getters use the exact value only while it still matches
 * the pixels, so a widget moved by other means is read correctly. Without a widget the getters
 * give 0 or an empty text, and the setters do nothing.
 */
#include "cGUI_obj.h"

#include "IGuiForm.h"
#include "NumberText.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <cmath>
#include <limits>

namespace {

// placeWidget and the accessors meet only through these property names, so both have to use the
// same ones.
const char* const kTwipsX = "zentrelTwipsX";
const char* const kTwipsY = "zentrelTwipsY";
const char* const kTwipsW = "zentrelTwipsW";
const char* const kTwipsH = "zentrelTwipsH";

int toPixels(qint16 twips, double factor)
{
    return static_cast<int>(NumberText::roundHalfEven(twips / factor));
}

// Limits rather than wraps: 3000 pixels at 15 twips make 45000, which becomes 32767.
qint16 toInt16(double value)
{
    value = NumberText::roundHalfEven(value);
    constexpr double low = std::numeric_limits<qint16>::min();
    constexpr double high = std::numeric_limits<qint16>::max();
    return static_cast<qint16>(value < low ? low : value > high ? high : value);
}

// Qt's text widgets keep a line break as a single LF; the definition and the
// flows see CR LF.
QString toWidgetText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QString fromWidgetText(QString text)
{
    // Existing pairs are reduced to LF first; otherwise the next step would turn CR LF into CR CR
    // LF.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

} // namespace

const QString cGUI_obj::kDeleted = QStringLiteral("<DELETED>");

cGUI_obj::cGUI_obj(QString id, GuiKind kind, const IGuiForm& form)
    : m_id(std::move(id)), m_kind(kind), m_form(form)
{
}

QString cGUI_obj::sText() const
{
    QWidget* w = objGUI.data();
    if (!w || m_kind == GuiKind::Picture)
        return QString();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return fromWidgetText(button->text());
    if (auto* area = qobject_cast<QPlainTextEdit*>(w))
        return fromWidgetText(area->toPlainText());
    if (auto* area = qobject_cast<QTextEdit*>(w))
        return fromWidgetText(area->toPlainText());
    // A line edit holds a single line, so its text needs no line break conversion.
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return box->text();
    return QString();
}

void cGUI_obj::setSText(const QString& text)
{
    QWidget* w = objGUI.data();
    if (!w || m_kind == GuiKind::Picture)
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(toWidgetText(text));
    else if (auto* area = qobject_cast<QPlainTextEdit*>(w))
        area->setPlainText(toWidgetText(text));
    else if (auto* area = qobject_cast<QTextEdit*>(w))
        area->setPlainText(toWidgetText(text));
    else if (auto* box = qobject_cast<QLineEdit*>(w)) {
        box->setText(text);
        // A text longer than the box shows its beginning, not its end.
        box->setCursorPosition(0);
    }
}

// Pixels alone would lose precision: 1000 twips at 15 per pixel are shown at 67 pixels, which
// would read back as 1005. The kept 1000 still rounds to 67 and is returned. Once the widget
// stands at 80 pixels it no longer matches, and 80 * 15 = 1200 is returned.
qint16 cGUI_obj::readTwips(const char* property, int pixels, double factor) const
{
    const QVariant kept = objGUI ? objGUI->property(property) : QVariant();
    if (kept.isValid()) {
        const auto twips = static_cast<qint16>(kept.toInt());
        if (toPixels(twips, factor) == pixels)
            return twips;
    }
    return toInt16(pixels * factor);
}

void cGUI_obj::keepTwips(const char* property, qint16 twips) const
{
    if (objGUI)
        objGUI->setProperty(property, static_cast<int>(twips));
}

// The rectangle is in twips, and its values have to fit qint16, because the pixel conversion here
// and readTwips later both narrow them.
void cGUI_obj::placeWidget(QWidget& widget, QRect twips, double factorX, double factorY)
{
    widget.setGeometry(toPixels(static_cast<qint16>(twips.x()), factorX),
                       toPixels(static_cast<qint16>(twips.y()), factorY),
                       toPixels(static_cast<qint16>(twips.width()), factorX),
                       toPixels(static_cast<qint16>(twips.height()), factorY));
    widget.setProperty(kTwipsX, twips.x());
    widget.setProperty(kTwipsY, twips.y());
    widget.setProperty(kTwipsW, twips.width());
    widget.setProperty(kTwipsH, twips.height());
}

qint16 cGUI_obj::X() const
{
    return objGUI ? readTwips(kTwipsX, objGUI->x(), m_form.twipsPerPixelX()) : 0;
}

void cGUI_obj::setX(qint16 twips)
{
    if (!objGUI)
        return;
    // The other coordinate is passed on in its present pixels, so the twips kept for Y still
    // match.
    objGUI->move(toPixels(twips, m_form.twipsPerPixelX()), objGUI->y());
    keepTwips(kTwipsX, twips);
}

qint16 cGUI_obj::Y() const
{
    return objGUI ? readTwips(kTwipsY, objGUI->y(), m_form.twipsPerPixelY()) : 0;
}

void cGUI_obj::setY(qint16 twips)
{
    if (!objGUI)
        return;
    objGUI->move(objGUI->x(), toPixels(twips, m_form.twipsPerPixelY()));
    keepTwips(kTwipsY, twips);
}

qint16 cGUI_obj::w() const
{
    return objGUI ? readTwips(kTwipsW, objGUI->width(), m_form.twipsPerPixelX()) : 0;
}

void cGUI_obj::setW(qint16 twips)
{
    // A size that is not positive is ignored and the old one stays. The editor's handleMoved
    // relies on this when a handle is dragged past the opposite edge.
    if (!objGUI || twips <= 0)
        return;
    objGUI->resize(toPixels(twips, m_form.twipsPerPixelX()), objGUI->height());
    keepTwips(kTwipsW, twips);
}

qint16 cGUI_obj::h() const
{
    return objGUI ? readTwips(kTwipsH, objGUI->height(), m_form.twipsPerPixelY()) : 0;
}

void cGUI_obj::setH(qint16 twips)
{
    if (!objGUI || twips <= 0)
        return;
    objGUI->resize(objGUI->width(), toPixels(twips, m_form.twipsPerPixelY()));
    keepTwips(kTwipsH, twips);
}
