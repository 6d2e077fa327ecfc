// Runs many more random edit sequences than the suite does, with the same
// runner (tests/commands/EditSequence): each sequence makes its operations
// through the editor's history steps and then checks that undo and redo give
// back exactly the texts the flow had.
//
//   bench_edit_sequences [--seed FIRST] [--count N] [--operations 50] [--examples FOLDER]
//
// Seeds FIRST .. FIRST+N-1; odd seeds start from the examples, even ones from
// a generated flow, as in the suite. Prints every failure with its seed and
// operations, then a summary; exits 1 when any sequence failed.
#include "EditSequence.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    unsigned first = 1;
    unsigned count = 10000;
    int operations = 50;
    QString examplesFolder = QStringLiteral(ZENTREL_EXAMPLES_DIR);
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--seed"))
            first = args[i + 1].toUInt();
        else if (args[i] == QLatin1String("--count"))
            count = args[i + 1].toUInt();
        else if (args[i] == QLatin1String("--operations"))
            operations = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--examples"))
            examplesFolder = args[i + 1];
        else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(args[i]));
            return 2;
        }
    }
    const QDir folder(examplesFolder);
    QStringList examples;
    for (const QString& name : folder.entryList({QStringLiteral("*.ztp")}, QDir::Files, QDir::Name))
        examples << folder.filePath(name);
    if (examples.isEmpty()) {
        std::fprintf(stderr, "no flows in %s\n", qPrintable(examplesFolder));
        return 2;
    }
    QList<QByteArray> texts;
    for (const QString& path : examples) {
        QFile file(path);
        texts << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }

    QElapsedTimer clock;
    clock.start();
    unsigned failures = 0;
    long long steps = 0;
    for (unsigned n = 0; n < count; ++n) {
        const unsigned seed = first + n;
        const QString start = seed % 2 ? examples[qsizetype(seed / 2) % examples.size()] : QString();
        EditSequence sequence(seed, start, texts[qsizetype(seed * 7) % texts.size()]);
        const QString failure = sequence.run(operations);
        steps += sequence.steps();
        if (!failure.isEmpty()) {
            ++failures;
            std::printf("seed %u from %s: %s\n  operations: %s\n", seed,
                        start.isEmpty() ? "a generated flow" : qPrintable(start), qPrintable(failure),
                        qPrintable(sequence.log().join(QStringLiteral(", "))));
        }
    }
    std::printf("%u sequences of %d operations (seeds %u..%u), %lld history steps, %u failed, %.1f s\n",
                count, operations, first, first + count - 1, steps, failures,
                double(clock.elapsed()) / 1000.0);
    return failures == 0 ? 0 : 1;
}
