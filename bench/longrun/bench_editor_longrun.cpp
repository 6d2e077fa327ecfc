// A run left going in the shown editor at a timed delay (1 ms by default, the
// shortest the slider gives): samples the process's resident memory at a
// fixed period for a given time and prints the samples. The flow is an
// endless loop that counts, joins a text, prints a line on the console and
// calls another flow, so every step the editor frames a block, the console
// scrolls, the Variables and Stack windows follow, and every call and return
// reloads a flow into the editor.
//
//   bench_editor_longrun [--minutes M] [--sample S] [--delay D] [--no-windows]
//
// Run it with QT_QPA_PLATFORM=offscreen or under xvfb-run. The exit status is
// 1 when the run stopped by itself or reported a message.
#include "BenchEditor.h"
#include "BenchFlowText.h"
#include "EditorRunHost.h"
#include "ExecutionEngine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

struct Options {
    double minutes = 10;
    double sampleSeconds = 30;
    int delay = 1;
    bool windows = true;
};

bool parse(const QStringList& args, Options* o)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--no-windows")) {
            o->windows = false;
            continue;
        }
        if (i + 1 >= args.size())
            return false;
        bool ok = false;
        const double value = args[++i].toDouble(&ok);
        if (!ok || value <= 0)
            return false;
        if (a == QLatin1String("--minutes"))
            o->minutes = value;
        else if (a == QLatin1String("--sample"))
            o->sampleSeconds = value;
        else if (a == QLatin1String("--delay") && value < 2001)
            o->delay = int(value);
        else
            return false;
    }
    return true;
}

// "VmRSS" or "VmHWM" of this process in KiB, -1 when unreadable.
long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

QString writeFlows(const QString& folder)
{
    using F = BenchFlowText;
    F loop;
    const QString begin = loop.block(F::Oval, QStringLiteral("START"), {}, {}, {}, 255, 40);
    const QString zero = loop.block(F::Rectangle, QStringLiteral("DEFINITION"), QStringLiteral("i"),
                                    QStringLiteral("0"), {}, 255, 120);
    const QString count = loop.block(F::Rectangle, QStringLiteral("ADD"), QStringLiteral("i"),
                                     QStringLiteral("1"), QStringLiteral("i"), 255, 200);
    const QString join = loop.block(F::Rectangle, QStringLiteral("JOIN"), QStringLiteral("\"step \""),
                                    QStringLiteral("i"), QStringLiteral("t"), 255, 280);
    const QString print =
        loop.block(F::Parallelogram, QStringLiteral("OUTPUT"), QString(), QStringLiteral("t"), {}, 245, 360);
    const QString call = loop.block(F::Hexagon, QStringLiteral("FUNCTION"), QStringLiteral("square"),
                                    QStringLiteral("i"), QStringLiteral("r"), 245, 440);
    const QString test = loop.block(F::Diamond, QStringLiteral("IF_LESS"), QStringLiteral("i"),
                                    QStringLiteral("1000000000000"), {}, 244, 520);
    const QString end = loop.block(F::Oval, QStringLiteral("STOP"), {}, {}, {}, 500, 530);
    loop.chain({begin, zero, count, join, print, call, test});
    loop.line(test, count, QStringLiteral("YES"));
    loop.line(test, end, QStringLiteral("NO"));

    F square;
    const QString s = square.block(F::Oval, QStringLiteral("START"), {}, {}, {}, 255, 40);
    const QString m = square.block(F::Rectangle, QStringLiteral("MULTIPLY"), QStringLiteral("PARAM"),
                                   QStringLiteral("PARAM"), QStringLiteral("RETURN"), 255, 120);
    const QString e = square.block(F::Oval, QStringLiteral("STOP"), {}, {}, {}, 255, 200);
    square.chain({s, m, e});

    const QString why = loop.writeTo(folder + QStringLiteral("/longrun.ztp"));
    return why.isEmpty() ? square.writeTo(folder + QStringLiteral("/square.ztp")) : why;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Options options;
    if (!parse(app.arguments().mid(1), &options)) {
        std::fprintf(stderr,
                     "usage: bench_editor_longrun [--minutes M] [--sample S] [--delay D] [--no-windows]\n");
        return 2;
    }
    QTemporaryDir folder;
    const QString why = folder.isValid() ? writeFlows(folder.path()) : QStringLiteral("no temporary folder");
    if (!why.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 2;
    }

    BenchEditor editor(folder.path() + QLatin1Char('/'));
    if (!editor.load(folder.path() + QStringLiteral("/longrun.ztp"))) {
        std::fprintf(stderr, "the flow does not load: %s\n",
                     qPrintable(editor.messages().join(QLatin1Char(' '))));
        return 2;
    }
    if (options.windows)
        editor.openRunWindows();
    editor.setDelay(options.delay);
    BenchEditor::settle();

    std::printf("platform %s, Qt %s, delay %d ms, run windows %s, %g min, a sample every %g s\n",
                qPrintable(QGuiApplication::platformName()), qVersion(), options.delay,
                options.windows ? "open" : "closed", options.minutes, options.sampleSeconds);
    std::printf("| time | loop counter i | RSS | peak RSS |\n|---:|---:|---:|---:|\n");
    std::fflush(stdout);

    QElapsedTimer clock;
    qint64 lastSample = -1;
    const auto sample = [&]() {
        lastSample = clock.elapsed();
        // Looked up without getVar, which would report a variable not yet made.
        const int column = editor.context.vars.FindVar(QStringLiteral("i"));
        const QString i = column < 0 ? QStringLiteral("-") : editor.context.vars.valueAt(column);
        std::printf("| %.0f s | %s | %ld KiB | %ld KiB |\n", lastSample / 1000.0, qPrintable(i),
                    statusKiB("VmRSS"), statusKiB("VmHWM"));
        std::fflush(stdout);
    };

    clock.start();
    editor.pressRun();
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, sample);
    sampler.start(int(options.sampleSeconds * 1000));
    QEventLoop loop;
    QTimer::singleShot(int(options.minutes * 60000), &loop, &QEventLoop::quit);
    sample();
    loop.exec();
    sampler.stop();
    // The sampler may have fired at the very end already.
    if (clock.elapsed() - lastSample >= 500)
        sample();

    const bool stillRunning = editor.runHost().engine().runInProgress();
    editor.runHost().engine().cmdStop_Click();
    BenchEditor::settle();
    const QStringList messages = editor.messages();
    if (!stillRunning || !messages.isEmpty()) {
        std::fprintf(stderr, "the run did not last: %s\n", qPrintable(messages.join(QStringLiteral(" / "))));
        return 1;
    }
    return 0;
}
