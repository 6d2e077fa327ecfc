// Writes the benchmark flows into a folder, for runs of `zentrel --run`.
#include "BenchFlows.h"
#include "BenchOptions.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const BenchOptions options = BenchOptions::parse(app.arguments().mid(1));
    // A folder is required here, so leaving it out gives the usage text and exit code 2 even when
    // the options themselves parsed without an error.
    if (!options.error.isEmpty() || options.folder.isEmpty()) {
        std::fprintf(stderr, "%s\n%s", qPrintable(options.error),
                     qPrintable(BenchOptions::usage(QStringLiteral("bench_flows"))));
        return 2;
    }
    // Creates missing parent folders as well and succeeds if the folder exists, so the program can
    // be repeated.
    if (!QDir().mkpath(options.folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(options.folder));
        return 1;
    }
    const QString why = BenchFlows::writeAll(options.folder, options.sizes);
    if (!why.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    return 0;
}
