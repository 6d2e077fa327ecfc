/*
 * Keeps the status bar's text in step with the run and the pointer. Signals from the engine,
 * console and message log drive the text during a run; between runs it names the block under the
 * pointer, or else the selected one. When a run ends, its outcome is shown and m_keepEnd holds it
 * there until the next canvas pointer event or run. Everything goes through show, which remembers
 * the last text.
 */
#include "StatusReport.h"

#include "BlockName.h"
#include "BlockWidget.h"
#include "Canvas.h"
#include "ExecutionEngine.h"
#include "GShape.h"
#include "MainWindow.h"
#include "ZentrelContext.h"
#include "cBlock.h"

#include <QEvent>
#include <QRegularExpression>
#include <QStatusBar>

StatusReport::StatusReport(MainWindow& window, ZentrelContext& context, ExecutionEngine& engine)
    : QObject(&window)
    , m_canvas(window.canvas)
    , m_bar(window.statusBar())
    , m_context(context)
    , m_engine(engine)
{
    connect(&engine, &ExecutionEngine::runStarted, this, &StatusReport::runStarted);
    connect(&engine, &ExecutionEngine::runEnded, this, &StatusReport::runEnded);
    connect(&engine, &ExecutionEngine::controlsChanged, this, &StatusReport::showRun);
    connect(&context.console, &Console::inputPendingChanged, this, &StatusReport::showRun);
    // Only messages that arrive during a run are kept, so an earlier one cannot be given as the
    // reason for its end.
    connect(&context.messages, &MessageLog::messageAdded, this, [this](const QString& text) {
        if (m_engine.runInProgress())
            m_lastMessage = text;
    });

    Canvas* canvas = window.canvas;
    connect(canvas, &Canvas::blockMouseMove, this, [this](int index) { pointAt(index); });
    connect(canvas, &Canvas::blockMouseDown, this, [this](int index) { pointAt(index); });
    connect(canvas, &Canvas::blockMouseUp, this, [this](int index) { pointAt(index); });
    connect(canvas, &Canvas::emptyPressed, this, [this] { pointAt(-1); });
    // The indexes belong to the destroyed widgets, so the hovered one is forgotten; the text is
    // left for the next refresh.
    connect(canvas, &Canvas::widgetsDestroyed, this, [this] { m_hovered = -1; });
    // The pointer leaving a block for the empty canvas, or the canvas
    // altogether, leaves the current block to be named.
    canvas->installEventFilter(this);
}

QString StatusReport::describe(const cBlock& block)
{
    return BlockName::of(block);
}

// Clears what the previous run left, so that its message and its held end text do not leak into
// this one.
void StatusReport::runStarted()
{
    m_lastMessage.clear();
    m_keepEnd = false;
    showRun();
}

void StatusReport::runEnded()
{
    m_keepEnd = true;
    if (m_engine.lastRunCompleted()) {
        show(tr("Finished: reached Stop"));
        return;
    }
    // Takes the text before the first CR or LF, as the bar has one line: "Overflow\r\nin block 3"
    // becomes "Overflow". No message at all means the run was simply stopped.
    const QString firstLine = m_lastMessage.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
    show(firstLine.isEmpty() ? tr("Ended: stopped") : tr("Ended: ") + firstLine);
}

void StatusReport::pointAt(int index)
{
    m_hovered = index;
    // A press on the empty canvas comes here too, with -1, and also releases the end text. During
    // a run the flag is left alone.
    if (!m_engine.runInProgress())
        m_keepEnd = false;
    refresh();
}

void StatusReport::refresh()
{
    if (m_engine.runInProgress())
        showRun();
    else
        showIdle();
}

void StatusReport::showRun()
{
    // Between runs the engine's signals say nothing of interest: the end
    // of a run is told by runEnded.
    if (!m_engine.runInProgress())
        return;
    // Waiting for input is tested first, so it wins over a pause when both hold.
    if (m_context.console.inputPending())
        show(tr("Waiting for input"));
    else if (m_engine.controls().pauseChecked && m_engine.currentBlock())
        show(tr("Paused at %1").arg(BlockName::of(*m_engine.currentBlock())));
    else
        show(tr("Running"));
}

void StatusReport::showIdle()
{
    // How the last run ended stays until the user points at a block.
    if (m_keepEnd)
        return;
    const DocumentContext& doc = m_context.doc;
    // With a block under the pointer, that one is named; with m_hovered at -1 the selected one is.
    // If a hovered index finds no block, the text stays as it is and is not blanked.
    const int index = m_hovered > 0 ? m_hovered : doc.selectedIndex;
    const auto block = doc.blockAtWidget(index);
    if (block)
        show(describe(*block));
    else if (m_hovered <= 0)
        show(QString());
}

bool StatusReport::eventFilter(QObject* watched, QEvent* event)
{
    // Mouse moves over a block do not tell when the pointer leaves it, so entering or leaving the
    // canvas widget resets the index. The check against -1 avoids needless refreshes.
    if (watched == m_canvas && (event->type() == QEvent::Enter || event->type() == QEvent::Leave) &&
        m_hovered != -1) {
        // Set directly and not through pointAt, so that moving off the canvas does not release the
        // end text of a run.
        m_hovered = -1;
        refresh();
    }
    // The filter only watches; the canvas still gets each event.
    return false;
}

void StatusReport::show(const QString& text)
{
    // Pointer moves call this constantly, so an unchanged text is not sent to the bar again.
    if (text == m_text)
        return;
    m_text = text;
    if (m_bar)
        m_bar->showMessage(text);
}
