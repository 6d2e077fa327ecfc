#pragma once

#include "BenchStopwatch.h"

#include <QList>
#include <QString>

// Collects the timings of one figure and prints it as a row of a Markdown
// table: what was measured, the median wall and processor times and the
// rates derived from them. With a record file, also appends "key value"
// lines (rates per second, times in seconds) for run_benchmarks.sh.
class BenchReport {
public:
    explicit BenchReport(QString recordPath);

    // `work` units (steps, calls and returns) were done in each timed run.
    void rate(const QString& key, const QString& what, const QList<BenchSample>& samples, double work,
              const QString& unit);
    // A figure that is a time only (loading, saving).
    void time(const QString& key, const QString& what, const QList<BenchSample>& samples);
    // How many times longer each run of `slower` took than the run of `faster`
    // made just before it: runs made in turn share the machine's load.
    void ratio(const QString& key, const QString& what, const QList<BenchSample>& slower,
               const QList<BenchSample>& faster);

    static qint64 median(QList<qint64> values);
    // 1234567 as "1,234,567".
    static QString thousands(qint64 value);

private:
    void record(const QString& key, double value) const;

    QString m_recordPath;
};
