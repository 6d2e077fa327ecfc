/*
 * Runs runCheckCommand on small flow files and compares its status and the lines it prints.
 * FlowText builds a flow and writes it to a temporary folder, and check() hands that path to the
 * command and splits the output. The tests expect status 0 and no lines for a sound flow, 1 when
 * problems are listed, and 2 when the file is missing or cannot be loaded. Problems are compared
 * as whole lists, so their order counts as well as their wording.
 */
#include "CheckCommand.h"
#include "FlowText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CheckResult {
    int status;
    QStringList lines;
};

// The stream writes into a string, so nothing reaches the console. Skipping empty parts drops the
// piece after the last line end, and a silent check gives an empty list instead of a list with one
// empty line.
CheckResult check(const QString& path)
{
    QString text;
    QTextStream err(&text);
    const int status = runCheckCommand(path, err);
    return {status, text.split('\n', Qt::SkipEmptyParts)};
}

class Check : public testing::Test {
protected:
    // Returns the path for check(). The file name is fixed, so a second call in one test would
    // write to the same path.
    QString write(const FlowText& flow) { return flow.writeTo(dir.path(), "flow.ztp"); }
    QTemporaryDir dir;
};

// Both branches of the junction may lead to the same block, and their labels are matched without
// regard to case: yes and NO are enough.
TEST_F(Check, ASoundFlowHasNoProblems)
{
    const auto r = check(write(FlowText()
                                   .block("id1", "START")
                                   .block("id2", "IF_LESS", "1", "2")
                                   .block("id3", "STOP")
                                   .line("id1", "id2")
                                   .line("id2", "id3", "yes")
                                   .line("id2", "id3", "NO")));
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.lines.isEmpty()) << r.lines.join("|").toStdString();
}

// Connections are numbered from 1 in the order they were added and come before the blocks: the
// third starts at the missing id9, the fourth ends at the missing id8. Actions are matched with
// their case, so add is unknown. id3 and id4 have no connections either, but an unknown action is
// the one thing reported for them. Without a START no block is listed as never reached.
TEST_F(Check, ReportsEveryKindOfProblemOncePerLine)
{
    const auto r = check(write(FlowText()
                                   .block("id1", "OUTPUT", "hi")
                                   .block("id2", "IF_EQUAL", "a", "b")
                                   .block("id3", "add")
                                   .block("id4", "")
                                   .block("id5", "STOP")
                                   .line("id1", "id2")
                                   .line("id2", "id5", "YES")
                                   .line("id9", "id5")
                                   .line("id5", "id8")));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.lines, (QStringList{"Line #3 has wrong FROM", "Line #4 has wrong TO",
                                    "Block: START - not found!", "Block: id2 - no connection with: NO",
                                    "Block: id3 - UNKNOWN ACTION!: add", "Block: id4 - UNKNOWN ACTION!: "}));
}

TEST_F(Check, ExpressionsThatCannotBeReadAreReportedWithTheirPlace)
{
    // Each expression field of the three actions; IF_EXPRESSION is a junction
    // like any IF_ and needs both branches.
    const auto r = check(write(FlowText()
                                   .block("id1", "START")
                                   .block("id2", "LET", "a[", "1")
                                   .block("id3", "LET", "r", "(1 + 2")
                                   .block("id4", "IF_EXPRESSION", "x <> ")
                                   .block("id5", "ARRAY", "a", "")
                                   .block("id6", "LET", "r", "x MOD 2 = 0 AND LEN(a) > 1")
                                   .block("id7", "STOP")
                                   .line("id1", "id2")
                                   .line("id2", "id3")
                                   .line("id3", "id4")
                                   .line("id4", "id5", "YES")
                                   .line("id5", "id6")
                                   .line("id6", "id7")));
    // Places count from 1 and may lie just past the end: "a[" has two characters and its operand
    // is missing at 3, "(1 + 2" has six and its bracket is missing at 7, and an empty expression
    // fails at 1. id4 gives two lines, its expression first and its missing branch second. id6 is
    // sound and gives none.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.lines.join("|").toStdString(),
              QStringList({"Block: id2 - cannot read the expression at character 3: an operand expected",
                           "Block: id3 - cannot read the expression at character 7: \")\" expected",
                           "Block: id4 - cannot read the expression at character 6: an operand expected",
                           "Block: id4 - no connection with: NO",
                           "Block: id5 - cannot read the expression at character 1: the expression is empty"})
                  .join("|")
                  .toStdString());
}

// One missing connection is reported from both ends: START leads nowhere and the Stop is not
// reached. The Stop is not blamed for having no way out.
TEST_F(Check, ABlockLeadingNowhereIsAProblem)
{
    // The Stop that nothing leads to is never reached either.
    const auto r = check(write(FlowText().block("id1", "START").block("id2", "STOP")));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.lines, (QStringList{"Block: id1 - NOT CONNECTED!", "Block: id2 - never reached from START"}));
}

// The mistakes that a run passes over without a word.
struct SilentMistake {
    // Used as the last part of the test's name, hence the underscores in place of blanks.
    const char* name;
    FlowText flow;
    // An empty list means that the flow is sound, and the test then expects status 0 instead of 1.
    QStringList expected;
};

class SilentMistakes : public testing::TestWithParam<SilentMistake> {
protected:
    QTemporaryDir dir;
};

// Fact.ztp is written into the same folder as the flow under test, where the call to fact in the
// last case has to find it. The other cases are not affected by it.
TEST_P(SilentMistakes, AreReportedOnePerLine)
{
    const SilentMistake& c = GetParam();
    // A flow that the Function cases may call, under another case.
    FlowText().block("id1", "START").block("id2", "STOP").line("id1", "id2").writeTo(dir.path(), "Fact.ztp");
    const auto r = check(c.flow.writeTo(dir.path(), "flow.ztp"));
    EXPECT_EQ(r.lines, c.expected);
    EXPECT_EQ(r.status, c.expected.isEmpty() ? 0 : 1);
}

// The connection is added before the block it leads to exists, so the caller must add a block with
// the id given as first. Otherwise the check would report a wrong TO in addition to the expected
// lines.
FlowText startTo(const char* first)
{
    return FlowText().block("id1", "START").line("id1", first);
}

// The order of the line() calls matters where only the first connection is followed: in
// two_ways_out id2 leads to id4 first, so id3 is never reached. In doubled_branch YES and yes are
// the same branch, which leaves id4 unreached. The search ends at a STOP, so both blocks behind it
// are listed in out_of_stop. In unreached_loop the two blocks lead to each other, which shows that
// having a connection in is not enough. The last case expects silence for Fix, clear and an empty
// function name.
INSTANTIATE_TEST_SUITE_P(
    Table, SilentMistakes,
    testing::Values(
        SilentMistake{"two_ways_out",
                      startTo("id2")
                          .block("id2", "OUTPUT", "a")
                          .block("id3", "OUTPUT", "b")
                          .block("id4", "STOP")
                          .line("id2", "id4")
                          .line("id2", "id3")
                          .line("id3", "id4"),
                      {"Block: id2 - 2 connections out, only the first is followed",
                       "Block: id3 - never reached from START"}},
        SilentMistake{"into_start",
                      startTo("id2").block("id2", "OUTPUT", "a").block("id3", "STOP").line("id2", "id1"),
                      {"Block: id1 - a connection leads into START from: id2",
                       "Block: id3 - never reached from START"}},
        SilentMistake{"out_of_stop",
                      startTo("id2")
                          .block("id2", "STOP")
                          .block("id3", "OUTPUT", "a")
                          .block("id4", "STOP")
                          .line("id2", "id3")
                          .line("id3", "id4"),
                      {"Block: id2 - a connection leads out of STOP to: id3",
                       "Block: id3 - never reached from START", "Block: id4 - never reached from START"}},
        SilentMistake{"doubled_branch",
                      startTo("id2")
                          .block("id2", "IF_LESS", "1", "2")
                          .block("id3", "STOP")
                          .block("id4", "STOP")
                          .line("id2", "id3", "YES")
                          .line("id2", "id4", "yes")
                          .line("id2", "id3", "NO"),
                      {"Block: id2 - 2 connections with: YES, only the first is followed",
                       "Block: id4 - never reached from START"}},
        SilentMistake{"unreached_loop",
                      startTo("id2")
                          .block("id2", "STOP")
                          .block("id3", "ADD", "i", "1", "i")
                          .block("id4", "OUTPUT", "i")
                          .line("id3", "id4")
                          .line("id4", "id3"),
                      {"Block: id3 - never reached from START", "Block: id4 - never reached from START"}},
        SilentMistake{"missing_flow",
                      startTo("id2")
                          .block("id2", "FUNCTION", "nothere", "x", "y")
                          .block("id3", "STOP")
                          .line("id2", "id3"),
                      {"Block: id2 - flow file not found: nothere.ztp"}},
        SilentMistake{"flow_found_without_regard_to_case_and_builtins",
                      startTo("id2")
                          .block("id2", "FUNCTION", "fact", "x", "y")
                          .block("id3", "FUNCTION", "Fix", "x", "y")
                          .block("id4", "FUNCTION", "clear")
                          .block("id5", "FUNCTION", "")
                          .block("id6", "STOP")
                          .line("id2", "id3")
                          .line("id3", "id4")
                          .line("id4", "id5")
                          .line("id5", "id6"),
                      {}}),
    [](const testing::TestParamInfo<SilentMistake>& info) { return std::string(info.param.name); });

TEST_F(Check, ABrokenFileCannotBeCheckedAndSaysWhyOnOneLine)
{
    QFile f(dir.path() + "/broken.ztp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1\r\n0\r\nid1\r\n");
    // Closing writes out the buffered bytes. Without it the check could find an empty file and
    // complain about another line.
    f.close();
    const auto r = check(f.fileName());
    EXPECT_EQ(r.status, 2);
    // Has to stop the test when it fails, because front() on an empty list is undefined.
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_TRUE(r.lines.front().startsWith("Error loading: " + f.fileName() + " Line 4:"))
        << r.lines.front().toStdString();
}

// Same status as a file that cannot be loaded, but a different message, so the user can tell a
// wrong path from a damaged flow.
TEST_F(Check, AMissingFileCannotBeCheckedAtAll)
{
    const auto r = check(dir.path() + "/none.ztp");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.lines, QStringList{"File: " + dir.path() + "/none.ztp Not found"});
}

} // namespace
