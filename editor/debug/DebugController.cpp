/*
 * Connects the run's debugger to the editor's menus, canvas and windows. Signals from the engine,
 * the debugger, the breakpoints and the canvas end in a few refresh methods: refreshViews()
 * rebuilds dots, tints, tooltips and legend, announceMarks() makes the grids ask for their marks
 * again, and the calls model is reloaded. The menu commands act on the block selected in the
 * document. The record of changed values is shared by reference with the proxies, so it must be
 * updated before they are told to repaint.
 */
#include "DebugController.h"

#include "ArrayElementsWindow.h"
#include "BlockWidget.h"
#include "CallsModel.h"
#include "CallsWindow.h"
#include "Canvas.h"
#include "CanvasSelection.h"
#include "ChangedElementsProxy.h"
#include "ChangedValuesProxy.h"
#include "ChartOverlay.h"
#include "CoverageLegend.h"
#include "EditorRunHost.h"
#include "ExecutionEngine.h"
#include "GShape.h"
#include "IShapeWidget.h"
#include "MainWindow.h"
#include "RunDebugger.h"
#include "TextHelpers.h"
#include "VariablesWindow.h"
#include "ZentrelContext.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

namespace {

// The program's own settings store (not the settings file beside it).
QSettings programSettings()
{
    // Built anew for each use and returned without a copy, since QSettings cannot be copied.
    return QSettings(QStringLiteral("Zentrel"), QStringLiteral("Zentrel"));
}

QAction* addEntry(QMenu& menu, const QString& caption, const char* name, const QKeySequence& keys)
{
    QAction* action = menu.addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    return action;
}

} // namespace

DebugController::DebugController(MainWindow& window, EditorRunHost& runHost, ZentrelContext& context)
    : QObject(&window), m_window(window), m_runHost(runHost), m_context(context), m_engine(runHost.engine())
{
    m_debugger = new RunDebugger(m_engine, this);
    {
        QSettings settings = programSettings();
        // Loaded before the breakpoints' changed signal is connected, so loading neither writes
        // the settings back nor reaches refreshViews() while the overlay and legend do not exist
        // yet.
        m_debugger->breakpoints().load(settings);
    }
    m_overlay = new ChartOverlay(*window.canvas);
    // A child of the viewport and not of the canvas, so it stays in its corner while the canvas
    // scrolls.
    m_legend = new CoverageLegend(window.canvasArea->viewport());
    m_calls = new CallsModel(*m_debugger, this);
    m_changedValues = new ChangedValuesProxy(context.vars, m_changes, this);
    // The Variables window is made when first shown: a hidden grid would
    // still follow every change of the run.
    connect(&runHost, &EditorRunHost::variablesWindowMade, this, [this](VariablesWindow* grid) {
        grid->stackProxy(m_changedValues);
        connect(grid, &VariablesWindow::elementsWindowMade, this, [this](ArrayElementsWindow* elements) {
            // Owned by its window and deleted with it; the guarded pointer in the list then turns
            // null.
            auto* marks = new ChangedElementsProxy(elements->model(), m_changes, elements);
            elements->stackProxy(marks);
            m_changedElements.append(marks);
        });
    });

    window.canvas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window.canvas, &QWidget::customContextMenuRequested, this, &DebugController::showBlockMenu);
    connect(window.canvas, &Canvas::titleChanged, this, [this] {
        // A zero-delay run loads flows far faster than anyone can look; the
        // views are brought up to date when it pauses or ends.
        if (!m_engine.runInProgress() || m_engine.interval() > 0 || m_engine.controls().pauseChecked)
            refreshViews();
    });
    connect(&m_debugger->breakpoints(), &BreakpointSet::changed, this, [this] {
        saveBreakpoints();
        refreshViews();
    });
    connect(m_debugger, &RunDebugger::paused, this, &DebugController::onPaused);
    connect(m_debugger, &RunDebugger::runFinished, this, &DebugController::onRunFinished);
    // Breakpoints are pruned here because refreshViews() leaves them alone during a run. The reset
    // comes before the announcement, so the grids drop the marks of the run before.
    connect(&m_engine, &ExecutionEngine::runStarted, this, [this] {
        dropVanishedBreakpoints();
        m_changes.reset();
        announceMarks();
        m_calls->refresh();
    });
    connect(&m_engine, &ExecutionEngine::controlsChanged, this, &DebugController::onControlsChanged);
}

DebugController::~DebugController() = default;

CallsWindow* DebugController::callsWindow()
{
    // Made on first use. The guarded pointer turns null if the window is deleted, and the next
    // call then makes a new one.
    if (!m_callsWindow) {
        m_callsWindow = new CallsWindow(*m_calls, &m_window);
        m_runHost.placeRunWindow(m_callsWindow, QStringLiteral("calls"));
    }
    return m_callsWindow;
}

namespace {

// Every entry of the menu bar, its submenus' entries included.
QList<QAction*> menuBarEntries(const QMenuBar& bar)
{
    QList<QAction*> found;
    QList<QMenu*> menus;
    for (QAction* action : bar.actions())
        if (QMenu* menu = action->menu())
            menus << menu;
    // Works through a queue of menus: a submenu joins the queue and is opened later, and only
    // entries without a submenu are collected.
    while (!menus.isEmpty()) {
        QMenu* menu = menus.takeFirst();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            if (QMenu* sub = action->menu())
                menus << sub;
            else
                found << action;
        }
    }
    return found;
}

} // namespace

// Creates the actions and connects them. showBlockMenu() borrows two of them, so this has to run
// before a block's menu is opened.
void DebugController::buildRunMenu(QMenu& menu)
{
    actRun = addEntry(menu, tr("Run / Continue"), "mnuRunContinue", Qt::Key_F5);
    actStop = addEntry(menu, tr("Stop"), "mnuStop", Qt::SHIFT | Qt::Key_F5);
    // The keys most debuggers use. With no run going Step Over and Step
    // Into start one paused at its Start block.
    actStepOver = addEntry(menu, tr("Step Over"), "mnuStepOver", Qt::Key_F10);
    actStepInto = addEntry(menu, tr("Step Into"), "mnuStepInto", Qt::Key_F11);
    actStepOut = addEntry(menu, tr("Step Out"), "mnuStepOut", Qt::SHIFT | Qt::Key_F11);
    actRunToHere = addEntry(menu, tr("Run to Here"), "mnuRunToHere", Qt::CTRL | Qt::Key_F10);
    menu.addSeparator();
    actToggleBreakpoint = addEntry(menu, tr("Toggle Breakpoint"), "mnuToggleBreakpoint", Qt::Key_F9);
    menu.addSeparator();
    actShowCoverage =
        addEntry(menu, tr("Show Coverage"), "mnuShowCoverage", Qt::CTRL | Qt::SHIFT | Qt::Key_H);
    actShowCoverage->setCheckable(true);
    menu.addSeparator();
    actVariables = addEntry(menu, tr("Variables"), "mnuVariables", Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    actCalls = addEntry(menu, tr("Calls"), "mnuCalls", Qt::CTRL | Qt::SHIFT | Qt::Key_C);

    // The desktop's context-menu keys open the selected block's menu, where
    // the mouse would have opened it.
    actBlockMenu = new QAction(tr("Block Menu"), &m_window);
    actBlockMenu->setObjectName(QStringLiteral("mnuBlockMenu"));
    actBlockMenu->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    // This action is in no menu, so the window itself must hold it for its shortcuts to work.
    m_window.addAction(actBlockMenu);
    connect(actBlockMenu, &QAction::triggered, this, &DebugController::showSelectedBlockMenu);

    connect(actRun, &QAction::triggered, m_debugger, &RunDebugger::continueRun);
    connect(actStop, &QAction::triggered, this, [this] {
        if (m_engine.runInProgress())
            m_engine.cmdStop_Click();
    });
    // While the run waits for input, keys belong to the input; only Stop's
    // key still acts.
    // The whole menu bar is walked, so zoom, help and editing keys wait too;
    // each entry gets back the state it had when the input began.
    connect(&m_context.console, &Console::inputPendingChanged, this, [this](bool pending) {
        if (pending) {
            m_heldForInput.clear();
            for (QAction* action : menuBarEntries(*m_window.menuBar())) {
                // An entry that is already off is not noted, otherwise the end of the input would
                // turn it on.
                if (action == actStop || !action->isEnabled())
                    continue;
                action->setEnabled(false);
                m_heldForInput << action;
            }
        } else {
            // An entry may be deleted while the input is pending; its guarded pointer is then null
            // and is skipped.
            for (const QPointer<QAction>& action : std::as_const(m_heldForInput))
                if (action)
                    action->setEnabled(true);
            m_heldForInput.clear();
        }
    });
    connect(actStepInto, &QAction::triggered, m_debugger, &RunDebugger::stepInto);
    connect(actStepOver, &QAction::triggered, m_debugger, &RunDebugger::stepOver);
    connect(actStepOut, &QAction::triggered, m_debugger, &RunDebugger::stepOut);
    connect(actRunToHere, &QAction::triggered, this, &DebugController::runToHere);
    connect(actToggleBreakpoint, &QAction::triggered, this, &DebugController::toggleBreakpoint);
    // Listens to toggled and not to triggered, so that setChecked() from code has the same effect
    // as a click.
    connect(actShowCoverage, &QAction::toggled, this, &DebugController::setCoverageShown);
    connect(actVariables, &QAction::triggered, this, [this] { m_runHost.variablesWindow()->present(); });
    connect(actCalls, &QAction::triggered, this, [this] {
        // The model is otherwise loaded only at a run's start, pauses and end, so it is brought up
        // to date before the window appears.
        m_calls->refresh();
        callsWindow()->present();
    });
}

QString DebugController::openFlowPath() const
{
    // Breakpoints are stored under this path. Making it absolute gives a flow the same key however
    // its file was named when opened.
    const QString& file = m_context.doc.currentFile;
    return file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
}

cBlock* DebugController::selectedBlock() const
{
    // A borrowed pointer; the callers test it for null and use it at once.
    return m_context.doc.currentBlock().get();
}

void DebugController::toggleBreakpoint()
{
    if (const cBlock* block = selectedBlock())
        m_debugger->breakpoints().toggle(openFlowPath(), block->TagID());
}

void DebugController::runToHere()
{
    if (const cBlock* block = selectedBlock())
        m_debugger->runTo(openFlowPath(), block->TagID());
}

void DebugController::setCoverageShown(bool shown)
{
    m_coverageShown = shown;
    // setChecked() emits toggled, which calls this method again. In that inner call the entry
    // already agrees with the argument, so the recursion ends after one level.
    if (actShowCoverage && actShowCoverage->isChecked() != shown)
        actShowCoverage->setChecked(shown);
    refreshViews();
}

void DebugController::showBlockMenu(const QPoint& at)
{
    Canvas* canvas = m_window.canvas;
    // The press may land on a part of the block's control.
    QWidget* child = canvas->childAt(at);
    // Climbs from the innermost child to the shape that contains it, and stops at the canvas if
    // there is none.
    while (child && child != canvas && !qobject_cast<GShape*>(child))
        child = child->parentWidget();
    auto* shape = qobject_cast<GShape*>(child);
    const int index = shape ? int(canvas->shp().indexOf(shape)) : -1;
    // Catches both -1, for no shape found, and 0, an entry that does not count as a block: the
    // loops over the shapes start at 1 as well. The canvas's own menu opens instead.
    if (index <= 0 || !m_window.blockAt(index)) {
        m_window.showCanvasMenu(canvas->toDocument(QPointF(at)), canvas->mapToGlobal(at));
        return;
    }
    // Must come before the menu opens, since both borrowed actions work on the selected block and
    // not on the mouse position.
    m_window.selectionModel().setCurrent(index);
    QMenu menu;
    m_window.fillBlockMenu(menu);
    menu.addSeparator();
    // The temporary menu only borrows these actions; it does not delete them when it goes out of
    // scope.
    menu.addAction(actToggleBreakpoint);
    menu.addAction(actRunToHere);
    menu.exec(canvas->mapToGlobal(at));
}

void DebugController::showSelectedBlockMenu()
{
    const cBlock* block = selectedBlock();
    if (!block || !block->theObjectShape)
        return;
    const BlockWidget* widget = m_window.canvas->block(block->theObjectShape->index());
    if (!widget)
        return;
    // The block's centre is handed over as if it had been clicked, so the keys and the mouse share
    // one path, hit test included.
    showBlockMenu(m_window.canvas->toWidget(widget->drawnRect()).center());
}

void DebugController::dropVanishedBreakpoints()
{
    QStringList tags;
    for (const auto& block : m_context.doc.theBlockCollection)
        tags << block->TagID();
    // Keeps only those breakpoints of the open flow whose tag still belongs to a block of the
    // document.
    m_debugger->breakpoints().keepOnly(openFlowPath(), tags);
}

void DebugController::saveBreakpoints()
{
    QSettings settings = programSettings();
    m_debugger->breakpoints().save(settings);
}

void DebugController::refreshViews()
{
    // While a zero-delay run goes on, the open flow is whichever call the
    // run is in; nothing is pruned then.
    if (!m_engine.runInProgress())
        dropVanishedBreakpoints();
    m_overlay->setBreakpoints(m_debugger->breakpoints().blocksOf(openFlowPath()));

    const CoverageCounts& coverage = m_debugger->coverage();
    // Coverage is looked up by the bare file name, whereas breakpoints go by the absolute path.
    const QString flow = GetFileName(m_context.doc.currentFile);
    QHash<QString, quint64> counts;
    // If coverage is off or the flow has none, the map stays empty. That one condition clears the
    // tints, the tooltips and the legend.
    if (m_coverageShown && coverage.hasFlow(flow)) {
        for (const QString& tag : coverage.blocksOf(flow))
            counts.insert(tag, coverage.count(flow, tag));
    }
    m_overlay->setCoverage(counts, coverage.highest());
    // The counts as tooltips of the blocks themselves.
    const QVector<GShape*>& shapes = m_window.canvas->shp();
    for (int index = 1; index < shapes.size(); ++index) {
        const BlockWidget* block = m_window.canvas->block(index);
        if (!block)
            continue;
        const auto count = counts.constFind(block->tag());
        QString tip;
        if (count != counts.constEnd())
            tip = *count == 0   ? tr("Never ran")
                  : *count == 1 ? tr("Ran once")
                                : tr("Ran %1 times").arg(*count);
        // Set on every block, even with an empty text, so that a tooltip from an earlier refresh
        // does not linger.
        block->control()->setToolTip(tip);
    }
    m_legend->setHighest(coverage.highest());
    m_legend->setVisible(!counts.isEmpty());
    if (!counts.isEmpty()) {
        m_legend->resize(m_legend->sizeHint());
        const QWidget* view = m_window.canvasArea->viewport();
        // Sized just before, because the position depends on the width: in a view 800 pixels wide,
        // a legend of 132 starts at x = 660.
        m_legend->move(view->width() - m_legend->width() - 8, 8);
        m_legend->raise();
    }
}

void DebugController::onPaused()
{
    // Must come first: announceMarks() makes the proxies read this record, and they would
    // otherwise show the marks of the pause before.
    m_changes.pause(m_context.vars);
    announceMarks();
    m_calls->refresh();
    refreshViews();
}

void DebugController::announceMarks()
{
    m_changedValues->marksChanged();
    // Clears out the entries of deleted windows, so the loop below can use each pointer without a
    // test.
    m_changedElements.removeAll(nullptr);
    for (ChangedElementsProxy* marks : std::as_const(m_changedElements))
        marks->marksChanged();
}

void DebugController::onRunFinished()
{
    m_calls->refresh();
    refreshViews();
}

void DebugController::onControlsChanged()
{
    const bool going = m_engine.runInProgress() && !m_engine.controls().pauseChecked;
    // The signal can come for other changes of the controls too, so only a switch between going
    // and not going gets past this point. A pause sets the flag to false; when the run goes on it
    // turns true, and that is the moment the marks are cleared.
    if (going == m_wasRunning)
        return;
    m_wasRunning = going;
    // The marks belong to the pause; the grid changes under them once the
    // run goes on.
    if (going && m_changes.changedCount() > 0) {
        m_changes.clearMarks();
        announceMarks();
    }
}
