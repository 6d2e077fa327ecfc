// Calls and returns of a zero-delay run in the shown editor: the canvas
// shows the executing flow now and then instead of at every call, and at
// every pause, stop and end exactly the flow, blocks and frame the run is at.
#include "Canvas.h"
#include "Console.h"
#include "DebugController.h"
#include "EditorRunHost.h"
#include "ExecutionEngine.h"
#include "FlowText.h"
#include "IShapeWidget.h"
#include "MainWindow.h"
#include "RunDebugger.h"
#include "ScreenWindow.h"
#include "VisibleRunFixture.h"
#include "cBlock.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QObject>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

constexpr int kCalls = 20000;

// Calls count.ztp kCalls times: START, k = 0, the call, k = k + 1, k <
// kCalls back to the call, then k printed and STOP (id7).
FlowText callingFlow()
{
    return FlowText()
        .block(QStringLiteral("id1"), QStringLiteral("START"), QString(), QString(), QString(), 2, 100, 20)
        .block(QStringLiteral("id2"), QStringLiteral("DEFINITION"), QStringLiteral("k"), QStringLiteral("0"),
               QString(), 0, 100, 90)
        .block(QStringLiteral("id3"), QStringLiteral("FUNCTION"), QStringLiteral("count"), QString(),
               QStringLiteral("r"), 0, 100, 160)
        .block(QStringLiteral("id4"), QStringLiteral("ADD"), QStringLiteral("k"), QStringLiteral("1"),
               QStringLiteral("k"), 0, 100, 230)
        .block(QStringLiteral("id5"), QStringLiteral("IF_LESS"), QStringLiteral("k"), QString::number(kCalls),
               QString(), 92, 100, 300, 112, 50)
        .block(QStringLiteral("id6"), QStringLiteral("OUTPUT"), QStringLiteral("k ="), QStringLiteral("k"),
               QString(), 91, 300, 300)
        .block(QStringLiteral("id7"), QStringLiteral("STOP"), QString(), QString(), QString(), 2, 300, 400)
        .line(QStringLiteral("id1"), QStringLiteral("id2"))
        .line(QStringLiteral("id2"), QStringLiteral("id3"))
        .line(QStringLiteral("id3"), QStringLiteral("id4"))
        .line(QStringLiteral("id4"), QStringLiteral("id5"))
        .line(QStringLiteral("id5"), QStringLiteral("id3"), QStringLiteral("YES"))
        .line(QStringLiteral("id5"), QStringLiteral("id6"), QStringLiteral("NO"))
        .line(QStringLiteral("id6"), QStringLiteral("id7"));
}

// START, calls = calls + 1, STOP.
FlowText calledFlow()
{
    return FlowText::straight(
        {{QStringLiteral("START")},
         {QStringLiteral("ADD"), QStringLiteral("calls"), QStringLiteral("1"), QStringLiteral("calls")},
         {QStringLiteral("STOP")}});
}

// calledFlow() that waits for a line at its kInputCall-th call: the one
// moment of a zero-delay run that is sure to be seen in the called flow, as
// the run holds there until the line is typed. Any other moment may fall
// between the slices in which the run lets a test look.
constexpr int kInputCall = 150;

FlowText calledFlowWithInput()
{
    return FlowText()
        .block(QStringLiteral("id1"), QStringLiteral("START"), QString(), QString(), QString(), 2, 100, 20)
        .block(QStringLiteral("id2"), QStringLiteral("ADD"), QStringLiteral("calls"), QStringLiteral("1"),
               QStringLiteral("calls"), 0, 100, 90)
        .block(QStringLiteral("id3"), QStringLiteral("IF_EQUAL"), QStringLiteral("calls"),
               QString::number(kInputCall), QString(), 92, 100, 160, 112, 50)
        .block(QStringLiteral("id4"), QStringLiteral("INPUT"), QStringLiteral("x"), QStringLiteral("x"),
               QString(), 91, 300, 160)
        .block(QStringLiteral("id5"), QStringLiteral("STOP"), QString(), QString(), QString(), 2, 100, 260)
        .line(QStringLiteral("id1"), QStringLiteral("id2"))
        .line(QStringLiteral("id2"), QStringLiteral("id3"))
        .line(QStringLiteral("id3"), QStringLiteral("id4"), QStringLiteral("YES"))
        .line(QStringLiteral("id3"), QStringLiteral("id5"), QStringLiteral("NO"))
        .line(QStringLiteral("id4"), QStringLiteral("id5"));
}

} // namespace

class TestZeroDelayCalls : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void endShowsTheCallingFlowAfterFewLoads();
    void pauseAndStopShowTheExecutingFlow_data();
    void pauseAndStopShowTheExecutingFlow();

private:
    VisibleRunFixture& f() { return *m_f; }
    ExecutionEngine& engine() { return m_f->runHost->engine(); }
    // The canvas shows the flow the run is in: the very blocks the engine
    // steps through, with their widgets, the right title and the frame.
    void verifyShowsTheRun();

    std::unique_ptr<VisibleRunFixture> m_f;
    int m_calledBlocks = 3;
};

void TestZeroDelayCalls::init()
{
    m_f = std::make_unique<VisibleRunFixture>();
    QVERIFY(m_f->exposed);
    QVERIFY(!calledFlow().writeTo(f().folder.path(), QStringLiteral("count.ztp")).isEmpty());
    QVERIFY(f().open(callingFlow(), QStringLiteral("main.ztp")));
    f().setDelay(0);
}

void TestZeroDelayCalls::cleanup()
{
    m_f.reset();
}

void TestZeroDelayCalls::verifyShowsTheRun()
{
    cBlock* current = engine().currentBlock();
    QVERIFY(current);
    const bool inCalled = engine().callDepth() == 1;
    const QString file = inCalled ? QStringLiteral("count.ztp") : QStringLiteral("main.ztp");
    QCOMPARE(QFileInfo(f().context.doc.currentFile).fileName(), file);
    QCOMPARE(f().window->windowTitle(), file);
    QCOMPARE(f().shownBlockCount(), inCalled ? m_calledBlocks : 7);
    QCOMPARE(f().block(current->TagID()), current);
    QVERIFY(current->theObjectShape);
    QCOMPARE(f().framePlace(), f().frameAround(*current));
}

void TestZeroDelayCalls::endShowsTheCallingFlowAfterFewLoads()
{
    int loads = 0;
    connect(f().window->canvas, &Canvas::titleChanged, this, [&] { ++loads; });
    QVERIFY(f().runWith());

    QVERIFY(engine().lastRunCompleted());
    QCOMPARE(f().screenLines(), QStringList{QStringLiteral("k = %1").arg(kCalls)});
    QCOMPARE(f().shownVariable(QStringLiteral("calls")), QString::number(kCalls));
    // The calling flow again, its Stop block framed and selected.
    QCOMPARE(f().window->windowTitle(), QStringLiteral("main.ztp"));
    // Loading the flows back and forth changed nothing: no unsaved mark.
    QVERIFY(!f().context.doc.bModified);
    QCOMPARE(f().window->windowHandle()->title(), QStringLiteral("main.ztp"));
    QCOMPARE(f().shownBlockCount(), 7);
    const cBlock* stop = f().block(QStringLiteral("id7"));
    QVERIFY(stop && stop->theObjectShape);
    QCOMPARE(f().framePlace(), f().frameAround(*stop));
    QCOMPARE(f().context.doc.selectedIndex, stop->theObjectShape->index());
    QVERIFY(!f().context.doc.unseen());
    QCOMPARE(f().messages(), QStringList());
    // Each call and return used to load a flow onto the canvas.
    QVERIFY2(loads > 0 && loads < kCalls / 20, qPrintable(QString::number(loads)));
}

void TestZeroDelayCalls::pauseAndStopShowTheExecutingFlow_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("stop");
    QTest::newRow("pause in the called flow") << 1 << false;
    QTest::newRow("pause in the calling flow") << 0 << false;
    QTest::newRow("stop in the called flow") << 1 << true;
}

void TestZeroDelayCalls::pauseAndStopShowTheExecutingFlow()
{
    QFETCH(int, depth);
    QFETCH(bool, stop);
    DebugController& debug = f().runHost->debugController();
    const int shownCalledBlocks = depth == 1 ? 5 : 3;
    m_calledBlocks = shownCalledBlocks;
    if (depth == 1)
        QVERIFY(!calledFlowWithInput().writeTo(f().folder.path(), QStringLiteral("count.ztp")).isEmpty());
    bool stopped = false;
    const auto ready = [&] {
        // In the called flow, its input; in the calling flow, which the run
        // is in most of the time, any moment after the first hundred calls.
        if (depth == 1)
            return f().context.console.inputPending();
        return engine().callDepth() == 0 &&
               f().shownVariable(QStringLiteral("k")).value_or(QString()).toInt() > 100;
    };
    f().duringRun(ready, [&] {
        if (!stop) {
            // A zero-delay run pauses at the next block. The menu waits
            // while the input does, so in the called flow the step is asked
            // of the debugger itself, and the run pauses at the block after
            // the input once the line is typed.
            if (depth == 1) {
                debug.debugger().stepInto();
                f().typeLine(QStringLiteral("1"));
            } else {
                debug.actStepInto->trigger();
            }
            return;
        }
        f().press(QStringLiteral("cmdStop"));
        QVERIFY(!engine().runInProgress());
        // The frame stays on the block the run stopped at, in its flow.
        QCOMPARE(QFileInfo(f().context.doc.currentFile).fileName(), QStringLiteral("count.ztp"));
        QCOMPARE(f().window->windowTitle(), QStringLiteral("count.ztp"));
        QCOMPARE(f().shownBlockCount(), shownCalledBlocks);
        const cBlock* at = f().context.doc.currentBlock().get();
        QVERIFY(at && at->theObjectShape);
        QCOMPARE(f().framePlace(), f().frameAround(*at));
        stopped = true;
    });
    QVERIFY(f().runWith());
    QVERIFY(!f().context.doc.unseen());
    if (stop) {
        QVERIFY(stopped);
        QVERIFY(!engine().lastRunCompleted());
        return;
    }
    QVERIFY(engine().runInProgress());
    QVERIFY(f().pauseBox()->isChecked());
    QCOMPARE(engine().callDepth(), depth);
    verifyShowsTheRun();
    // A step goes on from the shown block.
    debug.actStepInto->trigger();
    QVERIFY(f().pauseBox()->isChecked());
    verifyShowsTheRun();

    // Going on ends the run as if nothing had happened.
    debug.actRun->trigger();
    QTRY_VERIFY(!engine().runInProgress());
    QVERIFY(engine().lastRunCompleted());
    QStringList printed{QStringLiteral("k = %1").arg(kCalls)};
    if (depth == 1)
        printed.prepend(QStringLiteral("x >1")); // the input, as typed
    QCOMPARE(f().screenLines(), printed);
    QCOMPARE(f().shownVariable(QStringLiteral("calls")), QString::number(kCalls));
    QCOMPARE(f().window->windowTitle(), QStringLiteral("main.ztp"));
    QCOMPARE(f().messages(), QStringList());
}

QTEST_MAIN(TestZeroDelayCalls)
#include "TestZeroDelayCalls.moc"
