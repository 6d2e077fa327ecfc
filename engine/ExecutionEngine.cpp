// Starting, stepping and ending a run; the delay, pause and step controls.
#include "ExecutionEngine.h"

#include "BlockExpressions.h"

#include "EngineFault.h"
#include "IRunHost.h"
#include "IShapeWidget.h"
#include "IStepObserver.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"
#include "cBlock.h"
#include "cLine.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <new>

namespace {
// The zero-delay loop hands control to the user interface this often.
constexpr qint64 kEventSliceMs = 10;
constexpr unsigned kStepsPerClockCheck = 64;
// Flows that zero-delay calls load unseen are shown at most at a screen's
// pace.
constexpr qint64 kShowPeriodMs = 17;
} // namespace

ExecutionEngine::ExecutionEngine(ZentrelContext& context, IRunHost& host, QObject* parent)
    : QObject(parent), m_context(context), m_calledFlows(context.doc), m_host(&host)
{
    m_context.stack.setRunControl(this);
    m_timerRunner.setInterval(m_interval);
    connect(&m_timerRunner, &QTimer::timeout, this, &ExecutionEngine::onTimerTick);
    m_controls.lblDelay = Translate(QStringLiteral("delay")) + QLatin1Char(':') + QString::number(m_interval);
}

ExecutionEngine::ExecutionEngine(ZentrelContext& context, QObject* parent)
    : ExecutionEngine(context, m_nullHost, parent)
{
}

ExecutionEngine::~ExecutionEngine()
{
    m_context.stack.setRunControl(nullptr);
}

void ExecutionEngine::setHost(IRunHost* host)
{
    m_host = host ? host : &m_nullHost;
}

void ExecutionEngine::cmdRun_ClickP()
{
    if (!m_controls.runEnabled)
        return;
    if (!m_host->askSaveChanges())
        return;
    m_context.console.clearScreen();
    m_context.vars.clearVars();
    m_context.stack.clearStack();
    m_context.stack.PUSH(m_context.vars.ifVarGetValue(QStringLiteral("PARAM")));
    m_context.stack.PUSH(QStringLiteral("PAR-OS"));
    m_context.stack.PUSH(QStringLiteral("RET-OS"));
    m_context.stack.PUSH(QStringLiteral("CS-OS"));
    m_context.stack.PUSH(QStringLiteral("IP-OS"));
    m_context.bRunTerminated = false;
    m_callDepth = 0;
    m_observerPausedAt.reset();
    // The flow may have been edited since the last run.
    m_startKnown = false;
    dropPlans();
    m_calledFlows.keepEdited();
    m_currentBlock = startBlock();
    m_host->setSelector(m_currentBlock.get());
    m_controls.runEnabled = false;
    EnableEditing(false);
    emit runStarted();
    StartExecution();
}

void ExecutionEngine::StartExecution()
{
    // Only a Stop reached from here on completes the run.
    m_runCompleted = false;
    m_otherCodeRan = true;
    setTimerEnabled(true);
    if (m_interval != 0) {
        m_controls.pauseEnabled = true;
        emit controlsChanged();
        return;
    }
    // Steps already being run further up the call stack (an event handled
    // during a step or between steps) pick the run up again there.
    if (m_loopActive || m_inStep)
        return;
    m_loopActive = true;
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    unsigned steps = 0;
    while (m_timerEnabled && m_interval == 0) {
        // A run whose observer is asked before each block takes every step in
        // full, so that the observer sees each.
        unsigned ran =
            m_blockObserver ? 0 : runPlannedSteps(kStepsPerClockCheck - steps % kStepsPerClockCheck);
        if (ran == 0) {
            timerRunner_Timer();
            ran = 1;
        }
        steps += ran;
        if (steps % kStepsPerClockCheck == 0 && sinceEvents.elapsed() >= kEventSliceMs) {
            if (m_context.doc.unseen() &&
                (!m_sinceShown.isValid() || m_sinceShown.elapsed() >= kShowPeriodMs))
                showUnseenFlow();
            m_host->processEvents();
            // Also how a change made by another program shows within a slice.
            m_otherCodeRan = true;
            sinceEvents.start();
        }
    }
    m_loopActive = false;
    // A pause, a stop or a delay above 0 shows the flow the run is in.
    showUnseenFlow();
    syncTimer();
}

void ExecutionEngine::markSelection(const cBlock* block)
{
    DocumentContext& doc = m_context.doc;
    if (!doc.bLoadGUI)
        return;
    if (block && block->theObjectShape)
        doc.selectedIndex = block->theObjectShape->index();
    doc.prevSelectedIndex = -1;
}

void ExecutionEngine::TerminateExecution()
{
    const bool wasRunning = m_currentBlock || m_timerEnabled;
    showUnseenFlow();
    if (m_currentBlock)
        markSelection(m_currentBlock.get());
    else if (m_context.doc.bLoadGUI)
        m_context.doc.prevSelectedIndex = -1;
    m_currentBlock.reset();
    m_observerPausedAt.reset();
    m_callDepth = 0;
    dropPlans();
    m_context.console.cancelInput();
    setTimerEnabled(false);
    m_controls.runEnabled = true;
    EnableEditing(true);
    if (m_context.bWindowActive) {
        m_context.bRunTerminated = true;
        if (!m_context.bInWindowResize)
            m_host->unloadProgramWindow();
    }
    if (m_context.bRunAsExecutable) {
        if (!m_context.bScreenShown && !m_context.bMessageShown)
            m_host->endProgram();
        else
            m_context.bEndWhenWindowsClosed = true;
    }
    // Switching the toggle off here must not start the timer again.
    m_controls.pauseEnabled = false;
    m_controls.pauseChecked = false;
    m_controls.stepEnabled = false;
    emit controlsChanged();
    if (wasRunning)
        emit runEnded();
}

ExecutionEngine::StepResult ExecutionEngine::timerRunner_Timer()
{
    if (m_inStep)
        return StepResult::Continued;
    m_inStep = true;
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{m_inStep};

    try {
        if (!m_currentBlock) {
            TerminateExecution();
            return StepResult::Ended;
        }
        // Held for the whole step: a call or return replaces the document.
        const BlockPtr block = m_currentBlock;
        m_host->setSelector(block.get());
        markSelection(block.get());
        if (m_blockObserver && observerHolds(block))
            return m_currentBlock ? StepResult::Suspended : StepResult::Ended;
        if (m_counting)
            ++block->runCount;
        if (executeAction(actionCodeOf(block->zAction), block))
            endStep();
    } catch (...) {
        endStepOnFault();
        return StepResult::Faulted;
    }
    if (!m_currentBlock)
        return StepResult::Ended;
    return m_timerEnabled ? StepResult::Continued : StepResult::Suspended;
}

void ExecutionEngine::endStepOnFault()
{
    // Anything thrown that is none of these is no fault of the flow's and
    // goes on up, as it always did.
    try {
        throw;
    } catch (const EngineFault& fault) {
        reportFault(QStringLiteral("timerRunner_Timer()"), fault.component(), fault.description(),
                    fault.number());
    } catch (const std::bad_alloc&) {
        reportFault(QStringLiteral("timerRunner_Timer()"), QStringLiteral("Zentrel"),
                    QCoreApplication::translate("ExecutionEngine", "Out of memory"), 7);
    } catch (const std::exception& e) {
        reportFault(QStringLiteral("timerRunner_Timer()"), QStringLiteral("Zentrel"),
                    QString::fromLocal8Bit(e.what()), 51);
    }
    TerminateExecution();
}

bool ExecutionEngine::observerHolds(const BlockPtr& block)
{
    // Going on after the observer's pause executes the block it paused
    // before; asking again would pause there for ever.
    if (m_observerPausedAt) {
        const bool answered = m_observerPausedAt == block;
        m_observerPausedAt.reset();
        if (answered)
            return false;
    }
    m_otherCodeRan = true;
    const IStepObserver::Answer answer = m_blockObserver->beforeBlock(*block, m_callDepth);
    if (m_currentBlock != block)
        return true; // the observer ended the run
    if (answer != IStepObserver::Answer::Pause)
        return false;
    m_observerPausedAt = block;
    chkPause_Click(true);
    return true;
}

void ExecutionEngine::setStepObserver(IStepObserver* observer)
{
    m_stepObserver = observer;
    setAskBeforeBlocks(m_askBeforeBlocks);
}

void ExecutionEngine::setAskBeforeBlocks(bool ask)
{
    // A pause the observer answered before it stopped being asked is over,
    // unless the run still stands at that block.
    if (ask && !m_blockObserver && m_observerPausedAt != m_currentBlock)
        m_observerPausedAt.reset();
    m_askBeforeBlocks = ask;
    m_blockObserver = ask ? m_stepObserver : nullptr;
}

void ExecutionEngine::setFullSpeed(bool on)
{
    m_fullSpeed = on;
    const int value = m_controls.sliderValue;
    m_interval = on ? 0 : (value == kDelayMaximum ? 1 : value);
    m_timerRunner.setInterval(std::max(m_interval, 1));
    syncTimer();
}

void ExecutionEngine::reportFault(const QString& where, const QString& source, const QString& description,
                                  int number)
{
    const QLatin1String crlf(kCrLf);
    m_context.messages.ShowMessage(
        where + QCoreApplication::translate("ExecutionEngine", ". ERROR CATCHED: ") + crlf +
        QCoreApplication::translate("ExecutionEngine", "Source: ") + source + crlf +
        QCoreApplication::translate("ExecutionEngine", "Description: ") + description + crlf +
        QCoreApplication::translate("ExecutionEngine", "Error number: ") + QString::number(number));
}

void ExecutionEngine::onTimerTick()
{
    if (m_inStep || !m_timerEnabled)
        return;
    m_otherCodeRan = true; // the event loop ran between the ticks
    timerRunner_Timer();
}

void ExecutionEngine::setTimerEnabled(bool enabled)
{
    m_timerEnabled = enabled;
    syncTimer();
}

void ExecutionEngine::syncTimer()
{
    // With no event loop (a test without an application) the flag alone
    // stands for the timer; the zero-delay loop never needs the QTimer.
    const bool run = m_timerEnabled && m_interval > 0 && !m_loopActive &&
                     QAbstractEventDispatcher::instance(thread()) != nullptr;
    if (run && !m_timerRunner.isActive())
        m_timerRunner.start(m_interval);
    else if (!run && m_timerRunner.isActive())
        m_timerRunner.stop();
}

void ExecutionEngine::scroll_ExecutionDelay_Change(int value)
{
    value = std::clamp(value, m_controls.sliderMinimum, kDelayMaximum);
    m_controls.sliderValue = value;
    const QString delay = Translate(QStringLiteral("delay"));
    if (value == kDelayMaximum) {
        m_controls.lblDelay = delay + QStringLiteral(": P");
        m_interval = 1;
    } else {
        m_controls.lblDelay = delay + QLatin1Char(':') + QString::number(value);
        m_interval = value;
    }
    if (m_fullSpeed)
        m_interval = 0;
    m_timerRunner.setInterval(std::max(m_interval, 1));
    syncTimer();
    emit controlsChanged();
}

void ExecutionEngine::chkPause_Click(bool checked)
{
    if (checked)
        showUnseenFlow();
    m_controls.pauseChecked = checked;
    m_controls.stepEnabled = checked;
    setTimerEnabled(!checked);
    emit controlsChanged();
    // Without a delay nothing ticks: the loop has to be entered again.
    if (!checked && m_interval == 0 && m_currentBlock)
        StartExecution();
}

void ExecutionEngine::cmdNextStep_Click()
{
    chkPause_Click(false);
}

void ExecutionEngine::cmdStop_Click()
{
    TerminateExecution();
}

void ExecutionEngine::EnableEditing(bool enabled)
{
    m_host->enableEditing(enabled);
    if (enabled) {
        m_controls.sliderMinimum = 0;
        m_controls.sliderEnabled = true;
    } else if (m_controls.sliderValue != 0) {
        // A timed run cannot be switched to the zero-delay loop.
        m_controls.sliderMinimum = 1;
    } else {
        m_controls.sliderEnabled = false;
    }
    emit controlsChanged();
}

ExecutionEngine::BlockPtr ExecutionEngine::FindBlockByAction(const QString& code)
{
    for (const BlockPtr& block : m_context.doc.theBlockCollection) {
        if (block->zAction == code)
            return block;
    }
    m_context.messages.ShowMessage(QCoreApplication::translate("ExecutionEngine", "Block: ") + code +
                                   QCoreApplication::translate("ExecutionEngine", " - not found!"));
    return nullptr;
}

ExecutionEngine::BlockPtr ExecutionEngine::startBlock()
{
    // Calls and returns ask for the Start block of the loaded flow at every
    // step that makes them; scanning the blocks each time would make a step
    // cost more the bigger the flow. A load empties the document and counts
    // up the generation, which drops the remembered block.
    const DocumentContext& doc = m_context.doc;
    if (m_startKnown && m_startGeneration == doc.loadGeneration && m_startBlock &&
        actionCodeOf(m_startBlock->zAction) == ActionCode::Start &&
        doc.theBlockCollection.Item(m_startBlock->TagID()) == m_startBlock)
        return m_startBlock;
    m_startBlock = FindBlockByAction(actionText(ActionCode::Start));
    m_startGeneration = doc.loadGeneration;
    m_startKnown = bool(m_startBlock);
    return m_startBlock;
}

ExecutionEngine::BlockPtr ExecutionEngine::NextBlock(const cBlock* block, const QString& caption)
{
    if (!block)
        return nullptr;
    const QString tag = block->TagID();
    if (const cLine* line = m_context.doc.theLineCollection.followed(tag, caption)) {
        BlockPtr target = m_context.doc.theBlockCollection.Item(line->sTo());
        if (!target)
            m_context.messages.ShowMessage(QCoreApplication::translate("ExecutionEngine", "Block: ") +
                                           line->sTo() +
                                           QCoreApplication::translate("ExecutionEngine", " - not found!"));
        return target;
    }
    const QString name = m_host->blockName(*block);
    if (caption.isEmpty())
        m_context.messages.ShowMessage(QCoreApplication::translate("ExecutionEngine", "Block: ") + name +
                                       QCoreApplication::translate("ExecutionEngine", " - NOT CONNECTED!"));
    else
        m_context.messages.ShowMessage(
            QCoreApplication::translate("ExecutionEngine", "Block: ") + name +
            QCoreApplication::translate("ExecutionEngine", " - no connection with: ") + caption);
    return nullptr;
}
