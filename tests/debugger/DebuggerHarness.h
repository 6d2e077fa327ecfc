#pragma once

#include "EngineHarness.h"
#include "RunDebugger.h"

#include <QString>
#include <QStringList>

// A run watched by the debugger: flows written to a temporary folder, the
// main one loaded, and commands given as the user gives them. Each pause is
// written down as "fact.ztp:id7@3" (flow file, block, call depth).
class DebuggerHarness : public EngineHarness {
protected:
    // main.ztp calls wrap.ztp with 3, which calls the recursive fact.ztp:
    // depths 0 (main), 1 (wrap), 2 to 4 (fact of 3, 2 and 1).
    void writeNestedFactorial();
    void load(const QString& fileName);
    // Steps a timed run by hand until it pauses or ends (no event loop).
    void drive();
    // Where the run stands: "main.ztp:id2@0", or "end" when it is over.
    QString where() const;
    // Carries out one command ("run", "continue", "into", "over", "out",
    // "to FILE BLOCK", "break FILE BLOCK") and returns where() after it;
    // "break" returns "".
    QString command(const QString& text);

    RunDebugger debugger{engine};
};
