// Times the Python export (see README.md):
//   bench_export [--iterations N] [--repeat K] [--record FILE] [FOLDER]
#include "BenchFlows.h"
#include "BenchOptions.h"
#include "BenchReport.h"
#include "BenchStopwatch.h"
#include "PythonExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace {

// `depth` checks each in the previous one's YES branch, or `depth` loops
// each in the previous one's body.
BenchFlowText deepFlow(int depth, bool loops)
{
    using F = BenchFlowText;
    // Depth must be at least 1. For depth 2 with loops the flow goes START, i1 = 0, i1 < 1 YES, i2
    // = 0, i2 < 1 YES, done, i2 = 1, i2 < 1 NO, i1 = 1, i1 < 1 NO, STOP, so each body is passed
    // once.
    F flow;
    const QString begin = flow.block(F::Oval, QStringLiteral("START"), {}, {}, {}, 0, 0);
    const QString end = flow.block(F::Oval, QStringLiteral("STOP"), {}, {}, {}, 0, 40);
    const QString done =
        flow.block(F::Parallelogram, QStringLiteral("OUTPUT"), QStringLiteral("done"), {}, {}, 0, 80);
    QString previous = begin;
    QString outerIncrement;
    for (int k = 1; k <= depth; ++k) {
        if (loops) {
            const QString i = QStringLiteral("i%1").arg(k);
            const QString zero =
                flow.block(F::Rectangle, QStringLiteral("DEFINITION"), i, QStringLiteral("0"), {}, k, 0);
            const QString head =
                flow.block(F::Diamond, QStringLiteral("IF_LESS"), i, QStringLiteral("1"), {}, k, 40);
            const QString increment =
                flow.block(F::Rectangle, QStringLiteral("ADD"), i, QStringLiteral("1"), i, k, 80);
            // START has a single way out and takes no label; from the second round on, previous is
            // a diamond, left by its YES side.
            flow.line(previous, zero, previous == begin ? QString() : QStringLiteral("YES"));
            flow.line(zero, head);
            // Read before outerIncrement is replaced below, so it still names the enclosing loop's
            // increment: a finished inner loop moves the outer one on, and the outermost loop goes
            // to STOP.
            flow.line(head, outerIncrement.isEmpty() ? end : outerIncrement, QStringLiteral("NO"));
            flow.line(increment, head);
            previous = head;
            outerIncrement = increment;
        } else {
            const QString check = flow.block(F::Diamond, QStringLiteral("IF_GREATER"), QStringLiteral("9"),
                                             QString::number(k), {}, k, 0);
            const QString failed = flow.block(F::Parallelogram, QStringLiteral("OUTPUT"),
                                              QStringLiteral("failed"), {}, {}, k, 40);
            flow.line(previous, check, previous == begin ? QString() : QStringLiteral("YES"));
            flow.line(check, failed, QStringLiteral("NO"));
            flow.line(failed, end);
            previous = check;
        }
    }
    flow.line(previous, done, QStringLiteral("YES"));
    // After the last round outerIncrement is the innermost loop's own increment, so done leads
    // back into that loop; a chain of checks simply ends.
    flow.line(done, loops ? outerIncrement : end);
    return flow;
}

// The total covers only children that have ended and been waited for, and it grows over the life
// of this process, so the cost of one run is the difference between two readings.
qint64 childrenCpuNs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // Widened to 64 bits before adding and multiplying. User time of 1 s and 250,000 µs plus
    // system time of 50,000 µs gives 1,300,000,000 ns.
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000000LL +
           (qint64(usage.ru_utime.tv_usec) + usage.ru_stime.tv_usec) * 1000LL;
}

// One run of python3 on `script`: its wall and processor time; nothing
// when it did not print `expected`.
bool timePython(const QString& script, const QByteArray& expected, BenchSample* sample)
{
    QProcess python;
    const qint64 cpu = childrenCpuNs();
    BenchStopwatch stopwatch;
    stopwatch.start();
    python.start(QStringLiteral(ZENTREL_PYTHON), {script});
    // Waits up to ten minutes; false also covers a python that could not be started. *sample is
    // then left as it was.
    if (!python.waitForFinished(600000))
        return false;
    *sample = stopwatch.elapsed();
    // Set after elapsed() has filled the whole sample, which would otherwise overwrite it, and
    // after the wait, since the child's time is not in the total before that.
    sample->cpuNs = childrenCpuNs() - cpu;
    const QByteArray out = python.readAllStandardOutput().trimmed();
    if (out != expected) {
        std::fprintf(stderr, "%s printed \"%s\", not \"%s\"\n", qPrintable(script), out.constData(),
                     expected.constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    QString folder;
    const BenchOptions options = BenchOptions::parse(app.arguments().mid(1));
    if (const int status = options.prepareFlows(QStringLiteral("bench_export"), scratch.path(), folder))
        return status;
    BenchReport report(options.record);

    // Exporting deep flows: the shaping gives up on them early and writes
    // them block by block.
    for (const bool loops : {false, true}) {
        const QString path = QDir(folder).filePath(loops ? QStringLiteral("deep_loops.ztp")
                                                         : QStringLiteral("deep_checks.ztp"));
        const QString why = deepFlow(5000, loops).writeTo(path);
        if (!why.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(why));
            return 1;
        }
        QList<BenchSample> samples;
        for (int run = 0; run < options.repeat; ++run) {
            BenchStopwatch stopwatch;
            stopwatch.start();
            // elapsed() is read while program still exists and before ok() is looked at, so
            // neither freeing the result nor the check counts as export time.
            const PythonExport::Result program = PythonExport::makeProgram(path);
            samples << stopwatch.elapsed();
            if (!program.ok()) {
                std::fprintf(stderr, "%s\n", qPrintable(program.error));
                return 1;
            }
        }
        report.time(loops ? QStringLiteral("export_deep_loops_s") : QStringLiteral("export_deep_checks_s"),
                    loops ? QStringLiteral("export of 5,000 nested loops")
                          : QStringLiteral("export of a chain of 5,000 checks"),
                    samples);
    }

    // The counting loop, exported and written plainly, run in turn.
    const qint64 n = options.sizes.iterations;
    const QString exported = QDir(folder).filePath(QStringLiteral("loop.py"));
    QString error;
    if (!PythonExport::writeProgram(QDir(folder).filePath(BenchFlows::kLoopFile), exported, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QString plain = QDir(folder).filePath(QStringLiteral("plain.py"));
    QFile plainFile(plain);
    if (!plainFile.open(QIODevice::WriteOnly))
        return 1;
    // With n = 3 the loop adds 1, 2 and 3, stops because 3 < 3 is false and prints "s = 6". The
    // test stands after the body, so n must be at least 1 for the sum to match.
    plainFile.write(QStringLiteral("i = 0\n"
                                   "s = 0\n"
                                   "while True:\n"
                                   "    i += 1\n"
                                   "    s += i\n"
                                   "    if not i < %1:\n"
                                   "        break\n"
                                   "print(\"s =\", s)\n")
                        .arg(n)
                        .toUtf8());
    // Closed before python reads it, as buffered text may not have reached the file yet.
    plainFile.close();
    const QByteArray expected = BenchFlows::expectedLoopOutput(n).constFirst().toUtf8();
    // The same sum by formula, 3 * 4 / 2 = 6 for n = 3; the product is formed first and fits a
    // qint64 up to about 3 billion iterations.
    const QByteArray plainExpected = "s = " + QByteArray::number(n * (n + 1) / 2);
    QList<BenchSample> exportedRuns;
    QList<BenchSample> plainRuns;
    // Plain and exported runs alternate, so that a slow change in the machine's speed falls on
    // both lists that the ratio compares.
    for (int run = 0; run < options.repeat; ++run) {
        BenchSample sample;
        if (!timePython(plain, plainExpected, &sample))
            return 1;
        plainRuns << sample;
        if (!timePython(exported, expected, &sample))
            return 1;
        exportedRuns << sample;
    }
    report.time(QStringLiteral("python_plain_loop_s"), QStringLiteral("counting loop, plain Python"),
                plainRuns);
    report.time(QStringLiteral("python_exported_loop_s"), QStringLiteral("counting loop, exported Python"),
                exportedRuns);
    report.ratio(QStringLiteral("python_exported_ratio"), QStringLiteral("exported ÷ plain Python"),
                 exportedRuns, plainRuns);
    return 0;
}
