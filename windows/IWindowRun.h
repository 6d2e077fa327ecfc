#pragma once

#include <QString>

// What the program window needs from the run it belongs to: calling flows
// for its events, and going on after the Window block once the user has
// closed it. The engine implements it through EngineWindowRun; tests can
// record the calls instead.
class IWindowRun {
public:
    virtual ~IWindowRun() = default;
    // Calls a flow (or a built-in) for an event of the window; does nothing
    // when no run is in progress.
    virtual void load_function(const QString& name, const QString& argument) = 0;
    // The user closed the window: the run goes on with the successor of the
    // current block, provided a run is still in progress by then.
    virtual void continueAfterWindow() = 0;
    virtual bool runInProgress() const = 0;
};
