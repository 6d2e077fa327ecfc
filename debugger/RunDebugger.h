#pragma once

#include "BreakpointSet.h"
#include "CallChain.h"
#include "CoverageCounts.h"
#include "IStepObserver.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

class ExecutionEngine;
class cBlock;

// The debugger of one engine: breakpoints, run to a block, Step Into, Step
// Over and Step Out, the call chain and the coverage counts of the last run.
// It is the engine's step observer for its whole life and asks to be asked
// before each block only while a breakpoint or a command needs it, so that a
// run without them pays no call per step; counting is one increment in the
// engine.
//
// Breakpoints and Run to Here name a flow file by its absolute path.
// Coverage is kept by file name without its folder, as the run found it.
class RunDebugger : public QObject, public IStepObserver {
    Q_OBJECT
public:
    explicit RunDebugger(ExecutionEngine& engine, QObject* parent = nullptr);
    ~RunDebugger() override;

    BreakpointSet& breakpoints() { return m_breakpoints; }
    const CoverageCounts& coverage() const { return m_coverage; }
    const CallChain& calls() const { return m_calls; }
    // The absolute path of the flow the run is in; "" outside a run.
    QString currentFlowPath() const { return m_currentPath; }

    // F5: starts a run, or lets a paused one go on.
    void continueRun();
    // Pause before the next block the run executes, in a called flow too.
    void stepInto();
    // Pause at the next block of this flow or of a caller: a call runs whole,
    // without the delay, unless a breakpoint inside it pauses it.
    void stepOver();
    // Run without the delay until the return into the calling flow.
    void stepOut();
    // Runs until the block of the flow file is about to execute.
    void runTo(const QString& file, const QString& block);

    // IStepObserver.
    Answer beforeBlock(const cBlock& block, int depth) override;
    void flowCalled(const QString& flow, const cBlock& from, int depth) override;
    void flowReturned(const QString& flow, const cBlock& to, int depth) override;
    void flowShown() override;

signals:
    // The run paused (by the debugger, the user or the delay): the counts,
    // the chain and the current block are up to date.
    void paused();
    // The run ended; the counts are those of the whole run.
    void runFinished();

private:
    enum class Mode { Free, StepInto, StepOver, StepOut };

    void onRunStarted();
    void onRunEnded();
    void onControlsChanged();
    // Starts a run when there is none; lets a paused one go on.
    void go(Mode mode, bool fullSpeed);
    void updateAsking();
    void enterDocument();
    void foldHeld();
    QString stackParam() const;

    ExecutionEngine& m_engine;
    BreakpointSet m_breakpoints;
    CoverageCounts m_coverage;
    CallChain m_calls;

    Mode m_mode = Mode::Free;
    int m_stepDepth = 0;
    QString m_runToFile;
    QString m_runToBlock;
    QString m_currentPath;
    QSet<QString> m_currentBreaks;
    // The block the debugger last paused before, while the engine remembers
    // that pause; and the block a command goes on with, not to be paused at.
    std::shared_ptr<cBlock> m_pausedAt;
    const cBlock* m_resumeBlock = nullptr;
    bool m_wasPaused = false;

    // The blocks of the flow being run, whose runCount is folded into the
    // coverage at calls, returns, pauses and the end.
    QList<CoverageCounts::BlockPtr> m_held;
    QList<int> m_heldSlots;
    int m_heldFlow = -1;
};
