/*
 * Drives the engine through its run controls and checks which buttons, slider limits and timer
 * state result. For delayed runs, the run click only loads and arms the timer; most tests then
 * call the timer's handler by hand, so that the state between two blocks can be examined. With no
 * delay or at full speed the whole run happens inside the click instead. The remaining tests look
 * at what a run clears, what a refused start leaves alone and what the end of a run signals.
 */
#include "EngineHarness.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");

using Step = ExecutionEngine::StepResult;

// Steps are made by calling timerRunner_Timer() directly, whose result tells whether the run
// continues, is suspended or has ended.
class RunControl : public EngineHarness {
protected:
    // Loads a flow of three Output blocks and starts it without running a
    // step (the timer is not serviced without an event loop).
    void startThreeOutputs(int delay)
    {
        // Set before the run starts, and it must not be 0: a run without delay would be over
        // before cmdRun_ClickP() returns.
        engine.scroll_ExecutionDelay_Change(delay);
        // Five blocks with START and STOP, hence five timer steps for a complete run.
        write("three.ztp", FlowText::straight({{S}, {"OUTPUT", "1"}, {"OUTPUT", "2"}, {"OUTPUT", "3"}, {E}}));
        ASSERT_TRUE(ctx.doc.load_FILE(path("three.ztp")));
        engine.cmdRun_ClickP();
    }
};

TEST_F(RunControl, SliderSetsIntervalAndLabel)
{
    // A new engine on the same context shows the defaults, untouched by what the harness did to
    // its own.
    ExecutionEngine fresh(ctx);
    EXPECT_EQ(fresh.controls().sliderValue, 100);
    EXPECT_EQ(fresh.controls().lblDelay, QStringLiteral("delay:100"));
    EXPECT_EQ(fresh.interval(), 100);
    EXPECT_FALSE(fresh.controls().pauseEnabled);
    EXPECT_TRUE(fresh.controls().runEnabled);

    struct Case {
        int value;
        int interval;
        const char* label;
    };
    // 2000 is the longest real delay. From 2001 on the label turns to P and the interval to 1, and
    // a value below 0 counts as 0.
    const Case cases[] = {{500, 500, "delay:500"},    {2001, 1, "delay: P"}, {0, 0, "delay:0"},
                          {2000, 2000, "delay:2000"}, {5000, 1, "delay: P"}, {-3, 0, "delay:0"}};
    for (const Case& c : cases) {
        fresh.scroll_ExecutionDelay_Change(c.value);
        EXPECT_EQ(fresh.interval(), c.interval) << c.value;
        EXPECT_EQ(fresh.controls().lblDelay, QString::fromLatin1(c.label)) << c.value;
    }
}

TEST_F(RunControl, AtTheMaximumEachStepRunsExactlyOneBlock)
{
    startThreeOutputs(ExecutionEngine::kDelayMaximum);
    EXPECT_TRUE(engine.timerEnabled());
    EXPECT_TRUE(engine.controls().pauseEnabled);
    // The handler switches its own timer off after the block, so nothing more happens until the
    // next-step button is pressed.
    EXPECT_EQ(engine.timerRunner_Timer(), Step::Suspended); // the Start block
    EXPECT_TRUE(engine.controls().pauseChecked);
    EXPECT_TRUE(engine.controls().stepEnabled);
    EXPECT_FALSE(engine.timerEnabled());
    for (int block = 1; block <= 3; ++block) {
        // The click arms the timer again and the handler then runs one block, so after step n
        // there are n output lines.
        engine.cmdNextStep_Click();
        EXPECT_TRUE(engine.timerEnabled());
        EXPECT_EQ(engine.timerRunner_Timer(), Step::Suspended);
        EXPECT_EQ(output.size(), block);
        EXPECT_FALSE(engine.timerEnabled());
    }
    // The fifth step reaches STOP and returns Ended instead of Suspended, which also resets the
    // pause and step buttons.
    engine.cmdNextStep_Click();
    EXPECT_EQ(engine.timerRunner_Timer(), Step::Ended);
    EXPECT_TRUE(engine.lastRunCompleted());
    EXPECT_FALSE(engine.controls().pauseEnabled);
    EXPECT_FALSE(engine.controls().pauseChecked);
    EXPECT_FALSE(engine.controls().stepEnabled);
    EXPECT_FALSE(engine.timerEnabled());
}

TEST_F(RunControl, FullSpeedGoesPastTheSliderMaximumInPlainStepsToo)
{
    // A debugger steps over a call at full speed whatever the slider says;
    // the steps run from the decoded plan must not pause at its last notch
    // any more than the full steps do.
    engine.scroll_ExecutionDelay_Change(ExecutionEngine::kDelayMaximum);
    // Has to be set before the run click, because the run takes place inside it.
    engine.setFullSpeed(true);
    write("sums.ztp", FlowText::straight({{S},
                                          {"ADD", "1", "2", "x"},
                                          {"ADD", "x", "3", "x"},
                                          {"MULTIPLY", "x", "2", "x"},
                                          {"OUTPUT", "", "x"},
                                          {E}}));
    ASSERT_TRUE(ctx.doc.load_FILE(path("sums.ztp")));
    // No timer step follows: the run must be complete when this call returns, even though the
    // slider stands at its pause notch.
    engine.cmdRun_ClickP();
    EXPECT_FALSE(engine.controls().pauseChecked);
    EXPECT_TRUE(engine.lastRunCompleted());
    // 1 + 2 = 3, then 3 + 3 = 6, then 6 * 2 = 12.
    EXPECT_EQ(output, QStringList{"12"});
}

TEST_F(RunControl, StepWithAnyOtherDelayResumesContinuousRunning)
{
    startThreeOutputs(500);
    EXPECT_EQ(engine.controls().sliderMinimum, 1) << "a timed run cannot switch to the zero-delay loop";
    EXPECT_TRUE(engine.controls().sliderEnabled);
    engine.chkPause_Click(true);
    EXPECT_FALSE(engine.timerEnabled());
    EXPECT_TRUE(engine.controls().stepEnabled);
    // Below the maximum this button releases the pause instead of running a single block.
    engine.cmdNextStep_Click();
    EXPECT_FALSE(engine.controls().pauseChecked);
    // The first step is START and the second the first OUTPUT, so one line is out after two steps.
    EXPECT_EQ(engine.timerRunner_Timer(), Step::Continued);
    EXPECT_EQ(engine.timerRunner_Timer(), Step::Continued);
    EXPECT_TRUE(engine.timerEnabled()) << "no pause after the step";
    EXPECT_EQ(output, QStringList{QStringLiteral("1")});
    engine.cmdStop_Click();
    EXPECT_EQ(engine.currentBlock(), nullptr);
    EXPECT_TRUE(engine.controls().runEnabled);
    EXPECT_EQ(engine.controls().sliderMinimum, 0);
    // A timer event that arrives after Stop must find no block, report the end and print nothing.
    EXPECT_EQ(engine.timerRunner_Timer(), Step::Ended);
    EXPECT_EQ(output.size(), 1);
}

TEST_F(RunControl, ZeroDelayKeepsPauseAndSliderDisabledDuringTheRun)
{
    RunControls during;
    // Starts as true so that the check below fails if onWait is not called at all.
    bool editing = true;
    host.inputLines = QStringList{"x"};
    // run() returns after the run has ended, so the state during it can be caught only from
    // inside, while INPUT waits for its line.
    host.onWait = [&] {
        during = engine.controls();
        editing = host.editingEnabled;
    };
    ASSERT_TRUE(run({{S}, {"INPUT", "", "v"}, {E}}));
    EXPECT_FALSE(during.pauseEnabled);
    EXPECT_FALSE(during.sliderEnabled);
    EXPECT_FALSE(during.runEnabled);
    EXPECT_FALSE(editing);
    EXPECT_TRUE(engine.controls().sliderEnabled);
    EXPECT_TRUE(engine.controls().runEnabled);
    EXPECT_TRUE(host.editingEnabled);
}

TEST_F(RunControl, CancelledSavePromptStartsNoRun)
{
    ctx.console.printLine(QStringLiteral("old"));
    ctx.vars.setVar(QStringLiteral("kept"), QStringLiteral("1"));
    host.saveAnswer = false;
    // True although nothing ran: run() does not report a refused save prompt. The old console line
    // and variable survive, so clearing comes after the prompt.
    EXPECT_TRUE(run({{S}, {"OUTPUT", "new"}, {E}}));
    EXPECT_EQ(ctx.console.line(0), QStringLiteral("old"));
    EXPECT_EQ(var("kept"), QStringLiteral("1"));
    EXPECT_TRUE(engine.controls().runEnabled);
    EXPECT_EQ(engine.currentBlock(), nullptr);
}

TEST_F(RunControl, RunStartsFromClearedStores)
{
    ctx.console.printLine(QStringLiteral("old"));
    ctx.vars.setVar(QStringLiteral("stale"), QStringLiteral("1"));
    ASSERT_TRUE(run({{S}, {E}}));
    EXPECT_EQ(ctx.console.linesUsed(), 0);
    EXPECT_EQ(var("stale"), QStringLiteral("<undefined>"));
    // RETURN and PARAM (from the Start block); nothing else, and no marker
    // of the outermost frame.
    EXPECT_EQ(ctx.vars.columnCount(), 3);
}

TEST_F(RunControl, MadeExecutableEndsWithItsRunUnlessWindowsAreOpen)
{
    ctx.bRunAsExecutable = true;
    ASSERT_TRUE(run({{S}, {E}}));
    EXPECT_GE(host.endProgramCalls, 1);
    EXPECT_FALSE(ctx.bEndWhenWindowsClosed);

    // The counter is set back so that the second run is judged alone. With a window shown the
    // program must not end yet; a flag asks for it once the windows are closed.
    host.endProgramCalls = 0;
    ctx.bScreenShown = true;
    ASSERT_TRUE(run({{S}, {E}}));
    EXPECT_EQ(host.endProgramCalls, 0);
    EXPECT_TRUE(ctx.bEndWhenWindowsClosed);
}

TEST_F(RunControl, EndOfRunMarksAnActiveProgramWindow)
{
    ctx.bWindowActive = true;
    ASSERT_TRUE(run({{S}, {E}}));
    EXPECT_TRUE(ctx.bRunTerminated);
}

TEST_F(RunControl, TimedRunIsDrivenByTheTimer)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    // Qt timers need an application object and a running event loop. It keeps references to argc
    // and argv, which must outlive it.
    QCoreApplication app(argc, argv);
    QEventLoop loop;
    QObject::connect(&engine, &ExecutionEngine::runEnded, &loop, &QEventLoop::quit);
    // If this fires first, the loop still ends and the checks below fail, instead of the test
    // hanging.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit); // a safety net, not a measurement
    startThreeOutputs(1);
    EXPECT_TRUE(engine.timerRunner().isActive());
    loop.exec();
    EXPECT_EQ(output, (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(engine.lastRunCompleted());
    EXPECT_FALSE(engine.timerRunner().isActive());
}

} // namespace
