/*
 * Checks how the engine reports a run to a step observer and how it obeys the observer's answers.
 * A recording observer turns each callback into a short text, so a test compares the whole run
 * with a list of strings. The fixture attaches that observer before a test body starts, and tests
 * steer the run by setting its pause list or its callback beforehand. Timed runs are driven by
 * hand through the timer method, because nothing else fires the timer here.
 */
#include "EngineHarness.h"
#include "IStepObserver.h"
#include "cBlock.h"

#include <functional>

namespace {

const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");

using Answer = IStepObserver::Answer;

// Writes down everything it is told: "id2@0" before a block at depth 0,
// "call sub from id2 @1", "return sub.ztp to id3 @0". Answers Pause before
// the blocks listed in `pauseBefore` (as "id2@0": the tag and the depth) and
// lets `onBlock` act inside the callback.
class RecordingObserver : public IStepObserver {
public:
    // Logs the block first, then runs the callback, and only then picks the answer. A callback can
    // therefore stop the run while the answer given is still Continue.
    Answer beforeBlock(const cBlock& block, int depth) override
    {
        // The depth is part of the key, so "id2@0" in the pause list does not match block id2 of a
        // called flow, which is logged as "id2@1".
        const QString event = QStringLiteral("%1@%2").arg(block.TagID()).arg(depth);
        events << event;
        if (onBlock)
            onBlock(block);
        return pauseBefore.contains(event) ? Answer::Pause : Answer::Continue;
    }
    void flowCalled(const QString& flow, const cBlock& from, int depth) override
    {
        events << QStringLiteral("call %1 from %2 @%3").arg(flow, from.TagID()).arg(depth);
    }
    void flowReturned(const QString& flow, const cBlock& to, int depth) override
    {
        events << QStringLiteral("return %1 to %2 @%3").arg(flow, to.TagID()).arg(depth);
    }

    QStringList events;
    QStringList pauseBefore;
    std::function<void(const cBlock&)> onBlock;
};

class StepObserver : public EngineHarness {
protected:
    // The observer is a member of this fixture, so it is fully built by the time the constructor
    // body hands its address to the engine.
    StepObserver() { engine.setStepObserver(&observer); }

    // Steps a timed run by hand until it pauses or ends (there is no event
    // loop to service the timer); a run without delay runs by itself.
    void drive()
    {
        // All three conditions are needed: a run without delay has nothing to tick, an ended run
        // must not be ticked, and a paused run is still in progress but has its timer off.
        while (engine.interval() != 0 && engine.runInProgress() && engine.timerEnabled())
            engine.timerRunner_Timer();
    }
    // Step, as the user clicks it, then on until the next pause or the end.
    void step()
    {
        // The click lets the paused block go on. A timed run then still needs its ticks, while for
        // a run without delay the following drive returns at once.
        engine.cmdNextStep_Click();
        drive();
    }
    // How often the observer was asked about the block of the outermost flow.
    int asked(const QString& tag) const { return int(observer.events.count(tag + QStringLiteral("@0"))); }

    RecordingObserver observer;
};

TEST_F(StepObserver, SeesEveryBlockInTheOrderItRuns)
{
    // i counts to 2 through a loop: id2 id3 id4 id3 id4, then id5.
    FlowText loop;
    // ADD makes i 1, and 1 < 2 takes YES back to id3. The second pass makes i 2, 2 < 2 fails, and
    // NO leads to id5, which prints "i is 2".
    loop.block("id1", S).block("id2", "DEFINITION", "i", "0").block("id3", "ADD", "i", "1", "i");
    loop.block("id4", "IF_LESS", "i", "2").block("id5", "OUTPUT", "i is", "i").block("id6", E);
    loop.line("id1", "id2").line("id2", "id3").line("id3", "id4").line("id4", "id3", "YES");
    loop.line("id4", "id5", "NO").line("id5", "id6");

    ASSERT_TRUE(run(loop));
    EXPECT_EQ(observer.events,
              (QStringList{"id1@0", "id2@0", "id3@0", "id4@0", "id3@0", "id4@0", "id5@0", "id6@0"}));
    EXPECT_EQ(output, QStringList{"i is 2"});
    EXPECT_TRUE(engine.lastRunCompleted());
}

TEST_F(StepObserver, CallsAndReturnsAreReportedWithTheirDepth)
{
    // The called flows must be on disk before the run starts, since the FUNCTION blocks name them
    // only by "middle" and "leaf".
    write("leaf.ztp", FlowText::straight({{S}, {"OUTPUT", "leaf"}, {E}}));
    write("middle.ztp", FlowText::straight({{S}, {"FUNCTION", "leaf", "", ""}, {E}}));
    ASSERT_TRUE(run({{S}, {"FUNCTION", "middle", "", ""}, {"OUTPUT", "back"}, {E}}));

    // A call carries the depth being entered and a return the depth being gone back to: 1 and 2 on
    // the way in, 1 and 0 on the way out. The call names the calling block, the return names the
    // block that follows it, and that block is then reported as usual. The flow name is as written
    // in the block for a call, but has its file ending for a return.
    EXPECT_EQ(observer.events,
              (QStringList{"id1@0", "id2@0", "call middle from id2 @1", "id1@1", "id2@1",
                           "call leaf from id2 @2", "id1@2", "id2@2", "id3@2", "return leaf.ztp to id3 @1",
                           "id3@1", "return middle.ztp to id3 @0", "id3@0", "id4@0"}));
    EXPECT_EQ(output, (QStringList{"leaf", "back"}));
    EXPECT_EQ(engine.callDepth(), 0);
    EXPECT_TRUE(engine.lastRunCompleted());
}

TEST_F(StepObserver, PauseLeavesTheBlockUnexecutedUntilTheRunGoesOn)
{
    write("sub.ztp", FlowText::straight({{S}, {"OUTPUT", "in sub"}, {E}}));
    const QList<QStringList> flow = {
        {S}, {"DEFINITION", "v", "set"}, {"OUTPUT", "shown"}, {"FUNCTION", "sub", "", ""}, {E}};
    struct Case {
        const char* name;
        int delay;
        QString pauseBefore;
        QStringList outputBefore; // what the run has printed when it pauses
        QString varBefore;        // v when it pauses
    };
    // Each case pauses at one kind of block and states what must not have happened yet. Before id2
    // the variable v does not exist, before id3 it is set but nothing is printed, and before id4
    // "shown" is printed but the sub flow has not been entered. The last two repeat this with a
    // delay of 500.
    const Case cases[] = {
        {"definition", 0, "id2", {}, "<undefined>"},
        {"output", 0, "id3", {}, "set"},
        {"call", 0, "id4", {"shown"}, "set"},
        {"output, timed run", 500, "id3", {}, "set"},
        {"call, timed run", 500, "id4", {"shown"}, "set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One engine and one observer serve all the cases, so the events and the output of the
        // previous case have to go, or the counts and comparisons below would include them.
        observer.events.clear();
        observer.pauseBefore = QStringList{c.pauseBefore + QStringLiteral("@0")};
        output.clear();
        engine.scroll_ExecutionDelay_Change(c.delay);
        ASSERT_TRUE(run(flow));
        // Takes a timed run up to its pause. With a delay of 0 the run has already paused inside
        // run() and this does nothing.
        drive();

        ASSERT_TRUE(engine.runInProgress());
        ASSERT_NE(engine.currentBlock(), nullptr);
        EXPECT_EQ(engine.currentBlock()->TagID(), c.pauseBefore);
        EXPECT_EQ(host.selectorTags.back(), c.pauseBefore) << "the paused block stays framed";
        EXPECT_TRUE(engine.controls().pauseChecked);
        EXPECT_TRUE(engine.controls().stepEnabled);
        EXPECT_FALSE(engine.timerEnabled());
        EXPECT_EQ(output, c.outputBefore);
        EXPECT_EQ(var("v"), c.varBefore);
        // Still 0 in the call cases too: the pause comes before the sub flow is entered.
        EXPECT_EQ(engine.callDepth(), 0);
        EXPECT_EQ(asked(c.pauseBefore), 1);

        // The block stays in the pause list, so the run can only reach its end if the engine does
        // not ask again about the block it is resuming.
        step();
        EXPECT_FALSE(engine.runInProgress());
        EXPECT_TRUE(engine.lastRunCompleted());
        EXPECT_EQ(output, (QStringList{"shown", "in sub"})) << "each block ran once";
        EXPECT_EQ(var("v"), QStringLiteral("set"));
        EXPECT_EQ(asked(c.pauseBefore), 1) << "not asked again for the block it paused at";
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    }
}

TEST_F(StepObserver, BlockIsAskedAgainWhenTheRunComesBackToIt)
{
    // Pausing before the loop's Output each time: every Step prints one line.
    FlowText loop;
    // i is 1, 2 and 3 at the Output block. After the third print 3 < 3 fails and the run leaves
    // the loop for id6.
    loop.block("id1", S).block("id2", "DEFINITION", "i", "0").block("id3", "ADD", "i", "1", "i");
    loop.block("id4", "OUTPUT", "", "i").block("id5", "IF_LESS", "i", "3").block("id6", E);
    loop.line("id1", "id2").line("id2", "id3").line("id3", "id4").line("id4", "id5");
    loop.line("id5", "id3", "YES").line("id5", "id6", "NO");
    observer.pauseBefore = QStringList{"id4@0"};

    ASSERT_TRUE(run(loop));
    for (int printed = 0; printed < 3; ++printed) {
        SCOPED_TRACE(printed);
        ASSERT_TRUE(engine.runInProgress());
        EXPECT_EQ(engine.currentBlock()->TagID(), QStringLiteral("id4"));
        EXPECT_EQ(output.size(), printed);
        // At the first pause nothing is printed and id4 has been asked about once; at the third,
        // two lines are printed and it has been asked about three times. Resuming adds no
        // question, coming round the loop adds one.
        EXPECT_EQ(asked("id4"), printed + 1);
        step();
    }
    EXPECT_EQ(output, (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(engine.lastRunCompleted());
}

TEST_F(StepObserver, StoppingTheRunFromTheCallbackSkipsTheBlock)
{
    // The stop happens inside beforeBlock, which then still answers Continue because the pause
    // list is empty. The engine has to notice the stop itself and not run id3.
    observer.onBlock = [this](const cBlock& block) {
        if (block.TagID() == QLatin1String("id3"))
            engine.cmdStop_Click();
    };
    ASSERT_TRUE(run({{S}, {"OUTPUT", "one"}, {"OUTPUT", "two"}, {E}}));
    EXPECT_EQ(output, QStringList{"one"});
    EXPECT_FALSE(engine.runInProgress());
    EXPECT_FALSE(engine.lastRunCompleted());
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

TEST_F(StepObserver, RunsAlikeWithAndWithoutAnObserver)
{
    // Gives back k + k through RETURN. The caller also has a k, which must stay 7 while r becomes
    // 14, so the last output line shows that the two are separate.
    write("twice.ztp",
          FlowText::straight({{S, "k"}, {"DEFINITION", "k", "PARAM"}, {"ADD", "k", "k", "RETURN"}, {E}}));
    const QList<QStringList> flow = {{S},
                                     {"DEFINITION", "k", "7"},
                                     {"FUNCTION", "twice", "k", "r"},
                                     {"OUTPUT", "r =", "r"},
                                     {"OUTPUT", "k =", "k"},
                                     {E}};

    ASSERT_TRUE(run(flow));
    // Copied now, because the second run writes into the same output list after it is cleared.
    const QStringList observed = output;
    const QString observedR = var("r");
    EXPECT_FALSE(observer.events.isEmpty());

    // A null observer detaches the recorder, so its event list must stay empty through the second
    // run.
    engine.setStepObserver(nullptr);
    observer.events.clear();
    output.clear();
    ASSERT_TRUE(run(flow));
    EXPECT_TRUE(observer.events.isEmpty());
    EXPECT_EQ(output, observed);
    EXPECT_EQ(output, (QStringList{"r = 14", "k = 7"}));
    EXPECT_EQ(var("r"), observedR);
    EXPECT_TRUE(engine.lastRunCompleted());
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

} // namespace
