/*
 * Checks FUNCTION blocks that call other flow files, from the stack frame they make to the return
 * into the caller. The argument arrives in PARAM, the called flow leaves its result in RETURN, and
 * the caller copies that into the variable it named. START saves the locals listed in its block,
 * and STOP puts them and PARAM back and loads the calling file again. Called flows must therefore
 * be in the test folder, by write(), before the call is made; the caller is main1.ztp unless a
 * test names another file.
 */
#include "EngineHarness.h"
#include "TextHelpers.h"

#include <QDir>

namespace {

const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");

class EngineCalls : public EngineHarness {
protected:
    // n! by recursion, with n as a local variable of each level.
    void writeFactorial()
    {
        // With PARAM 2 the NO branch sets n = 2 and k = 1, the inner call returns 1 in r, and
        // RETURN becomes 2 * 1. n must be listed as a local in id1 because it is read again after
        // the inner call, which has set its own n. k and r need no such care: k is not used after
        // the call, and r is written by its return.
        FlowText fact;
        fact.block("id1", S, "n").block("id2", "IF_LESS_EQUAL", "PARAM", "1");
        fact.block("id3", "DEFINITION", "RETURN", "1").block("id4", "DEFINITION", "n", "PARAM");
        fact.block("id5", "SUBTRACT", "n", "1", "k").block("id6", "FUNCTION", "fact", "k", "r");
        fact.block("id7", "MULTIPLY", "n", "r", "RETURN").block("id9", E);
        fact.line("id1", "id2").line("id2", "id3", "YES").line("id2", "id4", "NO").line("id3", "id9");
        fact.line("id4", "id5").line("id5", "id6").line("id6", "id7").line("id7", "id9");
        write("fact.ztp", fact);
    }
};

TEST_F(EngineCalls, RecursiveFactorialRestoresLocalsAndParam)
{
    writeFactorial();
    // The caller uses the name n too, with a text in it, so a local that was not put back would be
    // seen at once.
    ASSERT_TRUE(run({{S},
                     {"DEFINITION", "n", "outer"},
                     {"FUNCTION", "fact", "6", "f"},
                     {"OUTPUT", "6! =", "f"},
                     {"OUTPUT", "", "PARAM"},
                     {E}}));
    // The second line prints the caller's own PARAM, which is the text PAR-OS in the outermost
    // flow. It shows that the value was restored after the calls had passed 6 down to 1.
    EXPECT_EQ(output, (QStringList{"6! = 720", "PAR-OS"}));
    EXPECT_EQ(var("n"), QStringLiteral("outer")) << "each level restores its local";
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_TRUE(engine.lastRunCompleted());
    // The outermost Stop leaves PARAM as the text PARAM, and its frame's
    // return marker makes no variable.
    EXPECT_EQ(var("PARAM"), QStringLiteral("PARAM"));
    EXPECT_EQ(ctx.vars.FindVar(QStringLiteral("RET-OS")), -1);
    EXPECT_EQ(ctx.stack.SP(), 249);
    EXPECT_EQ(GetFileName(ctx.doc.currentFile), QStringLiteral("main1.ztp")) << "the caller is loaded again";
}

// The flow prints, calls itself once with 1, and prints again after the
// return; its texts are then edited without saving.
TEST_F(EngineCalls, ReturnsAndRecursiveCallsUseTheUnsavedEditsOfTheFlow)
{
    // The outermost PARAM is the text PAR-OS, which counts as 0 in IF_EQUAL, so the first pass
    // takes NO and calls the flow again. The inner pass has PARAM 1 and takes YES straight to
    // STOP, so after is printed once, by the outer pass.
    FlowText self;
    self.block("id1", S).block("id2", "OUTPUT", "file", "PARAM").block("id3", "IF_EQUAL", "PARAM", "1");
    self.block("id4", "FUNCTION", "SELF", "1", "").block("id5", "OUTPUT", "after").block("id6", E);
    self.line("id1", "id2").line("id2", "id3").line("id3", "id6", "YES").line("id3", "id4", "NO");
    self.line("id4", "id5").line("id5", "id6");
    write("self.ztp", self);
    write("other.ztp", FlowText::straight({{S}, {"OUTPUT", "other"}, {E}}));

    struct Case {
        bool edited;
        QStringList output;
    };
    // In the edited row a call or return that read the file from disk would print file 1 or after
    // instead of the changed texts.
    const Case cases[] = {
        {false, {"file PAR-OS", "file 1", "after"}},
        {true, {"edited PAR-OS", "edited 1", "after edited"}},
    };
    for (const Case& c : cases) {
        output.clear();
        // Starts each case from the file on disk, so no edit is carried over from the case before.
        ASSERT_TRUE(ctx.doc.load_FILE(path("self.ztp")));
        if (c.edited) {
            // Changes the loaded blocks in memory and leaves the file alone. Text id2 is printed
            // before the call and again inside it, and text id5 after the return, so both
            // directions are covered.
            ctx.doc.theBlockCollection.Item("id2")->zParam1 = "edited";
            ctx.doc.theBlockCollection.Item("id5")->zParam1 = "after edited";
            ctx.doc.setModified(true);
        }
        engine.cmdRun_ClickP();
        EXPECT_EQ(output, c.output) << c.edited;
        EXPECT_TRUE(engine.lastRunCompleted());
        // The run ended in the flow it started with, edits and mark and all.
        EXPECT_EQ(ctx.doc.theBlockCollection.Item("id2")->zParam1, c.edited ? "edited" : "file");
        // Coming back from the inner call must not clear the modified mark, or the edits could be
        // lost without notice.
        EXPECT_EQ(ctx.doc.bModified, c.edited);
        // The file itself is left as it was.
        ASSERT_TRUE(ctx.doc.load_FILE(path("self.ztp")));
        // Loading by hand gives the saved text, so the edits are not written to disk by the run.
        EXPECT_EQ(ctx.doc.theBlockCollection.Item("id2")->zParam1, "file");
        // Going back to the edited flow after the run, which ended elsewhere.
        ASSERT_TRUE(ctx.doc.load_FILE(path("other.ztp")));
        // The document has been loaded twice since the run, so the edits can only come from a copy
        // kept outside it. The result is false when there was nothing edited to go back to.
        EXPECT_EQ(engine.showEditedFlow(), c.edited);
        if (c.edited) {
            EXPECT_EQ(GetFileName(ctx.doc.currentFile), "self.ztp");
            EXPECT_EQ(ctx.doc.theBlockCollection.Item("id5")->zParam1, "after edited");
            EXPECT_TRUE(ctx.doc.bModified);
        }
    }
}

TEST_F(EngineCalls, ResultIsCopiedOnlyIntoANamedReturnVariable)
{
    write("nine.ztp",
          FlowText::straight({{S}, {"OUTPUT", "got", "PARAM"}, {"DEFINITION", "RETURN", "9"}, {E}}));
    // The first call passes the value of arg and names no result variable. The second passes a
    // quoted text, whose quotes arrive in PARAM unchanged.
    ASSERT_TRUE(run({{S},
                     {"DEFINITION", "arg", "hello"},
                     {"FUNCTION", "NINE", "arg", ""},
                     {"FUNCTION", "nine", "\"x\"", "res"},
                     {E}}));
    EXPECT_EQ(output, (QStringList{"got hello", "got \"x\""})) << "flow names compare without regard to case";
    EXPECT_EQ(var("res"), QStringLiteral("9"));
    // RETURN is an ordinary variable that outlives the call, so it holds 9 even where no result
    // variable was named.
    EXPECT_EQ(var("RETURN"), QStringLiteral("9"));
    EXPECT_TRUE(engine.lastRunCompleted());

    // A second run with no result variable: res is undefined again, since variables do not last
    // from run to run, and no variable named after the return marker is made.
    ASSERT_TRUE(run({{S}, {"FUNCTION", "nine", "a", ""}, {E}}));
    EXPECT_EQ(var("res"), QStringLiteral("<undefined>"));
    EXPECT_EQ(ctx.vars.FindVar(QStringLiteral("RET-OS")), -1);
}

TEST_F(EngineCalls, LocalThatDidNotExistExistsAfterTheCallHoldingItsName)
{
    // The locals are a comma list, and the blank after the comma is not part of the name. Saving a
    // variable that does not exist saves its name as text, and restoring it then creates the
    // variable: tmp is inside during the call and tmp afterwards.
    write("callee.ztp", FlowText::straight({{S, "tmp, other"}, {"DEFINITION", "tmp", "inside"}, {E}}));
    ASSERT_TRUE(run({{S}, {"FUNCTION", "callee", "", ""}, {E}}));
    EXPECT_EQ(var("tmp"), QStringLiteral("tmp"));
    EXPECT_EQ(var("other"), QStringLiteral("other"));
    EXPECT_TRUE(engine.lastRunCompleted());
}

TEST_F(EngineCalls, InitialFrameAndLocalsOfTheOutermostFlow)
{
    QStringList rows;
    int sp = 0;
    host.inputLines = QStringList{"x"};
    // The stack is read while the INPUT block waits, since the frame is gone again once the run
    // has ended.
    host.onWait = [&] {
        sp = ctx.stack.SP();
        for (int row = 248; row >= 242; --row)
            rows.append(ctx.stack.value(row));
    };
    ASSERT_TRUE(run({{S, "a,b"}, {"INPUT", "", "v"}, {E}}));
    EXPECT_EQ(sp, 242);
    // The stack grows downwards. The frame takes rows 248 to 244, and the two locals follow in the
    // order listed, a in row 243 and b in 242.
    EXPECT_EQ(rows, (QStringList{"PARAM", "PAR-OS", "RET-OS", "CS-OS", "IP-OS", "a", "b"}));
    EXPECT_EQ(var("a"), QStringLiteral("a"));
    EXPECT_TRUE(engine.lastRunCompleted());
    EXPECT_EQ(ctx.stack.SP(), 249);
}

TEST_F(EngineCalls, StackOverflowsAtTheFortyNinthNestedCallWithoutLocals)
{
    // The flow calls itself without any condition, so just the stack can end it. depth is not a
    // local and therefore counts through all levels.
    write("rec.ztp",
          FlowText::straight({{S}, {"ADD", "depth", "1", "depth"}, {"FUNCTION", "rec", "", ""}, {E}}));
    ASSERT_TRUE(run("rec.ztp"));
    // A frame without locals takes five rows. Rows 248 to 0 are 249 rows, enough for 49 frames
    // (245 rows): one for the outermost flow and 48 for nested calls. The next frame finds four
    // rows left. Locals in START would lower this depth.
    EXPECT_EQ(var("depth"), QStringLiteral("49")) << "48 nested calls below the outermost flow";
    EXPECT_EQ(messages(), QStringList{QStringLiteral("STACK OVERFLOW!")});
    EXPECT_FALSE(engine.lastRunCompleted());
    EXPECT_EQ(engine.currentBlock(), nullptr);
    EXPECT_FALSE(engine.timerEnabled());
    EXPECT_LT(ctx.stack.SP(), 0);

    // The next run starts with a clean stack.
    ctx.messages.clear();
    // The failed run left its frames on the stack, so the next one must begin by resetting it
    // rather than by adding to it.
    ASSERT_TRUE(run({{S}, {"OUTPUT", "fine"}, {E}}));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(engine.lastRunCompleted());
    EXPECT_EQ(ctx.stack.SP(), 249);
}

TEST_F(EngineCalls, FunctionWithoutConnectionEndsTheRun)
{
    write("callee.ztp", FlowText::straight({{S}, {"OUTPUT", "called"}, {E}}));
    // The connection is checked before the call is made, because the frame must hold the block to
    // return to. So called is not printed, and both the block's message and the function's own are
    // given.
    ASSERT_TRUE(run(FlowText().block("id1", S).block("id2", "FUNCTION", "callee").line("id1", "id2")));
    EXPECT_EQ(messages(), (QStringList{"Block: id2 - NOT CONNECTED!", "Function not connected!"}));
    EXPECT_TRUE(output.isEmpty());
    EXPECT_FALSE(engine.lastRunCompleted());
}

TEST_F(EngineCalls, MissingFunctionFileEndsTheRun)
{
    ASSERT_TRUE(run({{S}, {"FUNCTION", "nofile", "1", "r"}, {"OUTPUT", "after"}, {E}}));
    // The name is reported as written in the block, without the file ending.
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Cannot load function: nofile")});
    EXPECT_TRUE(output.isEmpty());
    EXPECT_FALSE(engine.lastRunCompleted());
}

TEST_F(EngineCalls, CalledFlowWithoutStartEndsTheRun)
{
    // The file loads, so the call itself succeeds; the fault appears when the called flow looks
    // for its first block. The calling flow is not resumed.
    write("nostart.ztp", FlowText::straight({{"OUTPUT", "x"}, {E}}));
    ASSERT_TRUE(run({{S}, {"FUNCTION", "nostart", "", ""}, {E}}));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Block: START - not found!")});
    EXPECT_TRUE(output.isEmpty());
    EXPECT_FALSE(engine.lastRunCompleted());
}

TEST_F(EngineCalls, ReturnToAMissingCallerFileEndsTheRun)
{
    // The frame holds the caller as main1.ztp without a folder. The return looks for it beside the
    // called flow, in sub, where there is no such file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    write("sub/callee.ztp", FlowText::straight({{S}, {"OUTPUT", "in sub"}, {E}}));
    ASSERT_TRUE(run({{S}, {"FUNCTION", "sub/callee", "", ""}, {"OUTPUT", "back"}, {E}}));
    EXPECT_EQ(output, QStringList{QStringLiteral("in sub")});
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Cannot return to calling function\r\n"
                                                     "Stack contains wrong data for return CS: main1.ztp")});
    EXPECT_FALSE(engine.lastRunCompleted());
    // Shows that the frame is taken off the stack even though the caller could not be loaded.
    EXPECT_EQ(var("PARAM"), QStringLiteral("PAR-OS")) << "PARAM is popped in every case";
}

TEST_F(EngineCalls, ReturnToABlockTheCallerNoLongerHasEndsTheRun)
{
    // The called flow has to pause so that the caller's file can be changed between the call and
    // the return.
    write("slow.ztp", FlowText::straight({{S}, {"INPUT", "wait", "x"}, {E}}));
    host.inputLines = QStringList{"go"};
    host.onWait = [this] {
        // The caller changes on disk while the call waits; id3 is gone.
        FlowText changed;
        // The block after the call is now id300. The frame still says id3, and an id that merely
        // begins the same must not match.
        changed.block("id1", S)
            .block("id2", "FUNCTION", "slow")
            .block("id300", "OUTPUT", "back")
            .block("id4", E);
        changed.line("id1", "id2").line("id2", "id300").line("id300", "id4");
        write("main1.ztp", changed);
    };
    ASSERT_TRUE(run({{S}, {"FUNCTION", "slow", "", ""}, {"OUTPUT", "back"}, {E}}));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Cannot return to calling function\r\n"
                                                     "Stack contains wrong data for return IP: id3")});
    // The INPUT step itself completes; the run ends only at the return, before back could be
    // printed.
    EXPECT_EQ(output, QStringList{QStringLiteral("wait >go")});
    EXPECT_FALSE(engine.lastRunCompleted());
}

TEST_F(EngineCalls, EveryCallReadsTheCalledFileAsItIsNow)
{
    write("callee.ztp", FlowText::straight({{S}, {"OUTPUT", "v1"}, {E}}));
    host.inputLines = QStringList{""};
    // The wait falls between the two calls, so the second one must print the new text. A flow kept
    // in memory from the first call would print v1 again. The queued empty line is what lets the
    // run go on.
    host.onWait = [this] { write("callee.ztp", FlowText::straight({{S}, {"OUTPUT", "version two"}, {E}})); };
    ASSERT_TRUE(run(
        {{S}, {"FUNCTION", "callee", "", ""}, {"INPUT", "edit", "x"}, {"FUNCTION", "callee", "", ""}, {E}}));
    EXPECT_EQ(output, (QStringList{"v1", "edit >", "version two"}));
    EXPECT_TRUE(engine.lastRunCompleted());
}

// A call spelled through another folder ("lib/../sub") must not make the
// folder the run remembers longer at each call and return: after a few
// hundred rounds the path outgrew what the system accepts and the run ended
// with a load error.
TEST_F(EngineCalls, CallsThroughDotDotKeepTheFolderShort)
{
    // The folder lib must exist, because the path lib/../sub leads through it.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("lib")));
    write("sub.ztp", FlowText::straight({{S}, {"ADD", "PARAM", "1", "RETURN"}, {E}}));
    FlowText loop;
    loop.block("id1", S).block("id2", "DEFINITION", "i", "0");
    // i is both argument and result, so each call adds 1 to it. The condition comes after the
    // call: 999 goes round once more, and 1000 leaves by NO after 1000 calls.
    loop.block("id3", "FUNCTION", "lib/../sub", "i", "i").block("id4", "IF_LESS", "i", "1000");
    loop.block("id5", "OUTPUT", "", "i").block("id6", E);
    loop.line("id1", "id2").line("id2", "id3").line("id3", "id4");
    loop.line("id4", "id3", "YES").line("id4", "id5", "NO").line("id5", "id6");
    ASSERT_TRUE(run(loop));
    EXPECT_EQ(output, QStringList{"1000"});
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_TRUE(engine.lastRunCompleted());
    // Checks the cause as well as the effect, as a path that merely grew more slowly could still
    // last through 1000 rounds.
    EXPECT_FALSE(ctx.doc.currentFolder.contains(QStringLiteral(".."))) << ctx.doc.currentFolder.toStdString();
}

TEST_F(EngineCalls, StartWithoutAFrameReportsAndGoesOn)
{
    // A complete run first, which loads the chart and takes its own frame off the stack again.
    ASSERT_TRUE(run({{S}, {"OUTPUT", "went on"}, {E}}));
    ASSERT_TRUE(engine.lastRunCompleted());
    ctx.messages.clear();
    output.clear();
    // The stack is empty now; a Start block run again has no frame under it.
    engine.setCurrentBlock(ctx.doc.theBlockCollection.Item(QStringLiteral("id1")));
    engine.StartExecution();
    EXPECT_EQ(output, QStringList{QStringLiteral("went on")});
    // The first message comes from START, which finds no parameters to read. The five that follow
    // match the five values of a frame, one for each value that cannot be taken from the stack.
    QStringList expected{QStringLiteral("Wrong function call - cannot read parameters from stack.")};
    for (int i = 0; i < 5; ++i)
        expected.append(QStringLiteral("STACK IS EMPTY!"));
    EXPECT_EQ(messages(), expected);
    // The blocks do run through to STOP, but without a frame that is not counted as a completed
    // run.
    EXPECT_FALSE(engine.lastRunCompleted());
    EXPECT_EQ(engine.currentBlock(), nullptr);
}

TEST_F(EngineCalls, WindowEventCallsAFlowAndComesBackToTheWindow)
{
    write("handler.ztp",
          FlowText::straight({{S, "h"}, {"OUTPUT", "got", "PARAM"}, {"DEFINITION", "RETURN", "done"}, {E}}));
    host.programWindowAnswer = true;
    // The run halts on the Window block, id3, with v defined and the initial frame on the stack.
    // That is the state in which a window event may call a flow.
    ASSERT_TRUE(run({{S}, {"DEFINITION", "v", "value"}, {"WINDOW", "100|100|", "", "|"}, {E}}));
    ASSERT_NE(engine.currentBlock(), nullptr);
    EXPECT_EQ(host.programWindows, 1);

    // The argument is treated as in a FUNCTION block: v names a variable, so the handler receives
    // value.
    engine.load_function(QStringLiteral("handler"), QStringLiteral("v"));
    EXPECT_EQ(output, QStringList{QStringLiteral("got value")});
    // An event has no block that could name a result variable, so the result goes to SUB_RETURN.
    EXPECT_EQ(var("SUB_RETURN"), QStringLiteral("done"));
    // h did not exist before, so, as with any local, it is left holding its own name.
    EXPECT_EQ(var("h"), QStringLiteral("h"));
    ASSERT_NE(engine.currentBlock(), nullptr);
    EXPECT_EQ(engine.currentBlock()->TagID(), QStringLiteral("id3"))
        << "the engine stands on the Window block";
    // Coming back runs the Window block again, so the host is asked for the window a second time.
    EXPECT_EQ(host.programWindows, 2);
    EXPECT_EQ(ctx.stack.SP(), 244) << "only the initial frame is left";

    // An object without a function does nothing.
    engine.load_function(QString(), QStringLiteral("x"));
    EXPECT_EQ(ctx.stack.SP(), 244);
    EXPECT_TRUE(messages().isEmpty());

    // A handler that cannot be loaded ends the whole run, not just the event: the Window block is
    // no longer current.
    engine.load_function(QStringLiteral("nothere"), QString());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Cannot load function: nothere")});
    EXPECT_EQ(engine.currentBlock(), nullptr);

    // With no run in progress an event does nothing.
    output.clear();
    // The failed call above left no current block, so the engine ignores the event even though
    // handler.ztp exists.
    engine.load_function(QStringLiteral("handler"), QStringLiteral("v"));
    EXPECT_TRUE(output.isEmpty());
}

} // namespace
