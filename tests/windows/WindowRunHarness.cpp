/*
 * Runs flow files through the engine with a program window and no other user interface. Requests
 * from the engine reach WindowTestHost, which passes those about windows on to the
 * ProgramWindowHost, while finished console lines collect in printed.
 */
#include "WindowRunHarness.h"

#include "FlowText.h"
#include "ProgramWindow.h"
#include "cBlock.h"

#include <QCoreApplication>
#include <QTest>

void WindowTestHost::showConsole()
{
    ++consoleShown;
}

void WindowTestHost::processEvents()
{
    QCoreApplication::processEvents();
}

bool WindowTestHost::showProgramWindow(cBlock& block)
{
    return windows->showProgramWindow(block);
}

void WindowTestHost::unloadProgramWindow()
{
    windows->unloadProgramWindow();
}

bool WindowTestHost::processObjectDefinition(const QString& left, const QString& right)
{
    return windows->processObjectDefinition(left, right);
}

WindowRunHarness::WindowRunHarness()
{
    // Set here and not on construction because windows is declared after host: it needs the run,
    // which needs the engine, which needs the host.
    host.windows = &windows;
    windows.setTwipsPerPixel(kTwipsPerPixel, kTwipsPerPixel);
    QObject::connect(&engine, &ExecutionEngine::runStarted, [this] { windows.runStarted(); });
    QObject::connect(&context.console, &Console::lineCompleted,
                     [this](const QString& text) { printed.append(text); });
    engine.scroll_ExecutionDelay_Change(0);
}

WindowRunHarness::~WindowRunHarness()
{
    // A test that failed half-way may leave a run going.
    engine.TerminateExecution();
    // Done while all members still exist, after the run has been stopped.
    windows.unloadProgramWindow();
}

QString WindowRunHarness::write(const QString& fileName, const FlowText& flow)
{
    return flow.writeTo(folder.path(), fileName);
}

bool WindowRunHarness::start(const QString& fileName, int delay)
{
    if (!context.doc.load_FILE(folder.path() + QLatin1Char('/') + fileName))
        return false;
    // The delay must be set before Run is pressed, because with 0 the flow already executes inside
    // that call.
    engine.scroll_ExecutionDelay_Change(delay);
    engine.cmdRun_ClickP();
    return true;
}

ProgramWindow* WindowRunHarness::activeWindow()
{
    // Waiting processes events, which lets loading and activation happen; both conditions must
    // hold together before the time limit.
    if (!QTest::qWaitFor([this] { return window() && context.bWindowActive; }))
        return nullptr;
    return window();
}

QString WindowRunHarness::var(const QString& name) const
{
    const int column = context.vars.FindVar(name);
    return column < 0 ? QStringLiteral("<undefined>") : context.vars.valueAt(column);
}

QString WindowRunHarness::currentAction() const
{
    // Without a current block the action reads as empty.
    return engine.currentBlock() ? engine.currentBlock()->zAction : QString();
}
