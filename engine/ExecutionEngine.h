#pragma once

#include "ActionCode.h"
#include "BuiltinFunction.h"
#include "CalledFlowLoader.h"
#include "IRunControl.h"
#include "NullRunHost.h"
#include "RunControls.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class BlockExpressions;
class cBlock;
class VariableValue;
class EngineFault;
class FlowPlan;
class IRunHost;
class IStepObserver;
class ZentrelContext;

// Runs the open flow one block per step. Steps come from `timerRunner`
// (interval = the delay) or, with the delay at 0, from a loop inside
// StartExecution that lets the host process events every few milliseconds.
class ExecutionEngine : public QObject, public IRunControl {
    Q_OBJECT
public:
    using BlockPtr = std::shared_ptr<cBlock>;

    // What one step did; the step loop and tests read it.
    enum class StepResult {
        Continued, // the run goes on with the next step
        Suspended, // the run is in progress but no step comes by itself (pause, program window)
        Ended,     // the run ended in this step, or there was none
        Faulted    // the catch-all reported a failure and ended the run
    };

    static constexpr int kDelayMaximum = 2001;
    // The longest text JOIN makes: 16,777,216 characters (32 MB), far beyond
    // what a flow needs and well within a classroom computer's memory.
    static constexpr qsizetype kMaxTextLength = qsizetype(16) * 1024 * 1024;

    ExecutionEngine(ZentrelContext& context, IRunHost& host, QObject* parent = nullptr);
    explicit ExecutionEngine(ZentrelContext& context, QObject* parent = nullptr);
    ~ExecutionEngine() override;

    ZentrelContext& context() const { return m_context; }
    IRunHost& host() const { return *m_host; }
    // nullptr goes back to the built-in host without a screen.
    void setHost(IRunHost* host);

    // Run: starts a run of the open flow (the Run button without a mouse).
    void cmdRun_ClickP();
    void StartExecution();
    void TerminateExecution() override;
    StepResult timerRunner_Timer();

    bool runInProgress() const override { return bool(m_currentBlock); }
    // True when the last run ended at the Stop block of the outermost flow.
    bool lastRunCompleted() const { return m_runCompleted; }
    cBlock* currentBlock() const { return m_currentBlock.get(); }
    BlockPtr currentBlockPtr() const { return m_currentBlock; }
    // The program window continues a run after it closes with the block
    // after the Window block, then calls StartExecution.
    void setCurrentBlock(BlockPtr block) { m_currentBlock = std::move(block); }

    // The first block, in collection order, whose action equals the code
    // exactly; reports "Block: <code> - not found!" when there is none.
    BlockPtr FindBlockByAction(const QString& code);
    // The target of the block's first outgoing connection (with a caption:
    // the first one so captioned, without regard to case). Reports and
    // returns nullptr when there is none.
    BlockPtr NextBlock(const cBlock* block, const QString& caption);

    // A call from an event of the program window.
    void load_function(const QString& name, const QString& argument);

    // Watches the run block by block, calls and returns included, and may
    // pause it before a block; nullptr for none. Not owned: set nullptr
    // before the observer goes. What it is told and when, and what it may
    // do from its callbacks, is described in IStepObserver.h. Without one a
    // step costs a single null test more.
    void setStepObserver(IStepObserver* observer);
    IStepObserver* stepObserver() const { return m_stepObserver; }
    // With false the observer is told of calls and returns but not asked
    // before each block, and a step costs no call: a debugger with no
    // breakpoint and no step command pending. True until set otherwise.
    void setAskBeforeBlocks(bool ask);
    bool asksBeforeBlocks() const { return m_askBeforeBlocks; }
    // While on, every executed block counts one up in cBlock::runCount.
    void setCounting(bool on) { m_counting = on; }
    bool counting() const { return m_counting; }
    // Runs without the delay (the zero-delay loop) until switched off again,
    // whatever the slider says; the slider and its label stay as they are.
    // A debugger steps over a call with it.
    void setFullSpeed(bool on);
    // After a run, loads the flow that had unsaved edits when the run
    // started, as it was then, with its widgets and its unsaved mark: the
    // way back for an editor whose run ended in another flow (the run's own
    // returns into that flow already use it). False, changing nothing, while
    // a run goes on or when the flow had no unsaved edits.
    bool showEditedFlow();
    bool fullSpeed() const { return m_fullSpeed; }
    // Calls between flows the run is inside: 0 in the flow it started with.
    int callDepth() const { return m_callDepth; }

    // The delay slider, the Pause toggle, Step and Stop. Switching Pause off
    // goes on with the run: the timer starts again, and with no delay the
    // run goes on at once (only the step observer pauses such a run).
    const RunControls& controls() const { return m_controls; }
    void scroll_ExecutionDelay_Change(int value);
    void chkPause_Click(bool checked);
    void cmdNextStep_Click();
    void cmdStop_Click();
    void EnableEditing(bool enabled);
    int interval() const { return m_interval; }
    bool timerEnabled() const { return m_timerEnabled; }
    QTimer& timerRunner() { return m_timerRunner; }

signals:
    void controlsChanged();
    void runStarted();
    void runEnded();

private:
    // Each action returns false when the step must return at once, skipping
    // the tail (a stopped input, a call that could not be made).
    bool executeAction(ActionCode code, const BlockPtr& block);
    bool actionStart(const cBlock& block);
    bool actionInput(const cBlock& block);
    bool actionOutput(const cBlock& block);
    bool actionDefinition(const cBlock& block);
    bool actionCondition(ActionCode code, const cBlock& block);
    bool actionArithmetic(ActionCode code, const cBlock& block);
    bool actionJoin(const cBlock& block);
    bool actionComp(const cBlock& block);
    bool actionSql(const cBlock& block);
    bool actionFunction(const BlockPtr& block);
    bool actionBuiltin(const cBlock& block, BuiltinFunction builtin);
    bool actionWindow(cBlock& block);
    bool actionStop();
    bool actionLet(const cBlock& block);
    bool actionIfExpression(const cBlock& block);
    bool actionArray(const cBlock& block);

    // Expressions and elements (ExecutionEngine_Expressions.cpp). Each
    // returns false when the block failed: the run has ended with the
    // block's message, or a fault was thrown for the catch-all.
    BlockExpressions& expressions() { return m_expressions ? *m_expressions : makeExpressions(); }
    BlockExpressions& makeExpressions();
    // Reports the evaluator's failure for the block.
    bool expressionFailed(const cBlock& block);
    enum class ElementRead { Plain, Element, Failed };
    // An older action's field 1 to 3 written `name[index]` where `name` is
    // an array: that element's value. Plain for every other text.
    ElementRead readElement(const cBlock& block, int field, const QString& text, VariableValue* value);
    bool isArrayName(const QString& text) const;
    // Ends the run: the array `name` stands where a number is needed.
    bool arrayUsedAsNumber(const cBlock& block, const QString& name);
    // An operand of ADD to DIVIDE, of an IF_ comparison: an element, or
    // the operand as before; a whole array fails as used as a number.
    bool numericOperand(const cBlock& block, int field, const QString& text, double* number);
    // A text operand: an element, or the operand as before (an array's
    // text for an array's name). An operand read as a number later (FIX's
    // argument) takes no whole array: it fails as used as a number.
    enum class WholeArray { AsText, Fails };
    bool textOperand(const cBlock& block, int field, const QString& text, QString* result,
                     WholeArray whole = WholeArray::AsText);
    // Stores into an older action's target: an element of an array, or
    // the variable as before (replacing an array by the value).
    bool storeInto(const cBlock& block, int field, const QString& target, const VariableValue& value);
    // A variable's value as a call passes it: an array whole, else the
    // operand's text as before.
    VariableValue passedValue(const QString& name) const;
    // Stores a whole value under a name: a text as setVar stores it.
    void setVariable(const QString& name, const VariableValue& value);
    // Stores the callee's RETURN into the caller's result (a variable or an
    // element); false when that failed and ended the run.
    bool storeReturn(const QString& target);
    // Loads the flow a call or return goes into; looks for changed flow
    // files first when other code has run since the last look. In the
    // editor's zero-delay loop the flow is loaded unseen (see
    // CalledFlowLoader) unless an observer is asked before
    // each block.
    bool loadCalledFlow(const QString& path);
    // Lets the editor show the flow the run is in when it was loaded
    // unseen, and moves the run onto the shown blocks.
    void showUnseenFlow();
    void advance();

    // Runs up to `budget` plain steps (see FlowPlan) one after another from
    // the plan of the loaded flow, exactly as timerRunner_Timer would run
    // them; stops before any step that needs more. Returns the steps run.
    unsigned runPlannedSteps(unsigned budget);
    FlowPlan* currentPlan();
    void dropPlans();

    BlockPtr startBlock();
    void setTimerEnabled(bool enabled);
    void syncTimer();
    void markSelection(const cBlock* block);
    // The end of every step, the full step's and the plan's alike: the
    // selector moves to the block the run goes on with, and at the slider's
    // last notch the run pauses there. False when it paused.
    bool endStep();
    // Called only inside a catch block: reports the fault the step threw and
    // ends the run.
    void endStepOnFault();
    void reportFault(const QString& where, const QString& source, const QString& description, int number);
    void onTimerTick();
    // Asks the step observer about the block; true when the run paused
    // before it or was stopped, so the block is not to be executed.
    bool observerHolds(const BlockPtr& block);

    ZentrelContext& m_context;
    // The flows the run goes into by calls and returns.
    CalledFlowLoader m_calledFlows;
    NullRunHost m_nullHost;
    IRunHost* m_host;
    BlockPtr m_currentBlock;
    RunControls m_controls;
    QTimer m_timerRunner;
    int m_interval = 100;
    bool m_timerEnabled = false;
    bool m_inStep = false;
    bool m_loopActive = false;
    bool m_runCompleted = false;
    // The Start block of the loaded flow, valid for one load generation.
    BlockPtr m_startBlock;
    quint64 m_startGeneration = 0;
    bool m_startKnown = false;
    IStepObserver* m_stepObserver = nullptr;
    // The observer while it is asked before each block, else nullptr.
    IStepObserver* m_blockObserver = nullptr;
    bool m_askBeforeBlocks = true;
    bool m_counting = false;
    bool m_fullSpeed = false;
    // The block the observer paused the run before; it is not asked again
    // when the run goes on with that block.
    BlockPtr m_observerPausedAt;
    int m_callDepth = 0;
    // Set whenever code other than the engine's own steps may have run (the
    // user interface, the observer, a host call, SQL): a flow file may have
    // changed since the shelf last looked, so the next call or return looks.
    bool m_otherCodeRan = true;
    // Since the editor last showed an unseen flow.
    QElapsedTimer m_sinceShown;
    // Plans of the flows this run has stepped through, by their first block,
    // and the one of the loaded flow.
    QHash<const cBlock*, std::shared_ptr<FlowPlan>> m_plans;
    std::shared_ptr<FlowPlan> m_plan;
    quint64 m_planGeneration = 0;
    std::unique_ptr<BlockExpressions> m_expressions;
};

// In the header so that the fast path's loop, which ends every plain step
// with it, pays no call for it.
inline bool ExecutionEngine::endStep()
{
    m_host->setSelector(m_currentBlock.get());
    // The slider's last notch runs one block at each Next Step; running at
    // full speed overrides it.
    if (m_currentBlock && m_controls.sliderValue == kDelayMaximum && !m_fullSpeed) {
        chkPause_Click(true);
        return false;
    }
    return true;
}
