#pragma once

#include <QString>

// The questions the project commands ask the user; the editor shows real
// dialogs, tests answer from a script.
class IProjectPrompts {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~IProjectPrompts() = default;
    virtual Answer askYesNoCancel(const QString& title, const QString& text) = 0;
    // Runs the Save command (which may ask for a name). Its outcome does not
    // matter to the caller.
    virtual void saveProject() = 0;
};
