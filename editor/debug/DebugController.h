#pragma once

#include "VariableChanges.h"

#include <QList>
#include <QObject>
#include <QPointer>

class CallsModel;
class CallsWindow;
class ChangedElementsProxy;
class ChangedValuesProxy;
class ChartOverlay;
class CoverageLegend;
class EditorRunHost;
class ExecutionEngine;
class MainWindow;
class QAction;
class QMenu;
class QPoint;
class RunDebugger;
class ZentrelContext;
class cBlock;

// The debugger in the editor: the Run menu with its keys, the block's
// context menu, the breakpoint dots and coverage tints on the canvas, the
// Calls window and the changed values in the Variables window. It wires the
// RunDebugger (which holds the state) to the main window's views; the
// breakpoints are kept in the program's settings store.
class DebugController : public QObject {
    Q_OBJECT
public:
    DebugController(MainWindow& window, EditorRunHost& runHost, ZentrelContext& context);
    ~DebugController() override;

    RunDebugger& debugger() const { return *m_debugger; }
    ChartOverlay* overlay() const { return m_overlay; }
    CallsWindow* callsWindow();
    CallsModel& callsModel() const { return *m_calls; }
    const VariableChanges& changes() const { return m_changes; }

    // Fills the Run menu; kept in one place so entries can join it.
    void buildRunMenu(QMenu& menu);

    // The commands, on the block selected in the editor.
    void toggleBreakpoint();
    void runToHere();
    void setCoverageShown(bool shown);
    bool coverageShown() const { return m_coverageShown; }

    QAction* actRun = nullptr;
    QAction* actStop = nullptr;
    QAction* actStepInto = nullptr;
    QAction* actStepOver = nullptr;
    QAction* actStepOut = nullptr;
    QAction* actRunToHere = nullptr;
    QAction* actToggleBreakpoint = nullptr;
    QAction* actShowCoverage = nullptr;
    QAction* actVariables = nullptr;
    QAction* actCalls = nullptr;
    // Shift+F10 and the Menu key: the selected block's context menu.
    QAction* actBlockMenu = nullptr;

private:
    // The absolute path of the open flow ("" while it is untitled).
    QString openFlowPath() const;
    cBlock* selectedBlock() const;
    void showBlockMenu(const QPoint& at);
    void showSelectedBlockMenu();
    void dropVanishedBreakpoints();
    void saveBreakpoints();
    void refreshViews();
    void onPaused();
    void onRunFinished();
    void onControlsChanged();
    // The marks of changed values changed: the grids ask again.
    void announceMarks();

    MainWindow& m_window;
    // Entries turned off while a run waits for input.
    QList<QPointer<QAction>> m_heldForInput;
    EditorRunHost& m_runHost;
    ZentrelContext& m_context;
    ExecutionEngine& m_engine;
    RunDebugger* m_debugger = nullptr;
    ChartOverlay* m_overlay = nullptr;
    CoverageLegend* m_legend = nullptr;
    CallsModel* m_calls = nullptr;
    QPointer<CallsWindow> m_callsWindow;
    ChangedValuesProxy* m_changedValues = nullptr;
    // One for each array's element window; a window deleted takes its own.
    QList<QPointer<ChangedElementsProxy>> m_changedElements;
    VariableChanges m_changes;
    bool m_coverageShown = false;
    bool m_wasRunning = false;
};
