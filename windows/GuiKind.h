#pragma once

#include <QRect>
#include <QString>
#include <QStringView>

#include <optional>

// The four kinds of object a program window holds, with what each kind
// brings along: its code in the definition, its default text and name, and
// the place and size (twips) a new object takes over from its template.
enum class GuiKind { Button, TextArea, Picture, TextBox };

namespace GuiKinds {

inline constexpr GuiKind kAll[] = {GuiKind::Button, GuiKind::TextArea, GuiKind::Picture, GuiKind::TextBox};

// "BUTTON", "TAREA", "PIC", "TBOX"; compared case-sensitively.
std::optional<GuiKind> fromCode(QStringView code);
QString code(GuiKind kind);
// "button" (translated), "text area", "text box"; "" for a picture.
QString defaultText(GuiKind kind);
// "Button", "TextArea", "Picture", "TextBox": the window editor's new names.
QString namePrefix(GuiKind kind);
// The widget list's name on a form: "objBUTTON", "objTAREA", ...
QString listName(GuiKind kind);
// Template place and size in twips.
QRect templateTwips(GuiKind kind);

} // namespace GuiKinds
