#pragma once

#include <QSettings>

#include <memory>

// The program's own settings store under the user's configuration folder:
// what the editor remembers between starts (recent flows, window places,
// the zoom, breakpoints). The three-line settings file beside the program
// is a different thing and keeps its format.
class ProgramSettings {
public:
    static std::unique_ptr<QSettings> open();
};
