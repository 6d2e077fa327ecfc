// The plain C++ counting loop on its own (see BenchBaseline.h).
#include "BenchBaseline.h"
#include "BenchFlows.h"
#include "BenchOptions.h"
#include "BenchReport.h"

#include <QCoreApplication>

#include <cstdio>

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
    QList<BenchSample> samples;
    qint64 steps = 0;
    for (int run = 0; run < options.repeat; ++run) {
        QString sum;
        BenchStopwatch stopwatch;
        stopwatch.start();
        steps = BenchBaseline::countingLoop(n, &sum);
        samples << stopwatch.elapsed();
        if (QStringLiteral("s = ") + sum != expected) {
            std::fprintf(stderr, "baseline loop computed s = %s, expected %s\n", qPrintable(sum),
                         qPrintable(expected));
            return 1;
        }
    }
    BenchReport report(options.record);
    report.rate(QStringLiteral("baseline_steps_per_s"),
                QStringLiteral("baseline, plain C++ loop alone, %1 iterations (%2 steps)")
                    .arg(BenchReport::thousands(n), BenchReport::thousands(steps)),
                samples, double(steps), QStringLiteral("steps"));
    return 0;
}
