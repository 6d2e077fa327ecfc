/*
 * Reads the command line into a BenchOptions and gets the flow files ready for a run. parse()
 * never prints or exits: it stops at the first mistake and leaves a message in error, which
 * prepareFlows() then reports. Fields without an option keep their defaults.
 */
#include "BenchOptions.h"

#include <QDir>

#include <cstdio>

namespace {
// Leaves value untouched when the text is no number, is out of range, or is zero or less.
bool readPositive(const QString& text, qint64& value)
{
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok || number <= 0)
        return false;
    value = number;
    return true;
}
} // namespace

BenchOptions BenchOptions::parse(const QStringList& arguments)
{
    BenchOptions options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        // Anything without two leading dashes is the folder, and the last one given wins.
        if (!a.startsWith(QLatin1String("--"))) {
            options.folder = a;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            options.error = a + QStringLiteral(" needs a value");
            return options;
        }
        // Takes the next argument as it is, even if it starts with dashes itself.
        const QString value = arguments.at(++i);
        qint64 number = 0;
        const bool positive = readPositive(value, number);
        if (a == QLatin1String("--record")) {
            options.record = value;
        } else if (a == QLatin1String("--only")) {
            // The length is checked too, because contains() alone would accept "ab" or an empty
            // text.
            if (value.size() != 1 || !QStringLiteral("abcdefg").contains(value)) {
                options.error = QStringLiteral("--only takes a, b, c, d, e, f or g");
                return options;
            }
            // Placed after the two text options, whose values need not be numbers. The upper limit
            // keeps the int conversions below in range.
            options.only = value;
        } else if (!positive || number > 1000000000) {
            options.error = a + QStringLiteral(" needs a positive whole number, not ") + value;
            return options;
        } else if (a == QLatin1String("--iterations")) {
            options.sizes.iterations = number;
        } else if (a == QLatin1String("--depth")) {
            options.sizes.recursionDepth = int(number);
        } else if (a == QLatin1String("--calls-repeat")) {
            options.sizes.recursionRepeats = int(number);
        } else if (a == QLatin1String("--repeat")) {
            options.repeat = int(number);
        } else {
            options.error = QStringLiteral("unknown option ") + a;
            return options;
        }
    }
    return options;
}

QString BenchOptions::usage(const QString& program)
{
    return program + QStringLiteral(" [--iterations N] [--depth D] [--calls-repeat R] [--repeat K]"
                                    " [--record FILE] [--only a|b|c|d|e|f|g] [FOLDER]\n");
}

int BenchOptions::prepareFlows(const QString& program, const QString& scratch, QString& flowFolder) const
{
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s", qPrintable(error), qPrintable(usage(program)));
        return 2;
    }
    flowFolder = folder.isEmpty() ? scratch : folder;
    // The result is not looked at here: if the folder is still missing, writing the first flow
    // fails and gives status 1.
    QDir().mkpath(flowFolder);
    const QString why = BenchFlows::writeAll(flowFolder, sizes);
    if (!why.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    return 0;
}
