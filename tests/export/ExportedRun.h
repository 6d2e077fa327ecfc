#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// One run of a program: what it wrote and how it ended.
struct RunOutcome {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

// Runs a flow under `zentrel --run` and as the Python program exported from
// it, with the same standard input, and compares the two runs.
class ExportedRun {
public:
    static RunOutcome interpreter(const QString& flow, const QByteArray& input);
    // What `zentrel --run` does, without input, run in this process: starting
    // the program for each of a few hundred small flows would take most of a
    // test's time.
    static RunOutcome interpreterInProcess(const QString& flow);
    // zentrel with these arguments and no input.
    static RunOutcome zentrel(const QStringList& arguments);
    // The exported program at `program`, run by python3.
    static RunOutcome python(const QString& program, const QByteArray& input);
    // Several exported programs, each without input, run one after the
    // other in one python3 process (starting Python costs more than most
    // runs of a small flow); each gets fresh state and its own streams.
    static QList<RunOutcome> pythonBatch(const QStringList& programs);
    // Exports `flow` beside itself as NAME.py and returns the program's
    // path; "" (with the reason in `error`) when the export failed.
    static QString exportBeside(const QString& flow, QString* error);

    // Both runs printed the same, reported the same and ended alike.
    static testing::AssertionResult sameRun(const QString& flow, const QByteArray& input);
    static testing::AssertionResult same(const QString& flow, const QByteArray& input,
                                         const RunOutcome& expected, const RunOutcome& actual);
};
