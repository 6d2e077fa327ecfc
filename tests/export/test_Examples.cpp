// Every shipped flow, and every run the examples' tests make with their
// inputs, exported to Python: the program must run as `zentrel --run` does.
#include "ExportedRun.h"

#include "PythonExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kApp = QStringLiteral(ZENTREL_APP_DIR);
const QString kInputs = QStringLiteral(ZENTREL_EXAMPLE_INPUT);

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shipped flows copied into a fresh folder, so that the programs are
// written beside them without touching the program folder.
class ShippedFlows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const QDir examples(kApp + QStringLiteral("/Examples"));
        const QStringList files = examples.entryList(QDir::Files);
        ASSERT_FALSE(files.isEmpty()) << "no examples in " << examples.path().toStdString();
        for (const QString& name : files)
            ASSERT_TRUE(QFile::copy(examples.filePath(name), folder.filePath(name)));
        ASSERT_TRUE(
            QFile::copy(kApp + QStringLiteral("/NEW_TEMPLATE.ztp"), folder.filePath("NEW_TEMPLATE.ztp")));
    }

    QTemporaryDir folder;
};

TEST_F(ShippedFlows, EveryFlowRunsAsTheInterpreterRunsItWithoutInput)
{
    const QStringList flows = QDir(folder.path()).entryList({QStringLiteral("*.ztp")}, QDir::Files);
    EXPECT_GE(flows.size(), 20);
    for (const QString& name : flows)
        EXPECT_TRUE(ExportedRun::sameRun(folder.filePath(name), QByteArray()));
}

TEST_F(ShippedFlows, TheExamplesTestsRunsWithTheirInputsAgree)
{
    // The examples' table names each case's flow; its input is input/CASE.in.
    const QString table = QString::fromUtf8(readFile(kInputs + QStringLiteral("/../CMakeLists.txt")));
    static const QRegularExpression row(QStringLiteral("^zentrel_example_test\\((\\S+)\\s+(\\S+)\\)"),
                                        QRegularExpression::MultilineOption);
    int withInput = 0;
    for (auto it = row.globalMatch(table); it.hasNext();) {
        const auto match = it.next();
        const QString input = kInputs + QLatin1Char('/') + match.captured(1) + QStringLiteral(".in");
        if (!QFile::exists(input))
            continue;
        ++withInput;
        const QString flow = folder.filePath(QFileInfo(match.captured(2)).fileName());
        EXPECT_TRUE(ExportedRun::sameRun(flow, readFile(input))) << match.captured(1).toStdString();
    }
    EXPECT_GE(withInput, 5) << "the examples' table was not read";
}

TEST_F(ShippedFlows, TheCommandLineWritesTheSameProgram)
{
    const QString flow = folder.filePath(QStringLiteral("factorial.ztp"));
    const QString program = folder.filePath(QStringLiteral("cli.py"));
    const RunOutcome written = ExportedRun::zentrel({QStringLiteral("--export"), flow, program});
    EXPECT_EQ(written.status, 0) << written.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(readFile(program)), PythonExport::makeProgram(flow).source);
    const RunOutcome run = ExportedRun::python(program, "6\n");
    EXPECT_EQ(run.out, ExportedRun::interpreter(flow, "6\n").out);

    // A flow that cannot be loaded, and a program that cannot be written.
    const QString missing = folder.filePath(QStringLiteral("none.ztp"));
    const RunOutcome notFound = ExportedRun::zentrel({QStringLiteral("--export"), missing, program});
    EXPECT_EQ(notFound.status, 2);
    // The program may add a warning of the platform's own in front.
    EXPECT_TRUE(notFound.err.endsWith(ExportedRun::interpreter(missing, QByteArray()).err))
        << notFound.err.toStdString();
    const RunOutcome unwritable = ExportedRun::zentrel(
        {QStringLiteral("--export"), flow, folder.filePath(QStringLiteral("no/such/folder.py"))});
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_TRUE(unwritable.err.contains("cannot be written")) << unwritable.err.toStdString();
}

} // namespace
