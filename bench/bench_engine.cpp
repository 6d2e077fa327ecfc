// The interpreter on the benchmark flows, in process: the same host and run
// as `zentrel --run`, with the transcript kept in memory instead of printed.
// Only the run is timed; loading the flow is timed on its own in (d).
#include "BenchBaseline.h"
#include "BenchFlowText.h"
#include "BenchFlows.h"
#include "BenchOptions.h"
#include "BenchReport.h"
#include "BenchStopwatch.h"
#include "ExecutionEngine.h"
#include "FlowFileWriter.h"
#include "TerminalRunHost.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <tuple>

namespace {

// What one run leaves behind. It is a plain copy because the context that produced it is gone once
// runFlow returns.
struct Outcome {
    // Stays at zero when the flow did not load, so it means something only after sound has
    // accepted the outcome.
    BenchSample time;
    bool loaded = false;
    bool completed = false;
    // Console lines in the order they were completed, compared one by one with the expected
    // output.
    QStringList lines;
    // Texts from the message log, from loading as well as from running.
    QStringList messages;
};

// Runs the flow once in a context of its own, so variables, console lines and messages of an
// earlier run cannot reach this one. Building the context, loading and setting up the engine
// happen before the stopwatch starts.
Outcome runFlow(const QString& path)
{
    // Declared before the context, and so destroyed after it: the two lambdas below write into
    // outcome through a reference for as long as the context can emit.
    Outcome outcome;
    ZentrelContext context;
    // Connected before load_FILE, so that a complaint made while loading is collected too.
    QObject::connect(&context.messages, &MessageLog::messageAdded,
                     [&outcome](const QString& text) { outcome.messages << text; });
    QObject::connect(&context.console, &Console::lineCompleted,
                     [&outcome](const QString& text) { outcome.lines << text; });
    context.programFolder = GetFolder(path);
    context.doc.currentFolder = GetFolder(path);
    outcome.loaded = context.doc.load_FILE(path);
    if (!outcome.loaded)
        return outcome;

    // The input is empty, so a read finds its end at once instead of waiting for a terminal. The
    // streams keep pointers to these two arrays, which therefore have to be declared first and
    // outlive them.
    QByteArray noInput;
    QByteArray transcript;
    QTextStream in(&noInput, QIODevice::ReadOnly);
    QTextStream out(&transcript, QIODevice::WriteOnly);
    TerminalRunHost host(context, in, out, false);
    context.bRunAsExecutable = true;
    ExecutionEngine engine(context, host);
    // A delay between steps would be counted in the wall time and hide the engine's own speed.
    engine.scroll_ExecutionDelay_Change(0);

    BenchStopwatch stopwatch;
    stopwatch.start();
    // The run has to be over when this call returns, because the elapsed time and the completion
    // flag are read straight after it.
    engine.cmdRun_ClickP();
    outcome.time = stopwatch.elapsed();
    outcome.completed = engine.lastRunCompleted();
    return outcome;
}

// A figure from a run that went wrong would be no figure at all.
bool sound(const Outcome& outcome, const QStringList& expected, const QString& file)
{
    // The output must match in text, order and number of lines, and one logged message fails the
    // run even if the output is right.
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

// Appends to samples without clearing it, so a caller can ask for one run at a time and build up a
// series between other work. Returns false at the first unsound run, leaving the samples taken
// before it in the list.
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
    // The baseline and the ratios belong to the full benchmark only. With just "a" or "b" chosen
    // there is no partner series to divide by, so only that loop's rate is reported.
    const bool all = options.only.isEmpty();
    const bool loop = all || options.only == QLatin1String("a");
    const bool loopAmongBlocks = all || options.only == QLatin1String("b");
    if (!loop && !loopAmongBlocks)
        return true;
    // The engine's step count for one run, used as the work of both (a) and (b).
    const qint64 steps = BenchFlows::loopSteps(sizes.iterations);
    const QStringList output = BenchFlows::expectedLoopOutput(sizes.iterations);
    QList<BenchSample> baseline;
    QList<BenchSample> a;
    QList<BenchSample> b;
    // Each round makes one run of every chosen loop, so sample k of each list comes from round k.
    // The ratios below depend on this pairing; timing all runs of one loop first would break it.
    for (int run = 0; run < options.repeat; ++run) {
        if (all) {
            QString sum;
            BenchStopwatch stopwatch;
            stopwatch.start();
            BenchBaseline::countingLoop(sizes.iterations, &sum);
            baseline << stopwatch.elapsed();
            // The baseline is held to the same output line as the flows, which shows that it did
            // the same sum.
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
    // The baseline is credited with three steps an iteration, so 1,000 iterations count as 3,000
    // steps.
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
        // The first list is divided by the second: 0.4 means that (a) took 40 % of the time the
        // baseline took in the same round.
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
    QList<BenchSample> text;
    int lines = 0;
    // A new context each round means that the first load finds no parse kept by its document,
    // while the second load in the round does.
    for (int run = 0; run < options.repeat; ++run) {
        ZentrelContext context;
        BenchStopwatch stopwatch;
        stopwatch.start();
        const bool loaded = context.doc.load_FILE(path);
        load << stopwatch.elapsed();
        // The block count is checked right after the first load, before the other timings, since a
        // partly loaded flow would make them all too short.
        if (!loaded || context.doc.theBlockCollection.Count() != blocks) {
            std::fprintf(stderr, "%s: loading gave %d blocks\n", qPrintable(path),
                         context.doc.theBlockCollection.Count());
            return false;
        }
        // The number of connections is taken from the loaded document and serves as the yardstick
        // for the saved copy after the loop.
        lines = context.doc.theLineCollection.Count();
        stopwatch.start();
        context.doc.load_FILE(path);
        reload << stopwatch.elapsed();
        stopwatch.start();
        // The result is only looked at once the text has been timed as well, so the four timings
        // follow each other with little in between.
        const bool saved = context.doc.save_FILE(savedPath);
        save << stopwatch.elapsed();
        // Autosave takes the flow's text on the editor's thread and leaves
        // only the writing to its worker, so this is what a copy costs the
        // editor.
        stopwatch.start();
        const QByteArray copy = FlowFileWriter::serialize(context.doc);
        text << stopwatch.elapsed();
        if (copy.isEmpty()) {
            std::fprintf(stderr, "%s: the flow's text is empty\n", qPrintable(path));
            return false;
        }
        // The log belongs to this round's context, so a message from either load counts here as
        // well as one from saving.
        if (!saved || !context.messages.messages().isEmpty()) {
            std::fprintf(stderr, "%s: saving failed\n", qPrintable(savedPath));
            return false;
        }
    }
    // Each round overwrites the same saved file, so this checks what the last one wrote. A
    // separate context has to read it from disk and cannot lean on the document that saved it.
    // Both counts must match: blocks against the configured size, connections against the loaded
    // original.
    ZentrelContext check;
    if (!check.doc.load_FILE(savedPath) || check.doc.theBlockCollection.Count() != blocks ||
        check.doc.theLineCollection.Count() != lines) {
        std::fprintf(stderr, "%s: the saved flow does not load back whole\n", qPrintable(savedPath));
        return false;
    }
    // Reached only after the copy has loaded back with the right counts; on a failure above, this
    // function leaves the file where it is.
    QFile::remove(savedPath);
    const QString size = QStringLiteral("%1 blocks, %2 connections")
                             .arg(BenchReport::thousands(blocks), BenchReport::thousands(lines));
    report.time(QStringLiteral("load_s"), QStringLiteral("(d) load_FILE, ") + size, load);
    report.time(QStringLiteral("reload_cached_s"), QStringLiteral("(d) load_FILE again, parse kept"), reload);
    report.time(QStringLiteral("save_s"), QStringLiteral("(d) save_FILE, ") + size, save);
    report.time(QStringLiteral("text_s"), QStringLiteral("(d) the flow's text for a recovery copy"), text);
    return true;
}

// A flow of blocks one below the other; `links` are (from, to, caption)
// by index into `blocks`, each block otherwise followed by the next.
struct FlowBlock {
    BenchFlowText::Figure figure;
    // The texts are bare pointers, so what they point to must live until writeFlow has turned them
    // into strings.
    const char* action;
    const char* p1;
    const char* p2;
};

// Creates all blocks first and the connections second, because a connection needs the ids that the
// blocks were given. The returned text is empty on success and otherwise says what went wrong,
// which the callers print.
QString writeFlow(const QString& path, const QList<FlowBlock>& blocks,
                  const QList<std::tuple<int, int, const char*>>& links)
{
    BenchFlowText flow;
    QStringList ids;
    // Blocks are 80 apart: index 0 is at 40, index 1 at 120 and index 3 at 280.
    int top = 40;
    for (const FlowBlock& b : blocks) {
        ids << flow.block(b.figure, QString::fromLatin1(b.action), QString::fromLatin1(b.p1),
                          QString::fromLatin1(b.p2), QString(), 200, top);
        top += 80;
    }
    // Connections come from links alone, so the callers list even the plain step from one block to
    // the next. A link may point back to an earlier block, which is how the loops close. The
    // indices are not checked and must lie within blocks.
    for (const auto& [from, to, caption] : links)
        flow.line(ids[from], ids[to], QString::fromLatin1(caption));
    return flow.writeTo(path);
}

// (e) the counting loop of (a) written with LET and IF_EXPRESSION.
bool expressionLoop(const QDir& dir, const BenchOptions& options, BenchReport& report)
{
    using F = BenchFlowText;
    const qint64 n = options.sizes.iterations;
    const QString path = dir.filePath(QStringLiteral("let_loop.ztp"));
    const QString n_text = QString::number(n);
    // Kept in a named variable because the block list below stores only a pointer to its bytes.
    const QByteArray condition = ("i < " + n_text).toLatin1();
    // Block 3 is the loop's test: YES runs 4 and 5 and returns to 3, NO leaves for the output in
    // 6. Inserting a block shifts the indices after it, so the links have to be renumbered with
    // it.
    const QString written = writeFlow(path,
                                      {{F::Oval, "START", "", ""},
                                       {F::Rectangle, "LET", "s", "0"},
                                       {F::Rectangle, "LET", "i", "0"},
                                       {F::Diamond, "IF_EXPRESSION", condition.constData(), ""},
                                       {F::Rectangle, "LET", "s", "s + i"},
                                       {F::Rectangle, "LET", "i", "i + 1"},
                                       {F::Parallelogram, "OUTPUT", "s =", "s"},
                                       {F::Oval, "STOP", "", ""}},
                                      {{0, 1, ""},
                                       {1, 2, ""},
                                       {2, 3, ""},
                                       {3, 4, "YES"},
                                       {3, 6, "NO"},
                                       {4, 5, ""},
                                       {5, 3, ""},
                                       {6, 7, ""}});
    if (!written.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(written));
        return false;
    }
    // The loop adds 0 to n - 1, which is n(n - 1)/2: for n = 5 it adds 0 + 1 + 2 + 3 + 4 and
    // prints "s = 10".
    const QStringList expected{QStringLiteral("s = ") + QString::number(n * (n - 1) / 2)};
    QList<BenchSample> samples;
    if (!timeRuns(path, expected, options.repeat, &samples))
        return false;
    // Three steps an iteration are counted: the test and two LETs. START, the two first LETs, the
    // last failing test, OUTPUT and STOP are left out, so n = 5 counts 15 of the 21 blocks
    // executed, a difference that vanishes for large n.
    report.rate(QStringLiteral("engine_let_loop_steps_per_s"),
                QStringLiteral("(e) engine, the counting loop with LET and IF_EXPRESSION, %1 iterations")
                    .arg(BenchReport::thousands(n)),
                samples, double(3 * n), QStringLiteral("steps"));
    return true;
}

// (g) a bubble sort of 1,500 numbers with an array, and the same sort in
// plain CPython (a list and while loops), timed in turn.
bool bubbleSort(const QDir& dir, const BenchOptions& options, BenchReport& report)
{
    using F = BenchFlowText;
    const QString path = dir.filePath(QStringLiteral("bubble_sort.ztp"));
    // Blocks 3 to 6 fill the array, 7 and 8 run the passes, 9 to 15 are one pass and 16 shortens
    // the next. When a pair is in order, block 11 goes straight to 15 and skips the swap in 12 to
    // 14. The passes make 1,499 + 1,498 + ... + 1 = 1,124,250 comparisons. The numbers in the
    // trailing comments are the indices used by the links.
    const QString written = writeFlow(
        path,
        {{F::Oval, "START", "", ""},                           // 0
         {F::Rectangle, "LET", "n", "1500"},                   // 1
         {F::Rectangle, "ARRAY", "a", "n"},                    // 2
         {F::Rectangle, "LET", "i", "0"},                      // 3
         {F::Diamond, "IF_EXPRESSION", "i < n", ""},           // 4
         {F::Rectangle, "LET", "a[i]", "(i * 7919) MOD n"},    // 5
         {F::Rectangle, "LET", "i", "i + 1"},                  // 6
         {F::Rectangle, "LET", "last", "n - 1"},               // 7
         {F::Diamond, "IF_EXPRESSION", "last > 0", ""},        // 8
         {F::Rectangle, "LET", "j", "0"},                      // 9
         {F::Diamond, "IF_EXPRESSION", "j < last", ""},        // 10
         {F::Diamond, "IF_EXPRESSION", "a[j] > a[j + 1]", ""}, // 11
         {F::Rectangle, "LET", "t", "a[j]"},                   // 12
         {F::Rectangle, "LET", "a[j]", "a[j + 1]"},            // 13
         {F::Rectangle, "LET", "a[j + 1]", "t"},               // 14
         {F::Rectangle, "LET", "j", "j + 1"},                  // 15
         {F::Rectangle, "LET", "last", "last - 1"},            // 16
         {F::Parallelogram, "OUTPUT", "first", "a[0]"},        // 17
         {F::Parallelogram, "OUTPUT", "last", "a[n - 1]"},     // 18
         {F::Oval, "STOP", "", ""}},                           // 19
        {{0, 1, ""},      {1, 2, ""},     {2, 3, ""},      {3, 4, ""},     {4, 5, "YES"}, {4, 7, "NO"},
         {5, 6, ""},      {6, 4, ""},     {7, 8, ""},      {8, 9, "YES"},  {8, 17, "NO"}, {9, 10, ""},
         {10, 11, "YES"}, {10, 16, "NO"}, {11, 12, "YES"}, {11, 15, "NO"}, {12, 13, ""},  {13, 14, ""},
         {14, 15, ""},    {15, 10, ""},   {16, 8, ""},     {17, 18, ""},   {18, 19, ""}});
    if (!written.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(written));
        return false;
    }
    const QString script = dir.filePath(QStringLiteral("bubble_sort.py"));
    {
        // The braces around this part destroy the file object, which flushes and closes it before
        // python3 opens the script.
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The script follows the flow statement by statement, with the same fill formula and the
        // same swap through t, so both do equal work. A change to the flow's algorithm has to be
        // made here too, or the ratio compares different sorts.
        file.write("n = 1500\n"
                   "a = [0] * n\n"
                   "i = 0\n"
                   "while i < n:\n"
                   "    a[i] = (i * 7919) % n\n"
                   "    i = i + 1\n"
                   "last = n - 1\n"
                   "while last > 0:\n"
                   "    j = 0\n"
                   "    while j < last:\n"
                   "        if a[j] > a[j + 1]:\n"
                   "            t = a[j]\n"
                   "            a[j] = a[j + 1]\n"
                   "            a[j + 1] = t\n"
                   "        j = j + 1\n"
                   "    last = last - 1\n"
                   "print('first', a[0])\n"
                   "print('last', a[n - 1])\n");
    }
    // 7919 and 1500 share no factor, so the fill gives each number from 0 to 1499 once: i = 1
    // gives 419, i = 2 gives 838 and i = 4 gives 176. Sorted, the ends are therefore 0 and 1499.
    const QStringList expected{QStringLiteral("first 0"), QStringLiteral("last 1499")};
    QList<BenchSample> sort;
    QList<BenchSample> python;
    // One engine run and one Python run a round keep the two lists paired for the ratio.
    for (int run = 0; run < options.repeat; ++run) {
        if (!timeRuns(path, expected, 1, &sort))
            return false;
        QProcess process;
        BenchStopwatch stopwatch;
        // Started before the process is, so Python's start-up is part of its time, whereas the
        // engine's samples leave out loading the flow.
        stopwatch.start();
        process.start(QStringLiteral("python3"), {script});
        // Waiting must come before the stopwatch is read: a child's processor time is added to the
        // parent's account only once it has ended and been waited for. The limit is ten minutes,
        // and the call also fails if python3 cannot be started.
        if (!process.waitForFinished(600000)) {
            std::fprintf(stderr, "python3 did not run the sort\n");
            return false;
        }
        python << stopwatch.elapsed();
        const QString printed = QString::fromUtf8(process.readAllStandardOutput());
        // print ends each line with a newline, hence the one added after the joined lines. A
        // script that stopped halfway prints something else and is caught here.
        if (printed != expected.join(QLatin1Char('\n')) + QLatin1Char('\n')) {
            std::fprintf(stderr, "python3 printed %s\n", qPrintable(printed));
            return false;
        }
    }
    report.time(QStringLiteral("engine_bubble_sort_s"),
                QStringLiteral("(g) engine, bubble sort of 1,500 numbers with LET and IF_EXPRESSION"), sort);
    report.time(QStringLiteral("python_bubble_sort_s"),
                QStringLiteral("(g) CPython, the same sort (whole process), in turn"), python);
    // Below 1 the engine was faster than the whole Python process in the same round.
    report.ratio(QStringLiteral("bubble_sort_over_python"),
                 QStringLiteral("time of the engine's sort / CPython's (target ≤ 1, goal ≤ 0.5)"), sort,
                 python);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const BenchOptions options = BenchOptions::parse(app.arguments().mid(1));
    // The directory is deleted when this object goes out of scope, so it has to live until main
    // returns.
    QTemporaryDir scratch;
    QString folder;
    // A status other than 0 becomes the exit code; with 0, folder names the directory the flows
    // are read from.
    if (const int status = options.prepareFlows(QStringLiteral("bench_engine"), scratch.path(), folder))
        return status;
    const BenchFlows::Sizes& sizes = options.sizes;
    const QDir dir(folder);
    BenchReport report(options.record);
    // An empty choice selects each part. Parts (a) and (b) are not asked for here because
    // timeLoops makes that choice itself.
    auto wanted = [&options](const char* which) {
        return options.only.isEmpty() || options.only == QLatin1String(which);
    };

    // The first part that fails ends the program with 1, and the parts after it are not run.
    if (!timeLoops(dir, options, report))
        return 1;
    QList<BenchSample> samples;
    if (wanted("c")) {
        samples.clear();
        // One operand is widened first, so that the product is computed in 64 bits.
        const qint64 calls = qint64(sizes.recursionDepth) * sizes.recursionRepeats;
        if (!timeRuns(dir.filePath(BenchFlows::kRecursionFile), BenchFlows::expectedRecursionOutput(sizes),
                      options.repeat, &samples))
            return 1;
        // Each call is matched by a return, so the work is twice the calls: depth 100 repeated 50
        // times is 5,000 calls and 10,000 units. The last arg fills both places marked %3.
        report.rate(QStringLiteral("engine_calls_returns_per_s"),
                    QStringLiteral("(c) engine, %1 × recursion %2 deep (%3 calls + %3 returns)")
                        .arg(BenchReport::thousands(sizes.recursionRepeats))
                        .arg(sizes.recursionDepth)
                        .arg(BenchReport::thousands(calls)),
                    samples, 2.0 * double(calls), QStringLiteral("calls+returns"));
    }
    if (wanted("d") && !loadAndSave(folder, options, report))
        return 1;
    if (wanted("e") && !expressionLoop(dir, options, report))
        return 1;
    if (wanted("g") && !bubbleSort(dir, options, report))
        return 1;
    return 0;
}
