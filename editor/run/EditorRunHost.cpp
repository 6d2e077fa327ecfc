#include "EditorRunHost.h"

#include "BlockName.h"
#include "CanvasNavigator.h"
#include "ConsoleKeyInput.h"
#include "DebugController.h"
#include "EngineWindowRun.h"
#include "ExecutionEngine.h"
#include "FlowCheckCommand.h"
#include "MainWindow.h"
#include "MessageWindow.h"
#include "ProgramWindowHost.h"
#include "RunBar.h"
#include "RunWindowPlaces.h"
#include "ScreenWindow.h"
#include "StackWindow.h"
#include "StatusReport.h"
#include "TextHelpers.h"
#include "VariablesWindow.h"
#include "ZentrelContext.h"
#include "cBlock.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollArea>

#include <utility>

EditorRunHost::EditorRunHost(MainWindow& window, ZentrelContext& context)
    : QObject(&window)
    , m_window(window)
    , m_context(context)
    , m_engine(std::make_unique<ExecutionEngine>(context, *this))
{
    m_places = new RunWindowPlaces(window, *window.canvasArea, this);
    m_messages = new MessageWindow(context, &window);
    m_messages->setObjectName(QStringLiteral("frmMessages"));
    m_places->track(m_messages, QStringLiteral("messages"));
    m_status = new StatusReport(window, context, *m_engine);
    connect(m_messages, &MessageWindow::endProgramRequested, this, &EditorRunHost::endProgram);

    m_runBar = new RunBar(window.fraDebug);
    if (!window.fraDebug->layout()) {
        auto* layout = new QHBoxLayout(window.fraDebug);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    window.fraDebug->layout()->addWidget(m_runBar);
    bindRunBar();
    m_debug = new DebugController(window, *this, context);
    m_debug->buildRunMenu(*window.mnuRun);
    m_flowCheck = new FlowCheckCommand(window, context, *m_messages);
    window.mnuRun->addSeparator();
    window.mnuRun->addAction(m_flowCheck->checkAction());
    window.mnuRun->addAction(m_flowCheck->checkBeforeRunAction());

    // Every key pressed while the editor has the focus also reaches the
    // console, so typing into a pending input works from the editor.
    qApp->installEventFilter(this);
    // The Screen window is created up front so that it draws from the first
    // print on; it stays hidden until a flow prints or reads.
    screenWindow();
}

EditorRunHost::~EditorRunHost()
{
    // The debugger watches the engine and goes before it.
    delete m_debug;
    m_debug = nullptr;
    if (m_engine)
        m_engine->setHost(nullptr);
    qApp->removeEventFilter(this);
}

void EditorRunHost::bindRunBar()
{
    ExecutionEngine* engine = m_engine.get();
    connect(m_runBar, &RunBar::runPressed, engine, &ExecutionEngine::cmdRun_ClickP);
    connect(m_runBar, &RunBar::stopPressed, engine, &ExecutionEngine::cmdStop_Click);
    connect(m_runBar, &RunBar::pauseToggled, engine, &ExecutionEngine::chkPause_Click);
    connect(m_runBar, &RunBar::stepClicked, engine, &ExecutionEngine::cmdNextStep_Click);
    connect(m_runBar, &RunBar::delayChanged, engine, &ExecutionEngine::scroll_ExecutionDelay_Change);
    connect(m_runBar, &RunBar::screenClicked, this, &EditorRunHost::raiseConsole);
    connect(m_runBar, &RunBar::stackClicked, this, [this] { stackWindow()->present(); });
    connect(m_runBar, &RunBar::varsClicked, this, [this] { variablesWindow()->present(); });
    connect(engine, &ExecutionEngine::controlsChanged, this, [this] {
        m_runBar->mirror(m_engine->controls());
        // A paused run shows the block it stands at, at any delay.
        if (m_engine->controls().pauseChecked)
            flushSelector();
    });
    connect(engine, &ExecutionEngine::runEnded, this, &EditorRunHost::flushSelector);
    connect(engine, &ExecutionEngine::runStarted, this, [this] { m_runFile = m_context.doc.currentFile; });
    m_runBar->mirror(m_engine->controls());

    CanvasNavigator* navigator = m_window.navigator;
    m_runBar->setZoomPercent(navigator->zoomPercent());
    connect(m_runBar, &RunBar::zoomEdited, navigator, &CanvasNavigator::setZoomPercent);
    connect(navigator, &CanvasNavigator::zoomChanged, m_runBar,
            [this, navigator] { m_runBar->setZoomPercent(navigator->zoomPercent()); });
}

void EditorRunHost::placeRunWindow(QWidget* window, const QString& key)
{
    m_places->track(window, key);
}

ScreenWindow* EditorRunHost::screenWindow()
{
    if (!m_screen) {
        m_screen = new ScreenWindow(m_context, &m_window);
        m_screen->setObjectName(QStringLiteral("frmScreen"));
        m_places->track(m_screen, QStringLiteral("screen"));
        connect(m_screen, &ScreenWindow::endProgramRequested, this, &EditorRunHost::endProgram);
    }
    return m_screen;
}

VariablesWindow* EditorRunHost::variablesWindow()
{
    if (!m_variables) {
        m_variables = new VariablesWindow(m_context.vars, &m_window);
        m_variables->setObjectName(QStringLiteral("frmVariables"));
        m_places->track(m_variables, QStringLiteral("variables"));
        emit variablesWindowMade(m_variables);
    }
    return m_variables;
}

StackWindow* EditorRunHost::stackWindow()
{
    if (!m_stack) {
        m_stack = new StackWindow(m_context.stack, &m_window);
        m_stack->setObjectName(QStringLiteral("frmStack"));
        m_places->track(m_stack, QStringLiteral("stack"));
    }
    return m_stack;
}

bool EditorRunHost::askSaveChanges()
{
    // Asked before every run, however it is started (Run, F5, Run to Here):
    // with Check Before Run on, a flow with problems does not start.
    if (m_flowCheck && !m_flowCheck->mayStartRun())
        return false;
    return m_window.askSaveChanges();
}

void EditorRunHost::showConsole()
{
    // An Output shows a hidden console but leaves the stacking alone: a
    // raise for every printed line would fight the user's own.
    screenWindow()->present();
}

void EditorRunHost::raiseConsole()
{
    ScreenWindow* screen = screenWindow();
    screen->present();
    screen->raise();
}

bool EditorRunHost::waitForInput()
{
    Console& console = m_context.console;
    if (!console.inputPending())
        return true;
    // The question must be in sight while the run waits for its answer.
    raiseConsole();
    flushSelector();
    QEventLoop loop;
    const auto done = connect(&console, &Console::inputPendingChanged, &loop, [&loop](bool pending) {
        if (!pending)
            loop.quit();
    });
    const auto guard = qScopeGuard([done] { QObject::disconnect(done); });
    if (console.inputPending())
        loop.exec();
    return true;
}

bool EditorRunHost::zeroDelayRunning() const
{
    return m_engine && m_engine->interval() == 0 && m_engine->runInProgress();
}

void EditorRunHost::setSelector(cBlock* block)
{
    if (zeroDelayRunning()) {
        m_pendingSelector = block;
        m_selectorPending = true;
        return;
    }
    m_selectorPending = false;
    m_window.setSelector(block);
    // A step at a delay or by hand: the status bar follows the run.
    m_status->showRun();
}

void EditorRunHost::flushSelector()
{
    if (!m_selectorPending)
        return;
    m_selectorPending = false;
    // The block may have gone with a reload; frame it only while it is still
    // part of the open flow.
    cBlock* block = m_pendingSelector;
    m_pendingSelector = nullptr;
    if (block && m_context.doc.theBlockCollection.findByTag(block->TagID()).get() == block)
        m_window.setSelector(block);
}

void EditorRunHost::hideSelector()
{
    m_selectorPending = false;
    m_pendingSelector = nullptr;
    m_window.hideSelector();
}

void EditorRunHost::enableEditing(bool enabled)
{
    // Before the window takes the flow back for editing: it keeps the
    // history when the flow it gets is the one the run started with.
    if (enabled)
        backToEditedFlow();
    m_window.EnableEditing(enabled);
}

void EditorRunHost::backToEditedFlow()
{
    DocumentContext& doc = m_context.doc;
    const QString started = std::exchange(m_runFile, QString());
    if (started.isEmpty() || doc.currentFile.compare(started, Qt::CaseInsensitive) == 0)
        return;
    const QString endedIn = GetFileName(doc.currentFile);
    const auto endedAt = doc.currentBlock();
    if (!m_engine->showEditedFlow())
        return;
    const QString edited = GetFileName(doc.currentFile);
    m_context.messages.ShowMessage(
        endedAt
            ? tr("The run ended in %1 at block %2. %3 is shown again with its unsaved changes.")
                  .arg(endedIn, endedAt->TagID(), edited)
            : tr("The run ended in %1. %2 is shown again with its unsaved changes.").arg(endedIn, edited));
}

void EditorRunHost::processEvents()
{
    if (!m_sinceFrame.isValid() || m_sinceFrame.elapsed() >= kFramePeriodMs) {
        flushSelector();
        m_sinceFrame.restart();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QString EditorRunHost::showFileDialog(const QString& filter, const QString& initialFolder)
{
    // "gif, jpg files|*.gif;*.jpg" becomes Qt's "gif, jpg files (*.gif *.jpg)".
    QString qtFilter;
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar > 0) {
        QString patterns = filter.mid(bar + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        qtFilter = filter.left(bar) + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return QFileDialog::getOpenFileName(&m_window, QString(), initialFolder, qtFilter, nullptr,
                                        QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
}

ProgramWindowHost& EditorRunHost::programWindows()
{
    if (!m_programWindows) {
        m_windowRun = std::make_unique<EngineWindowRun>(*m_engine);
        m_programWindows = std::make_unique<ProgramWindowHost>(m_context, *m_windowRun, &m_window);
        connect(m_engine.get(), &ExecutionEngine::runStarted, this,
                [this] { m_programWindows->runStarted(); });
    }
    return *m_programWindows;
}

bool EditorRunHost::showProgramWindow(cBlock& block)
{
    // The window takes over from here: the frame stands on the Window block.
    flushSelector();
    return programWindows().showProgramWindow(block);
}

void EditorRunHost::unloadProgramWindow()
{
    programWindows().unloadProgramWindow();
}

bool EditorRunHost::processObjectDefinition(const QString& left, const QString& right)
{
    return programWindows().processObjectDefinition(left, right);
}

void EditorRunHost::endProgram()
{
    // The user may close the console of a made executable in the middle of
    // its run; the zero-delay loop would go on stepping and keep the program
    // alive, so the run stops first.
    if (m_engine && m_engine->runInProgress())
        m_engine->cmdStop_Click();
    // Queued, so that it also works when the run ended before the event loop
    // was entered: a quit outside the loop would be lost.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool EditorRunHost::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Only keys meant for the main window; the console handles its own.
    if (widget->window() != &m_window)
        return false;
    // Keys go to the console only while it waits for a line, so that the
    // editor's own fields keep their keys otherwise.
    if (!m_context.console.inputPending())
        return false;
    return ConsoleKeyInput::forward(m_context.console, *static_cast<QKeyEvent*>(event));
}

QString EditorRunHost::blockName(const cBlock& block) const
{
    return BlockName::of(block);
}
