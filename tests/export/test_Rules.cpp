// The interpreter's rules as the exported program's runtime follows them:
// numbers, texts, variables, built-ins, input, SQL, calls and the stack,
// and every way a run fails. Each flow is run both ways and compared.
#include "ExportedRun.h"

#include "FlowText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One row of the table: a straight flow, the bytes it reads as input and the flows it may call.
// Rows are filled by position, so a row with callees must also give its input, as "" when it has
// none.
struct RuleCase {
    const char* name;
    // Trailing parameters may be left out. A row that ends without STOP does so on purpose: after
    // {"OUTPUT", "last"} the run finds no block to go on to.
    QList<QStringList> steps; // straight flow: {action, p1, p2, p3}
    QByteArray input = {};
    // Called flows beside the flow: name -> straight steps.
    QList<std::pair<QString, QList<QStringList>>> callees = {};
};

// These stand first and last in the rows. START can take a parameter as well: {S, "t, u"} names
// the locals of a called flow.
const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");

const QList<RuleCase>& cases()
{
    // The rows hold no expected output, since the interpreter's own run is what the program is
    // measured against. Where one variable takes several results in turn, each is printed before
    // the next step overwrites it. In the row about calls without regard to case, 21 arrives as
    // PARAM, the callee doubles it into RETURN and r becomes 42; the last OUTPUT then shows what
    // PARAM is back in the caller.
    static const QList<RuleCase> table{
        {"number writing",
         {{S},
          {"DIVIDE", "1", "3", "a"},
          {"OUTPUT", "", "a"},
          {"MULTIPLY", "1e10", "1e15", "b"},
          {"OUTPUT", "", "b"},
          {"DIVIDE", "1", "3e7", "b"},
          {"OUTPUT", "", "b"},
          {"SUBTRACT", "0.1", "0.3", "b"},
          {"OUTPUT", "", "b"},
          {"MULTIPLY", "-1", "0", "b"},
          {"OUTPUT", "", "b"},
          {"MULTIPLY", "123456789012345678", "1", "b"},
          {"OUTPUT", "", "b"},
          {E}}},
        {"number reading",
         {{S},
          {"ADD", " 1 2", "3abc", "a"},
          {"OUTPUT", "", "a"},
          {"ADD", "1e", "-.5e1", "a"},
          {"OUTPUT", "", "a"},
          {"ADD", "+0007", "x9", "a"},
          {"OUTPUT", "", "a"},
          {"ADD", "1.5.5", "2e+3x", "a"},
          {"OUTPUT", "", "a"},
          {E}}},
        {"line breaks inside a number",
         {{S}, {"INPUT", "a", "a"}, {"ADD", "a", "0", "b"}, {"OUTPUT", "", "b"}, {E}},
         "1\t2 3\n"},
        {"comparisons and branches",
         {{S}, {"IF_LESS", "2", "10"}, {"OUTPUT", "numbers compare as numbers"}, {E}}},
        {"texts",
         {{S},
          {"JOIN", "\"Ab\"", "\"c\"", "t"},
          {"OUTPUT", "", "t"},
          {"COMP", "abc", "ABD", "r"},
          {"OUTPUT", "", "r"},
          {"COMP", "\"B\"", "a", "r"},
          {"OUTPUT", "", "r"},
          {"COMP", "same", "SAME", "r"},
          {"OUTPUT", "", "r"},
          {"DEFINITION", "Mixed", "\"quoted\""},
          {"OUTPUT", "mixed is", "MIXED"},
          {E}}},
        {"undefined variable",
         {{S}, {"OUTPUT", "x is", "x"}, {"ADD", "y", "1", "z"}, {"OUTPUT", "", "z"}, {E}}},
        {"built-ins",
         {{S},
          {"FUNCTION", "fix", "-7.9", "a"},
          {"OUTPUT", "", "a"},
          {"FUNCTION", "ExtractFileName", "\"/a/b/c.txt\"", "f"},
          {"OUTPUT", "", "f"},
          {"FUNCTION", "FILEDIALOG", "gif", "d"},
          {"JOIN", "\"[\"", "d", "d"},
          {"OUTPUT", "", "d"},
          {"FUNCTION", "CLEAR", "", ""},
          {"FUNCTION", "", "x", "r"},
          {"OUTPUT", "after clear", "r"},
          {E}}},
        {"input transcript",
         {{S}, {"INPUT", "Name", "n"}, {"INPUT", "Age", "a"}, {"OUTPUT", "Hi", "n"}, {E}},
         "Bob\r\n7\r\r\n"},
        {"end of input", {{S}, {"INPUT", "Name", "n"}, {"OUTPUT", "Hi", "n"}, {E}}, ""},
        {"division by zero", {{S}, {"DIVIDE", "1", "0", "x"}, {E}}},
        {"zero by zero", {{S}, {"DIVIDE", "0", "0", "x"}, {E}}},
        {"overflow", {{S}, {"MULTIPLY", "1e308", "10", "x"}, {E}}},
        {"operand beyond the range", {{S}, {"ADD", "1e999", "1", "x"}, {E}}},
        {"fix overflows", {{S}, {"FUNCTION", "FIX", "1e999", "x"}, {E}}},
        {"window statement", {{S}, {"DEFINITION", "x", "3.5"}, {E}}},
        {"window block", {{S}, {"OUTPUT", "before"}, {"WINDOW"}, {E}}},
        {"unknown action", {{S}, {"JUMP", "x"}, {E}}},
        {"not connected", {{S}, {"OUTPUT", "last"}}},
        {"condition without its NO", {{S}, {"IF_LESS", "5", "1"}, {E}}},
        {"function not connected", {{S}, {"FUNCTION", "callee", "1", "r"}}, "", {{"callee", {{S}, {E}}}}},
        {"missing flow", {{S}, {"OUTPUT", "a"}, {"FUNCTION", "nosuch", "1", "r"}, {E}}},
        {"call found without regard to case",
         {{S}, {"FUNCTION", "CALLEE", "21", "r"}, {"OUTPUT", "r =", "r"}, {"OUTPUT", "PARAM", "PARAM"}, {E}},
         "",
         {{"Callee", {{S}, {"MULTIPLY", "PARAM", "2", "RETURN"}, {E}}}}},
        {"local that did not exist",
         {{S}, {"FUNCTION", "callee", "5", ""}, {"OUTPUT", "t is", "t"}, {E}},
         "",
         {{"callee", {{S, "t, u"}, {"DEFINITION", "t", "9"}, {E}}}}},
        {"stack overflow without locals",
         {{S}, {"ADD", "PARAM", "1", "d"}, {"OUTPUT", "", "d"}, {"FUNCTION", "flow", "d", ""}, {E}}},
        {"stack overflow with locals",
         {{S}, {"FUNCTION", "deep", "0", ""}, {E}},
         "",
         {{"deep",
           {{S, "a, b"},
            {"ADD", "PARAM", "1", "a"},
            {"OUTPUT", "", "a"},
            {"FUNCTION", "deep", "a", ""},
            {E}}}}},
        {"sql",
         {{S},
          {"SQL", "project1.DB", "SELECT * FROM sqlite_master WHERE type = 'nothing'"},
          {"SQL", "Project1.db", "SELECT 1 AS one, -2.5, NULL, 'a long text of many letters';"},
          {E}}},
        {"sql error", {{S}, {"SQL", "Project1.db", "SELECT * FROM no_such_table"}, {E}}},
        {"sql change refused", {{S}, {"SQL", "Project1.db", "UPDATE Names SET Age = 1"}, {E}}},
        {"sql without records", {{S}, {"SQL", "Project1.db", "BEGIN"}, {E}}},
        {"sql two statements", {{S}, {"SQL", "Project1.db", "SELECT 1; SELECT 2"}, {E}}},
        {"sql missing file", {{S}, {"SQL", "none.db", "SELECT 1"}, {E}}},
        // Placeholders no flow can fill are NULL.
        {"sql placeholders",
         {{S},
          {"SQL", "Project1.db", "SELECT ?"},
          {"SQL", "Project1.db", "SELECT :name AS named, ?3, @at, 'x'"},
          {E}}},
        // A column shows 15 characters, one beyond the Basic Multilingual
        // Plane counting as one and never cut in half.
        {"sql characters beyond the BMP",
         {{S},
          {"SQL", "Project1.db",
           "SELECT 'abcdefghijklmn\U0001F600xyz' AS \"ab\U0001F600cdefghijklmnop\", "
           "'\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
           "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600', 'é'"},
          {E}}},
        // Bytes that are no UTF-8, among them a character cut off at the end.
        {"input cut off inside a character",
         {{S}, {"INPUT", "a", "a"}, {"OUTPUT", "", "a"}, {"INPUT", "b", "b"}, {"OUTPUT", "", "b"}, {E}},
         "caf\xc3\n\xe2\x82x\xf0\x9f\x98"},
    };
    return table;
}

// Names the case in test names and failures instead of dumping its bytes.
void PrintTo(const RuleCase& value, std::ostream* os)
{
    *os << value.name;
}

// Carries no state of its own. GoogleTest ties the test body and the list of cases together by
// this class name, so it has to be the same in TEST_P and in the instantiation.
class Rules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Rules, ProgramRunsAsTheInterpreter)
{
    const RuleCase& rule = GetParam();
    // Each case gets its own folder, so a flow or callee left by one case cannot be found by the
    // next.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The SQL rows name the database without a folder, so it has to lie beside the flow before the
    // run. Working on a copy keeps the UPDATE and BEGIN rows away from the example itself. The
    // file none.db is left out on purpose, for the row about a missing file.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(ZENTREL_APP_DIR "/Examples/Project1.db"), folder.filePath("Project1.db")));
    // The file name matters: the row "stack overflow without locals" calls "flow", which is this
    // very file. Under another name that row would end at a missing flow instead of recursing.
    const QString flow = FlowText::straight(rule.steps).writeTo(folder.path(), QStringLiteral("flow.ztp"));
    // Callees are reached only through the folder, so they must be written before the run. The
    // name keeps the row's spelling: "Callee" is stored that way and called as "CALLEE".
    for (const auto& [name, steps] : rule.callees)
        FlowText::straight(steps).writeTo(folder.path(), name + QStringLiteral(".ztp"));
    EXPECT_TRUE(ExportedRun::sameRun(flow, rule.input));
}

// A carriage return ends the number being read, while a blank is passed
// over: "1" CR LF "2" reads as 1 (a line written on another system), "1 2"
// as 12.
TEST(NumberReading, CarriageReturnEndsANumber)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Two additions of 0 print the number just as it was read, once with the carriage return and
    // once with a blank for contrast.
    const QString flow = FlowText::straight({{S},
                                             {"ADD", "1\r\n2", "0", "a"},
                                             {"OUTPUT", "", "a"},
                                             {"ADD", "1 2", "0", "b"},
                                             {"OUTPUT", "", "b"},
                                             {E}})
                             .writeTo(folder.path(), QStringLiteral("cr.ztp"));
    QString error;
    const QString program = ExportedRun::exportBeside(flow, &error);
    // Without a program there is nothing to run, so the test ends here and shows the exporter's
    // message.
    ASSERT_FALSE(program.isEmpty()) << error.toStdString();
    const RunOutcome run = ExportedRun::python(program, QByteArray());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Unlike the table's cases, this one is held against fixed text: 1 + 0 and 12 + 0, each on a
    // line of its own.
    EXPECT_EQ(run.out, QByteArray("1\n12\n"));
}

// The last argument turns a row's name into the test's name. GoogleTest takes only letters, digits
// and underscores there and wants each name once, so "division by zero" becomes
// "division_by_zero".
INSTANTIATE_TEST_SUITE_P(Python, Rules, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             // Needed for "built-ins". Two rows whose names differ only in a blank
                             // against a hyphen would end up with the same test name.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
