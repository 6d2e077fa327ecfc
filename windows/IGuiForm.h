#pragma once

#include "GuiKind.h"

class GuiWidgetList;
class QWidget;

// A form that holds window objects: the window editor's canvas and the
// run-time program window. It owns one widget list per kind and knows the
// screen's twips-per-pixel factors its objects convert their geometry with.
class IGuiForm {
public:
    virtual ~IGuiForm() = default;
    virtual GuiWidgetList& widgetList(GuiKind kind) = 0;
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
};
