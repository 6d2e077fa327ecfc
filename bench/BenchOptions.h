#pragma once

#include "BenchFlows.h"

#include <QString>
#include <QStringList>

// The command line the benchmark programs share:
//   [--iterations N] [--depth D] [--calls-repeat R] [--repeat K] [--record FILE]
//   [--only a|b|c|d|f] [FOLDER]
class BenchOptions {
public:
    BenchFlows::Sizes sizes;
    int repeat = 5; // timed runs per figure; the median is reported
    QString record; // "key value" lines are appended here when set
    QString only;   // one benchmark of bench_engine, for profiling; "" for all
    QString folder; // where the flows are written
    QString error;  // "" when the command line was understood

    static BenchOptions parse(const QStringList& arguments);
    static QString usage(const QString& program);

    // The start every benchmark program makes: reports a bad command line
    // (status 2) or a failure to write the flows (status 1) on standard
    // error; otherwise writes the flows into `folder` (or `scratch` when no
    // folder was given), sets `flowFolder` and returns 0.
    int prepareFlows(const QString& program, const QString& scratch, QString& flowFolder) const;
};
