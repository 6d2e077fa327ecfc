#pragma once

#include <QString>
#include <QStringList>

// The desktop's system-information program, for "System Info..." of the
// About box. Linux has no single such tool, so a short list of the common
// ones is tried in order of preference: information viewers first, then the
// system monitors that most desktops ship.
class SystemInfoTool {
public:
    // Program names, most preferred first.
    static QStringList programs();
    // The full path of the first of programs() that is an executable file in
    // one of `folders` (the PATH when empty); "" when none is.
    static QString find(const QStringList& folders = {});
};
