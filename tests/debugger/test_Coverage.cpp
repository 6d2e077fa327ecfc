/*
 * Checks the debugger's execution counts by running small flows and comparing the report, or
 * single counts, with numbers worked out by hand. The tests write their flows, load the main one,
 * drive it through command() and then read debugger.coverage(). rows() checks the report's header
 * and turns its tab-separated lines into space-separated ones.
 */
#include "DebuggerHarness.h"

namespace {

const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");

// "flow block count" lines of the report, without the header.
QStringList rows(const CoverageCounts& counts)
{
    QStringList lines = counts.report().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.value(0), "flow\tblock\tcount");
    lines.removeFirst();
    for (QString& line : lines)
        line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return lines;
}

class Coverage : public DebuggerHarness {};

TEST_F(Coverage, CountsLoopsAndBranchesAndMarksTheUnreachedBlock)
{
    // i counts to 3 through a loop; id7 hangs off no path.
    FlowText loop;
    loop.block("id1", S).block("id2", "DEFINITION", "i", "0").block("id3", "ADD", "i", "1", "i");
    loop.block("id4", "IF_LESS", "i", "3").block("id5", "OUTPUT", "i is", "i").block("id6", E);
    loop.block("id7", "OUTPUT", "never");
    // id3 makes i 1, 2 and 3, and id4 sends 1 and 2 back, so both blocks count 3. id7 has a line
    // out but none in; it must still be listed, with 0.
    loop.line("id1", "id2").line("id2", "id3").line("id3", "id4").line("id4", "id3", "YES");
    loop.line("id4", "id5", "NO").line("id5", "id6").line("id7", "id6");
    write("loop.ztp", loop);
    load("loop.ztp");
    command("run");
    EXPECT_EQ(rows(debugger.coverage()),
              (QStringList{"loop.ztp id1 1", "loop.ztp id2 1", "loop.ztp id3 3", "loop.ztp id4 3",
                           "loop.ztp id5 1", "loop.ztp id6 1", "loop.ztp id7 0"}));
    EXPECT_EQ(debugger.coverage().highest(), 3u);
}

TEST_F(Coverage, CountsEveryFlowOfNestedAndRecursiveCallsInTheOrderEntered)
{
    writeNestedFactorial();
    load("main.ztp");
    command("run");
    ASSERT_EQ(output, QStringList{"f is 6"});
    // fact runs three times: twice down the NO branch, once down YES.
    EXPECT_EQ(rows(debugger.coverage()),
              (QStringList{"main.ztp id1 1", "main.ztp id2 1", "main.ztp id3 1", "main.ztp id4 1",
                           "wrap.ztp id1 1", "wrap.ztp id2 1", "wrap.ztp id3 1", "fact.ztp id1 3",
                           "fact.ztp id2 3", "fact.ztp id3 1", "fact.ztp id4 2", "fact.ztp id5 2",
                           "fact.ztp id6 2", "fact.ztp id7 2", "fact.ztp id9 3"}));
}

TEST_F(Coverage, CountsSoFarWhilePausedAndStartsAfreshWithTheNextRun)
{
    writeNestedFactorial();
    load("main.ztp");
    command("break fact.ztp id3");
    ASSERT_EQ(command("run"), "fact.ztp:id3@4");
    // The block paused before has not run yet.
    EXPECT_EQ(debugger.coverage().count("fact.ztp", "id3"), 0u);
    // The pause is in the innermost call: fact was entered for 3, 2 and 1, while main still waits
    // at id2 for its call to return, so its id3 counts 0.
    EXPECT_EQ(debugger.coverage().count("fact.ztp", "id1"), 3u);
    EXPECT_EQ(debugger.coverage().count("main.ztp", "id3"), 0u);
    command("continue");
    EXPECT_EQ(debugger.coverage().count("fact.ztp", "id3"), 1u);

    // The second toggle removes the breakpoint, so the next run goes to its end. Counts carried
    // over from the first run would make the two below 6 and 2.
    command("break fact.ztp id3");
    load("main.ztp");
    command("run");
    EXPECT_EQ(debugger.coverage().count("fact.ztp", "id1"), 3u);
    EXPECT_EQ(debugger.coverage().count("main.ztp", "id1"), 1u);
}

TEST_F(Coverage, TheFlowIsNamedAsTheRunFoundItOnDisk)
{
    write("fact.ztp", FlowText::straight({{S}, {"DEFINITION", "RETURN", "1"}, {E}}));
    // The call says Fact while the file is fact.ztp; flows() must give the file's spelling.
    write("main.ztp", FlowText::straight({{S}, {"FUNCTION", "Fact", "1", "r"}, {E}}));
    load("main.ztp");
    command("run");
    EXPECT_EQ(debugger.coverage().flows(), (QStringList{"main.ztp", "fact.ztp"}));
}

} // namespace
