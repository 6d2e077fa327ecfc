#pragma once

#include "IWindowRun.h"

class ExecutionEngine;

// The program window's view of the engine.
class EngineWindowRun : public IWindowRun {
public:
    explicit EngineWindowRun(ExecutionEngine& engine);

    void load_function(const QString& name, const QString& argument) override;
    // Queued: the run does not go on inside the close event of the window
    // (with no delay it would run to its end there), but right after it.
    void continueAfterWindow() override;
    bool runInProgress() const override;

private:
    ExecutionEngine& m_engine;
};
