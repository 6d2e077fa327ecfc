#pragma once

#include "EngineWindowRun.h"
#include "ExecutionEngine.h"
#include "IRunHost.h"
#include "ProgramWindowHost.h"
#include "ZentrelContext.h"

#include <QStringList>
#include <QTemporaryDir>

class FlowText;
class ProgramWindow;

// A screen for runs with a program window and nothing else: the console and
// the dialogs are not shown, events are processed when the engine asks.
class WindowTestHost : public IRunHost {
public:
    bool askSaveChanges() override { return true; }
    void showConsole() override;
    bool waitForInput() override { return false; }
    void setSelector(cBlock*) override {}
    void hideSelector() override {}
    void enableEditing(bool) override {}
    void processEvents() override;
    QString showFileDialog(const QString&, const QString&) override { return QString(); }
    bool showProgramWindow(cBlock& block) override;
    void unloadProgramWindow() override;
    bool processObjectDefinition(const QString& left, const QString& right) override;
    void endProgram() override {}

    ProgramWindowHost* windows = nullptr;
    int consoleShown = 0;
};

// A run of flows written into a temporary folder, through the real engine,
// with a real program window at 15 twips per pixel.
class WindowRunHarness {
public:
    static constexpr double kTwipsPerPixel = 15;

    WindowRunHarness();
    ~WindowRunHarness();

    // Writes a flow into the folder; returns its path.
    QString write(const QString& fileName, const FlowText& flow);
    // Loads the flow and presses Run with the delay given (0: the run goes
    // as far as it can before this returns). False when it did not load.
    bool start(const QString& fileName, int delay = 0);
    // Waits until the program window is loaded and active; nullptr if it
    // never gets there.
    ProgramWindow* activeWindow();

    ProgramWindow* window() const { return windows.window(); }
    // The value, or "<undefined>".
    QString var(const QString& name) const;
    QStringList messages() const { return context.messages.messages(); }
    QString currentAction() const;

    QTemporaryDir folder;
    ZentrelContext context;
    WindowTestHost host;
    ExecutionEngine engine{context, host};
    EngineWindowRun run{engine};
    ProgramWindowHost windows{context, run, nullptr};
    QStringList printed; // every line the console completed
};
