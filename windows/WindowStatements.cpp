/*
 * Carries out one property assignment of a flow, in the direction given by the dot: a target
 * without one is a variable that receives a property, a target with one is a property that
 * receives a value. Reading converts the object's twips to whole pixels and stores the text in the
 * variable store. Writing first resolves the source through that store, then changes an object or
 * the window's size. The writing helpers show nothing themselves but return the reason of a
 * failure, and write() turns it into a message and a false result.
 */
#include "WindowStatements.h"

#include "CallStack.h"
#include "GUI_Collection.h"
#include "IGuiForm.h"
#include "IMessageSink.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "TextHelpers.h"
#include "VariableStore.h"
#include "WindowDefinition.h"
#include "cGUI_obj.h"

#include <QCoreApplication>
#include <QLocale>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QLatin1String kCrLfText(kCrLf);
const QString kWindow = QStringLiteral("WINDOW");

// The descriptions that follow "Error in object definition: ".
QString notSupportedText()
{
    return QCoreApplication::translate("WindowStatements", "Object doesn't support this property or method");
}
QString overflowText()
{
    return QCoreApplication::translate("WindowStatements",
                                       "Overflow: the value is out of the range of positions and sizes");
}
QString invalidValueText()
{
    return QCoreApplication::translate("WindowStatements", "Invalid property value");
}
QString lineItemsText()
{
    return QCoreApplication::translate("WindowStatements", "LINE needs four numbers: x1,y1,x2,y2");
}

// Both directions ask this before looking for an object, so an object named WINDOW, in any case,
// cannot be reached by a statement.
bool isWindow(const QString& objectName)
{
    return objectName.compare(kWindow, Qt::CaseInsensitive) == 0;
}

// A whole pixel count for a flow: rounded down.
QString wholePixels(double twips, double factor)
{
    // floor also rounds negative values down: at 15 twips per pixel, 1499 gives 99 and -10 gives
    // -1, where a plain cast would give 0.
    return QString::number(static_cast<qint64>(std::floor(twips / factor)));
}

// One coordinate of LINE: the whole item must be a finite number.
std::optional<double> coordinate(const QString& item)
{
    bool ok = false;
    // The C locale keeps the point as the decimal sign whatever the system's language. The text
    // "inf" or "nan" can convert successfully, hence the separate test for a finite number.
    const double value = QLocale::c().toDouble(item, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

// The four references are kept, not copied, so the collection, window, variable store and message
// sink have to outlive this object.
WindowStatements::WindowStatements(GUI_Collection& gui, QWidget& window, VariableStore& vars,
                                   IMessageSink& messages, QString currentFolder)
    : m_gui(gui)
    , m_window(window)
    , m_vars(vars)
    , m_messages(messages)
    , m_currentFolder(std::move(currentFolder))
{
}

QString WindowStatements::getObjectName(const QString& reference)
{
    const qsizetype dot = reference.indexOf(QLatin1Char('.'));
    return dot < 0 ? reference : reference.left(dot);
}

// A reference without a dot gives an empty property, which matches none of the known names and so
// ends in a refusal.
QString WindowStatements::getPropertyName(const QString& reference)
{
    const qsizetype dot = reference.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : reference.mid(dot + 1);
}

// Without a form, 15 twips count as one pixel. wholePixels divides by this factor, so it must not
// be zero.
double WindowStatements::factorX() const
{
    return m_gui.Parent ? m_gui.Parent->twipsPerPixelX() : 15.0;
}

double WindowStatements::factorY() const
{
    return m_gui.Parent ? m_gui.Parent->twipsPerPixelY() : 15.0;
}

// Gives null for an unknown name; read() and write() turn that into the message that the object
// was not found.
cGUI_obj* WindowStatements::findObject(const QString& name) const
{
    return m_gui.contains(name) ? m_gui.Item(name) : nullptr;
}

bool WindowStatements::processObjectDefinition(QString target, QString source)
{
    const QLatin1Char dot('.');
    // A source that begins with a quote is literal text, so the dot in "a.b" does not make it an
    // object reference. The test has to come before write() strips the quotes.
    if (target.contains(dot) && source.contains(dot) && !source.startsWith(QLatin1Char('"'))) {
        m_messages.ShowMessage(QCoreApplication::translate(
            "WindowStatements", "Object to object assignment is not supported yet!"));
        return false;
    }
    if (!target.contains(dot))
        return read(target, source);
    return write(target, source);
}

bool WindowStatements::read(const QString& target, const QString& source)
{
    const QString objectName = getObjectName(source);
    const QString property = getPropertyName(source).toUpper();

    if (isWindow(objectName)) {
        // The frame includes the title bar and borders, the same outer size that writeWindowSize
        // takes, so a width read and written back leaves the window as it was. These are pixels
        // already and need no factor.
        const QRect frame = m_window.frameGeometry();
        if (property == QLatin1String("W")) {
            m_vars.setVar(target, QString::number(frame.width()));
            return true;
        }
        if (property == QLatin1String("H")) {
            m_vars.setVar(target, QString::number(frame.height()));
            return true;
        }
        windowPropertyUnavailable(target, source);
        return false;
    }

    cGUI_obj* object = findObject(objectName);
    if (!object) {
        objectNotFound(target, source, objectName);
        return false;
    }
    // The variable is set only after the property has been recognised; a refused read leaves it
    // with its earlier value.
    QString value;
    if (property == QLatin1String("TEXT"))
        value = object->sText();
    else if (property == QLatin1String("X"))
        value = wholePixels(object->X(), factorX());
    else if (property == QLatin1String("Y"))
        value = wholePixels(object->Y(), factorY());
    else if (property == QLatin1String("W"))
        value = wholePixels(object->w(), factorX());
    else if (property == QLatin1String("H"))
        value = wholePixels(object->h(), factorY());
    else {
        cannotDo(target, source,
                 QCoreApplication::translate("WindowStatements", "Property not available for reading!"));
        return false;
    }
    m_vars.setVar(target, value);
    return true;
}

bool WindowStatements::write(const QString& target, QString& source)
{
    const QString objectName = getObjectName(target);
    const QString property = getPropertyName(target).toUpper();
    // The source is stripped in place, so the messages below show it without its quotes. The
    // result of the lookup is stripped once more, as it may carry quotes of its own.
    source = StripQuotes(source);
    const QString value = StripQuotes(m_vars.ifVarGetValue(source));

    if (isWindow(objectName)) {
        if (property != QLatin1String("W") && property != QLatin1String("H")) {
            windowPropertyUnavailable(target, source);
            return false;
        }
        if (const auto failure = writeWindowSize(property == QLatin1String("W"), value)) {
            failed(target, source, *failure);
            return false;
        }
        return true;
    }

    cGUI_obj* object = findObject(objectName);
    if (!object) {
        objectNotFound(target, source, objectName);
        return false;
    }
    bool known = true;
    // An unknown property and a successful write both return nothing, and only the known flag
    // tells them apart. It is therefore tested before the failure.
    const std::optional<QString> failure = writeObject(*object, property, value, known);
    if (!known) {
        cannotDo(target, source, QCoreApplication::translate("WindowStatements", "Property not found!"));
        return false;
    }
    if (failure) {
        failed(target, source, *failure);
        return false;
    }
    return true;
}

std::optional<QString> WindowStatements::writeObject(cGUI_obj& object, const QString& property,
                                                     const QString& value, bool& known)
{
    known = true;
    const bool picture = object.kind() == GuiKind::Picture;
    if (property == QLatin1String("TEXT")) {
        QString text = value;
        // Flow text uses the same two-character mark for a line break as the editor's Caption box,
        // and it is kept as CR LF.
        text.replace(QLatin1String("\\n"), kCrLfText, Qt::CaseInsensitive);
        object.setSText(text);
        return std::nullopt;
    }
    if (property == QLatin1String("IMAGE"))
        return writeImage(object, value);
    if (property == QLatin1String("LINE"))
        return writeLine(object, value);
    if (property == QLatin1String("VISIBLE")) {
        // Any value other than TRUE, in any case, hides the widget. An object without a widget
        // accepts the statement and nothing changes.
        if (object.objGUI)
            object.objGUI->setVisible(value.toUpper() == QLatin1String("TRUE"));
        return std::nullopt;
    }
    if (property == QLatin1String("DRAWMODE")) {
        // qobject_cast gives null for a null pointer too, so a missing widget and one of another
        // class are both answered as not supported.
        auto* box = picture ? qobject_cast<PictureBox*>(object.objGUI.data()) : nullptr;
        if (!box)
            return notSupportedText();
        // Only INVERT, in any case, selects inverting; any other value goes back to normal
        // drawing.
        box->setDrawMode(value.toUpper() == QLatin1String("INVERT") ? PictureBox::DrawMode::Invert
                                                                    : PictureBox::DrawMode::Normal);
        return std::nullopt;
    }
    if (property == QLatin1String("X") || property == QLatin1String("Y") || property == QLatin1String("W") ||
        property == QLatin1String("H"))
        return writeGeometry(object, property, value);
    known = false;
    return std::nullopt;
}

std::optional<QString> WindowStatements::writeImage(cGUI_obj& object, const QString& value)
{
    const GuiKind kind = object.kind();
    if (kind == GuiKind::TextArea || kind == GuiKind::TextBox)
        return notSupportedText();
    // A relative file name is resolved against the flow's folder here, and the failure messages
    // name the resolved path.
    const QString path = ResolveFlowPath(value, m_currentFolder);
    if (kind == GuiKind::Picture) {
        auto* box = qobject_cast<PictureBox*>(object.objGUI.data());
        if (!box)
            return notSupportedText();
        QString error;
        if (!box->loadImage(path, &error))
            return error + QStringLiteral(": ") + path;
        return std::nullopt;
    }
    // A button takes the picture without showing it, but a file that is no
    // picture is refused there as well.
    if (!path.isEmpty()) {
        // The file is read only to test it, and the image is dropped at once. An empty path skips
        // the test and counts as success.
        QString error;
        if (PictureBox::readImage(path, &error).isNull())
            return error + QStringLiteral(": ") + path;
    }
    return std::nullopt;
}

std::optional<QString> WindowStatements::writeLine(cGUI_obj& object, const QString& value)
{
    auto* box = object.kind() == GuiKind::Picture ? qobject_cast<PictureBox*>(object.objGUI.data()) : nullptr;
    if (!box)
        return notSupportedText();
    // All four numbers are parsed before anything is drawn, so a bad item leaves the picture
    // untouched. Items after the fourth are not looked at: 1,2,3,4,5 draws the line from 1,2 to
    // 3,4. The numbers go to the picture box without a twips factor.
    double c[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> number = coordinate(CallStack::GetCommaItem(i, value));
        if (!number)
            return lineItemsText();
        c[i] = *number;
    }
    box->drawLine(QLineF(c[0], c[1], c[2], c[3]));
    return std::nullopt;
}

// Turns pixels into twips and refuses what does not fit qint16, where a drag in the editor would
// clamp. At 15 twips per pixel, 2184 gives 32760 and is taken, while 2185 gives 32775 and is an
// overflow. The range has to be tested before the cast, which is undefined for values outside it.
std::optional<QString> WindowStatements::writeGeometry(cGUI_obj& object, const QString& property,
                                                       const QString& value)
{
    const bool horizontal = property == QLatin1String("X") || property == QLatin1String("W");
    const double twips =
        NumberText::roundHalfEven(WindowDefinition::tokenValue(value) * (horizontal ? factorX() : factorY()));
    if (!std::isfinite(twips) || twips < std::numeric_limits<qint16>::min() ||
        twips > std::numeric_limits<qint16>::max())
        return overflowText();
    // A width or height of zero or less passes the range test, but setW and setH leave the size as
    // it is.
    const auto v = static_cast<qint16>(twips);
    if (property == QLatin1String("X"))
        object.setX(v);
    else if (property == QLatin1String("Y"))
        object.setY(v);
    else if (property == QLatin1String("W"))
        object.setW(v);
    else
        object.setH(v);
    return std::nullopt;
}

std::optional<QString> WindowStatements::writeWindowSize(bool width, const QString& value)
{
    // The outer size is given; the toolkit sizes the window by its inside.
    const double pixels = NumberText::roundHalfEven(WindowDefinition::tokenValue(value));
    // Tested before the cast to int; QWIDGETSIZE_MAX is the largest size Qt allows a widget.
    if (!std::isfinite(pixels) || pixels < 0 || pixels > QWIDGETSIZE_MAX)
        return invalidValueText();
    const QRect frame = m_window.frameGeometry();
    const QRect inside = m_window.geometry();
    const int outer = static_cast<int>(pixels);
    // The frame's share is taken off the wanted outer size. With a frame 816 wide around an inside
    // of 800, a request for 1000 resizes the inside to 984. A request smaller than the borders
    // gives 0 instead of a negative size.
    if (width)
        m_window.resize(std::max(0, outer - (frame.width() - inside.width())), m_window.height());
    else
        m_window.resize(m_window.width(), std::max(0, outer - (frame.height() - inside.height())));
    return std::nullopt;
}

// For statements that name something unknown or unavailable. The statement is repeated in the
// message so that it can be found in the flow.
void WindowStatements::cannotDo(const QString& target, const QString& source, const QString& why)
{
    m_messages.ShowMessage(QCoreApplication::translate("WindowStatements", "Cannot do: ") + target +
                           QStringLiteral(" = ") + source + kCrLfText + why);
}

void WindowStatements::objectNotFound(const QString& target, const QString& source, const QString& name)
{
    cannotDo(target, source,
             QCoreApplication::translate("WindowStatements", "Object with name: ") + name + kCrLfText +
                 QCoreApplication::translate("WindowStatements", "not found on current window."));
}

void WindowStatements::windowPropertyUnavailable(const QString& target, const QString& source)
{
    cannotDo(target, source,
             QCoreApplication::translate("WindowStatements", "This window's property isn't") + kCrLfText +
                 QCoreApplication::translate("WindowStatements", "available for reading!"));
}

// For statements whose object and property were recognised but whose value or kind of object did
// not allow the write.
void WindowStatements::failed(const QString& target, const QString& source, const QString& description)
{
    m_messages.ShowMessage(QCoreApplication::translate("WindowStatements", "Error in object definition: ") +
                           kCrLfText + target + QStringLiteral(" = ") + source + kCrLfText + description);
}
