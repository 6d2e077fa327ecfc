// LET, IF_EXPRESSION, ARRAY and elements in the older actions, exported to
// Python: each flow is run both ways and compared byte for byte, and random
// expressions give what the evaluator gives. RANDOM is left out: its draws
// differ by nature.
#include "ExportedRun.h"

#include "ExpressionEvaluator.h"
#include "FlowText.h"
#include "MessageLog.h"
#include "TerminalRun.h"
#include "VariableStore.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <random>

namespace {

// One block: {action, p1, p2, p3}. A block goes on to the next one, or to
// `next`; a condition goes on to the next one on YES and to `no` on NO.
struct Step {
    QStringList fields;
    // An index into the same list, not a block name. A condition has to set it: flowOf passes it
    // straight to id(), and id(-1) would be id0, a block that flowOf never makes.
    int no = -1;
    // Left at -1, the step goes on to its neighbour in the list. Set, it jumps over a branch or
    // back to the head of a loop.
    int next = -1;
};

// Blocks are numbered from 1 and steps from 0, so step 0 is id1 and step 7 is id8. Blocks and
// lines both get their names here, which keeps them matched.
QString id(int index)
{
    return QStringLiteral("id%1").arg(index + 1);
}

// Makes the blocks and their lines in one pass, so a line may name a block that is added only
// later. Names come from positions: inserting a step renames the blocks after it, and the `no` and
// `next` numbers that point past it have to be moved by hand.
FlowText flowOf(const QList<Step>& steps)
{
    FlowText flow;
    for (int i = 0; i < int(steps.size()); ++i) {
        // value() gives an empty string for a field the list doesn't have, so a step may leave out
        // its trailing parameters: {"START"} has one field and three empty parameters.
        const QStringList& f = steps[i].fields;
        const QString action = f.value(0);
        // Chosen by the prefix, so the older IF_LESS gets its two labelled lines just as
        // IF_EXPRESSION does.
        const bool condition = action.startsWith(QLatin1String("IF_"));
        flow.block(id(i), action, f.value(1), f.value(2), f.value(3), condition ? 92 : 0, 200, 40 + 80 * i,
                   110, 40);
        // A Stop has no way on even when more steps follow it. In the recursive sum the Stop at
        // step 4 sits in the middle of the list, and a line from it would run into step 5, the
        // other branch.
        if (action == QLatin1String("STOP"))
            continue;
        // Tested with >= 0, since step 0 is a possible target too.
        const int next = steps[i].next >= 0 ? steps[i].next : i + 1;
        // A last step that is not a Stop gets no line out. This comes before both line() calls, so
        // a condition in last place would lose its NO line as well.
        if (next >= int(steps.size()))
            continue;
        flow.line(id(i), id(next), condition ? QStringLiteral("YES") : QString());
        if (condition)
            flow.line(id(i), id(steps[i].no), QStringLiteral("NO"));
    }
    return flow;
}

// One flow to run both ways: its steps, its standard input and the flows it calls. It holds no
// expected output, because the interpreter's run is what the program's run is held against.
struct FlowCase {
    const char* name;
    QList<Step> steps;
    QByteArray input = {};
    // Each pair is a name without its extension and the steps of that flow. The test writes it
    // beside the caller, where a FUNCTION step with that name finds it.
    QList<std::pair<QString, QList<Step>>> callees = {};
};

const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");

const QList<FlowCase>& cases()
{
    // The numbers after a step's fields count from START as 0. In the loop case, {"INTERSECTION"},
    // -1, 2 goes back to the check i <= 15 at step 2, whose NO leads to step 8, the "done" output.
    // That case also tells two groupings of its second condition apart: at i = 15, AND before OR
    // makes it true, while OR before AND would make it false, as 15 MOD 3 is 0.
    static const QList<FlowCase> table{
        {"let writes numbers as ADD writes them",
         {{{S}},
          {{"LET", "x", "2 / 3"}},
          {{"OUTPUT", "", "x"}},
          {{"LET", "x", "1E10 * 1E10 & \" \" & 1 / 3 * 3 & \" \" & (0.1 + 0.2 = 0.3) & \" \" & 2.50"}},
          {{"OUTPUT", "", "x"}},
          {{"LET", "x",
            "-7 MOD 3 & \" \" & 7.5 MOD 2 & \" \" & 2 ^ 3 ^ 2 & \" \" & -2 ^ 2 & \" \" & 2 ^ -1"}},
          {{"OUTPUT", "", "x"}},
          {{"LET", "y", "1E15 + 1"}},
          {{"ADD", "y", "0.5", "z"}},
          {{"OUTPUT", "y and z", "y"}},
          {{"OUTPUT", "", "z"}},
          {{"LET", "Z", "z * 3"}},
          {{"OUTPUT", "", "z"}},
          {{E}}}},
        {"texts, comparisons and functions",
         {{{S}},
          {{"DEFINITION", "q", "\"5\""}},
          {{"LET", "x", "q & \"|\" & (\"10\" < \"9\") & (\" 10 \" = 10) & (\"abc\" = \"ABC\") & (\"\" = 0)"}},
          {{"OUTPUT", "", "x"}},
          {{"LET", "x",
            "UPPER(\"straße\") & LOWER(\"ÄBΣ\") & PART(\"Hello\", 1, 3) & FIND(\"banana\", \"na\")"}},
          {{"OUTPUT", "", "x"}},
          {{"LET", "x", "\"[\" & TRIM(\"  a b \t\") & \"]\" & LEN(\"héllo😀\") & ROUND(-2.5) & INT(-2.5)"}},
          {{"OUTPUT", "", "x"}},
          {{"LET", "x",
            "ABS(-3) & \" \" & SQRT(2) & \" \" & (NOT \"abc\") & (0 AND nowhere) & (1 OR nowhere)"}},
          {{"OUTPUT", "", "x"}},
          {{"LET", "x", "\"say \"\"hi\"\"\" & PART(\"😀ab\", 1, 1) & (\"\uFFFF\" < \"😀\")"}},
          {{"OUTPUT", "", "x"}},
          {{E}}}},
        {"a loop of LET and IF_EXPRESSION",
         {{{S}},
          {{"LET", "i", "1"}},
          {{"IF_EXPRESSION", "i <= 15"}, 8},
          {{"IF_EXPRESSION", "i MOD 15 = 0 OR i MOD 5 = 0 AND i MOD 3 <> 0"}, 5},
          {{"OUTPUT", "buzzing", "i"}, -1, 6},
          {{"OUTPUT", "", "i"}},
          {{"LET", "i", "i + 1"}},
          {{"INTERSECTION"}, -1, 2},
          {{"OUTPUT", "done"}},
          {{E}}}},
        {"arrays and the older actions",
         {{{S}},
          {{"ARRAY", "a", "5"}},
          {{"LET", "a[0]", "3"}},
          {{"LET", "a[1]", "\"1.5\""}},
          {{"LET", "A[4]", "1 / 3"}},
          {{"OUTPUT", "a is", "a"}},
          {{"LET", "b", "a"}},
          {{"LET", "b[0]", "9"}},
          {{"ADD", "a[0]", "a[1]", "s"}},
          {{"ADD", "1", "2", "a[2]"}},
          {{"DEFINITION", "a[3]", "\"seven\""}},
          {{"DEFINITION", "c", "a"}},
          {{"DEFINITION", "c[0]", "0"}},
          {{"JOIN", "a", "b", "t"}},
          {{"COMP", "a[3]", "\"SEVEN\"", "r"}},
          {{"OUTPUT", "", "t"}},
          {{"OUTPUT", "s, r, c:", "s"}},
          {{"OUTPUT", "", "r"}},
          {{"OUTPUT", "", "c"}},
          {{"OUTPUT", "element", "a[1 + 1]"}},
          {{"INPUT", "which", "a[1]"}},
          {{"LET", "n", "LEN(a) & \" \" & a[1] * 2 & \" \" & LEN(b) + b[0]"}},
          {{"OUTPUT", "", "n"}},
          // Not an array: the text stays what it is.
          {{"DEFINITION", "t[0]", "4"}},
          {{"OUTPUT", "t[0] is", "t[0]"}},
          {{"OUTPUT", "u[0] is", "u[0]"}},
          {{"ADD", "v[0]", "1", "w"}},
          {{"OUTPUT", "", "w"}},
          {{"ARRAY", "a", "0"}},
          {{"OUTPUT", "", "a"}},
          {{"DEFINITION", "a", "2"}},
          {{"OUTPUT", "", "a"}},
          {{E}}},
         "12\n"},
        {"built-ins read and write elements",
         {{{S}},
          {{"ARRAY", "a", "3"}},
          {{"LET", "a[0]", "7.9"}},
          {{"LET", "a[1]", "\"c:/x/\"\"y.txt\"\"\""}},
          {{"LET", "i", "1"}},
          {{"LET", "x", "-2.5"}},
          {{"FUNCTION", "FIX", "a[0]", "r"}},
          {{"FUNCTION", "fix", "x", "a[2]"}},
          {{"FUNCTION", "EXTRACTFILENAME", "a[i]", "e"}},
          {{"FUNCTION", "FILEDIALOG", "a[i + 1]", "a[0]"}},
          {{"FUNCTION", "FIX", "b[0]", "c[0]"}},
          {{"OUTPUT", "r", "r"}},
          {{"OUTPUT", "e", "e"}},
          {{"OUTPUT", "a", "a"}},
          {{"OUTPUT", "c[0]", "c[0]"}},
          {{"FUNCTION", "EXTRACTFILENAME", "a", "e"}},
          {{"OUTPUT", "e", "e"}},
          {{"FUNCTION", "FIX", "a[3]", "r"}},
          {{E}}}},
        {"an array passed to a called flow is a copy",
         {{{S}},
          {{"ARRAY", "a", "3"}},
          {{"LET", "a[0]", "5"}},
          {{"FUNCTION", "twice", "a", "r"}},
          {{"OUTPUT", "a", "a"}},
          {{"OUTPUT", "r", "r"}},
          {{"LET", "r[1]", "1"}},
          {{"OUTPUT", "RETURN", "RETURN"}},
          // A result into an element: its index is evaluated at the return.
          {{"ARRAY", "res", "3"}},
          {{"LET", "j", "0"}},
          {{"FUNCTION", "first", "a", "res[j + 1]"}},
          {{"OUTPUT", "res", "res"}},
          {{"FUNCTION", "first", "a", "res[j + 5]"}},
          {{E}}},
         "",
         {{"twice",
           {{{S}},
            {{"LET", "PARAM[0]", "PARAM[0] * 2"}},
            {{"LET", "RETURN", "PARAM"}},
            {{"OUTPUT", "inside", "PARAM"}},
            {{E}}}},
          {"first", {{{S}}, {{"LET", "RETURN", "PARAM[0] + 1"}}, {{"LET", "j", "1"}}, {{E}}}}}},
        {"an element as an argument, and a number where an array is needed",
         {{{S}}, {{"ARRAY", "a", "3"}}, {{"LET", "a[0]", "5"}}, {{"FUNCTION", "twice", "a[0]", "e"}}, {{E}}},
         "",
         {{"twice",
           {{{S}},
            {{"LET", "PARAM[0]", "PARAM[0] * 2"}},
            {{"LET", "RETURN", "PARAM"}},
            {{"OUTPUT", "inside", "PARAM"}},
            {{E}}}}}},
        {"a recursive sum of an array",
         {{{S}},
          {{"ARRAY", "data", "4"}},
          {{"LET", "data[0]", "1.5"}},
          {{"LET", "data[1]", "2"}},
          {{"LET", "data[3]", "-10"}},
          {{"FUNCTION", "total", "data", "sum"}},
          {{"OUTPUT", "sum", "sum"}},
          {{"OUTPUT", "data", "data"}},
          {{E}}},
         "",
         {{"total",
           {{{S}},
            {{"LET", "arr", "PARAM"}},
            {{"IF_EXPRESSION", "LEN(arr) = 0"}, 5},
            {{"LET", "RETURN", "0"}},
            {{E}},
            {{"ARRAY", "rest", "LEN(arr) - 1"}},
            {{"LET", "k", "0"}},
            {{"IF_EXPRESSION", "k < LEN(rest)"}, 11},
            {{"LET", "rest[k]", "arr[k + 1]"}},
            {{"LET", "k", "k + 1"}},
            {{"INTERSECTION"}, -1, 7},
            {{"FUNCTION", "total", "rest", "s"}},
            // PARAM comes back from the stack as it was passed.
            {{"LET", "RETURN", "PARAM[0] + s"}},
            {{"OUTPUT", "level", "PARAM"}},
            {{E}}}}}},
    };
    return table;
}

// Each failure ends the run where it stands, with the block named.
const QList<FlowCase>& failures()
{
    // The message each case should give is not written here: it is whatever the interpreter
    // reports. Where an OUTPUT "before" comes first, the comparison also covers what was printed
    // ahead of the failure. A condition still needs its `no`, so IF_LESS names step 3, the Stop,
    // which its YES line reaches too.
    static const QList<FlowCase> table{
        {"index outside", {{{S}}, {{"ARRAY", "a", "3"}}, {{"LET", "x", "a[3]"}}, {{E}}}},
        {"index not whole", {{{S}}, {{"ARRAY", "a", "3"}}, {{"LET", "a[1.5]", "1"}}, {{E}}}},
        {"undefined variable", {{{S}}, {{"OUTPUT", "before"}}, {{"LET", "x", "nowhere + 1"}}, {{E}}}},
        {"array used as a number", {{{S}}, {{"ARRAY", "a", "2"}}, {{"LET", "x", "a + 1"}}, {{E}}}},
        {"array in an older action", {{{S}}, {{"ARRAY", "a", "2"}}, {{"ADD", "a", "1", "x"}}, {{E}}}},
        {"array in an older condition", {{{S}}, {{"ARRAY", "a", "2"}}, {{"IF_LESS", "a", "1"}, 3}, {{E}}}},
        {"array as FIX's argument", {{{S}}, {{"ARRAY", "a", "2"}}, {{"FUNCTION", "FIX", "a", "x"}}, {{E}}}},
        {"element outside in an older action",
         {{{S}}, {{"ARRAY", "a", "2"}}, {{"OUTPUT", "", "a[5]"}}, {{E}}}},
        {"unreadable expression", {{{S}}, {{"OUTPUT", "before"}}, {{"LET", "x", "(1 + 2"}}, {{E}}}},
        {"unreadable target", {{{S}}, {{"LET", "x + 1", "2"}}, {{E}}}},
        {"unreadable condition", {{{S}}, {{"IF_EXPRESSION", "1 <"}, 2}, {{E}}}},
        {"empty expression", {{{S}}, {{"LET", "x", ""}}, {{E}}}},
        {"division by zero", {{{S}}, {{"LET", "x", "5 MOD 0"}}, {{E}}}},
        {"zero by zero", {{{S}}, {{"LET", "x", "0 / 0"}}, {{E}}}},
        {"overflow", {{{S}}, {{"LET", "x", "10 ^ 400"}}, {{E}}}},
        {"not real", {{{S}}, {{"LET", "x", "(-8) ^ (1 / 3)"}}, {{E}}}},
        {"square root of a negative", {{{S}}, {{"LET", "x", "SQRT(-1)"}}, {{E}}}},
        {"text where an array is needed", {{{S}}, {{"LET", "t", "\"abc\""}}, {{"LET", "t[0]", "1"}}, {{E}}}},
        {"element cannot hold an array", {{{S}}, {{"ARRAY", "a", "2"}}, {{"LET", "a[0]", "a"}}, {{E}}}},
        {"array size not whole", {{{S}}, {{"ARRAY", "a", "2.5"}}, {{E}}}},
        {"array too large", {{{S}}, {{"ARRAY", "a", "10000001"}}, {{E}}}},
    };
    return table;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FlowCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const FlowCase& value, std::ostream* os)
{
    *os << value.name;
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so "array as
// FIX's argument" becomes array_as_FIX_s_argument. Names must also be unique within a table: two
// that differ only in punctuation would turn into the same one.
std::string testName(const ::testing::TestParamInfo<FlowCase>& info)
{
    std::string name = info.param.name;
    for (char& c : name) {
        // The cast matters where char is signed: isalnum is undefined for a negative value other
        // than EOF.
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

class Flows : public ::testing::TestWithParam<FlowCase> {};

TEST_P(Flows, ProgramRunsAsTheInterpreter)
{
    const FlowCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The caller and its callees share one folder, and all of them are written before sameRun,
    // which both runs the flow and exports it. A callee must not be named "flow", or it would
    // overwrite the caller.
    const QString flow = flowOf(c.steps).writeTo(folder.path(), QStringLiteral("flow.ztp"));
    for (const auto& [name, steps] : c.callees)
        flowOf(steps).writeTo(folder.path(), name + QStringLiteral(".ztp"));
    EXPECT_TRUE(ExportedRun::sameRun(flow, c.input));
}

INSTANTIATE_TEST_SUITE_P(Python, Flows, ::testing::ValuesIn(cases()), testName);
// The same test body over the second table. The prefix has to differ from the one above, since the
// two instantiations belong to one suite.
INSTANTIATE_TEST_SUITE_P(Failures, Flows, ::testing::ValuesIn(failures()), testName);

// A flow without the new actions is written exactly as before: no array
// look-ups in its operands.
TEST(Arrays, OnlyAProgramThatMakesArraysLooksForThem)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Nothing in this flow makes an array, so "a[0]" is plain text to ADD.
    const QList<Step> plain{{{S}}, {{"ADD", "a[0]", "1", "x"}}, {{"OUTPUT", "", "x"}}, {{E}}};
    QList<Step> withArray = plain;
    // Goes in after START and before ADD. The array is b, not a: making one array anywhere is
    // enough for the look-up of "a" to be written, though a itself never becomes an array. flowOf
    // numbers the blocks afresh, so the insertion needs no other change.
    withArray.insert(1, {{"ARRAY", "b", "1"}});
    QString error;
    const QString first =
        ExportedRun::exportBeside(flowOf(plain).writeTo(folder.path(), QStringLiteral("plain.ztp")), &error);
    const QString second = ExportedRun::exportBeside(
        flowOf(withArray).writeTo(folder.path(), QStringLiteral("arrays.ztp")), &error);
    ASSERT_FALSE(first.isEmpty() || second.isEmpty()) << error.toStdString();
    QFile a(first);
    QFile b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray plainSource = a.readAll();
    const QByteArray arraySource = b.readAll();
    // Matches the generated source to the letter, so a change in how the export spells an ADD has
    // to be made here too.
    EXPECT_TRUE(plainSource.contains("V.x = add(\"a[0]\", \"1\")")) << plainSource.toStdString();
    EXPECT_TRUE(arraySource.contains("array_of(\"a\")"));
    // Both print what the text "a[0]" reads as, plus one.
    for (const QString& program : {first, second}) {
        // The text "a[0]" counts as 0 in both programs, and 0 + 1 gives 1. The look-up in the
        // second program finds no array a and must fall back to the same reading.
        const RunOutcome run = ExportedRun::python(program, QByteArray());
        EXPECT_EQ(run.out, QByteArray("1\n"));
        EXPECT_EQ(run.status, 0);
    }
}

// ------------------------------------------------------------ random expressions

// Random expressions over every operator and function but RANDOM, with
// the literals and values where the rules are finest: texts that are and
// are not numbers, blanks, 15-digit rounding, an array and its elements.
class RandomExpression {
public:
    explicit RandomExpression(std::mt19937& random) : m_random(random) {}

    // Each level calls itself with depth - 1 and stops at 0, so the text is finite. Above 0, one
    // draw in four still ends in a leaf, which mixes short and long operands in one expression.
    // The result may well fail to evaluate; that is one of the outcomes the test compares.
    QString make(int depth)
    {
        if (depth <= 0 || pick(4) == 0)
            return leaf();
        // Of the six draws, two go to the binary operators and one each to the unary operators,
        // the one-argument functions, PART or FIND, and an element of a.
        switch (pick(6)) {
        case 0: {
            static const char* const unary[] = {"-", "+", "NOT "};
            // No parentheses are put round a unary operator, so as a left operand it can give "(-2
            // ^ 3)", where the parser has to settle which operator binds first. NOT carries its
            // own blank, or it would run into a name after it.
            return QLatin1String(unary[pick(3)]) + make(depth - 1);
        }
        case 1:
        case 2: {
            // The count in pick(15) below must follow this list. The blanks keep MOD, AND and OR
            // apart from the names beside them.
            static const char* const binary[] = {" ^ ",  " * ", " / ",  " MOD ", " + ",
                                                 " - ",  " & ", " = ",  " <> ",  " < ",
                                                 " <= ", " > ", " >= ", " AND ", " OR "};
            // The parentheses make the pair a single operand wherever it is placed, so "(1 + 2)"
            // under a minus reads as -(1 + 2).
            return QLatin1Char('(') + make(depth - 1) + QLatin1String(binary[pick(15)]) + make(depth - 1) +
                   QLatin1Char(')');
        }
        case 3: {
            // pick(8) must follow the length of this list. The argument can be of a kind the
            // function refuses, such as a negative number for SQRT.
            static const char* const one[] = {"LEN", "INT", "ROUND", "ABS", "SQRT", "UPPER", "LOWER", "TRIM"};
            return QLatin1String(one[pick(8)]) + QLatin1Char('(') + make(depth - 1) + QLatin1Char(')');
        }
        case 4:
            // PART takes three arguments and FIND two, so they can't share the one-argument form
            // above.
            if (pick(2))
                return QStringLiteral("PART(") + make(depth - 1) + QStringLiteral(", ") + make(depth - 1) +
                       QStringLiteral(", ") + make(depth - 1) + QLatin1Char(')');
            return QStringLiteral("FIND(") + make(depth - 1) + QStringLiteral(", ") + make(depth - 1) +
                   QLatin1Char(')');
        default:
            // The index is a whole expression of its own. The setup gives a four elements, so 0 to
            // 3 are inside, while leaves such as 7 or 2.5 make an index that fails.
            return QStringLiteral("a[") + make(depth - 1) + QLatin1Char(']');
        }
    }

private:
    // Gives 0 to n - 1; n must be above 0. The standard fixes the numbers mt19937 draws but not
    // how its distributions use them, so a plain remainder keeps the picks the same across
    // standard libraries.
    int pick(int n) { return int(m_random() % unsigned(n)); }

    QString leaf()
    {
        // The names are those kSetup defines, except "nowhere", which must stay undefined so that
        // some expressions fail on it. Whether it is reached matters too: the right side of AND or
        // OR may be skipped.
        static const char* const leaves[] = {
            "0",      "1",      "2",      "3",         "7",      "0.1",    "2.5",
            "1E3",    "1E300",  "1E-7",   "0.2",       "10",     "1E15",   "123456789.123456789",
            "\"\"",   "\"10\"", "\"9x\"", "\" 3 \"",   "\"ab\"", "\"AB\"", "\"ß\"",
            "\"😀\"",  "\"1e\"", "\"-0\"", "\"1.5.5\"", "n",      "t",      "s",
            "e",      "a",      "LEN(a)", "a[0]",      "a[1]",   "a[2]",   "x",
            "nowhere"};
        // The list holds "ß" and an emoji as UTF-8, which QLatin1String would split into wrong
        // characters. The count is taken from the list, so a leaf can be added without changing a
        // number.
        return QString::fromUtf8(leaves[pick(int(std::size(leaves)))]);
    }

    // The caller's generator, not a copy: it must outlive this object, and each pick moves it on.
    std::mt19937& m_random;
};

// Run before each expression, by evaluated() directly and by the flow as blocks, so all sides
// start from the same variables. ARRAY has to come before the elements it holds. Only LET and
// ARRAY fit here: evaluated() treats any step that is not ARRAY as an assignment.
const QList<QStringList> kSetup{
    {"LET", "n", "\"7\""}, {"LET", "t", "\"abc\""},    {"LET", "s", "\" 2.5 \""},
    {"LET", "e", "\"\""},  {"LET", "x", "1 / 3"},      {"ARRAY", "a", "4"},
    {"LET", "a[0]", "3"},  {"LET", "a[1]", "\"1.5\""}, {"LET", "a[2]", "\"x\""},
};

// What the evaluator makes of the expression after the setup: the lines a
// run prints, or "" when it fails; `failure` then holds its description.
QByteArray evaluated(const QString& source, QString* failure)
{
    // A new store for each expression, so nothing an earlier one did can reach this one.
    MessageLog log;
    VariableStore vars(log);
    ExpressionEvaluator evaluator(vars);
    for (const QStringList& step : kSetup) {
        const bool done =
            step[0] == QLatin1String("ARRAY")
                ? evaluator.createArray(step[1], Expression::parse(step[2]))
                : evaluator.assign(Expression::parseTarget(step[1]), Expression::parse(step[2]));
        // Must not be empty, since the caller takes an empty result for an expression that fails.
        // This text has no line end, unlike a program's output, so the comparison fails and shows
        // it.
        if (!done)
            return QByteArray("setup failed");
    }
    VariableValue value;
    bool holds = false;
    // Asks for the value first and the condition second, in the order of the flow's LET and
    // IF_EXPRESSION. The || stops at the first failure, so the description belongs to the step at
    // which the flow would end.
    if (!evaluator.evaluate(Expression::parse(source), &value) ||
        !evaluator.evaluateCondition(Expression::parse(source), &holds)) {
        *failure = evaluator.failure().description;
        return QByteArray();
    }
    // The lines the flow prints: r from its OUTPUT, then the branch taken. "(1 + 1)" gives "2" and
    // then "yes" or "no". The branch line is there on each success, even when the value is an
    // empty text, so an empty result can only mean a failure.
    return (value.stored().text() + QLatin1Char('\n') +
            (holds ? QStringLiteral("yes\n") : QStringLiteral("no\n")))
        .toUtf8();
}

RunOutcome interpret(const QString& flow)
{
    return ExportedRun::interpreterInProcess(flow);
}

// The program is compared with the evaluator's result and then with the interpreter's run, so
// agreement of all three follows from two comparisons for each expression.
TEST(RandomExpressions, TheProgramTheInterpreterAndTheEvaluatorAgree)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A fixed seed, so a failing expression comes back on the next run. Changing the seed, the
    // leaves or the order of the picks gives other expressions and can move the count of failures
    // checked at the end.
    std::mt19937 random(2512);
    RandomExpression expressions(random);
    constexpr int kExpressions = 400;
    QStringList sources;
    QStringList flows;
    QStringList programs;
    for (int k = 0; k < kExpressions; ++k) {
        // Depths go round 1, 2, 3, 4, so a quarter of the expressions has each depth.
        const QString source = expressions.make(1 + k % 4);
        QList<Step> steps{{{S}}};
        for (const QStringList& step : kSetup)
            steps << Step{step};
        // Taken before the steps below are added: START and the nine setup steps make 10, so LET
        // is step 10, OUTPUT 11 and the condition 12. Its NO goes to test + 2 = 14, the "no"
        // output, and "yes" at 13 jumps to test + 3 = 15, the Stop. Without that jump a true
        // condition would print both words.
        const int test = int(steps.size()) + 2;
        steps << Step{{"LET", "r", source}} << Step{{"OUTPUT", "", "r"}}
              << Step{{"IF_EXPRESSION", source}, test + 2} << Step{{"OUTPUT", "yes"}, -1, test + 3}
              << Step{{"OUTPUT", "no"}} << Step{{E}};
        // Numbered names keep the flows apart, and with them the programs, which exportBeside
        // names after their flows.
        const QString flow = flowOf(steps).writeTo(folder.path(), QStringLiteral("e%1.ztp").arg(k));
        QString error;
        const QString program = ExportedRun::exportBeside(flow, &error);
        // Ends the test rather than skipping one expression: the three lists are read by the same
        // index later and must stay in step.
        ASSERT_FALSE(program.isEmpty()) << error.toStdString();
        sources << source;
        flows << flow;
        programs << program;
    }
    const QList<RunOutcome> runs = ExportedRun::pythonBatch(programs);
    // The loop below reads runs[k] for each expression, so a short list has to stop the test here.
    ASSERT_EQ(runs.size(), kExpressions);
    // Checked at the end: of 400 expressions, more than 40 and fewer than 300 must fail. Outside
    // that range the test would hardly exercise one of the two sides.
    int failed = 0;
    for (int k = 0; k < kExpressions; ++k) {
        QString failure;
        const QByteArray expected = evaluated(sources[k], &failure);
        if (expected.isEmpty()) {
            ++failed;
            // The output is not compared with the evaluator here: when the value can be made but
            // the condition fails, r has already been printed. The comparison with the interpreter
            // below covers that output.
            EXPECT_EQ(runs[k].status, 1) << sources[k].toStdString();
            // Looks for the description inside the error output, since a run reports more than
            // that, such as the block it stopped at.
            EXPECT_TRUE(runs[k].err.contains(failure.toUtf8()))
                << sources[k].toStdString() << "\nexpected " << failure.toStdString() << "\ngot "
                << runs[k].err.toStdString();
        } else {
            EXPECT_EQ(runs[k].out.toStdString(), expected.toStdString()) << sources[k].toStdString();
            EXPECT_EQ(runs[k].status, 0) << sources[k].toStdString() << runs[k].err.toStdString();
        }
        // Done for values and failures alike, and over the output, the errors and the status
        // together.
        EXPECT_TRUE(ExportedRun::same(flows[k], QByteArray(), interpret(flows[k]), runs[k]))
            << sources[k].toStdString();
    }
    // The seed gives both values and failures.
    EXPECT_GT(failed, kExpressions / 10);
    EXPECT_LT(failed, kExpressions * 3 / 4);
}

} // namespace
