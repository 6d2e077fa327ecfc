// The plain C++ counting loop on its own (see BenchBaseline.h).
#include "BenchBaseline.h"
#include "BenchFlows.h"
#include "BenchOptions.h"
#include "BenchReport.h"

#include <QCoreApplication>

#include <cstdio>

// Exits with 2 for unusable options, 1 as soon as a loop gives a wrong sum, and 0 once both rates
// are reported.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const BenchOptions options = BenchOptions::parse(app.arguments().mid(1));
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s", qPrintable(options.error),
                     qPrintable(BenchOptions::usage(QStringLiteral("bench_baseline"))));
        return 2;
    }
    const qint64 n = options.sizes.iterations;
    const QString expected = BenchFlows::expectedLoopOutput(n).constFirst();
    struct Loop {
        const char* key;
        const char* name;
        qint64 (*run)(qint64, QString*);
    };
    // Both loops get the same n and are held to the same expected line, so their rates can be set
    // side by side.
    const Loop loops[] = {
        {"baseline_steps_per_s", "baseline, plain std::string loop alone", BenchBaseline::countingLoop},
        {"qt_baseline_steps_per_s", "former baseline, QString loop alone", BenchBaseline::qtTextLoop},
    };
    BenchReport report(options.record);
    for (const Loop& loop : loops) {
        QList<BenchSample> samples;
        // Holds the count returned by the last run; it stands for each sample of the loop because
        // n stays the same.
        qint64 steps = 0;
        for (int run = 0; run < options.repeat; ++run) {
            QString sum;
            BenchStopwatch stopwatch;
            stopwatch.start();
            steps = loop.run(n, &sum);
            samples << stopwatch.elapsed();
            // Compared after the sample is taken, so building and checking the text costs no
            // measured time. A wrong sum ends the program before this loop's row is reported.
            if (QStringLiteral("s = ") + sum != expected) {
                std::fprintf(stderr, "%s computed s = %s, expected %s\n", loop.name, qPrintable(sum),
                             qPrintable(expected));
                return 1;
            }
        }
        report.rate(
            QLatin1String(loop.key),
            QStringLiteral("%1, %2 iterations (%3 steps)")
                .arg(QLatin1String(loop.name), BenchReport::thousands(n), BenchReport::thousands(steps)),
            samples, double(steps), QStringLiteral("steps"));
    }
    return 0;
}
