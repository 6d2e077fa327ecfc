#pragma once

#include "IProjectPrompts.h"

#include <QString>

class QWidget;

// The standard dialogs of the File commands. The editor shows real ones;
// tests answer from a script.
class IEditorPrompts {
public:
    virtual ~IEditorPrompts() = default;

    // A flow file to open or to save to, starting in `folder`; "" when the
    // user cancels.
    virtual QString openFlowPath(QWidget* parent, const QString& folder) = 0;
    virtual QString saveFlowPath(QWidget* parent, const QString& folder) = 0;
    // A picture file to export the chart to, offered as `suggested`; "" when
    // the user cancels. `pngScale` gets the size chosen for a PNG: 1 or 2
    // pixels per unit.
    virtual QString picturePath(QWidget* parent, const QString& suggested, double* pngScale) = 0;
    // A Python file to export the flow to, offered as `suggested`; "" when
    // the user cancels.
    virtual QString pythonPath(QWidget* parent, const QString& suggested) = 0;
    virtual IProjectPrompts::Answer askYesNoCancel(QWidget* parent, const QString& title,
                                                   const QString& text) = 0;
};
