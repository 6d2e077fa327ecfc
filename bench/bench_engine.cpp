// The interpreter on the benchmark flows, in process: the same host and run
// as `zentrel --run`, with the transcript kept in memory instead of printed.
// Only the run is timed; loading the flow is timed on its own in (d).
#include "BenchBaseline.h"
#include "BenchFlows.h"
#include "BenchOptions.h"
#include "BenchReport.h"
#include "ExecutionEngine.h"
#include "TerminalRunHost.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

struct Outcome {
    BenchSample time;
    bool loaded = false;
    bool completed = false;
    QStringList lines;
    QStringList messages;
};

Outcome runFlow(const QString& path)
{
    Outcome outcome;
    ZentrelContext context;
    QObject::connect(&context.messages, &MessageLog::messageAdded,
                     [&outcome](const QString& text) { outcome.messages << text; });
    QObject::connect(&context.console, &Console::lineCompleted,
                     [&outcome](const QString& text) { outcome.lines << text; });
    context.programFolder = GetFolder(path);
    context.doc.currentFolder = GetFolder(path);
    outcome.loaded = context.doc.load_FILE(path);
    if (!outcome.loaded)
        return outcome;

    QByteArray noInput;
    QByteArray transcript;
    QTextStream in(&noInput, QIODevice::ReadOnly);
    QTextStream out(&transcript, QIODevice::WriteOnly);
    TerminalRunHost host(context, in, out, false);
    context.bRunAsExecutable = true;
    ExecutionEngine engine(context, host);
    engine.scroll_ExecutionDelay_Change(0);

    BenchStopwatch stopwatch;
    stopwatch.start();
    engine.cmdRun_ClickP();
    outcome.time = stopwatch.elapsed();
    outcome.completed = engine.lastRunCompleted();
    return outcome;
}

// A figure from a run that went wrong would be no figure at all.
bool sound(const Outcome& outcome, const QStringList& expected, const QString& file)
{
    const bool ok =
        outcome.loaded && outcome.completed && outcome.messages.isEmpty() && outcome.lines == expected;
    if (!ok) {
        std::fprintf(stderr, "%s: loaded %d, completed %d\n  printed:  %s\n  expected: %s\n  messages: %s\n",
                     qPrintable(file), outcome.loaded, outcome.completed,
                     qPrintable(outcome.lines.join(QStringLiteral(" | "))),
                     qPrintable(expected.join(QStringLiteral(" | "))),
                     qPrintable(outcome.messages.join(QStringLiteral(" | "))));
    }
    return ok;
}

bool timeRuns(const QString& path, const QStringList& expected, int repeat, QList<BenchSample>* samples)
{
    for (int run = 0; run < repeat; ++run) {
        const Outcome outcome = runFlow(path);
        if (!sound(outcome, expected, path))
            return false;
        *samples << outcome.time;
    }
    return true;
}

// (a) and (b), and the plain loop they are measured against, run in turn so
// that each sees the same load on a shared machine.
bool timeLoops(const QDir& dir, const BenchOptions& options, BenchReport& report)
{
    const BenchFlows::Sizes& sizes = options.sizes;
    const bool all = options.only.isEmpty();
    const bool loop = all || options.only == QLatin1String("a");
    const bool loopAmongBlocks = all || options.only == QLatin1String("b");
    if (!loop && !loopAmongBlocks)
        return true;
    const qint64 steps = BenchFlows::loopSteps(sizes.iterations);
    const QStringList output = BenchFlows::expectedLoopOutput(sizes.iterations);
    QList<BenchSample> baseline;
    QList<BenchSample> a;
    QList<BenchSample> b;
    for (int run = 0; run < options.repeat; ++run) {
        if (all) {
            QString sum;
            BenchStopwatch stopwatch;
            stopwatch.start();
            BenchBaseline::countingLoop(sizes.iterations, &sum);
            baseline << stopwatch.elapsed();
            if (QStringLiteral("s = ") + sum != output.constFirst()) {
                std::fprintf(stderr, "baseline loop computed s = %s\n", qPrintable(sum));
                return false;
            }
        }
        if (loop && !timeRuns(dir.filePath(BenchFlows::kLoopFile), output, 1, &a))
            return false;
        if (loopAmongBlocks && !timeRuns(dir.filePath(BenchFlows::kLoopAmongBlocksFile), output, 1, &b))
            return false;
    }
    if (all)
        report.rate(QStringLiteral("baseline_alternating_steps_per_s"),
                    QStringLiteral("baseline, plain std::string loop, in turn with (a) and (b)"), baseline,
                    double(3 * sizes.iterations), QStringLiteral("steps"));
    if (loop)
        report.rate(QStringLiteral("engine_loop_steps_per_s"),
                    QStringLiteral("(a) engine, counting loop, %1 iterations (%2 steps)")
                        .arg(BenchReport::thousands(sizes.iterations), BenchReport::thousands(steps)),
                    a, double(steps), QStringLiteral("steps"));
    if (loopAmongBlocks)
        report.rate(QStringLiteral("engine_loop10k_steps_per_s"),
                    QStringLiteral("(b) engine, the same loop after %1 other blocks")
                        .arg(BenchReport::thousands(sizes.fillerBlocks)),
                    b, double(steps), QStringLiteral("steps"));
    if (all) {
        report.ratio(QStringLiteral("engine_over_baseline"),
                     QStringLiteral("time of (a) / time of the baseline, runs in turn (target ≤ 0.5)"), a,
                     baseline);
        report.ratio(QStringLiteral("loop10k_over_loop"),
                     QStringLiteral("time of (b) / time of (a), runs in turn (target 1)"), b, a);
    }
    return true;
}

// (d): a first load parses the file; a load of the same unchanged file in
// the same document (what every call and return does) takes the parse kept
// from before.
bool loadAndSave(const QString& folder, const BenchOptions& options, BenchReport& report)
{
    const QString path = QDir(folder).filePath(BenchFlows::kLargeFile);
    const QString savedPath = QDir(folder).filePath(QStringLiteral("large_10k_saved.ztp"));
    const int blocks = options.sizes.largeBlocks;
    QList<BenchSample> load;
    QList<BenchSample> reload;
    QList<BenchSample> save;
    int lines = 0;
    for (int run = 0; run < options.repeat; ++run) {
        ZentrelContext context;
        BenchStopwatch stopwatch;
        stopwatch.start();
        const bool loaded = context.doc.load_FILE(path);
        load << stopwatch.elapsed();
        if (!loaded || context.doc.theBlockCollection.Count() != blocks) {
            std::fprintf(stderr, "%s: loading gave %d blocks\n", qPrintable(path),
                         context.doc.theBlockCollection.Count());
            return false;
        }
        lines = context.doc.theLineCollection.Count();
        stopwatch.start();
        context.doc.load_FILE(path);
        reload << stopwatch.elapsed();
        stopwatch.start();
        const bool saved = context.doc.save_FILE(savedPath);
        save << stopwatch.elapsed();
        if (!saved || !context.messages.messages().isEmpty()) {
            std::fprintf(stderr, "%s: saving failed\n", qPrintable(savedPath));
            return false;
        }
    }
    ZentrelContext check;
    if (!check.doc.load_FILE(savedPath) || check.doc.theBlockCollection.Count() != blocks ||
        check.doc.theLineCollection.Count() != lines) {
        std::fprintf(stderr, "%s: the saved flow does not load back whole\n", qPrintable(savedPath));
        return false;
    }
    QFile::remove(savedPath);
    const QString size = QStringLiteral("%1 blocks, %2 connections")
                             .arg(BenchReport::thousands(blocks), BenchReport::thousands(lines));
    report.time(QStringLiteral("load_s"), QStringLiteral("(d) load_FILE, ") + size, load);
    report.time(QStringLiteral("reload_cached_s"), QStringLiteral("(d) load_FILE again, parse kept"), reload);
    report.time(QStringLiteral("save_s"), QStringLiteral("(d) save_FILE, ") + size, save);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const BenchOptions options = BenchOptions::parse(app.arguments().mid(1));
    QTemporaryDir scratch;
    QString folder;
    if (const int status = options.prepareFlows(QStringLiteral("bench_engine"), scratch.path(), folder))
        return status;
    const BenchFlows::Sizes& sizes = options.sizes;
    const QDir dir(folder);
    BenchReport report(options.record);
    auto wanted = [&options](const char* which) {
        return options.only.isEmpty() || options.only == QLatin1String(which);
    };

    if (!timeLoops(dir, options, report))
        return 1;
    QList<BenchSample> samples;
    if (wanted("c")) {
        samples.clear();
        const qint64 calls = qint64(sizes.recursionDepth) * sizes.recursionRepeats;
        if (!timeRuns(dir.filePath(BenchFlows::kRecursionFile), BenchFlows::expectedRecursionOutput(sizes),
                      options.repeat, &samples))
            return 1;
        report.rate(QStringLiteral("engine_calls_returns_per_s"),
                    QStringLiteral("(c) engine, %1 × recursion %2 deep (%3 calls + %3 returns)")
                        .arg(BenchReport::thousands(sizes.recursionRepeats))
                        .arg(sizes.recursionDepth)
                        .arg(BenchReport::thousands(calls)),
                    samples, 2.0 * double(calls), QStringLiteral("calls+returns"));
    }
    if (wanted("d") && !loadAndSave(folder, options, report))
        return 1;
    return 0;
}
