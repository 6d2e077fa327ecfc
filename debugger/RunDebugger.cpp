/*
 * Decides, each time the engine asks before a block, whether the run pauses there. A command
 * stores a mode, a step depth or a target block and starts or releases the engine through go();
 * beforeBlock() tests these and the breakpoints of the current flow file, and a pause it orders
 * puts the mode back to Free. At calls, returns and replaced flows the counts of the held blocks
 * are folded into the coverage before the engine's new document is taken up. A change of mode,
 * target or breakpoints has to be followed by updateAsking(), or the engine asks too much or not
 * at all.
 */
#include "RunDebugger.h"

#include "BlockName.h"
#include "ExecutionEngine.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"
#include "cBlock.h"

#include <QFileInfo>

RunDebugger::RunDebugger(ExecutionEngine& engine, QObject* parent) : QObject(parent), m_engine(engine)
{
    m_engine.setStepObserver(this);
    m_engine.setCounting(true);
    connect(&m_engine, &ExecutionEngine::runStarted, this, &RunDebugger::onRunStarted);
    connect(&m_engine, &ExecutionEngine::runEnded, this, &RunDebugger::onRunEnded);
    connect(&m_engine, &ExecutionEngine::controlsChanged, this, &RunDebugger::onControlsChanged);
    // The tags of the current file's breakpoints are kept in a set of their own, so an edit during
    // a run must renew that set as well as the asking flag.
    connect(&m_breakpoints, &BreakpointSet::changed, this, [this] {
        m_currentBreaks = m_breakpoints.blocksOf(m_currentPath);
        updateAsking();
    });
    updateAsking();
}

RunDebugger::~RunDebugger()
{
    // When another observer has taken the place, the engine's settings are left to it.
    if (m_engine.stepObserver() == this) {
        m_engine.setStepObserver(nullptr);
        m_engine.setAskBeforeBlocks(true);
        m_engine.setCounting(false);
    }
}

void RunDebugger::updateAsking()
{
    const bool ask = m_mode != Mode::Free || !m_runToBlock.isEmpty() || !m_breakpoints.isEmpty();
    // While asking was off, beforeBlock() could not clear m_pausedAt. If the engine has moved on
    // since, the old pause is dropped here, so that go() does not take a later pause for the
    // debugger's own.
    if (ask && !m_engine.asksBeforeBlocks() && m_engine.currentBlockPtr() != m_pausedAt)
        m_pausedAt.reset();
    m_engine.setAskBeforeBlocks(ask);
}

QString RunDebugger::stackParam() const
{
    // A call's frame, top first: return block, calling flow, return variable,
    // the argument (which the Start block makes PARAM), the caller's PARAM.
    const CallStack& stack = m_engine.context().stack;
    // The return block is at SP() + 0 and the return variable at SP() + 2, which puts the argument
    // at SP() + 3.
    return stack.value(stack.SP() + 3);
}

void RunDebugger::enterDocument()
{
    const DocumentContext& doc = m_engine.context().doc;
    m_currentPath = doc.currentFile.isEmpty() ? QString() : QFileInfo(doc.currentFile).absoluteFilePath();
    m_currentBreaks = m_breakpoints.blocksOf(m_currentPath);
    // Flow index, block list and slot list describe one document and are replaced together, since
    // foldHeld() passes all three.
    m_heldFlow = m_coverage.enterFlow(GetFileName(doc.currentFile), doc.theBlockCollection);
    m_held = doc.theBlockCollection.blocks();
    m_heldSlots = m_coverage.positionsOf(m_heldFlow, m_held);
}

void RunDebugger::foldHeld()
{
    m_coverage.fold(m_heldFlow, m_held, m_heldSlots);
}

void RunDebugger::onRunStarted()
{
    m_coverage.clear();
    m_held.clear();
    m_heldSlots.clear();
    m_heldFlow = -1;
    m_pausedAt.reset();
    m_resumeBlock = nullptr;
    m_wasPaused = false;
    // Counts left in the blocks by a run that was not watched are not this run's.
    for (const CoverageCounts::BlockPtr& block : m_engine.context().doc.theBlockCollection)
        block->runCount = 0;
    enterDocument();
    // The outermost flow was called by nobody: the markers in its frame are
    // no argument.
    m_calls.start(GetFileName(m_engine.context().doc.currentFile), QString());
}

void RunDebugger::onRunEnded()
{
    // The counts must be folded before the held blocks are let go, so that runFinished() reports
    // the whole run.
    foldHeld();
    m_held.clear();
    m_heldSlots.clear();
    m_heldFlow = -1;
    m_mode = Mode::Free;
    m_runToFile.clear();
    m_runToBlock.clear();
    m_pausedAt.reset();
    m_resumeBlock = nullptr;
    m_wasPaused = false;
    updateAsking();
    emit runFinished();
}

void RunDebugger::onControlsChanged()
{
    const bool isPaused = m_engine.runInProgress() && m_engine.controls().pauseChecked;
    // The signal is acted on only when the paused state has changed, so paused() goes out once for
    // each pause.
    if (isPaused == m_wasPaused)
        return;
    m_wasPaused = isPaused;
    if (!isPaused)
        return;
    foldHeld();
    if (const cBlock* block = m_engine.currentBlock())
        m_calls.setCurrentBlock(block->TagID(), BlockName::captionOf(*block));
    emit paused();
}

// The first test that fits decides: the block to resume at, the step mode, the run-to target, then
// the breakpoints. A pause for whichever reason uses up the command, so a breakpoint met inside a
// stepped-over call also ends the step.
IStepObserver::Answer RunDebugger::beforeBlock(const cBlock& block, int depth)
{
    m_pausedAt.reset();
    const bool resumed = &block == m_resumeBlock;
    // The exemption holds for one question only: a loop that comes back to the same block can
    // pause there.
    m_resumeBlock = nullptr;
    if (resumed)
        return Answer::Continue;
    bool pause = false;
    switch (m_mode) {
    case Mode::Free:
        break;
    case Mode::StepInto:
        pause = true;
        break;
    case Mode::StepOver:
        // With m_stepDepth 2, blocks at depth 3 run on, while a block at depth 2, or at depth 1
        // after a return, pauses.
        pause = depth <= m_stepDepth;
        break;
    case Mode::StepOut:
        pause = depth < m_stepDepth;
        break;
    }
    const QString tag = block.TagID();
    if (!pause && !m_runToBlock.isEmpty())
        pause = tag == m_runToBlock && m_currentPath == m_runToFile;
    if (!pause)
        pause = m_currentBreaks.contains(tag);
    if (!pause)
        return Answer::Continue;
    m_mode = Mode::Free;
    m_runToFile.clear();
    m_runToBlock.clear();
    m_pausedAt = m_engine.currentBlockPtr();
    updateAsking();
    return Answer::Pause;
}

void RunDebugger::flowCalled(const QString& flow, const cBlock& from, int depth)
{
    Q_UNUSED(flow);
    Q_UNUSED(depth);
    // The engine's document is already the called flow here, while m_held still has the caller's
    // blocks, so folding comes first.
    foldHeld();
    enterDocument();
    m_calls.call(from.TagID(), GetFileName(m_engine.context().doc.currentFile), stackParam(),
                 BlockName::captionOf(from));
}

void RunDebugger::flowReturned(const QString& flow, const cBlock& to, int depth)
{
    Q_UNUSED(flow);
    Q_UNUSED(depth);
    foldHeld();
    enterDocument();
    m_calls.ret(to.TagID(), BlockName::captionOf(to));
}

void RunDebugger::flowShown()
{
    // The counts so far are in the blocks that were replaced.
    foldHeld();
    enterDocument();
    if (m_pausedAt)
        m_pausedAt = m_engine.currentBlockPtr();
}

void RunDebugger::go(Mode mode, bool fullSpeed)
{
    // Mode and depth are set before the engine is started or released, because beforeBlock() can
    // be asked before that call returns.
    m_mode = mode;
    m_stepDepth = m_engine.callDepth();
    if (!m_engine.runInProgress()) {
        m_stepDepth = 0;
        updateAsking();
        m_engine.cmdRun_ClickP();
        if (!m_engine.runInProgress()) {
            // The run did not start or is already over; its command must not carry over to the
            // next one.
            m_mode = Mode::Free;
            updateAsking();
        }
        return;
    }
    updateAsking();
    if (!m_engine.controls().pauseChecked)
        return; // a running run pauses where the command says
    // The engine does not ask again about the block its observer paused
    // before; after any other pause it asks, and the run is to go on from it.
    const std::shared_ptr<cBlock> current = m_engine.currentBlockPtr();
    m_resumeBlock = current == m_pausedAt ? nullptr : current.get();
    if (fullSpeed)
        m_engine.setFullSpeed(true);
    m_engine.chkPause_Click(false);
    if (fullSpeed) {
        m_engine.setFullSpeed(false);
        // The user paused before the command was done: it is dropped.
        if (m_engine.runInProgress() && m_engine.controls().pauseChecked && m_mode != Mode::Free) {
            m_mode = Mode::Free;
            updateAsking();
        }
    }
}

void RunDebugger::continueRun()
{
    go(Mode::Free, false);
}

void RunDebugger::stepInto()
{
    go(Mode::StepInto, false);
}

void RunDebugger::stepOver()
{
    const cBlock* block = m_engine.currentBlock();
    const bool isCall = block && actionCodeOf(block->zAction) == ActionCode::Function;
    // Without a run there is nothing to step over, so the command starts one and pauses before its
    // first block. Full speed is asked for only at a Function block, where a whole call may run.
    go(m_engine.runInProgress() ? Mode::StepOver : Mode::StepInto, isCall);
}

void RunDebugger::stepOut()
{
    if (!m_engine.runInProgress())
        return;
    go(Mode::StepOut, true);
}

void RunDebugger::runTo(const QString& file, const QString& block)
{
    m_runToFile = file;
    m_runToBlock = block;
    go(Mode::Free, false);
    // With no run left, the target is dropped so that it cannot stop a later run.
    if (!m_engine.runInProgress()) {
        m_runToFile.clear();
        m_runToBlock.clear();
        updateAsking();
    }
}
