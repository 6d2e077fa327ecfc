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

CheckResult check(const QString& path)
{
    QString text;
    QTextStream err(&text);
    const int status = runCheckCommand(path, err);
    return {status, text.split('\n', Qt::SkipEmptyParts)};
}

class Check : public testing::Test {
protected:
    QString write(const FlowText& flow) { return flow.writeTo(dir.path(), "flow.ztp"); }
    QTemporaryDir dir;
};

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

TEST_F(Check, ABlockLeadingNowhereIsAProblem)
{
    const auto r = check(write(FlowText().block("id1", "START").block("id2", "STOP")));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.lines, QStringList{"Block: id1 - NOT CONNECTED!"});
}

TEST_F(Check, ABrokenFileCannotBeCheckedAndSaysWhyOnOneLine)
{
    QFile f(dir.path() + "/broken.ztp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1\r\n0\r\nid1\r\n");
    f.close();
    const auto r = check(f.fileName());
    EXPECT_EQ(r.status, 2);
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_TRUE(r.lines.front().startsWith("Error loading: " + f.fileName() + " Line 4:"))
        << r.lines.front().toStdString();
}

TEST_F(Check, AMissingFileCannotBeCheckedAtAll)
{
    const auto r = check(dir.path() + "/none.ztp");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.lines, QStringList{"File: " + dir.path() + "/none.ztp Not found"});
}

} // namespace
