#pragma once

#include <QString>
#include <QTextStream>

#include <functional>

class ExecutionEngine;

// What a caller of runFlowInTerminal may do around the run: `started` is
// called with the engine after the flow has loaded and before the run
// begins, `ended` after the run has ended, while the engine still exists.
struct TerminalRunWatch {
    std::function<void(ExecutionEngine&)> started;
    std::function<void(ExecutionEngine&)> ended;
};

// `zentrel --run FLOW.ztp`: runs the flow with no window, from its Start
// block with no delay. The console's transcript goes to `out`, every message
// to `err`, input lines come from `in`. Returns the exit status: 0 when the
// outermost Stop ended the run, 1 when it ended any other way, 2 when the
// flow could not be found or loaded.
int runFlowInTerminal(const QString& path, QTextStream& in, QTextStream& out, QTextStream& err,
                      bool stdinIsTerminal, const TerminalRunWatch& watch = {});
