// The editor at work, on whatever screen the platform gives (offscreen or
// Xvfb): (a) the counting loop run from the Run button with the delay at 0,
// against the same flow run as `zentrel --run` runs it; (b) loading a large
// flow into the editor; (c) dragging a block that has 10 connections; (d) a
// recursive flow run in the editor, which reloads the editor at every call
// and return; how soon Stop ends a zero-delay run; (f) repainting what
// shows of a large flow at several zooms; and (g) dragging one block of that
// large flow with right-angle connections, frame by frame.
#include "BenchEditor.h"
#include "BenchFlowText.h"
#include "BenchFlows.h"
#include "BenchOptions.h"
#include "BenchReport.h"
#include "BenchStopwatch.h"
#include "Canvas.h"
#include "CanvasNavigator.h"
#include "ConnectionStyle.h"
#include "ConnectionView.h"
#include "EditorRunHost.h"
#include "ExecutionEngine.h"
#include "GShape.h"
#include "IShapeWidget.h"
#include "MainWindow.h"
#include "RunBar.h"
#include "TerminalRun.h"
#include "cBlock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace {

// Shared by (b), (f) and (g): timeLoad checks the loaded block count against it, and the captions
// print it.
constexpr int kLoadBlocks = 2000;
// An even number splits into equal halves in hubFlow: 10 gives 5 lines into the hub and 5 out of
// it.
constexpr int kHubConnections = 10;
// Must be a multiple of 4, or the square does not close. With 400 each side has 100 moves; with
// 402 the last two moves would fall in a fifth leg and carry the block 6 pixels past its start.
constexpr int kMoves = 400;
// Must stay above zero, since timeStop takes the largest and the median of the samples.
constexpr int kStopSamples = 15;

// Returns false in every case, so that a caller can report and give up in one statement. The text
// goes to stderr and leaves the table on stdout whole.
bool fail(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "%s %s\n", what, qPrintable(detail));
    return false;
}

void printRow(const QStringList& cells)
{
    // Flushed row by row, so that finished figures are seen during a long benchmark even when
    // stdout is a pipe or a file.
    std::printf("| %s |\n", qPrintable(cells.join(QStringLiteral(" | "))));
    std::fflush(stdout);
}

// Takes nanoseconds: 1,234,567 becomes "1.23 ms".
QString milliseconds(qint64 nsecs)
{
    return QString::number(double(nsecs) / 1e6, 'f', 2) + QStringLiteral(" ms");
}

// One run of the flow as `zentrel --run FLOW` runs it, output kept in memory.
bool runInTerminal(const QString& path, const QStringList& expected, BenchSample* time)
{
    QByteArray noInput;
    QByteArray transcript;
    QByteArray errors;
    // A stream over an empty array is at its end from the start, so a flow that asks for input
    // does not wait for a keyboard.
    QTextStream in(&noInput, QIODevice::ReadOnly);
    QTextStream out(&transcript, QIODevice::WriteOnly);
    QTextStream err(&errors, QIODevice::WriteOnly);
    BenchStopwatch stopwatch;
    stopwatch.start();
    const int status = runFlowInTerminal(path, in, out, err, false);
    *time = stopwatch.elapsed();
    // Trimmed because the expected lines are joined without a newline after the last one. This and
    // the comparison come after the sample is taken and do not count in it.
    const QString printed = QString::fromUtf8(transcript).trimmed();
    // A sample counts only if the flow did its work: a zero status, exactly the expected lines and
    // nothing on the error stream. Otherwise a run that broke off early would pass for a fast one.
    if (status != 0 || printed != expected.join(QLatin1Char('\n')) || !errors.isEmpty())
        return fail("--run gave", printed + QStringLiteral(" / ") + QString::fromUtf8(errors));
    return true;
}

// One run in the editor from a click on Run, the delay at 0.
bool runInEditor(BenchEditor& editor, const QString& path, const QStringList& expected, BenchSample* time)
{
    // Loaded afresh and settled before the clock starts, so that neither the load nor its painting
    // is part of the figure.
    if (!editor.load(path))
        return fail("cannot load", path);
    BenchEditor::settle();
    // Messages left by the load or an earlier run would otherwise fail the check after this run.
    editor.context.messages.clear();
    // The delay has to be 0 here: pressRun then returns only when the run has ended, and that
    // return is what stops the clock.
    editor.setDelay(0);
    BenchStopwatch stopwatch;
    stopwatch.start();
    editor.pressRun();
    *time = stopwatch.elapsed();
    // The same bar as for the terminal run: completed, the expected console lines and no message.
    // A failure prints both lists, the lines before the slash and the messages after it.
    if (!editor.runHost().engine().lastRunCompleted() || editor.screenLines() != expected ||
        !editor.messages().isEmpty())
        return fail("the editor's run gave", editor.screenLines().join(QStringLiteral(" | ")) +
                                                 QStringLiteral(" / ") +
                                                 editor.messages().join(QStringLiteral(" | ")));
    // Work the run left pending is handled here, outside the sample, so that it does not fall into
    // the terminal run that comes next.
    BenchEditor::settle();
    return true;
}

// Runs in the terminal and in the editor alternate, so that both kinds see
// the same load on the machine.
bool runInTurn(BenchEditor& editor, const QString& path, const QStringList& expected, int repeat,
               QList<BenchSample>& terminal, QList<BenchSample>& shown)
{
    // Each round adds one sample to both lists, so equal positions in them are neighbours in time.
    // The first failing run ends the series, and the caller then reports no figures from it.
    for (int run = 0; run < repeat; ++run) {
        BenchSample t;
        if (!runInTerminal(path, expected, &t))
            return false;
        terminal << t;
        if (!runInEditor(editor, path, expected, &t))
            return false;
        shown << t;
    }
    return true;
}

// (a): in turn, so that each kind of run sees the same load on the machine.
bool timeLoop(const QString& folder, const BenchOptions& options, BenchReport& report)
{
    // The expected output and the step count both derive from this number, so it has to be the one
    // the loop flow in the folder was written with.
    const qint64 iterations = options.sizes.iterations;
    const QString path = QDir(folder).filePath(BenchFlows::kLoopFile);
    const QStringList expected = BenchFlows::expectedLoopOutput(iterations);
    const double steps = double(BenchFlows::loopSteps(iterations));

    // One editor serves both series below; the second differs in having the three run windows
    // open.
    BenchEditor editor(folder);
    if (!editor.exposed())
        return fail("the editor window was not exposed");
    QList<BenchSample> terminal;
    QList<BenchSample> shown;
    if (!runInTurn(editor, path, expected, options.repeat, terminal, shown))
        return false;
    // With the three run windows open too, as a user watching the run has them.
    QList<BenchSample> watched;
    // A second terminal series, taken in turn with the watched runs. Dividing those by the first
    // series would compare runs made at different times, under a different load.
    QList<BenchSample> terminalAgain;
    editor.openRunWindows();
    if (!runInTurn(editor, path, expected, options.repeat, terminalAgain, watched))
        return false;

    const QString loop = QStringLiteral("counting loop, %1 iterations (%2 steps)")
                             .arg(BenchReport::thousands(iterations), BenchReport::thousands(qint64(steps)));
    report.rate(QStringLiteral("run_loop_steps_per_s"),
                QStringLiteral("(a) `--run` (runFlowInTerminal), ") + loop, terminal, steps,
                QStringLiteral("steps"));
    report.rate(QStringLiteral("editor_loop_steps_per_s"),
                QStringLiteral("(a) editor shown, Run clicked, delay 0, ") + loop, shown, steps,
                QStringLiteral("steps"));
    // The editor's samples come first and the terminal's second, matching the caption: a result of
    // 2 means the editor took twice as long.
    report.ratio(QStringLiteral("editor_over_run"),
                 QStringLiteral("(a) time in the editor / time of `--run`, in turn (target ≤ 2)"), shown,
                 terminal);
    report.rate(QStringLiteral("editor_windows_loop_steps_per_s"),
                QStringLiteral("(a) the same with Screen, Variables and Stack open"), watched, steps,
                QStringLiteral("steps"));
    report.ratio(QStringLiteral("editor_windows_over_run"),
                 QStringLiteral("(a) with the run windows open / `--run`, in turn (target ≤ 2)"), watched,
                 terminalAgain);
    return true;
}

// (b): a fresh editor for every first load, as File > Load meets the flow;
// then the same file again in that editor.
bool timeLoad(const QString& folder, const BenchOptions& options, BenchReport& report)
{
    // timeLargeDrag and timeZoomRepaint write the same file name with the same flow, so each part
    // can be run alone and in any order.
    const QString path = QDir(folder).filePath(QStringLiteral("large_2k.ztp"));
    const QString why = BenchFlows::largeFlow(kLoadBlocks).writeTo(path);
    if (!why.isEmpty())
        return fail("cannot write", why);
    QList<BenchSample> load;
    QList<BenchSample> loadPainted;
    QList<BenchSample> reload;
    int lines = 0;
    for (int run = 0; run < options.repeat; ++run) {
        BenchEditor editor(folder);
        if (!editor.exposed())
            return fail("the editor window was not exposed");
        BenchStopwatch stopwatch;
        stopwatch.start();
        const bool loaded = editor.load(path);
        // This sample and the painted one share a single start, so the second figure takes in the
        // load as well as the painting after it.
        load << stopwatch.elapsed();
        BenchEditor::settle();
        loadPainted << stopwatch.elapsed();
        // Checked after both samples are taken, so counting blocks costs them nothing. A load that
        // returned true but brought in fewer blocks is still refused.
        if (!loaded || editor.context.doc.theBlockCollection.Count() != kLoadBlocks ||
            !editor.messages().isEmpty())
            return fail("loading gave blocks:",
                        QString::number(editor.context.doc.theBlockCollection.Count()));
        // Overwritten each round with the count of the same flow; it is only needed for the
        // caption.
        lines = editor.context.doc.theLineCollection.Count();
        // The clock starts again with the flow already in the editor, so this figure also covers
        // replacing the old blocks and lines, which the first load did not have to do.
        stopwatch.start();
        editor.load(path);
        BenchEditor::settle();
        reload << stopwatch.elapsed();
    }
    const QString size = QStringLiteral("%1 blocks, %2 connections")
                             .arg(BenchReport::thousands(kLoadBlocks), BenchReport::thousands(lines));
    report.time(QStringLiteral("editor_load_s"), QStringLiteral("(b) load_FILE into a fresh editor, ") + size,
                load);
    report.time(QStringLiteral("editor_load_painted_s"), QStringLiteral("(b) the same, until painted"),
                loadPainted);
    report.time(QStringLiteral("editor_reload_painted_s"),
                QStringLiteral("(b) the same file again in that editor, until painted"), reload);
    return true;
}

// A block in the middle with 10 others around it, half connected to it and
// half from it.
BenchFlowText hubFlow()
{
    BenchFlowText flow;
    // Added before all others, because timeDrag fetches the hub by the fixed name id1.
    const QString hub = flow.block(BenchFlowText::Rectangle, QStringLiteral("ADD"), QStringLiteral("a"),
                                   QStringLiteral("1"), QStringLiteral("a"), 500, 380);
    for (int i = 0; i < kHubConnections; ++i) {
        // The blocks stand on an ellipse around the hub, 36 degrees apart. For i = 0 the place is
        // (800, 380); for i = 1 it is (742, 544), the offsets 242.7 and 164.6 being cut to whole
        // units.
        const double angle = 2 * M_PI * i / kHubConnections;
        const QString other =
            flow.block(BenchFlowText::Rectangle, QStringLiteral("INTERSECTION"), QString(), QString(),
                       QString(), 500 + int(300 * std::cos(angle)), 380 + int(280 * std::sin(angle)));
        // Odd numbers get a line from the hub and even ones a line to it, so that a drag has to
        // move both starting and finishing ends.
        if (i % 2)
            flow.line(hub, other);
        else
            flow.line(other, hub);
    }
    return flow;
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // Only ever counts up; callers compare it with an earlier reading or with the number of moves.
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The base class returns false, which lets the event go on to the widget. Returning true
        // would swallow the paint, and the benchmark would time an undrawn canvas.
        return QObject::eventFilter(watched, event);
    }
};

// sendEvent calls the handlers before it returns, so the event may live on the stack, and what the
// widget did is already visible to the caller's next line. The local point is in the target's own
// coordinates; the global one is worked out from where the target stands at that moment.
void sendMouse(QWidget* target, QEvent::Type type, QPointF local, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// (c): press, many moves, release, as the pointer would deliver them; each
// move is timed with the repaint it causes.
bool timeDrag(const QString& folder, const BenchOptions& options, BenchReport& report)
{
    const QString path = QDir(folder).filePath(QStringLiteral("hub.ztp"));
    const QString why = hubFlow().writeTo(path);
    if (!why.isEmpty())
        return fail("cannot write", why);
    BenchEditor editor(folder);
    if (!editor.exposed() || !editor.load(path))
        return fail("cannot show", path);
    BenchEditor::settle();
    const cBlock* hub = editor.context.doc.theBlockCollection.Item(QStringLiteral("id1")).get();
    // The canvas keeps one control per shape, found by the shape's index. Mouse events go to this
    // control and not to the canvas, as it is the widget under the pointer.
    GShape* control = editor.window().canvas->shp().at(hub->theObjectShape->index());
    const QPoint startPos = control->pos();
    // The point where the block is held, measured from the control's top left corner. It stays the
    // same through the whole drag.
    const QPointF grab(20, 12);

    // The figure is meant to include the repaint of what the move changed.
    PaintCounter canvasPaints;
    // Installed only after the load has been painted, so that those paints cannot stand in for
    // ones a move should cause.
    editor.window().canvas->installEventFilter(&canvasPaints);
    QList<BenchSample> moves;
    // Half the repeats, but at least one round, as every round already gives 400 samples: 5
    // repeats make 2 rounds and 800 moves.
    const int rounds = std::max(1, options.repeat / 2);
    for (int round = 0; round < rounds; ++round) {
        sendMouse(control, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        BenchEditor::settle();
        // Around a square, 3 pixels a move, back to where the block began.
        const int side = kMoves / 4;
        // Kept in the coordinates of control->pos(), which do not shift as the block moves. It
        // starts at the held point, so the first step is a true 3 pixel move.
        QPointF pointer = QPointF(startPos) + grab;
        for (int move = 0; move < kMoves; ++move) {
            // Whole-number division picks the side: moves 0 to 99 go right, 100 to 199 down, 200
            // to 299 left and 300 to 399 up, 300 pixels each.
            const int leg = move / side;
            const QPointF step = leg == 0   ? QPointF(3, 0)
                                 : leg == 1 ? QPointF(0, 3)
                                 : leg == 2 ? QPointF(-3, 0)
                                            : QPointF(0, -3);
            pointer += step;
            BenchStopwatch stopwatch;
            stopwatch.start();
            // A widget gets mouse positions relative to itself, so the control's present place is
            // taken off. The first move arrives at (23, 12); once the block has followed, the next
            // one to the right arrives at (23, 12) again. Without the subtraction the block's own
            // movement would be added twice.
            sendMouse(control, QEvent::MouseMove, pointer - QPointF(control->pos()), Qt::NoButton,
                      Qt::LeftButton);
            // The repaint is only queued by the move; handling events before the clock is read
            // brings it into the sample.
            QApplication::processEvents();
            moves << stopwatch.elapsed();
            // Pointer less held point is where the top left corner must now be. The match is exact
            // here, as this part leaves the zoom alone, and it stops the benchmark from timing
            // moves that were ignored.
            if (QPointF(control->pos()) != pointer - grab)
                return fail("the block did not follow the pointer");
        }
        // The pointer is back over the held point when the square closes. The button set is empty
        // because Qt leaves the button being released out of it.
        sendMouse(control, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
        BenchEditor::settle();
    }
    editor.window().canvas->removeEventFilter(&canvasPaints);
    if (control->pos() != startPos || !editor.messages().isEmpty())
        return fail("the block did not come back");
    // Compared as a total over all rounds: with 800 moves the canvas must have received at least
    // 800 paints, or the samples would not include the repaint the caption promises.
    if (canvasPaints.paints < moves.size())
        return fail("the canvas was not repainted after every move; paints:",
                    QString::number(canvasPaints.paints));
    report.time(QStringLiteral("editor_drag_move_s"),
                QStringLiteral("(c) one move of a block with %1 connections, repaint included (%2 moves)")
                    .arg(kHubConnections)
                    .arg(moves.size()),
                moves);
    return true;
}

// (g): one block of the 2,000-block flow dragged with right-angle
// connections, as a user drags it: a press, then mouse moves sent to the
// block's control, 3 pixels a move around a square, each timed until the
// move's routing and repaint are done (the frame), then a release; at 100%
// and at 50%, where four times as much of the chart is in view.
bool timeLargeDrag(const QString& folder, const BenchOptions& options, BenchReport& report, int percent)
{
    const QString path = QDir(folder).filePath(QStringLiteral("large_2k.ztp"));
    const QString why = BenchFlows::largeFlow(kLoadBlocks).writeTo(path);
    if (!why.isEmpty())
        return fail("cannot write", why);
    BenchEditor editor(folder);
    MainWindow& window = editor.window();
    // Set before the flow is loaded, so that laying out all the connections in this style happens
    // during the load and the first settle, not in the first timed frame.
    window.canvas->setConnectionStyle(ConnectionStyle::RightAngle);
    if (!editor.exposed() || !editor.load(path))
        return fail("cannot show", path);
    BenchEditor::settle();
    window.navigator->setZoomPercent(percent);
    BenchEditor::settle();
    // The figure's name and caption carry the percentage, so a zoom that was refused or adjusted
    // must end the run here.
    if (window.navigator->zoomPercent() != percent)
        return fail("the zoom did not take", QString::number(percent));
    Canvas& canvas = *window.canvas;
    // The junction nearest the middle of what the window shows, so that
    // every frame is painted on screen: three connections, two captions.
    QWidget* viewport = window.canvasArea->viewport();
    // The viewport's middle is taken to canvas pixels and then to document units, since the block
    // positions it is compared with below are in document units at every zoom.
    const QPointF middle = canvas.toDocument(
        QPointF(canvas.mapFrom(viewport, QPoint(viewport->width() / 2, viewport->height() / 2))));
    const cBlock* dragged = nullptr;
    // Larger than any real distance, so the first candidate is taken. The strict comparison below
    // keeps the earlier of two equally near blocks, which makes the choice repeatable.
    double nearest = 1e300;
    for (const auto& block : editor.context.doc.theBlockCollection) {
        // Blocks with another action are passed over, however near: the branching ones carry the
        // connections and captions this part wants to see rerouted.
        if (!block->zAction.startsWith(QLatin1String("IF_")))
            continue;
        const QPointF centre(block->shapeLeft() + block->shapeWidth() / 2.0,
                             block->shapeTop() + block->shapeHeight() / 2.0);
        const double distance = QLineF(centre, middle).length();
        if (distance < nearest) {
            nearest = distance;
            dragged = block.get();
        }
    }
    if (!dragged)
        return fail("no block to drag");
    GShape* control = canvas.shp().at(dragged->theObjectShape->index());
    const QPoint startPos = control->pos();
    const QPointF grab(10, 8);
    // Read before the drag; the check at the end walks every position up to this number.
    const int lines = editor.context.doc.theLineCollection.Count();

    // Read before and after every move below, so one frame without a paint is enough to fail,
    // which a total could hide.
    PaintCounter canvasPaints;
    canvas.installEventFilter(&canvasPaints);
    QList<BenchSample> frames;
    const int rounds = std::max(1, options.repeat / 2);
    for (int round = 0; round < rounds; ++round) {
        sendMouse(control, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        BenchEditor::settle();
        const int side = kMoves / 4;
        QPointF pointer = QPointF(startPos) + grab;
        for (int move = 0; move < kMoves; ++move) {
            const int leg = move / side;
            const QPointF step = leg == 0   ? QPointF(3, 0)
                                 : leg == 1 ? QPointF(0, 3)
                                 : leg == 2 ? QPointF(-3, 0)
                                            : QPointF(0, -3);
            // The pointer follows the ideal square and is never set back to where the block
            // landed, so rounding in one frame is not carried into the next.
            pointer += step;
            const int paintsBefore = canvasPaints.paints;
            BenchStopwatch stopwatch;
            stopwatch.start();
            sendMouse(control, QEvent::MouseMove, pointer - QPointF(control->pos()), Qt::NoButton,
                      Qt::LeftButton);
            // The routes of what the move touched and the repaint, as the
            // event loop does them before the next move comes in.
            BenchEditor::settle();
            frames << stopwatch.elapsed();
            // Within a pixel: below 100% the block's whole units are halved.
            const QPointF off = QPointF(control->pos()) - (pointer - grab);
            // The offset is measured from the ideal path and not from the last position. A small
            // error repeated at each move would therefore add up, pass one pixel and be caught.
            if (std::abs(off.x()) > 1 || std::abs(off.y()) > 1)
                return fail("the block did not follow the pointer");
            if (canvasPaints.paints == paintsBefore)
                return fail("the canvas was not repainted after a move");
        }
        sendMouse(control, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
        BenchEditor::settle();
    }
    canvas.removeEventFilter(&canvasPaints);
    // The same one-pixel allowance as during the moves, since the release may also leave the block
    // on a rounded position.
    const QPoint back = control->pos() - startPos;
    if (std::abs(back.x()) > 1 || std::abs(back.y()) > 1 || !editor.messages().isEmpty())
        return fail("the block did not come back");
    // Every connection of the chart is still routed at right angles.
    for (int position = 1; position <= lines; ++position) {
        // Connections are counted from 1, hence the loop's bounds. A route needs two points to be
        // a line, so a shorter path means that the connection is no longer drawn.
        const auto* view = canvas.connection(position);
        if (!view || view->path().size() < 2)
            return fail("a connection lost its route:", QString::number(position));
    }
    QList<qint64> walls;
    for (const BenchSample& frame : std::as_const(frames))
        walls << frame.wallNs;
    // Sorted in rising order, which the 95th percentile and the worst frame, read from the end,
    // depend on.
    std::sort(walls.begin(), walls.end());
    const qint64 median = BenchReport::median(walls);
    // With 800 frames the index is 800 * 95 / 100 = 760, so 39 frames come after it in the sorted
    // list. The list cannot be empty, as there is at least one round of 400 moves.
    const qint64 p95 = walls[std::min<qsizetype>(walls.size() - 1, walls.size() * 95 / 100)];
    // The percentage is part of the name, so the two calls from main record two separate figures,
    // for 100 and for 50.
    report.time(QStringLiteral("editor_large_drag_%1_frame_s").arg(percent),
                QStringLiteral("(g) one frame of dragging %1 (%2) in %3 blocks, %4 right-angle connections, "
                               "reroute and repaint, at %5% (%6 moves)")
                    .arg(dragged->TagID(), dragged->zAction, BenchReport::thousands(kLoadBlocks),
                         BenchReport::thousands(lines))
                    .arg(percent)
                    .arg(frames.size()),
                frames);
    // This row is printed directly, as it is a rate and two single frames rather than a set of
    // samples. It fills the table's six columns with other things than the header names, so its
    // first cell says what follows. A median of 20,000,000 ns gives 1e9 / 2e7 = 50 fps.
    printRow(
        {QStringLiteral("(g) at %1%: frames per second (wall), median; 95th percentile frame; worst frame")
             .arg(percent),
         QString::number(1e9 / double(median), 'f', 0) + QStringLiteral(" fps"),
         milliseconds(p95) + QStringLiteral(" (") + QString::number(1e9 / double(p95), 'f', 0) +
             QStringLiteral(" fps)"),
         milliseconds(walls.last()), QStringLiteral("–"), QStringLiteral("target ≥ 30 fps")});
    return true;
}

// (d): each call and return loads a flow into the shown editor.
bool timeRecursion(const QString& folder, const BenchOptions& options, BenchReport& report)
{
    const BenchFlows::Sizes& sizes = options.sizes;
    const QString path = QDir(folder).filePath(BenchFlows::kRecursionFile);
    const QStringList expected = BenchFlows::expectedRecursionOutput(sizes);
    BenchEditor editor(folder);
    if (!editor.exposed())
        return fail("the editor window was not exposed");
    QList<BenchSample> terminal;
    QList<BenchSample> shown;
    if (!runInTurn(editor, path, expected, options.repeat, terminal, shown))
        return false;
    // Widened before multiplying, so that a deep recursion repeated many times does not overflow
    // an int. A depth of 100 repeated 50 times would be 5,000 calls.
    const qint64 calls = qint64(sizes.recursionDepth) * sizes.recursionRepeats;
    const QString recursion = QStringLiteral("%1 × recursion %2 deep (%3 calls + %3 returns)")
                                  .arg(BenchReport::thousands(sizes.recursionRepeats))
                                  .arg(sizes.recursionDepth)
                                  .arg(BenchReport::thousands(calls));
    // Doubled because every call also has its return: 5,000 calls count as 10,000 events in the
    // rate.
    report.rate(QStringLiteral("run_calls_returns_per_s"), QStringLiteral("(d) `--run`, ") + recursion,
                terminal, 2.0 * double(calls), QStringLiteral("calls+returns"));
    report.rate(QStringLiteral("editor_calls_returns_per_s"),
                QStringLiteral("(d) editor shown, delay 0, called flows shown at most 60 times a second, ") +
                    recursion,
                shown, 2.0 * double(calls), QStringLiteral("calls+returns"));
    // Both lists come from the same alternating series, so no second terminal series is needed
    // here.
    report.ratio(QStringLiteral("editor_calls_over_run"),
                 QStringLiteral("(d) time in the editor / time of `--run`, in turn"), shown, terminal);
    return true;
}

// (f): the visible part of the 2,000-block flow painted afresh, blocks,
// connections and captions, at each zoom, with the view in the middle of
// the chart.
bool timeZoomRepaint(const QString& folder, const BenchOptions& options, BenchReport& report)
{
    const QString path = QDir(folder).filePath(QStringLiteral("large_2k.ztp"));
    const QString why = BenchFlows::largeFlow(kLoadBlocks).writeTo(path);
    if (!why.isEmpty())
        return fail("cannot write", why);
    BenchEditor editor(folder);
    if (!editor.exposed() || !editor.load(path))
        return fail("cannot show", path);
    // The first painting of the loaded flow is done here and stays out of the samples.
    BenchEditor::settle();
    MainWindow& window = editor.window();
    QWidget* viewport = window.canvasArea->viewport();
    for (const int percent : {25, 50, 100, 200, 400}) {
        window.navigator->setZoomPercent(percent);
        BenchEditor::settle();
        if (window.navigator->zoomPercent() != percent)
            return fail("the zoom did not take", QString::number(percent));
        // Margins of half the viewport on each side leave only one place for the point, the centre
        // of the view. The canvas size is read after the zoom has settled, so that the middle is
        // that of the chart as now scaled.
        window.canvasArea->ensureVisible(window.canvas->width() / 2, window.canvas->height() / 2,
                                         viewport->width() / 2, viewport->height() / 2);
        BenchEditor::settle();
        QList<BenchSample> paints;
        // A single repaint is short, so it is repeated more than the other parts: 1 repeat gives 5
        // samples, 5 repeats give 20.
        for (int run = 0; run < std::max(5, options.repeat * 4); ++run) {
            BenchStopwatch stopwatch;
            stopwatch.start();
            // repaint() paints before it returns, where update() would only queue the work and
            // leave the clock measuring nothing. The rectangle is the viewport seen from the
            // canvas, so the hidden part of the chart is not asked for.
            window.canvas->repaint(QRect(window.canvas->mapFrom(viewport, QPoint(0, 0)), viewport->size()));
            paints << stopwatch.elapsed();
        }
        report.time(QStringLiteral("editor_repaint_%1_s").arg(percent),
                    QStringLiteral("(f) the visible part of %1 blocks (%2×%3 px) repainted at %4%")
                        .arg(BenchReport::thousands(kLoadBlocks))
                        .arg(viewport->width())
                        .arg(viewport->height())
                        .arg(percent),
                    paints);
    }
    // Looked at once, after all five zooms, so a message raised at any of them fails the part.
    if (!editor.messages().isEmpty())
        return fail("painting gave messages:", editor.messages().join(QLatin1Char('|')));
    return true;
}

// From a press on Stop, made by another thread as the window system would
// deliver it, to the end of a zero-delay run of an endless loop.
bool timeStop(const QString& folder)
{
    BenchFlowText flow;
    const QString start =
        flow.block(BenchFlowText::Oval, QStringLiteral("START"), QString(), QString(), QString(), 300, 40);
    const QString count = flow.block(BenchFlowText::Rectangle, QStringLiteral("ADD"), QStringLiteral("c"),
                                     QStringLiteral("1"), QStringLiteral("c"), 300, 140);
    const QString test = flow.block(BenchFlowText::Diamond, QStringLiteral("IF_GREATER"), QStringLiteral("c"),
                                    QStringLiteral("0"), QString(), 290, 240);
    const QString stop =
        flow.block(BenchFlowText::Oval, QStringLiteral("STOP"), QString(), QString(), QString(), 300, 340);
    // The count goes up by 1 on each turn and the test asks whether it is above 0, so the flow
    // keeps taking YES back to the ADD. The NO line gives STOP a connection, but the run is meant
    // to end by the button alone.
    flow.line(start, count);
    flow.line(count, test);
    flow.line(test, count, QStringLiteral("YES"));
    flow.line(test, stop, QStringLiteral("NO"));
    const QString path = QDir(folder).filePath(QStringLiteral("endless.ztp"));
    const QString why = flow.writeTo(path);
    if (!why.isEmpty())
        return fail("cannot write", why);

    BenchEditor editor(folder);
    if (!editor.exposed() || !editor.load(path))
        return fail("cannot show", path);
    BenchEditor::settle();
    editor.setDelay(0);
    QAbstractButton* stopButton =
        editor.runHost().runBar()->findChild<QAbstractButton*>(QStringLiteral("cmdStop"));
    // Press and release both use the middle: a button counts a click only if the release falls
    // inside it too.
    const QPointF centre = QRectF(stopButton->rect()).center();

    using Clock = std::chrono::steady_clock;
    // Atomic because the other thread writes it and this one reads it.
    std::atomic<qint64> pressedAt{0};
    qint64 endedAt = 0;
    // Without a receiver object the lambda runs inside the signal's emission, so the time is taken
    // at the moment the run ends and not when an event loop gets round to it.
    QObject::connect(&editor.runHost().engine(), &ExecutionEngine::runEnded,
                     [&endedAt] { endedAt = Clock::now().time_since_epoch().count(); });
    QList<qint64> latencies;
    for (int sample = 0; sample < kStopSamples; ++sample) {
        // Made on the heap because postEvent takes ownership and deletes the event after delivery.
        // Both are built here, on the GUI thread, since mapToGlobal must not be called from the
        // other one.
        auto* press = new QMouseEvent(QEvent::MouseButtonPress, centre, stopButton->mapToGlobal(centre),
                                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        auto* release = new QMouseEvent(QEvent::MouseButtonRelease, centre, stopButton->mapToGlobal(centre),
                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // The press comes at a moment the loop cannot foresee.
        const int waitMs = 150 + 37 * sample % 100;
        // Started before Run is pressed, because pressRun does not return until the run is over.
        // The wait varies between 150 and 249 ms: samples 0 to 3 wait 150, 187, 224 and 161 ms,
        // and no two of the 15 are alike.
        std::thread user([&pressedAt, stopButton, press, release, waitMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
            // Stamped before posting, so the latency includes the time the press waits in the
            // event queue. postEvent may be called from any thread, while sendEvent would run the
            // button's code on this one.
            pressedAt = Clock::now().time_since_epoch().count();
            QCoreApplication::postEvent(stopButton, press);
            QCoreApplication::postEvent(stopButton, release);
        });
        // Zero stands for "not ended yet"; without the reset the previous sample's time would hide
        // a run that never signalled its end.
        endedAt = 0;
        editor.pressRun();
        // Joined before the press time is read and before the next round; destroying a thread that
        // was not joined would end the program.
        user.join();
        // The release may still be queued when the run has ended; it is delivered here so that it
        // cannot reach the button during the next sample.
        BenchEditor::settle();
        if (endedAt == 0 || editor.runHost().engine().runInProgress())
            return fail("Stop did not end the run");
        // Both times come from the same steady clock, so a change of the system time cannot
        // distort them. The difference is in the clock's own ticks and is converted to
        // nanoseconds.
        latencies << std::chrono::duration_cast<std::chrono::nanoseconds>(
                         Clock::duration(endedAt - pressedAt.load()))
                         .count();
    }
    const qint64 worst = *std::max_element(latencies.cbegin(), latencies.cend());
    // Only a wall time exists for this figure, so the rate and CPU cells hold dashes; the last
    // cell gives the number of samples and the slowest.
    printRow({QStringLiteral("(e) Stop pressed during a zero-delay endless loop, until the run ended"),
              milliseconds(BenchReport::median(latencies)), QStringLiteral("–"), QStringLiteral("–"),
              QStringLiteral("–"),
              QString::number(latencies.size()) + QStringLiteral(": worst ") + milliseconds(worst)});
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must come before any widget is made, and it takes Qt's own options, such as -platform, out
    // of the arguments that are parsed next.
    QApplication app(argc, argv);
    const BenchOptions options = BenchOptions::parse(app.arguments().mid(1));
    // Lives until main returns, by whichever path, and then deletes itself with what was written
    // into it.
    QTemporaryDir scratch;
    QString folder;
    // A status other than zero becomes the exit code before any table is begun. Otherwise folder
    // now names the place where the flows are read and written.
    if (const int status = options.prepareFlows(QStringLiteral("bench_editor"), scratch.path(), folder))
        return status;
    // absolutePath gives no slash at the end of a folder, so one is added: /tmp/x becomes /tmp/x/.
    const QString programFolder = QDir(folder).absolutePath() + QLatin1Char('/');

    std::printf("platform: %s\n\n", qPrintable(QGuiApplication::platformName()));
    // These six cells set the shape of the table; rows printed by hand elsewhere must have six as
    // well.
    printRow({QStringLiteral("figure"), QStringLiteral("wall (median)"), QStringLiteral("rate (wall)"),
              QStringLiteral("CPU (median)"), QStringLiteral("rate (CPU)"),
              QStringLiteral("runs: range (wall)")});
    printRow({QStringLiteral("---"), QStringLiteral("---:"), QStringLiteral("---:"), QStringLiteral("---:"),
              QStringLiteral("---:"), QStringLiteral("---")});
    BenchReport report(options.record);
    // With no choice made every part runs; otherwise the letter must match exactly, capitals
    // included.
    auto wanted = [&options](const char* which) {
        return options.only.isEmpty() || options.only == QLatin1String(which);
    };
    // timeStop goes with "a", though its row is marked (e). The first part that fails ends the
    // program with 1, and the rows already printed remain.
    if (wanted("a") && (!timeLoop(programFolder, options, report) || !timeStop(programFolder)))
        return 1;
    if (wanted("b") && !timeLoad(programFolder, options, report))
        return 1;
    if (wanted("c") && !timeDrag(programFolder, options, report))
        return 1;
    if (wanted("d") && !timeRecursion(programFolder, options, report))
        return 1;
    if (wanted("f") && !timeZoomRepaint(programFolder, options, report))
        return 1;
    // At 100% first, then at 50%; each call makes its own editor, so the second does not start
    // from a chart the first has moved.
    if (wanted("g") && (!timeLargeDrag(programFolder, options, report, 100) ||
                        !timeLargeDrag(programFolder, options, report, 50)))
        return 1;
    return 0;
}
