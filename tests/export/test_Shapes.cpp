// Graph shapes a flow may draw, exported to Python: the code is structured
// as the shape asks (loops as while loops, `while TEST:` when the test heads
// the loop, a dispatch variable only for a loop with several entries, a flag
// to leave two loops at once, a chain of checks one after the other), and
// the program runs as the interpreter runs the flow.
#include "ExportedRun.h"

#include "FlowText.h"
#include "PythonExport.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A graph written as two tables, the lines naming blocks by their ids. Unlike a straight flow it
// can branch, join and go back.
struct Flow {
    // Columns left out at the end count as empty, so {"s", "START"} is a whole block.
    QList<QStringList> blocks; // id, action, p1, p2, p3
    // The caption is YES or NO on the two lines leaving a condition and is left out on the others.
    QList<QStringList> lines;  // from, to, caption
};

// A flow with what its exported code must look like and the inputs to run it on. Fields are filled
// by position; the last two have defaults, so a row may stop after callee, but one that sets
// deepest must give headTested too.
struct ShapeCase {
    const char* name;
    Flow flow;
    // Each entry is one run, and {""} is one run with empty input, while an empty list would run
    // nothing. The entries are picked to take different paths: in the chain of checks -1, 200, 5
    // and 70 fail the first, second, third and fourth check, and 20 passes them all.
    QList<QByteArray> inputs;
    // Counted over the whole exported part, callees included. The three nested loops give 3 and
    // print 2 * 2 * 2 = 8 lines, from 111 to 222, as each counter is raised before it is used.
    // Recursion gives 0, since a call is no loop.
    int loops;          // while loops in the code
    // True where a loop can be entered at more than one block. In "jump into a loop", input 1
    // enters at h and prints heads 0 to 3; input 9 enters at mid, which raises i first, so the
    // heads are 1 to 3. Two loops that enter each other count as one loop with two entries.
    bool dispatch;      // a branch sets the dispatch variable
    // True where one branch leaves the inner and the outer loop together. For input 6 the products
    // run 1, 2, 3, 2, 4, 6, so the match comes at i = 2 and the flow ends with "i was" 2; for 7
    // nothing matches and i ends at 4.
    bool flags;         // a branch leaves several loops through a flag
    // Used by the recursion case, which calls it as "Count" and lets it call itself as "count".
    // Its START names n as a local, because n is added after the inner call returns and must still
    // hold this call's value: input 3 gives 0 + 1 + 2 + 3 = 6.
    Flow callee;        // "count.ztp" beside the flow, when it has blocks
    // Never more than loops. A loop qualifies when leaving by the test and leaving by a break go
    // on at the same block, as in "loop whose exits meet". In "loop with two exits" the test leads
    // to "not found" and the match to "found", so the count is 0 there; the do while also has 0,
    // its test being at the end.
    int headTested = 0; // of the loops, those written `while TEST:`
    // Left at 0 the nesting is not looked at. The chain of checks asks for 1: its four conditions
    // have to follow one another, where nesting each inside the one before would go four deep.
    int deepest = 0;    // the most ifs and loops nested in one another, when not 0
};

// Turns the two tables into a flow file in the folder and returns its path. QStringList::value
// gives an empty string past the end of a row, which is what allows short rows; operator[] would
// not.
QString write(const QString& folder, const QString& name, const Flow& flow)
{
    FlowText text;
    for (const QStringList& b : flow.blocks)
        text.block(b.value(0), b.value(1), b.value(2), b.value(3), b.value(4));
    for (const QStringList& l : flow.lines)
        text.line(l.value(0), l.value(1), l.value(2));
    return text.writeTo(folder, name);
}

// The functions of the program, without the runtime in front of them.
QString flowsPart(const QString& program)
{
    // The runtime has code of its own that must not enter the counts, so the text is cut at the
    // heading before the flows. The heading must match the exporter's letter for letter: if it is
    // not found, indexOf gives -1 and mid returns the whole program.
    return program.mid(
        program.indexOf(QStringLiteral("# -------------------------------------------------------------------"
                                       " flows")));
}

const QList<ShapeCase>& cases()
{
    // A row's counts describe the code and its inputs the behaviour, so a change in how the
    // exporter structures a shape shows up even when the output stays the same. Block ids need to
    // be unique only within one flow: the recursion case uses "s" and "e" in both of its flows.
    static const QList<ShapeCase> table{
        {"head tested loop",
         {{{"s", "START"},
           {"in", "INPUT", "n", "n"},
           {"i0", "DEFINITION", "i", "1"},
           {"h", "IF_LESS_EQUAL", "i", "n"},
           {"sq", "MULTIPLY", "i", "i", "q"},
           {"p", "OUTPUT", "square", "q"},
           {"inc", "ADD", "i", "1", "i"},
           {"done", "OUTPUT", "done"},
           {"e", "STOP"}},
          {{"s", "in"},
           {"in", "i0"},
           {"i0", "h"},
           {"h", "sq", "YES"},
           {"h", "done", "NO"},
           {"sq", "p"},
           {"p", "inc"},
           {"inc", "h"},
           {"done", "e"}}},
         {"0\n", "4\n"},
         1,
         false,
         false,
         {},
         1},
        {"loop whose exits meet",
         {{{"s", "START"},
           {"in", "INPUT", "find", "n"},
           {"i0", "DEFINITION", "i", "0"},
           {"h", "IF_LESS", "i", "6"},
           {"t", "IF_EQUAL", "i", "n"},
           {"u", "IF_EQUAL", "i", "3"},
           {"found", "OUTPUT", "found", "i"},
           {"inc", "ADD", "i", "1", "i"},
           {"end", "FUNCTION", "FIX", "i", "r"},
           {"show", "OUTPUT", "end at", "r"},
           {"e", "STOP"}},
          {{"s", "in"},
           {"in", "i0"},
           {"i0", "h"},
           {"h", "t", "YES"},
           {"h", "end", "NO"},
           {"t", "found", "YES"},
           {"t", "u", "NO"},
           {"u", "found", "YES"},
           {"u", "inc", "NO"},
           {"inc", "h"},
           {"found", "end"},
           {"end", "show"},
           {"show", "e"}}},
         {"2\n", "5\n", "9\n"},
         1,
         false,
         false,
         {},
         1},
        {"chain of checks with a shared failure branch",
         {{{"s", "START"},
           {"in", "INPUT", "n", "n"},
           {"c1", "IF_GREATER", "n", "0"},
           {"a1", "OUTPUT", "positive"},
           {"c2", "IF_LESS", "n", "100"},
           {"a2", "OUTPUT", "below 100"},
           {"c3", "IF_GREATER", "n", "9"},
           {"a3", "OUTPUT", "two digits"},
           {"c4", "IF_LESS", "n", "50"},
           {"ok", "OUTPUT", "accepted", "n"},
           {"err", "OUTPUT", "refused", "n"},
           {"e", "STOP"}},
          {{"s", "in"},
           {"in", "c1"},
           {"c1", "a1", "YES"},
           {"c1", "err", "NO"},
           {"a1", "c2"},
           {"c2", "a2", "YES"},
           {"c2", "err", "NO"},
           {"a2", "c3"},
           {"c3", "a3", "YES"},
           {"c3", "err", "NO"},
           {"a3", "c4"},
           {"c4", "ok", "YES"},
           {"c4", "err", "NO"},
           {"ok", "e"},
           {"err", "e"}}},
         {"-1\n", "5\n", "20\n", "70\n", "200\n"},
         0,
         false,
         false,
         {},
         0,
         1},
        {"three nested loops each ending the body around it",
         {{{"s", "START"},
           {"i0", "DEFINITION", "i", "0"},
           {"h1", "IF_LESS", "i", "2"},
           {"a1", "ADD", "i", "1", "i"},
           {"j0", "DEFINITION", "j", "0"},
           {"h2", "IF_LESS", "j", "2"},
           {"a2", "ADD", "j", "1", "j"},
           {"k0", "DEFINITION", "k", "0"},
           {"h3", "IF_LESS", "k", "2"},
           {"a3", "ADD", "k", "1", "k"},
           {"ij", "JOIN", "i", "j", "ij"},
           {"ijk", "JOIN", "ij", "k", "ijk"},
           {"p", "OUTPUT", "", "ijk"},
           {"e", "STOP"}},
          {{"s", "i0"},
           {"i0", "h1"},
           {"h1", "a1", "YES"},
           {"h1", "e", "NO"},
           {"a1", "j0"},
           {"j0", "h2"},
           {"h2", "a2", "YES"},
           {"h2", "h1", "NO"},
           {"a2", "k0"},
           {"k0", "h3"},
           {"h3", "a3", "YES"},
           {"h3", "h2", "NO"},
           {"a3", "ij"},
           {"ij", "ijk"},
           {"ijk", "p"},
           {"p", "h3"}}},
         {""},
         3,
         false,
         false,
         {},
         3},
        {"sequence",
         {{{"s", "START"},
           {"a", "OUTPUT", "one"},
           {"b", "DEFINITION", "x", "2"},
           {"c", "OUTPUT", "x is", "x"},
           {"e", "STOP"}},
          {{"s", "a"}, {"a", "b"}, {"b", "c"}, {"c", "e"}}},
         {""},
         0,
         false,
         false,
         {}},
        {"if else",
         {{{"s", "START"},
           {"in", "INPUT", "n", "n"},
           {"c", "IF_LESS", "n", "10"},
           {"small", "OUTPUT", "small"},
           {"big", "OUTPUT", "big"},
           {"x", "INTERSECTION"},
           {"end", "OUTPUT", "end"},
           {"e", "STOP"}},
          {{"s", "in"},
           {"in", "c"},
           {"c", "small", "YES"},
           {"c", "big", "NO"},
           {"small", "x"},
           {"big", "x"},
           {"x", "end"},
           {"end", "e"}}},
         {"3\n", "30\n"},
         0,
         false,
         false,
         {}},
        {"while",
         {{{"s", "START"},
           {"i0", "DEFINITION", "i", "0"},
           {"h", "IF_LESS", "i", "3"},
           {"p", "OUTPUT", "i", "i"},
           {"inc", "ADD", "i", "1", "i"},
           {"e", "STOP"}},
          {{"s", "i0"}, {"i0", "h"}, {"h", "p", "YES"}, {"h", "e", "NO"}, {"p", "inc"}, {"inc", "h"}}},
         {""},
         1,
         false,
         false,
         {},
         1},
        {"do while",
         {{{"s", "START"},
           {"i0", "DEFINITION", "i", "0"},
           {"p", "OUTPUT", "i", "i"},
           {"inc", "ADD", "i", "1", "i"},
           {"t", "IF_LESS", "i", "3"},
           {"e", "STOP"}},
          {{"s", "i0"}, {"i0", "p"}, {"p", "inc"}, {"inc", "t"}, {"t", "p", "YES"}, {"t", "e", "NO"}}},
         {""},
         1,
         false,
         false,
         {}},
        {"nested loops",
         {{{"s", "START"},
           {"i0", "DEFINITION", "i", "0"},
           {"h1", "IF_LESS", "i", "3"},
           {"j0", "DEFINITION", "j", "0"},
           {"h2", "IF_LESS", "j", "2"},
           {"ij", "JOIN", "i", "j", "ij"},
           {"p", "OUTPUT", "", "ij"},
           {"incj", "ADD", "j", "1", "j"},
           {"inci", "ADD", "i", "1", "i"},
           {"e", "STOP"}},
          {{"s", "i0"},
           {"i0", "h1"},
           {"h1", "j0", "YES"},
           {"h1", "e", "NO"},
           {"j0", "h2"},
           {"h2", "ij", "YES"},
           {"h2", "inci", "NO"},
           {"ij", "p"},
           {"p", "incj"},
           {"incj", "h2"},
           {"inci", "h1"}}},
         {""},
         2,
         false,
         false,
         {},
         2},
        {"loop with two exits",
         {{{"s", "START"},
           {"in", "INPUT", "find", "n"},
           {"i0", "DEFINITION", "i", "0"},
           {"h", "IF_LESS", "i", "10"},
           {"f", "IF_EQUAL", "i", "n"},
           {"found", "OUTPUT", "found", "i"},
           {"inc", "ADD", "i", "1", "i"},
           {"none", "OUTPUT", "not found"},
           {"done", "OUTPUT", "end"},
           {"e", "STOP"}},
          {{"s", "in"},
           {"in", "i0"},
           {"i0", "h"},
           {"h", "f", "YES"},
           {"h", "none", "NO"},
           {"f", "found", "YES"},
           {"f", "inc", "NO"},
           {"inc", "h"},
           {"found", "done"},
           {"none", "done"},
           {"done", "e"}}},
         {"4\n", "12\n"},
         1,
         false,
         false,
         {}},
        {"exit from two loops at once",
         {{{"s", "START"},
           {"in", "INPUT", "product", "n"},
           {"i0", "DEFINITION", "i", "1"},
           {"h1", "IF_LESS", "i", "4"},
           {"j0", "DEFINITION", "j", "1"},
           {"h2", "IF_LESS", "j", "4"},
           {"m", "MULTIPLY", "i", "j", "p"},
           {"t", "IF_EQUAL", "p", "n"},
           {"found", "OUTPUT", "found", "p"},
           {"incj", "ADD", "j", "1", "j"},
           {"inci", "ADD", "i", "1", "i"},
           {"none", "OUTPUT", "none"},
           {"fix", "FUNCTION", "FIX", "i", "r"},
           {"last", "OUTPUT", "i was", "r"},
           {"e", "STOP"}},
          {{"s", "in"},
           {"in", "i0"},
           {"i0", "h1"},
           {"h1", "j0", "YES"},
           {"h1", "none", "NO"},
           {"j0", "h2"},
           {"h2", "m", "YES"},
           {"h2", "inci", "NO"},
           {"m", "t"},
           {"t", "found", "YES"},
           {"t", "incj", "NO"},
           {"incj", "h2"},
           {"inci", "h1"},
           {"found", "fix"},
           {"none", "fix"},
           {"fix", "last"},
           {"last", "e"}}},
         {"6\n", "7\n"},
         2,
         false,
         true,
         {},
         1},
        {"jump into a loop",
         {{{"s", "START"},
           {"in", "INPUT", "n", "n"},
           {"i0", "DEFINITION", "i", "0"},
           {"c", "IF_LESS", "n", "5"},
           {"h", "OUTPUT", "head", "i"},
           {"mid", "ADD", "i", "1", "i"},
           {"t", "IF_LESS", "i", "4"},
           {"e", "STOP"}},
          {{"s", "in"},
           {"in", "i0"},
           {"i0", "c"},
           {"c", "h", "YES"},
           {"c", "mid", "NO"},
           {"h", "mid"},
           {"mid", "t"},
           {"t", "h", "YES"},
           {"t", "e", "NO"}}},
         {"1\n", "9\n"},
         1,
         true,
         false,
         {}},
        {"two loops entering each other",
         {{{"s", "START"},
           {"in", "INPUT", "n", "n"},
           {"k0", "DEFINITION", "k", "0"},
           {"c", "IF_LESS", "n", "5"},
           {"a", "OUTPUT", "a", "k"},
           {"ka", "ADD", "k", "1", "k"},
           {"ta", "IF_LESS", "k", "8"},
           {"ua", "IF_LESS", "k", "4"},
           {"b", "OUTPUT", "b", "k"},
           {"kb", "ADD", "k", "1", "k"},
           {"tb", "IF_LESS", "k", "8"},
           {"ub", "IF_LESS", "k", "6"},
           {"e", "STOP"}},
          {{"s", "in"},
           {"in", "k0"},
           {"k0", "c"},
           {"c", "a", "YES"},
           {"c", "b", "NO"},
           {"a", "ka"},
           {"ka", "ta"},
           {"ta", "ua", "YES"},
           {"ta", "e", "NO"},
           {"ua", "a", "YES"},
           {"ua", "b", "NO"},
           {"b", "kb"},
           {"kb", "tb"},
           {"tb", "ub", "YES"},
           {"tb", "e", "NO"},
           {"ub", "b", "YES"},
           {"ub", "a", "NO"}}},
         {"1\n", "9\n"},
         1,
         true,
         false,
         {}},
        {"recursion",
         {{{"s", "START"},
           {"in", "INPUT", "n", "n"},
           {"call", "FUNCTION", "Count", "n", "r"},
           {"p", "OUTPUT", "sum", "r"},
           {"e", "STOP"}},
          {{"s", "in"}, {"in", "call"}, {"call", "p"}, {"p", "e"}}},
         // 60 nested calls with a local each overflow the stack.
         {"3\n", "60\n"},
         0,
         false,
         false,
         {{{"s", "START", "n"},
           {"n", "DEFINITION", "n", "PARAM"},
           {"t", "IF_GREATER", "n", "0"},
           {"show", "OUTPUT", "n", "n"},
           {"m", "SUBTRACT", "n", "1", "m"},
           {"rec", "FUNCTION", "count", "m", "x"},
           {"sum", "ADD", "x", "n", "RETURN"},
           {"zero", "DEFINITION", "RETURN", "0"},
           {"e", "STOP"}},
          {{"s", "n"},
           {"n", "t"},
           {"t", "show", "YES"},
           {"t", "zero", "NO"},
           {"show", "m"},
           {"m", "rec"},
           {"rec", "sum"},
           {"sum", "e"},
           {"zero", "e"}}}},
    };
    return table;
}

// Names the case in test names and failures instead of dumping its bytes.
void PrintTo(const ShapeCase& value, std::ostream* os)
{
    *os << value.name;
}

// Binds the test to its cases by name, as Rules does. Both files can have a cases() function and
// the prefix "Python", because the functions sit in unnamed namespaces and the suites have
// different names.
class Shapes : public ::testing::TestWithParam<ShapeCase> {};

// Checks the text of the exported code first, then runs the flow on each input. The text checks
// use EXPECT, so a wrong count does not keep the runs from being made and one failure shows both
// sides.
TEST_P(Shapes, CodeHasTheShapesStructureAndRunsAsTheInterpreter)
{
    const ShapeCase& shape = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString flow = write(folder.path(), QStringLiteral("shape.ztp"), shape.flow);
    // This has to come before the export, which is given only the path of the calling flow. Cases
    // without a callee leave the folder with the one file.
    if (!shape.callee.blocks.isEmpty())
        write(folder.path(), QStringLiteral("count.ztp"), shape.callee);

    const PythonExport::Result program = PythonExport::makeProgram(flow);
    // There is no code to count after a failed export, so the case stops here with the exporter's
    // message.
    ASSERT_TRUE(program.ok()) << program.error.toStdString();
    const QString code = flowsPart(program.source);
    // With the multiline option ^ matches at the start of each line, so only a while that begins a
    // statement counts, not the word inside a text or a comment behind code. Being static, the
    // pattern is compiled once for all cases.
    static const QRegularExpression loop(QStringLiteral("^ *while "), QRegularExpression::MultilineOption);
    // The lookahead passes over `while True:`. A line such as `while i < n:` is therefore counted
    // by both patterns, and `while True:` only by the one above.
    static const QRegularExpression headTested(QStringLiteral("^ *while (?!True:)"),
                                               QRegularExpression::MultilineOption);
    // The code is printed with the failure, since a count alone does not show which loop came out
    // differently.
    EXPECT_EQ(code.count(loop), shape.loops) << code.toStdString();
    EXPECT_EQ(code.count(headTested), shape.headTested) << code.toStdString();
    if (shape.deepest > 0) {
        // Nesting: the deepest statement's indentation, the function's body being 1.
        static const QRegularExpression statement(QStringLiteral("^( *)[a-z]"),
                                                  QRegularExpression::MultilineOption);
        // Starting at 0 also covers the def lines: they have no indentation and come out as 0 / 4
        // - 1 = -1, which max drops.
        qsizetype deepest = 0;
        // Four spaces make one level. A statement in the function's body has 4 and gives 0; one
        // inside a single if has 8 and gives 1.
        for (auto it = statement.globalMatch(code); it.hasNext();)
            deepest = std::max(deepest, it.next().capturedLength(1) / 4 - 1);
        EXPECT_EQ(deepest, shape.deepest) << code.toStdString();
    }
    // Plain text searches over the flows' code, here and for the flags below. A new row should
    // therefore keep `label = `, `break_` and `continue_` out of its own names and texts, or they
    // would be taken for the exporter's.
    EXPECT_EQ(code.contains(QStringLiteral("label = ")), shape.dispatch) << code.toStdString();
    EXPECT_EQ(code.contains(QStringLiteral("break_")) || code.contains(QStringLiteral("continue_")),
              shape.flags)
        << code.toStdString();

    // The structure does not depend on the input, so it is checked once, while the runs are made
    // for each one. For the head tested loop, 0 skips the body at the first test and 4 prints the
    // squares 1, 4, 9 and 16.
    for (const QByteArray& input : shape.inputs)
        EXPECT_TRUE(ExportedRun::sameRun(flow, input));
}

// Only blanks are replaced here, so a case name may hold letters, digits, underscores and blanks;
// a hyphen or comma would give a name GoogleTest refuses.
INSTANTIATE_TEST_SUITE_P(Python, Shapes, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
