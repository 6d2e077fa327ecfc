// Calls between flows in several folders, exported to Python: each flow is
// the file the call resolves to, folder included, a Stop returns where the
// stack says, and the program finds its database when it moves.
#include "ExportedRun.h"

#include "FlowText.h"
#include "PythonExport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");

using Files = QList<std::pair<QString, QList<QStringList>>>; // path -> straight steps

struct CallCase {
    const char* name;
    Files files; // the first is the flow run
    QByteArray input = {};
};

const QList<CallCase>& cases()
{
    static const QList<CallCase> table{
        // lib/x's call of "main" is lib/main.ztp; lib/x's Stop then returns
        // into lib/main (the caller's file name in lib/), at the block the
        // stack names, and that block is lib/main's Stop.
        {"same file name in two folders",
         {{"main", {{S}, {"FUNCTION", "lib/x", "", ""}, {"OUTPUT", "back in main.ztp"}, {E}}},
          {"lib/x", {{S}, {"FUNCTION", "main", "", ""}, {E}}},
          {"lib/main", {{S}, {"OUTPUT", "this is lib/main.ztp"}, {E}}}}},
        // The same, where lib/main has no block of that name.
        {"return to a block the other flow lacks",
         {{"main", {{S}, {"OUTPUT", "a"}, {"OUTPUT", "b"}, {"FUNCTION", "lib/x", "", ""}, {E}}},
          {"lib/x", {{S}, {"FUNCTION", "main", "", ""}, {E}}},
          {"lib/main", {{S}, {"OUTPUT", "this is lib/main.ztp"}, {E}}}}},
        {"calls through ./ and ..",
         {{"main",
           {{S},
            {"FUNCTION", "./sub", "1", "r"},
            {"OUTPUT", "r", "r"},
            {"FUNCTION", "lib/../sub", "2", "r"},
            {"OUTPUT", "r", "r"},
            {"FUNCTION", "lib/up", "3", "r"},
            {"OUTPUT", "r", "r"},
            {E}}},
          {"sub", {{S}, {"MULTIPLY", "PARAM", "10", "RETURN"}, {E}}},
          {"lib/up", {{S}, {"FUNCTION", "../lib/same", "PARAM", "RETURN"}, {E}}},
          {"lib/same", {{S}, {"ADD", "PARAM", "100", "RETURN"}, {E}}},
          {"lib/sub", {{S}, {"OUTPUT", "lib/sub is never called"}, {E}}}}},
        // A caller in lib/ that the callee, in another folder, cannot find.
        {"caller the callee cannot find",
         {{"main", {{S}, {"FUNCTION", "lib/x", "", ""}, {E}}},
          {"lib/x", {{S}, {"FUNCTION", "../other", "", ""}, {"OUTPUT", "not reached"}, {E}}},
          {"other", {{S}, {"OUTPUT", "other"}, {E}}}}},
    };
    return table;
}

void PrintTo(const CallCase& value, std::ostream* os)
{
    *os << value.name;
}

void writeFiles(const QString& folder, const Files& files)
{
    for (const auto& [path, steps] : files) {
        QDir(folder).mkpath(QFileInfo(folder + QLatin1Char('/') + path).path());
        const QString file = folder + QLatin1Char('/') + path + QStringLiteral(".ztp");
        ASSERT_TRUE(FlowText::straight(steps).save(file));
    }
}

class Calls : public ::testing::TestWithParam<CallCase> {};

TEST_P(Calls, ProgramRunsAsTheInterpreter)
{
    const CallCase& call = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeFiles(folder.path(), call.files);
    EXPECT_TRUE(ExportedRun::sameRun(folder.filePath(call.files.front().first + ".ztp"), call.input));
}

INSTANTIATE_TEST_SUITE_P(Python, Calls, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<CallCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

TEST(Calls, EachFileIsOneFunctionNamedWithItsFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeFiles(folder.path(), cases().at(0).files);
    writeFiles(folder.path(),
               {{"lib/two", {{S}, {"FUNCTION", "../lib/./x", "", ""}, {"FUNCTION", "x", "", ""}, {E}}}});
    const PythonExport::Result program = PythonExport::makeProgram(folder.filePath("main.ztp"));
    ASSERT_TRUE(program.ok()) << program.error.toStdString();
    EXPECT_TRUE(program.source.contains(QStringLiteral("def flow_main():")));
    EXPECT_TRUE(program.source.contains(QStringLiteral("def flow_lib_x():")));
    EXPECT_TRUE(program.source.contains(QStringLiteral("def flow_lib_main():")));

    const PythonExport::Result two = PythonExport::makeProgram(folder.filePath("lib/two.ztp"));
    ASSERT_TRUE(two.ok()) << two.error.toStdString();
    EXPECT_EQ(two.source.count(QStringLiteral("def flow_x():")), 1) << two.source.toStdString();
    EXPECT_FALSE(two.source.contains(QStringLiteral("flow_x_2")));
}

// A flow whose last block leads back into its own Start pushes its locals
// again, so its Stop reads the caller's frame from the wrong rows: the run
// goes on wherever those rows point, or reports what they hold.
TEST(Calls, AStartEnteredTwiceReturnsWhereTheStackSays)
{
    struct Variant {
        const char* locals;
        const char* limit;
    };
    for (const Variant& variant : {Variant{"a", "2"}, Variant{"b, a", "2"}, Variant{"", "3"}}) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        FlowText callee;
        callee.block("s", "START", variant.locals)
            .block("k", "ADD", "k", "1", "k")
            .block("p", "OUTPUT", "pass", "k")
            .block("t", "IF_LESS", "k", variant.limit)
            .block("e", "STOP")
            .line("s", "k")
            .line("k", "p")
            .line("p", "t")
            .line("t", "s", "YES")
            .line("t", "e", "NO");
        callee.writeTo(folder.path(), QStringLiteral("again.ztp"));
        const QString flow = FlowText::straight({{S},
                                                 {"DEFINITION", "a", "id4"},
                                                 {"DEFINITION", "b", "flow.ztp"},
                                                 {"FUNCTION", "again", "x", "r"},
                                                 {"OUTPUT", "after the call"},
                                                 {E}})
                                 .writeTo(folder.path(), QStringLiteral("flow.ztp"));
        EXPECT_TRUE(ExportedRun::sameRun(flow, QByteArray())) << variant.locals;
    }
}

// The one difference the export keeps: a return that the stack's rows send
// into a block its flow's Start never reaches. The callee enters its Start
// twice, so its Stop takes the saved locals a and b as the return address:
// the interpreter goes on at id9 (and, the stack being used up, fails at the
// outermost Stop), while the program never wrote id9 and reports the wrong
// stack data at once.
TEST(Calls, AReturnIntoABlockStartDoesNotReachIsTheOneKnownDifference)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FlowText callee;
    callee.block("s", "START", "b, a")
        .block("k", "ADD", "k", "1", "k")
        .block("t", "IF_LESS", "k", "2")
        .block("e", "STOP")
        .line("s", "k")
        .line("k", "t")
        .line("t", "s", "YES")
        .line("t", "e", "NO");
    callee.writeTo(folder.path(), QStringLiteral("again.ztp"));
    FlowText caller;
    // JOIN, since a full stop would make a DEFINITION a window statement.
    caller.block("id1", S)
        .block("id2", "DEFINITION", "a", "id9")
        .block("id3", "JOIN", "\"flow\"", "\".ztp\"", "b")
        .block("id4", "FUNCTION", "again", "x", "r")
        .block("id5", "OUTPUT", "after the call")
        .block("id6", E)
        .block("id9", "OUTPUT", "a block no path reaches")
        .line("id1", "id2")
        .line("id2", "id3")
        .line("id3", "id4")
        .line("id4", "id5")
        .line("id5", "id6")
        .line("id9", "id6");
    const QString flow = caller.writeTo(folder.path(), QStringLiteral("flow.ztp"));

    const RunOutcome interpreted = ExportedRun::interpreter(flow, QByteArray());
    EXPECT_TRUE(interpreted.out.contains("a block no path reaches")) << interpreted.out.toStdString();
    EXPECT_EQ(interpreted.status, 1) << interpreted.err.toStdString();

    QString error;
    const QString program = ExportedRun::exportBeside(flow, &error);
    ASSERT_FALSE(program.isEmpty()) << error.toStdString();
    const RunOutcome exported = ExportedRun::python(program, QByteArray());
    EXPECT_FALSE(exported.out.contains("a block no path reaches")) << exported.out.toStdString();
    EXPECT_TRUE(exported.err.contains("Stack contains wrong data")) << exported.err.toStdString();
    EXPECT_EQ(exported.status, 1);
}

// The program finds the database beside itself once the flow's folder is gone.
TEST(Calls, DatabaseBesideTheProgramWhenTheFlowsFolderIsGone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString flows = folder.filePath("flows");
    const QString moved = folder.filePath("moved");
    ASSERT_TRUE(QDir().mkpath(flows) && QDir().mkpath(moved));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZENTREL_APP_DIR "/Examples/Project1.db"), flows + "/Project1.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZENTREL_APP_DIR "/Examples/Project1.db"), moved + "/Project1.db"));
    const QString flow = FlowText::straight({{S}, {"SQL", "project1.db", "SELECT 1 AS one, 'two'"}, {E}})
                             .writeTo(flows, QStringLiteral("flow.ztp"));
    const RunOutcome expected = ExportedRun::interpreter(flow, QByteArray());
    ASSERT_EQ(expected.status, 0) << expected.err.toStdString();
    QString error;
    ASSERT_TRUE(PythonExport::writeProgram(flow, moved + "/flow.py", &error)) << error.toStdString();
    ASSERT_TRUE(QDir(flows).removeRecursively());
    EXPECT_TRUE(ExportedRun::same(flow, QByteArray(), expected, ExportedRun::python(moved + "/flow.py", {})));
}

} // namespace
