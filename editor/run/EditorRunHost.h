#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <memory>

#include "IRunHost.h"

class DebugController;
class EngineWindowRun;
class FlowCheckCommand;
class ExecutionEngine;
class MainWindow;
class MessageWindow;
class ProgramWindowHost;
class RunBar;
class RunWindowPlaces;
class ScreenWindow;
class StackWindow;
class StatusReport;
class VariablesWindow;
class ZentrelContext;
class cBlock;

// Runs flows in the editor: the engine's screen side (console, grids,
// message window, the run bar, the selection frame) bound to one main
// window. Owns the engine and the run windows for the window's lifetime.
class EditorRunHost : public QObject, public IRunHost {
    Q_OBJECT
public:
    // The frame follows the executing block at most this often while the
    // zero-delay loop runs; painting every step would cost more than the steps.
    static constexpr int kFramePeriodMs = 16;

    EditorRunHost(MainWindow& window, ZentrelContext& context);
    ~EditorRunHost() override;

    ExecutionEngine& engine() const { return *m_engine; }
    RunBar* runBar() const { return m_runBar; }
    DebugController& debugController() const { return *m_debug; }
    ScreenWindow* screenWindow();
    VariablesWindow* variablesWindow();
    StackWindow* stackWindow();
    MessageWindow* messageWindow() const { return m_messages; }
    FlowCheckCommand* flowCheck() const { return m_flowCheck; }
    // The program window of Window blocks, made on first use.
    ProgramWindowHost& programWindows();
    StatusReport& statusReport() const { return *m_status; }
    // Places a further run window as the others are placed; `key` names it
    // in the settings store.
    void placeRunWindow(QWidget* window, const QString& key);
    RunWindowPlaces& runWindowPlaces() const { return *m_places; }
    // The console shown and brought above the other windows, as the Screen
    // button and every Input want it.
    void raiseConsole();

    bool askSaveChanges() override;
    void showConsole() override;
    bool waitForInput() override;
    void setSelector(cBlock* block) override;
    void hideSelector() override;
    void enableEditing(bool enabled) override;
    void processEvents() override;
    QString showFileDialog(const QString& filter, const QString& initialFolder) override;
    bool showProgramWindow(cBlock& block) override;
    void unloadProgramWindow() override;
    bool processObjectDefinition(const QString& left, const QString& right) override;
    void endProgram() override;
    // Run errors in the editor name a block with its caption.
    QString blockName(const cBlock& block) const override;

signals:
    void variablesWindowMade(VariablesWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindRunBar();
    void flushSelector();
    bool zeroDelayRunning() const;
    // After a run that ended in a called flow, the flow the user was editing
    // comes back when it had unsaved edits, and the message window says
    // where the run ended; a flow without them leaves the called one shown.
    void backToEditedFlow();

    MainWindow& m_window;
    ZentrelContext& m_context;
    std::unique_ptr<ExecutionEngine> m_engine;
    // Declared after the engine: the program window goes first.
    std::unique_ptr<EngineWindowRun> m_windowRun;
    std::unique_ptr<ProgramWindowHost> m_programWindows;
    RunBar* m_runBar = nullptr;
    QPointer<ScreenWindow> m_screen;
    QPointer<VariablesWindow> m_variables;
    QPointer<StackWindow> m_stack;
    MessageWindow* m_messages = nullptr;
    FlowCheckCommand* m_flowCheck = nullptr;
    DebugController* m_debug = nullptr;
    StatusReport* m_status = nullptr;
    RunWindowPlaces* m_places = nullptr;
    cBlock* m_pendingSelector = nullptr;
    // The flow the last run started in.
    QString m_runFile;
    bool m_selectorPending = false;
    QElapsedTimer m_sinceFrame;
};
