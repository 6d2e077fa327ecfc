/*
 * Runs small flowcharts through the engine and checks what the action blocks leave behind:
 * variables, console lines, messages and the completed flag. Straight charts are given as a list
 * of steps whose blocks are numbered id1, id2 and so on, while charts with branches or broken
 * connections are built block by block with FlowText. Both go through run(), whose true result
 * means that the chart was started, not that it came to its STOP; lastRunCompleted() tells that.
 * The fixture's message and output lists carry over from one run to the next within a test, so
 * loops that compare exact lists clear them first.
 */
#include "Builtins.h"
#include "EngineHarness.h"
#include "TextHelpers.h"

namespace {

// Action codes of the first and last block. Their case matters: the lower-case text start is among
// the unknown actions tested below.
const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");

// An action on two operands and what it gives; the tables below list them.
struct Operation {
    // Plain C strings, so that the tables can be simple literals; they become QString where a test
    // hands them to the chart.
    const char* action;
    const char* a;
    const char* b;
    // The exact text expected in r, so number formatting is tested along with the value. For
    // conditions it is yes or no, the text that the chosen branch stores.
    const char* result;
};

// Names the failing row in a test report. The result is left out because EXPECT_EQ prints the
// expected value itself.
std::ostream& operator<<(std::ostream& out, const Operation& c)
{
    return out << c.action << " " << c.a << " " << c.b;
}

class EngineActions : public EngineHarness {
protected:
    // Runs START, the action storing into r, STOP; returns r.
    QString compute(const QString& action, const QString& a, const QString& b)
    {
        // EXPECT_TRUE and not ASSERT_TRUE, because a fatal assertion returns without a value and
        // would not compile in a function that returns a QString.
        EXPECT_TRUE(run({{S}, {action, a, b, QStringLiteral("r")}, {E}}));
        return var(QStringLiteral("r"));
    }

    // A junction whose YES branch sets r to yes and NO branch to no.
    QString decide(const QString& action, const QString& a, const QString& b, const QString& yes = "YES",
                   const QString& no = "NO")
    {
        // Both branches write r and meet again at id5, so the text in r shows which line was
        // followed and the run can still complete. The words yes and no name no variables here, so
        // DEFINITION stores them as plain text.
        FlowText flow;
        flow.block("id1", S).block("id2", action, a, b).block("id3", "DEFINITION", "r", "yes");
        flow.block("id4", "DEFINITION", "r", "no").block("id5", E);
        flow.line("id1", "id2").line("id2", "id3", yes).line("id2", "id4", no);
        flow.line("id3", "id5").line("id4", "id5");
        EXPECT_TRUE(run(flow));
        return var(QStringLiteral("r"));
    }
};

TEST_F(EngineActions, ArithmeticReadsAndWritesNumbersByTheGeneralRule)
{
    // The rows fix the number rule. Reading skips blanks, stops at the first character that cannot
    // belong to the number, and gives 0 when there is no number at the front: " 1 2 " is 12, 3.5kg
    // is 3.5, abc is 0. Writing keeps 15 significant digits, so 0.1 + 0.2 gives 0.3, and the
    // 16-digit 1234567890123456 is rounded and turns to exponent form. A negative zero, as from -1
    // * 0, is written 0.
    const Operation cases[] = {
        {"ADD", "2", "3", "5"},
        {"ADD", "0.1", "0.2", "0.3"},
        {"MULTIPLY", "0.1", "3", "0.3"},
        {"SUBTRACT", "10", "2.5", "7.5"},
        {"MULTIPLY", "-3", "4", "-12"},
        {"MULTIPLY", "-1", "0", "0"},
        {"DIVIDE", "1", "3", "0.333333333333333"},
        {"DIVIDE", "2", "3", "0.666666666666667"},
        {"DIVIDE", "-7", "2", "-3.5"},
        {"ADD", "1E20", "0", "1E+20"},
        {"ADD", "0.00001", "0", "1E-05"},
        {"ADD", "100000000000000", "0", "100000000000000"},
        {"ADD", "123456789012345", "1", "123456789012346"},
        {"ADD", "1234567890123456", "0", "1.23456789012346E+15"},
        {"ADD", " 1 2 ", "0", "12"},
        {"ADD", "1\r\n5", "0", "1"}, // a carriage return ends the number
        {"ADD", "abc", "1", "1"},
        {"ADD", "\"5\"", "1", "1"},
        {"ADD", "1e3", "0", "1000"},
        {"ADD", "3.5kg", "0", "3.5"},
        {"ADD", "-.5", "0", "-0.5"},
        {"ADD", "+2", "", "2"},
    };
    for (const Operation& c : cases) {
        EXPECT_EQ(compute(QString::fromLatin1(c.action), QString::fromLatin1(c.a), QString::fromLatin1(c.b)),
                  QString::fromLatin1(c.result))
            << c;
        EXPECT_TRUE(engine.lastRunCompleted());
    }
    // One check after the loop covers all rows, since nothing clears the messages in between. It
    // also shows that operands such as abc count as 0 without a message.
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

TEST_F(EngineActions, OperandsNamingVariablesUseTheirValues)
{
    // X finds x, as variable names ignore case, so y becomes 4 + 4 = 8. The last step has y as
    // both operands and as target: they are read before the store, giving 8 * 8 = 64.
    ASSERT_TRUE(
        run({{S}, {"DEFINITION", "x", "4"}, {"ADD", "X", "x", "y"}, {"MULTIPLY", "y", "y", "y"}, {E}}));
    EXPECT_EQ(var("y"), QStringLiteral("64"));
}

TEST_F(EngineActions, ArithmeticFaultsGoToTheCatchAllAndEndTheRun)
{
    // description and number are the two parts of the fault that caughtMessage() puts into the
    // expected message.
    struct Case {
        const char* action;
        const char* a;
        const char* b;
        const char* description;
        int number;
    };
    // The kind of fault depends on both operands: 5 / abc divides by 0 because abc reads as 0, yet
    // 0 / 0 counts as Overflow. The other rows leave the range of a double, which ends near
    // 1.8E308: 1E200 * 1E200 would be 1E400, and 1E400 is already too large as an operand.
    const Case cases[] = {
        {"DIVIDE", "1", "0", "Division by zero", 11}, {"DIVIDE", "5", "abc", "Division by zero", 11},
        {"DIVIDE", "0", "0", "Overflow", 6},          {"MULTIPLY", "1E200", "1E200", "Overflow", 6},
        {"ADD", "1E308", "1E308", "Overflow", 6},     {"ADD", "1E400", "1", "Overflow", 6},
    };
    for (const Case& c : cases) {
        // Without this the second row would also see the message of the first, and the exact
        // comparison below would fail.
        ctx.messages.clear();
        ASSERT_TRUE(
            run({{S}, {"DEFINITION", "r", "before"}, {c.action, c.a, c.b, "r"}, {"OUTPUT", "after"}, {E}}));
        EXPECT_EQ(messages(), QStringList{caughtMessage("ExecutionEngine", c.description, c.number)})
            << c.action << " " << c.a << " " << c.b;
        // r is set before the faulty action so that a stored partial result, such as 0 or inf,
        // would show.
        EXPECT_EQ(var("r"), QStringLiteral("before")) << "nothing is stored";
        EXPECT_FALSE(engine.lastRunCompleted());
        // A fault must leave the engine ready for the next run: no block is current and the run
        // control is enabled again.
        EXPECT_EQ(engine.currentBlock(), nullptr);
        EXPECT_TRUE(engine.controls().runEnabled);
        EXPECT_TRUE(output.isEmpty()) << "no further step runs";
    }
}

TEST_F(EngineActions, AJoinBeyondTheLongestTextEndsTheRunAndKeepsTheLastText)
{
    // A text joined to itself in a loop: 2, 4, ... 2^24 characters, and the
    // next join would pass the limit.
    FlowText flow;
    // The condition 1 < 2 holds in each round, so the NO line to STOP is not taken and the length
    // limit alone ends the loop. The first join makes 4 characters and the 23rd makes 2^24.
    flow.block("id1", S)
        .block("id2", "DEFINITION", "s", "xy")
        .block("id3", "JOIN", "s", "s", "s")
        .block("id4", "IF_LESS", "1", "2")
        .block("id5", E);
    flow.line("id1", "id2")
        .line("id2", "id3")
        .line("id3", "id4")
        .line("id4", "id3", "YES")
        .line("id4", "id5", "NO");
    ASSERT_TRUE(run(flow));
    EXPECT_EQ(messages(), QStringList{caughtMessage("ExecutionEngine", "Out of string space", 14)});
    // A text of exactly the limit is allowed. The join that would double it fails before s is
    // replaced, so s keeps its last full length.
    EXPECT_EQ(var("s").size(), ExecutionEngine::kMaxTextLength);
    EXPECT_FALSE(engine.lastRunCompleted());
    EXPECT_TRUE(engine.controls().runEnabled);
}

TEST_F(EngineActions, ConditionsCompareNumbersAndFollowYesOrNo)
{
    // Operands go through the same number reading as arithmetic. So abc equals xyz, both being 0,
    // and 10 is greater than 9, where a text comparison would put it first. The rows with equal
    // operands separate the strict conditions from those that include equality.
    const Operation cases[] = {
        {"IF_EQUAL", "abc", "xyz", "yes"},     {"IF_EQUAL", "1", "1.0", "yes"},
        {"IF_EQUAL", " 1 0", "10", "yes"},     {"IF_EQUAL", "2", "3", "no"},
        {"IF_LESS", "10", "9", "no"},          {"IF_LESS", "-1", "0", "yes"},
        {"IF_GREATER", "10", "9", "yes"},      {"IF_GREATER", "9", "9", "no"},
        {"IF_GREATER_EQUAL", "5", "5", "yes"}, {"IF_GREATER_EQUAL", "4.99", "5", "no"},
        {"IF_LESS_EQUAL", "6", "5", "no"},     {"IF_LESS_EQUAL", "5", "5", "yes"},
    };
    for (const Operation& c : cases)
        EXPECT_EQ(decide(c.action, c.a, c.b), QString::fromLatin1(c.result)) << c;
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(EngineActions, ConditionCaptionsMatchWithoutRegardToCase)
{
    // The engine asks for YES or NO, but the captions on the lines are typed by users, so both
    // branches are tried with other spellings.
    EXPECT_EQ(decide("IF_LESS", "1", "2", "yes", "No"), QStringLiteral("yes"));
    EXPECT_EQ(decide("IF_LESS", "2", "1", "yes", "No"), QStringLiteral("no"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(EngineActions, ConditionWithoutItsBranchEndsTheRunAtTheNextStep)
{
    FlowText flow;
    flow.block("id1", S).block("id2", "IF_LESS", "1", "2").block("id3", E);
    // 1 < 2 calls for the YES line. Neither the NO line nor the line without a caption may stand
    // in for it, although both lead to STOP.
    flow.line("id1", "id2").line("id2", "id3", "NO").line("id2", "id3");
    ASSERT_TRUE(run(flow));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Block: id2 - no connection with: YES")});
    EXPECT_FALSE(engine.lastRunCompleted());
}

TEST_F(EngineActions, StringsJoinAndCompareWithoutQuotesAndCase)
{
    // JOIN drops quotes that enclose a whole operand. A lone quote stays, so "x and y" join to
    // "xy" with both quotes kept. COMP gives -1, 0 or 1 by text order without regard to case, so
    // 10 comes before 9, unlike in the IF actions.
    const Operation cases[] = {
        {"JOIN", "\"Hello \"", "w", "Hello World"},
        {"JOIN", "a", "b", "ab"},
        {"JOIN", "\"x", "y\"", "\"xy\""},
        {"JOIN", "\"\"", "\"\"", ""},
        {"JOIN", "1", "2", "12"},
        {"COMP", "abc", "ABC", "0"},
        {"COMP", "a", "b", "-1"},
        {"COMP", "b", "A", "1"},
        {"COMP", "\"a\"", "A", "0"},
        {"COMP", "10", "9", "-1"},
        {"COMP", "w", "world", "0"},
    };
    for (const Operation& c : cases) {
        // compute() has no room for a further step, so the chart is spelled out here. The variable
        // w must be defined in each run, as a new run starts without the variables of the last
        // one.
        ASSERT_TRUE(run({{S}, {"DEFINITION", "w", "World"}, {c.action, c.a, c.b, "r"}, {E}}));
        EXPECT_EQ(var("r"), QString::fromLatin1(c.result)) << c;
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(EngineActions, DefinitionCopiesVariablesAndKeepsLiteralsAsTyped)
{
    // a takes the value that v has at that moment, so the later change of v to 6 must not reach
    // it. No variable y exists, so b gets the letter itself.
    ASSERT_TRUE(run({{S},
                     {"DEFINITION", "v", "5"},
                     {"DEFINITION", "a", "V"},
                     {"DEFINITION", "b", "y"},
                     {"DEFINITION", "c", "\"hi there\""},
                     {"DEFINITION", "d", "\"3.5\""},
                     {"DEFINITION", "v", "6"},
                     {E}}));
    EXPECT_EQ(var("a"), QStringLiteral("5"));
    EXPECT_EQ(var("b"), QStringLiteral("y"));
    EXPECT_EQ(var("c"), QStringLiteral("\"hi there\""));
    // DEFINITION keeps the quotes, unlike JOIN. Here they also matter for the dot: the same 3.5
    // without quotes is taken as a window statement, as the next test shows.
    EXPECT_EQ(var("d"), QStringLiteral("\"3.5\""));
    EXPECT_EQ(var("v"), QStringLiteral("6"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(EngineActions, WindowStatementNeedsALoadedWindow)
{
    // The dot in an unquoted operand is enough to make this a window statement, even though 3.5
    // looks like a number. The run ends there, before OUTPUT.
    ASSERT_TRUE(run({{S}, {"DEFINITION", "x", "3.5"}, {"OUTPUT", "after"}, {E}}));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("This operation requires\r\nwindow to be loaded!")});
    EXPECT_EQ(var("x"), QStringLiteral("<undefined>"));
    EXPECT_TRUE(output.isEmpty());
    EXPECT_FALSE(engine.lastRunCompleted());
}

TEST_F(EngineActions, WindowStatementGoesToTheWindowWhenLoaded)
{
    ctx.bWindowLoaded = true;
    // The dot may stand in the target, as in txt1.Text, or in the value, as in btn.Caption; both
    // forms must reach the host.
    ASSERT_TRUE(run({{S}, {"DEFINITION", "txt1.Text", "name"}, {"DEFINITION", "n", "btn.Caption"}, {E}}));
    // Fatal on purpose: the next line indexes the list, which must not be done if it is empty.
    ASSERT_EQ(host.objectDefinitions.size(), 2);
    EXPECT_EQ(host.objectDefinitions[0], qMakePair(QStringLiteral("txt1.Text"), QStringLiteral("name")));
    EXPECT_TRUE(engine.lastRunCompleted());

    // The host's answer decides whether the run goes on. With false the statement is still passed
    // on once, but the run ends before OUTPUT.
    host.objectDefinitionAnswer = false;
    host.objectDefinitions.clear();
    ASSERT_TRUE(run({{S}, {"DEFINITION", "txt1.Text", "name"}, {"OUTPUT", "after"}, {E}}));
    EXPECT_EQ(host.objectDefinitions.size(), 1);
    EXPECT_FALSE(engine.lastRunCompleted());
    EXPECT_TRUE(output.isEmpty());
}

TEST_F(EngineActions, OutputPrintsTextAndVariable)
{
    ASSERT_TRUE(run({{S},
                     {"DEFINITION", "r", "5"},
                     {"OUTPUT", "Result", "r"},
                     {"OUTPUT", "", "R"},
                     {"OUTPUT", "plain \"text\""},
                     {"OUTPUT", "Result", "missing"},
                     {E}}));
    // Text and value are joined by one blank, and an empty text adds no blank in front of the
    // value. Quotes in the text are printed as typed. A variable that does not exist prints as 0.
    EXPECT_EQ(output, (QStringList{"Result 5", "5", "plain \"text\"", "Result 0"}));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Variable: missing - not defined!")});
    EXPECT_TRUE(engine.lastRunCompleted()) << "the not-defined message does not stop the run";
    // A lower bound, one showing for each of the four OUTPUT blocks; further calls would do no
    // harm.
    EXPECT_GE(host.consoleShown, 4);
}

TEST_F(EngineActions, InputStoresTheTypedLine)
{
    host.inputLines = QStringList{"Bob", "  spaced  "};
    ASSERT_TRUE(run({{S},
                     {"INPUT", "Name", "who"},
                     {"INPUT", "", "raw"},
                     {"JOIN", "\"Hi \"", "who", "g"},
                     {"OUTPUT", "", "g"},
                     {E}}));
    EXPECT_EQ(var("who"), QStringLiteral("Bob"));
    EXPECT_EQ(var("raw"), QStringLiteral("  spaced  "));
    // The prompt is the text followed by " >", and the typed line is echoed on the same console
    // line. With an empty text, " >" comes before the two blanks that were typed, which are kept.
    EXPECT_EQ(output, (QStringList{"Name >Bob", " >  spaced  ", "Hi Bob"}));
    EXPECT_TRUE(engine.lastRunCompleted());
}

TEST_F(EngineActions, EndOfInputEndsTheRunWithAMessage)
{
    // No input lines are queued, so the host has nothing to give when the INPUT block asks. The
    // prompt is already printed by then and stays in the output.
    ASSERT_TRUE(run({{S}, {"INPUT", "Name", "who"}, {"OUTPUT", "after"}, {E}}));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Block: id2 - input ended, no line to read!")});
    EXPECT_EQ(var("who"), QStringLiteral("<undefined>"));
    EXPECT_EQ(output, QStringList{QStringLiteral("Name >")});
    EXPECT_FALSE(engine.lastRunCompleted());
}

TEST_F(EngineActions, StopDuringPendingInputStoresNothingAndRunsNoFurtherStep)
{
    // A full line is ready in the queue, so the test also shows that Stop wins over input that
    // could still be read.
    host.inputLines = QStringList{"typed"};
    // Runs while the INPUT block waits, so Stop arrives from inside the step, as a click would.
    // The engine must notice this when the wait returns and must not go on to store the line.
    host.onWait = [this] {
        ctx.console.typeText(QStringLiteral("partial"));
        engine.cmdStop_Click();
    };
    ASSERT_TRUE(run({{S}, {"INPUT", "Name", "who"}, {"OUTPUT", "after"}, {E}}));
    EXPECT_EQ(var("who"), QStringLiteral("<undefined>"));
    EXPECT_EQ(output, QStringList{QStringLiteral("Name >partial")}) << "the line is finished without caret";
    // Stopping is not an error, so no message is given, unlike when the input runs out.
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(engine.currentBlock(), nullptr);
    EXPECT_FALSE(engine.lastRunCompleted());
    EXPECT_EQ(host.inputLines.size(), 1) << "no further input was read";
    EXPECT_FALSE(ctx.console.inputPending());
}

TEST_F(EngineActions, UnknownOrEmptyActionEndsTheRun)
{
    // Three ways to have no known action: a foreign code, an empty one, and a known one in the
    // wrong case. The code is appended as it is, so for the empty one the message ends after the
    // colon.
    for (const char* code : {"FOO", "", "start"}) {
        ctx.messages.clear();
        output.clear();
        ASSERT_TRUE(run(FlowText()
                            .block("id1", S)
                            .block("id2", code)
                            .block("id3", "OUTPUT", "x")
                            .line("id1", "id2")
                            .line("id2", "id3")));
        EXPECT_EQ(messages(), QStringList{QStringLiteral("timerRunner_Timer(). UNKNOWN ACTION!: ") + code});
        EXPECT_TRUE(output.isEmpty());
        EXPECT_FALSE(engine.lastRunCompleted());
    }
}

TEST_F(EngineActions, BlockWithoutConnectionRunsThenEndsTheRun)
{
    // The block does its work before its connection is looked for, so last is printed and the
    // message comes afterwards. The message gives the block's own id, here id7.
    ASSERT_TRUE(run(FlowText().block("id1", S).block("id7", "OUTPUT", "last").line("id1", "id7")));
    EXPECT_EQ(output, QStringList{QStringLiteral("last")});
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Block: id7 - NOT CONNECTED!")});
    EXPECT_FALSE(engine.lastRunCompleted());
    EXPECT_TRUE(engine.controls().runEnabled);
}

TEST_F(EngineActions, ConnectionToAMissingBlockEndsTheRun)
{
    // The chart does have a STOP block, but the line names id9. The message gives the missing
    // target, not the block that the line leaves.
    ASSERT_TRUE(run(FlowText().block("id1", S).block("id2", E).line("id1", "id9")));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Block: id9 - not found!")});
    EXPECT_FALSE(engine.lastRunCompleted());
}

TEST_F(EngineActions, ChartWithoutStartReportsAndEndsAtTheFirstStep)
{
    // run() still succeeds, since the lack of a START block is found at the first step and not
    // when the chart is started. The run must then undo its own start: editing allowed, run
    // control enabled, timer off.
    ASSERT_TRUE(run(FlowText().block("id1", "OUTPUT", "x").block("id2", E).line("id1", "id2")));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Block: START - not found!")});
    EXPECT_TRUE(output.isEmpty());
    EXPECT_TRUE(engine.controls().runEnabled);
    EXPECT_TRUE(host.editingEnabled);
    EXPECT_FALSE(engine.timerEnabled());
}

TEST_F(EngineActions, ConnectionsAreFollowedFirstInCollectionOrder)
{
    FlowText flow;
    flow.block("id1", S).block("id2", "OUTPUT", "second").block("id3", "OUTPUT", "third").block("id4", E);
    // Two lines leave id1. The one to id3 was added first and is followed, although id2 comes
    // earlier among the blocks.
    flow.line("id1", "id3").line("id1", "id2").line("id3", "ID4").line("id2", "id4");
    ASSERT_TRUE(run(flow));
    EXPECT_EQ(output, QStringList{QStringLiteral("third")}) << "the target is found without regard to case";
    EXPECT_TRUE(engine.lastRunCompleted());
}

TEST_F(EngineActions, BuiltinsRunWithinTheStep)
{
    // The host returns this path in place of a real dialog. The program folder set next is what
    // the dialog is expected to open in.
    host.fileDialogAnswer = QStringLiteral("/pics/a.gif");
    ctx.programFolder = QStringLiteral("/opt/zentrel/");
    // Built-in names ignore case, and an argument that names a variable is replaced by its value:
    // p leads to pic.gif, with the quotes gone. Fix cuts towards zero, so -7.9 gives -7. The last
    // call has no result variable, so its value is dropped.
    ASSERT_TRUE(run({{S},
                     {"DEFINITION", "p", "\"C:/data/pic.gif\""},
                     {"FUNCTION", "Fix", "7.9", "a"},
                     {"FUNCTION", "FIX", "-7.9", "b"},
                     {"FUNCTION", "fix", "abc", "c"},
                     {"FUNCTION", "ExtractFileName", "p", "d"},
                     {"FUNCTION", "", "x", "e"},
                     {"FUNCTION", "FileDialog", "\"gif, bmp\"", "f"},
                     {"OUTPUT", "before clear"},
                     {"FUNCTION", "CLEAR", "", "g"},
                     {"FUNCTION", "fix", "2.5", ""},
                     {E}}));
    EXPECT_EQ(var("a"), QStringLiteral("7"));
    EXPECT_EQ(var("b"), QStringLiteral("-7"));
    EXPECT_EQ(var("c"), QStringLiteral("0"));
    EXPECT_EQ(var("d"), QStringLiteral("pic.gif"));
    // An empty function name still stores an empty text; a variable that was not written would
    // read <undefined>.
    EXPECT_EQ(var("e"), QString());
    EXPECT_EQ(var("f"), QStringLiteral("/pics/a.gif"));
    EXPECT_EQ(host.lastFilter, QStringLiteral("gif, bmp files|*.gif;*.bmp"));
    EXPECT_EQ(host.lastInitialFolder, QStringLiteral("/opt/zentrel/"));
    EXPECT_EQ(var("g"), QString());
    EXPECT_EQ(ctx.console.linesUsed(), 0) << "CLEAR empties the console";
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(engine.lastRunCompleted());
    EXPECT_EQ(ctx.stack.SP(), 249) << "built-ins make no frame";
}

TEST_F(EngineActions, BuiltinHelpers)
{
    EXPECT_EQ(Builtins::BuildFileFilter(QStringLiteral("gif, jpg")),
              QStringLiteral("gif, jpg files|*.gif;*.jpg"));
    EXPECT_EQ(Builtins::BuildFileFilter(QStringLiteral("txt")), QStringLiteral("txt files|*.txt"));
    // An empty list, or one whose first entry is empty as in ",gif", gives no filter at all.
    EXPECT_EQ(Builtins::BuildFileFilter(QString()), QString());
    EXPECT_EQ(Builtins::BuildFileFilter(QStringLiteral(",gif")), QString());
    EXPECT_EQ(Builtins::FixNumber(QStringLiteral("3.7")), QStringLiteral("3"));
    // Cutting -0.5 leaves a negative zero, which must be written without its sign.
    EXPECT_EQ(Builtins::FixNumber(QStringLiteral("-0.5")), QStringLiteral("0"));
    EXPECT_EQ(Builtins::FixNumber(QStringLiteral("1E20")), QStringLiteral("1E+20"));
}

TEST_F(EngineActions, FixBeyondTheNumberRangeIsCaught)
{
    ASSERT_TRUE(run({{S}, {"FUNCTION", "FIX", "1E999", "n"}, {E}}));
    // The fault arises inside a built-in but is reported under the engine's name, like those of
    // the arithmetic actions, and nothing is stored in n.
    EXPECT_EQ(messages(), QStringList{caughtMessage("ExecutionEngine", "Overflow", 6)});
    EXPECT_EQ(var("n"), QStringLiteral("<undefined>"));
}

TEST_F(EngineActions, WindowBlockHandsTheRunToTheProgramWindow)
{
    // With true the host takes over: the engine stops its timer and stays on the Window block
    // until it is told to go on.
    host.programWindowAnswer = true;
    ASSERT_TRUE(run({{S}, {"WINDOW", "100|100|", "", "|"}, {"OUTPUT", "after"}, {E}}));
    EXPECT_EQ(host.programWindows, 1);
    // Guards the dereference in the next line.
    ASSERT_NE(engine.currentBlock(), nullptr);
    EXPECT_EQ(engine.currentBlock()->TagID(), QStringLiteral("id2")) << "the run waits on the Window block";
    EXPECT_FALSE(engine.timerEnabled());
    EXPECT_TRUE(output.isEmpty());
    // Closing the window continues with the next block.
    engine.setCurrentBlock(engine.NextBlock(engine.currentBlock(), QString()));
    // The order counts: the run goes on from the current block, so that must first be moved past
    // the Window block, or the window would be opened again.
    engine.StartExecution();
    EXPECT_EQ(output, QStringList{QStringLiteral("after")});
    EXPECT_TRUE(engine.lastRunCompleted());
}

TEST_F(EngineActions, WindowBlockRefusedByTheHostEndsTheRun)
{
    // The host's answer is left as the harness sets it, which here means refusal. The host is
    // still asked once, and then the run ends.
    ASSERT_TRUE(run({{S}, {"WINDOW", "100|100|", "", "|"}, {"OUTPUT", "after"}, {E}}));
    EXPECT_EQ(host.programWindows, 1);
    EXPECT_EQ(engine.currentBlock(), nullptr);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_FALSE(engine.lastRunCompleted());
}

TEST_F(EngineActions, TwoContextsRunIndependently)
{
    // n does not exist in this flow and counts as 0, so a run with its own variables gives 1. If
    // the contexts shared them, the 41 set by the other flow would lead to 42.
    write("count.ztp", FlowText::straight({{S}, {"ADD", "n", "1", "n"}, {"OUTPUT", "", "n"}, {E}}));
    ZentrelContext other;
    FakeRunHost otherHost(other);
    // The context and host are declared before the engine that is given them, so they are
    // destroyed after it.
    ExecutionEngine otherEngine(other, otherHost);
    otherEngine.scroll_ExecutionDelay_Change(0);
    ASSERT_TRUE(other.doc.load_FILE(path("count.ztp")));
    // This run comes between loading count.ztp into the other context and running it there, so
    // shared document or variable state would show in the checks below.
    ASSERT_TRUE(run(FlowText::straight({{S}, {"DEFINITION", "n", "41"}, {"OUTPUT", "mine"}, {E}})));
    otherEngine.cmdRun_ClickP();
    EXPECT_EQ(other.vars.ifVarGetValue("n"), QStringLiteral("1"));
    EXPECT_EQ(var("n"), QStringLiteral("41"));
    EXPECT_EQ(output, QStringList{QStringLiteral("mine")});
    EXPECT_EQ(other.console.line(0), QStringLiteral("1"));
    EXPECT_EQ(GetFileName(ctx.doc.currentFile), QStringLiteral("main1.ztp"));
    EXPECT_EQ(GetFileName(other.doc.currentFile), QStringLiteral("count.ztp"));
}

} // namespace
