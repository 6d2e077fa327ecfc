/*
 * Checks where the debugger pauses. A table of command scripts runs over the nested factorial
 * flows, each script at delay 0 and at 7, and the places command() returns are compared with the
 * expected list. Single tests cover a pause made by the user, asksBeforeBlocks() and the call
 * chain. Depths in the expected places are main 0, wrap 1, and fact of 3, 2 and 1 at 2, 3 and 4.
 */
#include "DebuggerHarness.h"

#include "cBlock.h"

namespace {

struct Case {
    const char* name;
    QStringList commands;
    QStringList pauses; // where() after each command other than "break"
};

// The step out row, traced: the breakpoint on id4 first pauses fact of 3 at depth 2. Stepping out
// meets it again in fact of 2 at depth 3, before the outer call returns. The next step out runs
// fact of 1, which takes YES and misses id4, and lands in the caller's next block, id7@2.
const Case kCases[] = {
    {"breakpoint holds in every level of a recursive call",
     {"break fact.ztp id7", "run", "continue", "continue"},
     {"fact.ztp:id7@3", "fact.ztp:id7@2", "end"}},
    {"step into enters each called flow at its Start",
     {"break main.ztp id2", "run", "into", "into", "into", "into"},
     {"main.ztp:id2@0", "wrap.ztp:id1@1", "wrap.ztp:id2@1", "fact.ztp:id1@2", "fact.ztp:id2@2"}},
    {"step into without a run starts it paused at Start",
     {"into", "into", "over"},
     {"main.ztp:id1@0", "main.ztp:id2@0", "main.ztp:id3@0"}},
    {"step over runs the whole call, nested calls included",
     {"break main.ztp id2", "run", "over", "over", "continue"},
     {"main.ztp:id2@0", "main.ztp:id3@0", "main.ztp:id4@0", "end"}},
    {"step over pauses at a breakpoint inside the call, then goes on in that flow",
     {"break main.ztp id2", "break fact.ztp id3", "run", "over", "over", "over", "over"},
     {"main.ztp:id2@0", "fact.ztp:id3@4", "fact.ztp:id9@4", "fact.ztp:id7@3", "fact.ztp:id9@3"}},
    {"step out returns into the caller, through recursion",
     {"break fact.ztp id4", "run", "out", "out", "out", "out", "out"},
     {"fact.ztp:id4@2", "fact.ztp:id4@3", "fact.ztp:id7@2", "wrap.ztp:id3@1", "main.ztp:id3@0", "end"}},
    {"run to here pauses at the first time the block is reached, at any depth",
     {"to fact.ztp id9", "to main.ztp id4", "continue"},
     {"fact.ztp:id9@4", "main.ztp:id4@0", "end"}},
    {"a breakpoint set twice is off again", {"break fact.ztp id7", "break fact.ztp id7", "run"}, {"end"}},
};

class RunDebuggerTable : public DebuggerHarness,
                         public ::testing::WithParamInterface<std::tuple<Case, int>> {};

TEST_P(RunDebuggerTable, PausesWhereTheCommandsSay)
{
    const auto& [c, delay] = GetParam();
    writeNestedFactorial();
    load("main.ztp");
    // Set before the first command, since it decides whether drive() ticks the run or the debugger
    // call carries it through.
    engine.scroll_ExecutionDelay_Change(delay);
    QStringList pauses;
    for (const QString& text : c.commands) {
        const QString at = command(text);
        if (!at.isEmpty())
            pauses << at;
    }
    EXPECT_EQ(pauses, c.pauses) << c.name << " at delay " << delay;
    // A row that ends on a pause leaves its run unfinished, so its output is not checked.
    if (c.pauses.back() == u"end") {
        // Stepping changed nothing of what the run does.
        EXPECT_EQ(output, QStringList{"f is 6"}) << c.name;
        EXPECT_TRUE(engine.lastRunCompleted()) << c.name;
    }
    // The slider's delay is back after a step that ran without it.
    EXPECT_EQ(engine.interval(), delay) << c.name;
    EXPECT_FALSE(engine.fullSpeed());
}

INSTANTIATE_TEST_SUITE_P(Commands, RunDebuggerTable,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(0, 7)));

TEST_F(DebuggerHarness, StepOverAfterTheUsersPauseExecutesTheCallFirst)
{
    writeNestedFactorial();
    load("main.ztp");
    engine.scroll_ExecutionDelay_Change(7);
    engine.cmdRun_ClickP();
    engine.timerRunner_Timer(); // Start
    engine.chkPause_Click(true);
    // The one tick ran Start, so the run stands before the call in id2, which has not run yet.
    ASSERT_EQ(where(), "main.ztp:id2@0");
    EXPECT_EQ(command("over"), "main.ztp:id3@0");
    EXPECT_EQ(var("f"), "6");
    EXPECT_EQ(command("continue"), "end");
    EXPECT_EQ(output, QStringList{"f is 6"});
}

TEST_F(DebuggerHarness, WithoutBreakpointsOrCommandsTheEngineDoesNotAsk)
{
    // No flow is loaded or run: toggling the breakpoint is enough to switch the asking on and off.
    writeNestedFactorial();
    EXPECT_FALSE(engine.asksBeforeBlocks());
    command("break main.ztp id3");
    EXPECT_TRUE(engine.asksBeforeBlocks());
    command("break main.ztp id3");
    EXPECT_FALSE(engine.asksBeforeBlocks());
}

TEST_F(DebuggerHarness, CallChainListsEveryLevelWithItsBlockAndParam)
{
    writeNestedFactorial();
    load("main.ztp");
    command("break fact.ztp id3");
    ASSERT_EQ(command("run"), "fact.ztp:id3@4");
    QStringList frames;
    // main has no param, so its entry ends in a bare space. Callers stand at their call block, the
    // innermost level at the paused one.
    for (const CallChain::Frame& frame : debugger.calls().frames())
        frames << frame.flow + QLatin1Char(' ') + frame.block + QLatin1Char(' ') + frame.param;
    EXPECT_EQ(frames, (QStringList{"main.ztp id2 ", "wrap.ztp id2 3", "fact.ztp id6 3", "fact.ztp id6 2",
                                   "fact.ztp id3 1"}));
    // One frame is still listed after the run has ended.
    command("continue");
    EXPECT_EQ(debugger.calls().frames().size(), 1);
}

} // namespace
