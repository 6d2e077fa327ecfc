/*
 * Feeds argument lists to CommandLine::parse and checks the mode, the files and the options it
 * finds. The table goes through the modes together with wrong counts and empty names, and two
 * further tests look at the connection style and the coverage report. A wrong call in the table
 * must give Mode::Invalid with an error text and leave both file names empty.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    QStringList arguments;
    CommandLine::Mode mode;
    const char* file;
    // Rows without a second file leave this out, and the test then checks that parse() left the
    // output empty.
    const char* output = "";
};

class ParseCommandLine : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLine, ChoosesTheModeAndTheFile)
{
    const CommandLine c = CommandLine::parse(GetParam().arguments);
    EXPECT_EQ(c.mode, GetParam().mode);
    EXPECT_EQ(c.file.toStdString(), GetParam().file);
    EXPECT_EQ(c.output.toStdString(), GetParam().output);
    // Holds in both directions: an invalid call must explain itself, and a valid one must not
    // carry an error text.
    EXPECT_EQ(c.mode == CommandLine::Mode::Invalid, !c.error.isEmpty());
}

using M = CommandLine::Mode;
// For the editor, quotes around a path are removed and several arguments are joined with a blank,
// so /my and flows/main.ztp become one path. The other modes do not join: two names after --run
// are an error. An unknown option such as --frobnicate is refused, not opened as a flow.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseCommandLine,
    testing::Values(
        ParseCase{{}, M::Editor, ""}, ParseCase{{"main.ztp"}, M::Editor, "main.ztp"},
        ParseCase{{"\"/my flows/main.ztp\""}, M::Editor, "/my flows/main.ztp"},
        ParseCase{{"/my", "flows/main.ztp"}, M::Editor, "/my flows/main.ztp"},
        ParseCase{{"--run", "a.ztp"}, M::Run, "a.ztp"}, ParseCase{{"--check", "a.ztp"}, M::Check, "a.ztp"},
        ParseCase{{"--run"}, M::Invalid, ""}, ParseCase{{"--run", "a", "b"}, M::Invalid, ""},
        ParseCase{{"--check", ""}, M::Invalid, ""}, ParseCase{{"--help"}, M::Help, ""},
        ParseCase{{"--version"}, M::Version, ""}, ParseCase{{"--version", "x"}, M::Invalid, ""},
        ParseCase{{"--frobnicate"}, M::Invalid, ""},
        ParseCase{{"--export", "a.ztp", "a.svg"}, M::Export, "a.ztp", "a.svg"},
        ParseCase{{"--export", "a.ztp"}, M::Invalid, ""},
        ParseCase{{"--export", "a.ztp", ""}, M::Invalid, ""},
        ParseCase{{"--export", "a.ztp", "a.png", "b.png"}, M::Invalid, ""},
        ParseCase{{"--export", "--connections", "straight", "a.ztp", "a.png"}, M::Export, "a.ztp", "a.png"},
        ParseCase{{"--export", "--connections", "curved", "a.ztp", "a.png"}, M::Invalid, ""},
        ParseCase{{"--export", "--connections", "straight", "a.ztp"}, M::Invalid, ""},
        ParseCase{{"--tidy", "a.ztp", "b.ztp"}, M::Tidy, "a.ztp", "b.ztp"},
        ParseCase{{"--tidy", "a.ztp"}, M::Invalid, ""}));

// No style given must stay distinguishable from a chosen one, so the field is empty then and not
// filled with a default.
TEST(CommandLineExport, KeepsTheConnectionStyle)
{
    EXPECT_EQ(CommandLine::parse({"--export", "--connections", "straight", "a.ztp", "a.png"}).connections,
              QStringLiteral("straight"));
    EXPECT_TRUE(CommandLine::parse({"--export", "a.ztp", "a.png"}).connections.isEmpty());
}

TEST(CommandLineCoverage, TakesTheReportFileBeforeTheFlow)
{
    const CommandLine given = CommandLine::parse({"--run", "--coverage", "counts.tsv", "a.ztp"});
    EXPECT_EQ(given.mode, CommandLine::Mode::Run);
    EXPECT_EQ(given.coverage.toStdString(), "counts.tsv");
    EXPECT_EQ(given.file.toStdString(), "a.ztp");
    EXPECT_TRUE(CommandLine::parse({"--run", "a.ztp"}).coverage.isEmpty());
    // In turn: the flow is missing after the report, the report name is empty, and there is one
    // flow too many.
    const QList<QStringList> wrong = {{"--run", "--coverage", "counts.tsv"},
                                      {"--run", "--coverage", "", "a.ztp"},
                                      {"--run", "--coverage", "c.tsv", "a.ztp", "b.ztp"}};
    for (const QStringList& arguments : wrong)
        EXPECT_EQ(CommandLine::parse(arguments).mode, CommandLine::Mode::Invalid)
            << arguments.join(' ').toStdString();
}

} // namespace
