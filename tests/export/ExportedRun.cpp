/*
 * Runs a flow with the interpreter and as an exported Python program, so tests can compare the
 * two. Every separate process goes through one helper that feeds standard input and gathers
 * output, errors and exit status into one outcome. sameRun puts the steps together: export the
 * flow beside itself, run both sides with the same input, and compare the outcomes. There is also
 * a batch run that uses one Python process for many programs, and a run inside the test process
 * that starts none.
 */
#include "ExportedRun.h"

#include "PythonExport.h"
#include "TerminalRun.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Blocks until the program ends. If it does not start within 30 seconds or finish within 120, the
// outcome comes back as it was constructed, with no output read into it.
RunOutcome runProgram(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    RunOutcome outcome;
    if (!process.waitForStarted(30000))
        return outcome;
    process.write(input);
    // Closing the channel after the input gives the program an end of file; one that reads to the
    // end would otherwise wait until the time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        process.kill();
        // kill() only asks for the end, so this waits until the process is really gone before its
        // object is destroyed.
        process.waitForFinished();
        return outcome;
    }
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    // The exit code means something only after a normal exit; a crash is reported as -1.
    outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return outcome;
}

} // namespace

RunOutcome ExportedRun::interpreter(const QString& flow, const QByteArray& input)
{
    // The macro must expand to a string literal, as QStringLiteral takes nothing else. The flow is
    // passed as a separate argument, so spaces in its path need no quoting.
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

// Gives one outcome per program, in the order of the list, or an empty list if the driver script
// cannot be set up. All programs together share the helper's limit of 120 seconds.
QList<RunOutcome> ExportedRun::pythonBatch(const QStringList& programs)
{
    // The folder is deleted when this object goes out of scope, so it has to live until the driver
    // has run. The result files are not in it but beside the programs.
    QTemporaryDir folder;
    const QString driver = folder.filePath(QStringLiteral("batch.py"));
    QFile script(driver);
    if (!folder.isValid() || !script.open(QIODevice::WriteOnly))
        return {};
    // Runs each program as its own __main__ with empty standard input and
    // writes what it printed, reported and exited with beside it.
    script.write("import io, sys\n"
                 "for path in sys.argv[1:]:\n"
                 "    out, err = io.BytesIO(), io.BytesIO()\n"
                 "    sys.stdin = io.TextIOWrapper(io.BytesIO(b''))\n"
                 "    sys.stdout, sys.stderr = io.TextIOWrapper(out), io.TextIOWrapper(err)\n"
                 "    status = 0\n"
                 "    try:\n"
                 "        with open(path, encoding='utf-8') as source:\n"
                 "            exec(compile(source.read(), path, 'exec'), {'__name__': '__main__'})\n"
                 "    except SystemExit as end:\n"
                 "        status = end.code\n"
                 "    for suffix, data in (('.out', out.getvalue()), ('.err', err.getvalue()),\n"
                 "                         ('.status', str(status).encode())):\n"
                 "        with open(path + suffix, 'wb') as result:\n"
                 "            result.write(data)\n");
    // Closing writes out what is still buffered, so Python finds the complete script.
    script.close();
    // The driver's own outcome is not used; the results come from the files it leaves.
    runProgram(QStringLiteral(ZENTREL_PYTHON), QStringList{driver} + programs, QByteArray());
    QList<RunOutcome> outcomes;
    for (const QString& program : programs) {
        // A file that cannot be opened reads as empty, which turns into status -1 below.
        auto read = [&](const char* suffix) {
            QFile file(program + QLatin1String(suffix));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        RunOutcome outcome;
        outcome.out = read(".out");
        outcome.err = read(".err");
        bool number = false;
        // The flag separates a real status 0 from a text that is no whole number, since toInt
        // gives 0 for both.
        const int status = read(".status").toInt(&number);
        outcome.status = number ? status : -1;
        outcomes << outcome;
    }
    return outcomes;
}

// Returns the path of the written program, or an empty string if the export fails. Only the last
// ending is replaced: "a.b.ztp" becomes "a.b.py" in the same folder.
QString ExportedRun::exportBeside(const QString& flow, QString* error)
{
    const QFileInfo info(flow);
    const QString program =
        info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".py");
    return PythonExport::writeProgram(flow, program, error) ? program : QString();
}

testing::AssertionResult ExportedRun::sameRun(const QString& flow, const QByteArray& input)
{
    QString error;
    const QString program = exportBeside(flow, &error);
    // A failed export ends here with its own message, so it is not mistaken for a difference
    // between two runs.
    if (program.isEmpty())
        return testing::AssertionFailure()
               << "export of " << flow.toStdString() << " failed: " << error.toStdString();
    return same(flow, input, interpreter(flow, input), python(program, input));
}

testing::AssertionResult ExportedRun::same(const QString& flow, const QByteArray& input,
                                           const RunOutcome& expected, const RunOutcome& actual)
{
    // Output and errors are compared byte for byte, so a different line ending or a missing last
    // newline counts as a difference.
    if (expected.out == actual.out && expected.err == actual.err && expected.status == actual.status)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << flow.toStdString() << " with input \"" << input.toStdString() << "\"\n"
           << "--run exit " << expected.status << ", Python exit " << actual.status
           << "\n---- --run stdout ----\n"
           << expected.out.toStdString() << "---- Python stdout ----\n"
           << actual.out.toStdString() << "---- --run stderr ----\n"
           << expected.err.toStdString() << "---- Python stderr ----\n"
           << actual.err.toStdString();
}

RunOutcome ExportedRun::interpreterInProcess(const QString& flow)
{
    // The streams below work on these strings by address, so the strings come first and outlive
    // them. The input stays empty, and a flow that reads finds the end at once.
    QString input;
    QString out;
    QString err;
    QTextStream inStream(&input, QIODevice::ReadOnly);
    QTextStream outStream(&out, QIODevice::WriteOnly);
    QTextStream errStream(&err, QIODevice::WriteOnly);
    RunOutcome outcome;
    outcome.status = runFlowInTerminal(flow, inStream, outStream, errStream, false);
    outStream.flush();
    errStream.flush();
    // Converted to UTF-8 bytes so that this outcome has the same form as one read from a process.
    outcome.out = out.toUtf8();
    outcome.err = err.toUtf8();
    return outcome;
}
