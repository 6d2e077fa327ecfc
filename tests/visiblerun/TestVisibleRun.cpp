// Flows run in the editor as a user runs them: the run bar's buttons, the
// delay slider and the keyboard, with the results read from the Variables
// grid, the Screen and the canvas.
#include "BlockWidget.h"
#include "CallStack.h"
#include "CanvasNavigator.h"
#include "EditorRunHost.h"
#include "ExecutionEngine.h"
#include "FlowText.h"
#include "GShape.h"
#include "IShapeWidget.h"
#include "MainWindow.h"
#include "PaletteFrame.h"
#include "RunBar.h"
#include "ScreenWindow.h"
#include "VisibleRunFixture.h"
#include "cBlock.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QObject>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// Shape numbers of the block forms.
constexpr int kRectangle = 0;
constexpr int kOval = 2;
constexpr int kParallelogram = 91;
constexpr int kDiamond = 92;

// Places one block in a column of flow rows and returns the flow for chaining. An `action` outside
// the cases below keeps the 90 by 30 rectangle, so ADD, DEFINITION and the like need no entry of
// their own.
FlowText& addBlock(FlowText& flow, int row, const QString& action, const QString& p1 = QString(),
                   const QString& p2 = QString(), const QString& p3 = QString())
{
    int shape = kRectangle;
    int width = 90;
    int height = 30;
    if (action == u"START" || action == u"STOP") {
        shape = kOval;
        width = 70;
    } else if (action == u"INPUT" || action == u"OUTPUT") {
        shape = kParallelogram;
        height = 40;
    } else if (action.startsWith(u"IF_")) {
        // The prefix test covers both conditions used here, IF_LESS and IF_GREATER.
        shape = kDiamond;
        width = 112;
        height = 50;
    }
    // Ids count from 1 while rows count from 0: row 3 becomes id4. The line() calls and the tests
    // address blocks by these ids, so inserting a row renumbers every block after it.
    const QString id = QStringLiteral("id%1").arg(row + 1);
    // Half the width is taken off so that blocks of different widths share the centre line x =
    // 200: a condition 112 wide starts at 144, a rectangle 90 wide at 155. Rows are 90 apart, so
    // the condition in row 3 spans y 310 to 360 and row 4 starts at 400.
    return flow.block(id, action, p1, p2, p3, shape, 200 - width / 2, 40 + row * 90, width, height);
}

// Start, i = 0, then i = i + 1 until i reaches `count`, the result printed.
FlowText countingFlow(int count)
{
    // The addition comes before the test, so the loop body runs at least once: a `count` of 0
    // would still print 1. With 20000, the test takes YES back to id3 at 19999 and NO to the
    // Output block at 20000.
    FlowText flow;
    addBlock(flow, 0, QStringLiteral("START"));
    addBlock(flow, 1, QStringLiteral("DEFINITION"), QStringLiteral("i"), QStringLiteral("0"));
    addBlock(flow, 2, QStringLiteral("ADD"), QStringLiteral("i"), QStringLiteral("1"), QStringLiteral("i"));
    addBlock(flow, 3, QStringLiteral("IF_LESS"), QStringLiteral("i"), QString::number(count));
    addBlock(flow, 4, QStringLiteral("OUTPUT"), QStringLiteral("i ="), QStringLiteral("i"));
    addBlock(flow, 5, QStringLiteral("STOP"));
    flow.line(QStringLiteral("id1"), QStringLiteral("id2"))
        .line(QStringLiteral("id2"), QStringLiteral("id3"))
        .line(QStringLiteral("id3"), QStringLiteral("id4"))
        .line(QStringLiteral("id4"), QStringLiteral("id3"), QStringLiteral("YES"))
        .line(QStringLiteral("id4"), QStringLiteral("id5"), QStringLiteral("NO"))
        .line(QStringLiteral("id5"), QStringLiteral("id6"));
    return flow;
}

// c = c + 1 for ever; the Stop block (id4) is never reached.
FlowText endlessFlow()
{
    // No block defines c. The first addition leaves it at 1, so the condition c > 0 already holds
    // the first time it is reached and YES leads back to id2 each time round.
    FlowText flow;
    addBlock(flow, 0, QStringLiteral("START"));
    addBlock(flow, 1, QStringLiteral("ADD"), QStringLiteral("c"), QStringLiteral("1"), QStringLiteral("c"));
    addBlock(flow, 2, QStringLiteral("IF_GREATER"), QStringLiteral("c"), QStringLiteral("0"));
    addBlock(flow, 3, QStringLiteral("STOP"));
    flow.line(QStringLiteral("id1"), QStringLiteral("id2"))
        .line(QStringLiteral("id2"), QStringLiteral("id3"))
        .line(QStringLiteral("id3"), QStringLiteral("id2"), QStringLiteral("YES"))
        .line(QStringLiteral("id3"), QStringLiteral("id4"), QStringLiteral("NO"));
    return flow;
}

// Start, Input `prompt` into `variable`, the value plus one printed, Stop.
FlowText inputFlow(const QString& prompt, const QString& variable)
{
    // The blocks are numbered in list order, so the Input block is id2, which the tests rely on
    // when they check the frame. An input of 41 gives m = 42.
    return FlowText::straight({{QStringLiteral("START")},
                               {QStringLiteral("INPUT"), prompt, variable},
                               {QStringLiteral("ADD"), variable, QStringLiteral("1"), QStringLiteral("m")},
                               {QStringLiteral("OUTPUT"), QStringLiteral("m ="), QStringLiteral("m")},
                               {QStringLiteral("STOP")}});
}

// Three additions one after the other, then the sum printed.
FlowText threeStepsFlow()
{
    // The same block text is used for id2, id3 and id4, which puts the Output block at id5 and
    // Stop at id6. As c has no definition, it is absent from the grid until id2 has run.
    const QStringList addOne{QStringLiteral("ADD"), QStringLiteral("c"), QStringLiteral("1"),
                             QStringLiteral("c")};
    return FlowText::straight({{QStringLiteral("START")},
                               addOne,
                               addOne,
                               addOne,
                               {QStringLiteral("OUTPUT"), QStringLiteral("c ="), QStringLiteral("c")},
                               {QStringLiteral("STOP")}});
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and for each data row, so
// every case starts with a fresh editor. A typical case opens a flow, sets the delay, registers
// with duringRun() what is to happen while the flow runs, and only then calls runWith(). A
// zero-delay run is over when runWith() returns; a timed or paused one can still be going on,
// which is why those cases wait with the QTRY macros.
class TestVisibleRun : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zeroDelayRunShowsResults();
    void stopDuringPendingInput_data();
    void stopDuringPendingInput();
    void typingIntoEditorReachesInput();
    void stopEndsZeroDelayEndlessLoop();
    void stepAtMaximumDelayRunsOneBlock();
    void stepAfterPauseResumes();
    void editingAndControlsDuringRun_data();
    void editingAndControlsDuringRun();
    void recursiveExampleReturnsToCaller();
    void runBarFitsTheWindowWidth_data();
    void runBarFitsTheWindowWidth();
    void enterEditsOnlyFromTheCanvas();

private:
    // Dereferences without a check, so it may be used only between init() and cleanup().
    VisibleRunFixture& f() { return *m_f; }
    ExecutionEngine& engine() { return m_f->runHost->engine(); }
    bool stepEnabled() { return f().button(QStringLiteral("cmdNextStep"))->isEnabled(); }
    bool runEnabled() { return f().button(QStringLiteral("cmdRun"))->isEnabled(); }
    // The run has ended and the bar is back as before any run.
    void verifyIdleBar();

    std::unique_ptr<VisibleRunFixture> m_f;
};

void TestVisibleRun::init()
{
    m_f = std::make_unique<VisibleRunFixture>();
    // When a check in init() fails, Qt Test does not run the test function, so no case goes on
    // with a window that never appeared.
    QVERIFY(m_f->exposed);
}

void TestVisibleRun::cleanup()
{
    // The test object outlives the single case. Without this reset the old editor would still
    // exist while the next init() builds its successor, because the pointer is replaced only after
    // the new fixture is complete.
    m_f.reset();
}

// A failing check returns from this helper only; the case is marked as failed, but its caller
// carries on. Nothing here waits, so a caller whose run may still be ending has to wait for the
// Run button first.
void TestVisibleRun::verifyIdleBar()
{
    QVERIFY(!engine().runInProgress());
    QVERIFY(runEnabled());
    QVERIFY(!f().pauseBox()->isEnabled());
    QVERIFY(!f().pauseBox()->isChecked());
    QVERIFY(!stepEnabled());
    QVERIFY(f().delaySlider()->isEnabled());
    // A timed run raises the minimum to 1. It has to be back at 0, or a zero delay could no longer
    // be chosen for the next run.
    QCOMPARE(f().delaySlider()->minimum(), 0);
    QVERIFY(f().window->fraToolBar1->isVisible());
    QVERIFY(f().window->fraToolBar2->isVisible());
    QVERIFY(f().window->mnuFile->menuAction()->isEnabled());
}

void TestVisibleRun::zeroDelayRunShowsResults()
{
    // Enough steps for the loop to hand over to the window many times.
    const int count = 20000;
    QVERIFY(f().open(countingFlow(count), QStringLiteral("count.ztp")));
    f().setDelay(0);
    QCOMPARE(f().delayText(), QStringLiteral("delay:0"));

    // The zero-delay run ends inside this call, so the results below are read without waiting.
    QVERIFY(f().runWith());

    QVERIFY(engine().lastRunCompleted());
    QCOMPARE(f().shownVariable(QStringLiteral("i")), QString::number(count));
    QCOMPARE(f().shownVariable(QStringLiteral("PARAM")), QStringLiteral("PARAM"));
    // shownVariable() gives an optional, so the negation asks for no such row in the grid, not for
    // an empty value.
    QVERIFY(!f().shownVariable(QStringLiteral("RET-OS")));
    // The whole list is compared, so an additional or repeated line on the Screen fails as well.
    QCOMPARE(f().screenLines(), QStringList{QStringLiteral("i = %1").arg(count)});
    QVERIFY(f().runHost->screenWindow()->isVisible());
    // The last block executed stays framed and selected.
    const cBlock* stop = f().block(QStringLiteral("id6"));
    QCOMPARE(f().framePlace(), f().frameAround(*stop));
    QCOMPARE(f().context.doc.selectedIndex, stop->theObjectShape->index());
    QCOMPARE(f().messages(), QStringList());
    verifyIdleBar();
}

void TestVisibleRun::stopDuringPendingInput_data()
{
    QTest::addColumn<int>("delay");
    QTest::newRow("zero delay") << 0;
    QTest::newRow("timed") << 50;
}

// Stops a run that is waiting for a line, with half a line typed, and checks that the text is
// neither stored nor followed by another block. Both delays are covered because the loop and the
// timed run wait for input under different conditions.
void TestVisibleRun::stopDuringPendingInput()
{
    QFETCH(int, delay);
    QVERIFY(f().open(inputFlow(QStringLiteral("Name"), QStringLiteral("v")), QStringLiteral("input.ztp")));
    f().setDelay(delay);

    // Recorded during the wait and checked after the run, as the frame has to be read before Stop
    // is pressed.
    bool framedWhileWaiting = false;
    f().duringRun([&] { return f().context.console.inputPending(); },
                  [&] {
                      framedWhileWaiting =
                          f().framePlace() == f().frameAround(*f().block(QStringLiteral("id2")));
                      // The keys go to the main window and no Enter follows, so the input stays
                      // pending.
                      QTest::keyClicks(f().window.get(), QStringLiteral("abc"));
                      QTRY_COMPARE(f().context.console.inputText(), QStringLiteral("abc"));
                      f().press(QStringLiteral("cmdStop"));
                  });
    QVERIFY(f().runWith());
    // With a delay of 50 the run may outlast runWith(), so the end is waited for here.
    QTRY_VERIFY(runEnabled());

    QVERIFY(framedWhileWaiting);
    QVERIFY(!f().context.console.inputPending());
    // The line ends as it stood; nothing reaches the variable.
    QCOMPARE(f().screenLines(), QStringList{QStringLiteral("Name >abc")});
    // nullopt means that v has no row at all; an empty string would mean that the stopped input
    // had stored something.
    QCOMPARE(f().shownVariable(QStringLiteral("v")), std::nullopt);
    // No step follows: the Output block never prints.
    QTest::qWait(4 * delay + 100);
    // The wait above is 100 ms for zero delay and 300 ms for a delay of 50. The latter is six
    // intervals, more than the three blocks after the input would need if a step were still due.
    QCOMPARE(f().screenLines(), QStringList{QStringLiteral("Name >abc")});
    QCOMPARE(f().shownVariable(QStringLiteral("m")), std::nullopt);
    QVERIFY(!engine().lastRunCompleted());
    QCOMPARE(f().messages(), QStringList());
    verifyIdleBar();
}

void TestVisibleRun::typingIntoEditorReachesInput()
{
    QVERIFY(f().open(inputFlow(QStringLiteral("Enter n"), QStringLiteral("n")), QStringLiteral("input.ztp")));
    f().setDelay(0);

    f().duringRun([&] { return f().context.console.inputPending(); },
                  [&] { f().typeLine(QStringLiteral("41")); });
    QVERIFY(f().runWith());

    QVERIFY(engine().lastRunCompleted());
    QCOMPARE(f().shownVariable(QStringLiteral("n")), QStringLiteral("41"));
    // The sum shows that the typed text arrived as a number the ADD block can use: 41 + 1.
    QCOMPARE(f().shownVariable(QStringLiteral("m")), QStringLiteral("42"));
    QCOMPARE(f().screenLines(), (QStringList{QStringLiteral("Enter n >41"), QStringLiteral("m = 42")}));
    QCOMPARE(f().messages(), QStringList());
    verifyIdleBar();
}

void TestVisibleRun::stopEndsZeroDelayEndlessLoop()
{
    QVERIFY(f().open(endlessFlow(), QStringLiteral("endless.ztp")));
    f().setDelay(0);

    // Stop comes once the loop has gone round many times, as the grid shows.
    auto counted = [this] { return f().shownVariable(QStringLiteral("c")).value_or(QString()).toInt(); };
    // Until c appears in the grid, `counted` turns the missing value into an empty string and that
    // into 0, so the condition below stays false instead of failing.
    bool runningBeforeStop = false;
    f().duringRun([&] { return counted() > 1000; },
                  [&] {
                      runningBeforeStop = engine().runInProgress() && !runEnabled();
                      f().press(QStringLiteral("cmdStop"));
                      QTRY_VERIFY(runEnabled());
                  });
    QVERIFY(f().runWith());

    QVERIFY(runningBeforeStop);
    QVERIFY(!engine().lastRunCompleted());
    // Read once after the Stop and again after the 100 ms wait; the loop adds so quickly that a
    // run still going would show a different number.
    const int atStop = counted();
    QVERIFY(atStop > 1000);
    // Nothing runs on after the Stop.
    QTest::qWait(100);
    QCOMPARE(counted(), atStop);
    // The frame rests on the loop, never on the Stop block.
    const QRect frame = f().framePlace();
    QVERIFY(frame == f().frameAround(*f().block(QStringLiteral("id2"))) ||
            frame == f().frameAround(*f().block(QStringLiteral("id3"))));
    QCOMPARE(f().messages(), QStringList());
    verifyIdleBar();
}

// At the maximum delay the run pauses before each block instead of waiting for a time. Start runs
// without a press; five presses then run id2 to id6, and after each one the case checks the block
// that comes next.
void TestVisibleRun::stepAtMaximumDelayRunsOneBlock()
{
    QVERIFY(f().open(threeStepsFlow(), QStringLiteral("steps.ztp")));
    f().setDelay(f().delaySlider()->maximum());
    QCOMPARE(f().delaySlider()->value(), ExecutionEngine::kDelayMaximum);
    QCOMPARE(f().delayText(), QStringLiteral("delay: P"));

    QVERIFY(f().runWith());
    // The Start block ran and the run paused before the first addition.
    QTRY_VERIFY(stepEnabled());
    QVERIFY(f().pauseBox()->isChecked());
    // currentBlock() is the block about to run, not the one just executed, which is why c is still
    // absent below.
    QCOMPARE(engine().currentBlock(), f().block(QStringLiteral("id2")));
    QCOMPARE(f().framePlace(), f().frameAround(*f().block(QStringLiteral("id2"))));
    QCOMPARE(f().shownVariable(QStringLiteral("c")), std::nullopt);

    // With added = 1, id2 has run, c is 1 and id3 is next. With added = 3, c is 3 and id5, the
    // Output block, is next, so the Screen is still empty.
    for (int added = 1; added <= 3; ++added) {
        f().press(QStringLiteral("cmdNextStep"));
        QTRY_VERIFY(stepEnabled());
        QVERIFY(f().pauseBox()->isChecked());
        QCOMPARE(f().shownVariable(QStringLiteral("c")), QString::number(added));
        const cBlock* next = f().block(QStringLiteral("id%1").arg(added + 2));
        QCOMPARE(engine().currentBlock(), next);
        QCOMPARE(f().framePlace(), f().frameAround(*next));
        QVERIFY(f().screenLines().isEmpty());
    }

    // This press runs the Output block, and the run pauses once more in front of Stop.
    f().press(QStringLiteral("cmdNextStep"));
    QTRY_VERIFY(stepEnabled());
    QCOMPARE(f().screenLines(), QStringList{QStringLiteral("c = 3")});
    QCOMPARE(engine().currentBlock(), f().block(QStringLiteral("id6")));

    // Executing Stop ends the run, so the Run button is what to wait for; Next Step stays disabled
    // from here on.
    f().press(QStringLiteral("cmdNextStep"));
    QTRY_VERIFY(runEnabled());
    QVERIFY(engine().lastRunCompleted());
    QCOMPARE(f().framePlace(), f().frameAround(*f().block(QStringLiteral("id6"))));
    // The end of the run leaves the slider where it was, still at the maximum.
    QCOMPARE(f().delayText(), QStringLiteral("delay: P"));
    verifyIdleBar();
}

void TestVisibleRun::stepAfterPauseResumes()
{
    QVERIFY(f().open(endlessFlow(), QStringLiteral("endless.ztp")));
    // Below the maximum, the delay is a time. Half a second a block leaves room to click Pause
    // while the flow is still near its start.
    f().setDelay(500);
    QCOMPARE(f().delayText(), QStringLiteral("delay:500"));

    QVERIFY(f().runWith());
    QVERIFY(f().pauseBox()->isEnabled());
    QVERIFY(!stepEnabled());

    f().clickPause();
    QVERIFY(f().pauseBox()->isChecked());
    QVERIFY(stepEnabled());
    QVERIFY(!engine().timerRunner().isActive());
    // Paused, the block that runs next is framed.
    const cBlock* next = engine().currentBlock();
    QVERIFY(next);
    QCOMPARE(f().framePlace(), f().frameAround(*next));

    // Here Next Step clears the Pause box and lets the run continue, unlike at the maximum delay,
    // where the box stays checked after a step.
    f().press(QStringLiteral("cmdNextStep"));
    QVERIFY(!f().pauseBox()->isChecked());
    QVERIFY(!stepEnabled());
    // More than one block runs: the run goes on by itself.
    QTRY_VERIFY_WITH_TIMEOUT(f().shownVariable(QStringLiteral("c")).value_or(QString()).toInt() >= 2, 20000);
    // For c to reach 2, the addition, the condition and the addition again must run, so a single
    // step could not have got there. At 500 a block that is about 1.5 seconds, far below the limit
    // of 20.
    QVERIFY(engine().runInProgress());
    QVERIFY(!f().pauseBox()->isChecked());

    f().press(QStringLiteral("cmdStop"));
    verifyIdleBar();
}

void TestVisibleRun::editingAndControlsDuringRun_data()
{
    QTest::addColumn<int>("delay");
    QTest::newRow("zero delay") << 0;
    QTest::newRow("timed") << 500;
}

// Looks at the window from inside a run, once for the loop and once for the timed run, as they
// treat Pause and the slider differently, and then checks that Stop gives every control back.
void TestVisibleRun::editingAndControlsDuringRun()
{
    QFETCH(int, delay);
    QVERIFY(f().open(endlessFlow(), QStringLiteral("endless.ztp")));
    f().setDelay(delay);
    QVERIFY(f().window->fraToolBar1->isVisible());
    QVERIFY(f().window->fraToolBar2->isVisible());

    MainWindow& w = *f().window;
    f().duringRun([&] { return engine().runInProgress(); },
                  [&] {
                      QVERIFY(engine().runInProgress());
                      QVERIFY(!runEnabled());
                      // No editing while the flow runs.
                      QVERIFY(!w.fraToolBar1->isVisible());
                      QVERIFY(!w.fraToolBar2->isVisible());
                      QVERIFY(!w.mnuFile->menuAction()->isEnabled());
                      QVERIFY(!w.mnuChangeShape->menuAction()->isEnabled());
                      QVERIFY(!w.mnuDelete->menuAction()->isEnabled());
                      QVERIFY(!w.mnuAddCaptionToLine->isEnabled());
                      QScrollBar* slider = f().delaySlider();
                      if (delay == 0) {
                          // The loop has no pause; the delay cannot change under it.
                          QVERIFY(!f().pauseBox()->isEnabled());
                          QVERIFY(!slider->isEnabled());
                      } else {
                          QVERIFY(f().pauseBox()->isEnabled());
                          QVERIFY(slider->isEnabled());
                          // A timed run cannot be switched to the loop: the slider's
                          // lowest value is 1 now.
                          QCOMPARE(slider->minimum(), 1);
                          // Home moves a scroll bar to its minimum, which is 1 during a timed run,
                          // so even this key cannot reach 0.
                          QTest::keyClick(slider, Qt::Key_Home);
                          QCOMPARE(slider->value(), 1);
                          QCOMPARE(f().delayText(), QStringLiteral("delay:1"));
                          // The new delay applies to the run in progress, not just to the next
                          // one.
                          QCOMPARE(engine().interval(), 1);
                      }
                      // The flow has no end of its own, so this press is what finishes the run. It
                      // comes last because the checks above need the flow running.
                      f().press(QStringLiteral("cmdStop"));
                  });
    QVERIFY(f().runWith());
    QTRY_VERIFY(runEnabled());
    verifyIdleBar();
    // verifyIdleBar() looks at the File menu only, so the editing commands are checked here.
    QVERIFY(w.mnuChangeShape->menuAction()->isEnabled());
    QVERIFY(w.mnuDelete->menuAction()->isEnabled());
    QVERIFY(w.mnuAddCaptionToLine->isEnabled());
}

void TestVisibleRun::runBarFitsTheWindowWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("oneRow");
    QTest::newRow("wide: beside the edit bar") << 1300 << true;
    // A classroom projector's width: the run bar goes below the edit bar
    // instead of running off the window's edge.
    QTest::newRow("1024 pixels: below the edit bar") << 1024 << false;
    // 0 is not used as a width: the test raises it to the window's minimum size hint.
    QTest::newRow("as narrow as the window goes") << 0 << false;
}

void TestVisibleRun::runBarFitsTheWindowWidth()
{
    QFETCH(int, width);
    QFETCH(bool, oneRow);
    MainWindow& window = *f().window;
    const int target = std::max(width, window.minimumSizeHint().width());
    window.resize(target, 700);
    // The window system may apply the new size later, so it is waited for.
    QTRY_COMPARE(window.width(), target);
    // Delivers the layout requests still queued, so that the places measured below are final.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    const QRect inside = window.rect();
    // Converts to window coordinates. The controls have different parents, so their own positions
    // could not be compared.
    const auto placeOf = [&](const QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
    const QRect canvas = placeOf(window.canvasArea);
    for (const char* name : {"cmdRun", "cmdStop", "chkPause", "cmdNextStep", "scroll_ExecutionDelay",
                             "lblDelay", "cmdScreen", "cmdStack", "cmdVars"}) {
        // Searches the run bar only, so a control of that name elsewhere in the window does not
        // count.
        const auto* control = f().runHost->runBar()->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(control, name);
        const QRect place = placeOf(control);
        QVERIFY2(inside.contains(place), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a window %6 wide")
                                                        .arg(QLatin1String(name))
                                                        .arg(place.x())
                                                        .arg(place.y())
                                                        .arg(place.width())
                                                        .arg(place.height())
                                                        .arg(inside.width())));
        // QRect::bottom() is the last row inside the rectangle. A control at y 40 with height 20
        // has bottom 59, so a canvas starting at 60 passes: touching is allowed, overlapping is
        // not.
        QVERIFY2(place.bottom() < canvas.top(), name);
    }
    const QRect run = placeOf(f().button(QStringLiteral("cmdRun")));
    const QRect edit = placeOf(window.cmdEdit);
    // Beside means to the right of the edit button and starting above its lower edge; below means
    // starting under that edge, wherever it lies horizontally.
    if (oneRow)
        QVERIFY(run.left() > edit.right() && run.top() < edit.bottom());
    else
        QVERIFY(run.top() > edit.bottom());
}

void TestVisibleRun::recursiveExampleReturnsToCaller()
{
    // factorial.ztp reads n and calls fact.ztp, which calls itself.
    QVERIFY(f().openProgramFile(QStringLiteral("Examples/factorial.ztp")));
    QCOMPARE(f().shownBlockCount(), 5);
    f().setDelay(0);

    bool inputFramed = false;
    f().duringRun([&] { return f().context.console.inputPending(); },
                  [&] {
                      // The block is looked up in the flow shown at this moment, which is still
                      // factorial.ztp, as the input comes before the first call.
                      inputFramed = f().framePlace() == f().frameAround(*f().block(QStringLiteral("id2")));
                      f().typeLine(QStringLiteral("6"));
                  });
    QVERIFY(f().runWith());

    QVERIFY(inputFramed);
    QVERIFY(engine().lastRunCompleted());
    // 6! = 720, so the calls have to multiply 6, 5, 4, 3 and 2 and hand each result back to the
    // right caller.
    QCOMPARE(f().screenLines(), (QStringList{QStringLiteral("Enter n >6"), QStringLiteral("n! = 720")}));
    QCOMPARE(f().shownVariable(QStringLiteral("n")), QStringLiteral("6"));
    QCOMPARE(f().shownVariable(QStringLiteral("f")), QStringLiteral("720"));
    QCOMPARE(f().shownVariable(QStringLiteral("RETURN")), QStringLiteral("720"));
    // The outermost frame's return marker is no variable.
    QVERIFY(!f().shownVariable(QStringLiteral("RET-OS")));
    QCOMPARE(f().shownVariable(QStringLiteral("PARAM")), QStringLiteral("PARAM"));
    // Every frame the calls pushed is gone again.
    QCOMPARE(f().context.stack.SP(), CallStack::kEmpty);

    // The editor shows the calling flow again, its Stop block framed.
    QVERIFY(f().context.doc.currentFile.endsWith(QStringLiteral("factorial.ztp"), Qt::CaseInsensitive));
    QCOMPARE(f().window->windowTitle(), QStringLiteral("factorial.ztp"));
    QCOMPARE(f().shownBlockCount(), 5);
    // Checks the content as well as the title: id3 is the block that makes the call in the outer
    // flow.
    QCOMPARE(f().block(QStringLiteral("id3"))->zAction, QStringLiteral("FUNCTION"));
    const cBlock* stop = f().block(QStringLiteral("id5"));
    QCOMPARE(f().framePlace(), f().frameAround(*stop));
    QCOMPARE(f().context.doc.selectedIndex, stop->theObjectShape->index());
    QCOMPARE(f().messages(), QStringList());
    verifyIdleBar();
}

// Supplies main() with the QApplication and runs the private slots. The moc include below is
// needed because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestVisibleRun)
#include "TestVisibleRun.moc"

void TestVisibleRun::enterEditsOnlyFromTheCanvas()
{
    QVERIFY(f().open(FlowText::straight({{QStringLiteral("START")},
                                         {QStringLiteral("OUTPUT"), QStringLiteral("hi")},
                                         {QStringLiteral("STOP")}}),
                     QStringLiteral("enter.ztp")));
    MainWindow& window = *f().window;
    // Only an active window has a focus widget, and the keys below are sent to
    // QApplication::focusWidget().
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Each block dialog that opens is counted and closed from inside its loop.
    int dialogs = 0;
    // A modal dialog keeps the key press that opened it from returning, so a timer has to close
    // it. Declared after `dialogs`, the timer is destroyed first and its handler cannot touch a
    // counter that is gone.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++dialogs;
            // Rejecting closes the dialog without accepting any edit.
            dialog->reject();
        }
    });
    watch.start(10);
    const cBlock* output = f().block(QStringLiteral("id2"));
    QVERIFY(window.selectBlock(QStringLiteral("id2")));

    // A zoom typed into the box and confirmed with Enter only zooms, though
    // a block is selected.
    auto* zoom = window.findChild<QSpinBox*>(QStringLiteral("zoomBox"));
    QVERIFY(zoom);
    zoom->setFocus();
    QTRY_VERIFY(zoom->hasFocus());
    // With the old text selected, the typed digits replace it instead of being added to it.
    zoom->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("150"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window.navigator->zoomPercent(), 150);
    // Compared by address: the selection must still be the very same block object, or the missing
    // dialog would prove nothing.
    QCOMPARE(f().context.doc.currentBlock().get(), output);
    QCOMPARE(dialogs, 0);

    // A click on the block gives the canvas the focus: Enter edits it.
    auto* widget = static_cast<BlockWidget*>(output->theObjectShape);
    QTest::mouseClick(widget->control(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The focus must have left the zoom box, as the next Enter goes to whichever widget holds it.
    QVERIFY(!zoom->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Exactly one: the click alone opens no dialog, and Enter opens it once.
    QCOMPARE(dialogs, 1);
}
