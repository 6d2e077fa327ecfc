/*
 * Runs flows through runWithCoverage and checks its status, its messages and the tab separated
 * file of counts per block. The fixture gives the command string streams, so a test calls run()
 * first and then looks at printed, messages and the report on disk.
 */
#include "CoverageCommand.h"
#include "FlowText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");

class CoverageCommand : public testing::Test {
protected:
    int run(const QString& flow, const QString& report)
    {
        // The input is empty, so a flow run from here has nothing to read. Output and messages go
        // to the fixture and outlive the streams.
        QString input;
        QTextStream in(&input);
        QTextStream out(&printed);
        QTextStream err(&messages);
        return runWithCoverage(flow, report, in, out, err, false);
    }
    QString read(const QString& path) const
    {
        QFile file(path);
        // The marker keeps a report that is missing apart from one that is empty.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<none>");
    }
    QTemporaryDir dir;
    QString printed;
    QString messages;
};

TEST_F(CoverageCommand, AFailedRunStillWritesTheCountsAndKeepsItsStatus)
{
    // The call finds no flow: the run ends at id2 with a message.
    const QString flow =
        FlowText::straight({{S}, {"FUNCTION", "missing", "", ""}, {E}}).writeTo(dir.path(), "m.ztp");
    const QString report = dir.filePath("counts.tsv");
    EXPECT_EQ(run(flow, report), 1);
    // The block that failed counts as entered, so id2 has 1. id3 was not reached and is still
    // listed, with 0.
    EXPECT_EQ(read(report), "flow\tblock\tcount\nm.ztp\tid1\t1\nm.ztp\tid2\t1\nm.ztp\tid3\t0\n");
    EXPECT_TRUE(messages.contains("Cannot load function: missing"));
}

// The flow runs to its end and prints, so status 2 comes from the failed report alone.
TEST_F(CoverageCommand, AReportThatCannotBeWrittenIsStatusTwoWithAMessage)
{
    const QString flow = FlowText::straight({{S}, {"OUTPUT", "hi"}, {E}}).writeTo(dir.path(), "m.ztp");
    const QString report = dir.filePath("no/such/folder/counts.tsv");
    EXPECT_EQ(run(flow, report), 2);
    EXPECT_EQ(printed, "hi\n"); // the run itself went as usual
    EXPECT_TRUE(messages.startsWith("Cannot write the coverage file " + report)) << messages.toStdString();
}

TEST_F(CoverageCommand, AFlowThatCannotBeLoadedWritesNoReport)
{
    const QString report = dir.filePath("counts.tsv");
    EXPECT_EQ(run(dir.filePath("absent.ztp"), report), 2);
    EXPECT_FALSE(QFile::exists(report));
}

} // namespace
