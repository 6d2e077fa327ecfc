/*
 * Maps each kind of window object to its fixed facts: the code used in definitions, the default
 * text, a name prefix, the name of its widget list and a template rectangle. The functions keep no
 * state. fromCode() and code() are inverses for the four kinds, so a code changed in one must be
 * changed in the other.
 */
#include "GuiKind.h"

#include "TextHelpers.h"

#include <QCoreApplication>

namespace GuiKinds {

std::optional<GuiKind> fromCode(QStringView code)
{
    if (code == u"BUTTON")
        return GuiKind::Button;
    if (code == u"TAREA")
        return GuiKind::TextArea;
    if (code == u"PIC")
        return GuiKind::Picture;
    if (code == u"TBOX")
        return GuiKind::TextBox;
    return std::nullopt;
}

QString code(GuiKind kind)
{
    switch (kind) {
    case GuiKind::Button:
        return QStringLiteral("BUTTON");
    case GuiKind::TextArea:
        return QStringLiteral("TAREA");
    case GuiKind::Picture:
        return QStringLiteral("PIC");
    case GuiKind::TextBox:
        return QStringLiteral("TBOX");
    }
    return QString();
}

QString defaultText(GuiKind kind)
{
    switch (kind) {
    case GuiKind::Button:
        return Translate(QStringLiteral("button"));
    case GuiKind::TextArea:
        return QCoreApplication::translate("GuiKind", "text area");
    case GuiKind::TextBox:
        return QCoreApplication::translate("GuiKind", "text box");
    case GuiKind::Picture:
        break;
    }
    return QString();
}

QString namePrefix(GuiKind kind)
{
    switch (kind) {
    case GuiKind::Button:
        return QStringLiteral("Button");
    case GuiKind::TextArea:
        return QStringLiteral("TextArea");
    case GuiKind::Picture:
        return QStringLiteral("Picture");
    case GuiKind::TextBox:
        return QStringLiteral("TextBox");
    }
    return QString();
}

QString listName(GuiKind kind)
{
    // Built from code(), so changing a code renames the list too: Picture gives "objPIC".
    return QStringLiteral("obj") + code(kind);
}

QRect templateTwips(GuiKind kind)
{
    switch (kind) {
    case GuiKind::Button:
        // Left, top, width, height. At 15 twips per pixel this button sits at 47,40 and measures
        // 83 by 32 pixels.
        return {705, 600, 1245, 480};
    case GuiKind::TextArea:
        return {1950, 1380, 1590, 660};
    case GuiKind::Picture:
        return {2580, 240, 1020, 945};
    case GuiKind::TextBox:
        return {450, 1290, 1305, 360};
    }
    return {};
}

} // namespace GuiKinds
