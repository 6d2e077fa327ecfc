#include "ExportedRun.h"

#include "PythonExport.h"

#include <QFileInfo>
#include <QProcess>

namespace {

RunOutcome runProgram(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    RunOutcome outcome;
    if (!process.waitForStarted(30000))
        return outcome;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return outcome;
}

} // namespace

RunOutcome ExportedRun::interpreter(const QString& flow, const QByteArray& input)
{
    return runProgram(QStringLiteral(ZENTREL_PROGRAM), {QStringLiteral("--run"), flow}, input);
}

RunOutcome ExportedRun::zentrel(const QStringList& arguments)
{
    return runProgram(QStringLiteral(ZENTREL_PROGRAM), arguments, QByteArray());
}

RunOutcome ExportedRun::python(const QString& program, const QByteArray& input)
{
    return runProgram(QStringLiteral(ZENTREL_PYTHON), {program}, input);
}

QString ExportedRun::exportBeside(const QString& flow, QString* error)
{
    const QFileInfo info(flow);
    const QString program = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".py");
    return PythonExport::writeProgram(flow, program, error) ? program : QString();
}

testing::AssertionResult ExportedRun::sameRun(const QString& flow, const QByteArray& input)
{
    QString error;
    const QString program = exportBeside(flow, &error);
    if (program.isEmpty())
        return testing::AssertionFailure() << "export of " << flow.toStdString() << " failed: " << error.toStdString();
    const RunOutcome expected = interpreter(flow, input);
    const RunOutcome actual = python(program, input);
    if (expected.out == actual.out && expected.err == actual.err && expected.status == actual.status)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << flow.toStdString() << " with input \"" << input.toStdString() << "\"\n"
                                       << "--run exit " << expected.status << ", Python exit " << actual.status
                                       << "\n---- --run stdout ----\n" << expected.out.toStdString()
                                       << "---- Python stdout ----\n" << actual.out.toStdString()
                                       << "---- --run stderr ----\n" << expected.err.toStdString()
                                       << "---- Python stderr ----\n" << actual.err.toStdString();
}
