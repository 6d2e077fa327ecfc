/*
 * Turns lists of timed samples into table rows on standard output and, when a record path is set,
 * into "key value" lines in a file. rate(), time() and ratio() each reduce their samples to
 * medians, print one row for the reader and record the plain figures, with the processor time
 * under the same key plus "_cpu". Printed figures are rounded and scaled, while recorded ones stay
 * in base units for other programs to read.
 */
#include "BenchReport.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
// Switches units at one second: 1,500,000,000 becomes "1.500 s" and 2,500,000 becomes "2.50 ms".
QString seconds(qint64 nsecs)
{
    const double s = double(nsecs) / 1e9;
    return s >= 1 ? QString::number(s, 'f', 3) + QStringLiteral(" s")
                  : QString::number(s * 1000, 'f', 2) + QStringLiteral(" ms");
}

QString perSecond(double value, const QString& unit)
{
    QString number;
    if (value >= 1e6)
        number = QString::number(value / 1e6, 'f', 2) + QStringLiteral(" M");
    else if (value >= 1e3)
        number = QString::number(value / 1e3, 'f', 1) + QStringLiteral(" k");
    else
        number = QString::number(value, 'f', 0);
    return number + QLatin1Char(' ') + unit + QStringLiteral("/s");
}

QList<qint64> wall(const QList<BenchSample>& samples)
{
    QList<qint64> values;
    for (const BenchSample& s : samples)
        values << s.wallNs;
    return values;
}

QList<qint64> cpu(const QList<BenchSample>& samples)
{
    QList<qint64> values;
    for (const BenchSample& s : samples)
        values << s.cpuNs;
    return values;
}

// Needs at least one value, since the iterators found in an empty list must not be read. rate()
// and time() therefore need at least one sample.
QString spread(const QList<qint64>& nsecs)
{
    const auto [low, high] = std::minmax_element(nsecs.cbegin(), nsecs.cend());
    return seconds(*low) + QStringLiteral(" – ") + seconds(*high);
}

void printRow(const QStringList& cells)
{
    std::printf("| %s |\n", qPrintable(cells.join(QStringLiteral(" | "))));
    // Flushed row by row, so that finished rows show up during a long run even when the output
    // goes to a pipe.
    std::fflush(stdout);
}
} // namespace

BenchReport::BenchReport(QString recordPath) : m_recordPath(std::move(recordPath)) {}

// Takes the list by value, so sorting leaves the caller's order alone. An even count gives the
// mean of the middle two, cut to a whole number: 3 and 4 give 3.
qint64 BenchReport::median(QList<qint64> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values.at(mid) : (values.at(mid - 1) + values.at(mid)) / 2;
}

QString BenchReport::thousands(qint64 value)
{
    QString text = QString::number(value);
    const qsizetype firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an inserted comma does not move the places still to come. Stopping
    // at firstDigit keeps a comma from following the sign: -123 stays as it is and -1234567
    // becomes -1,234,567.
    for (qsizetype at = text.size() - 3; at > firstDigit; at -= 3)
        text.insert(at, QLatin1Char(','));
    return text;
}

void BenchReport::rate(const QString& key, const QString& what, const QList<BenchSample>& samples,
                       double work, const QString& unit)
{
    const qint64 w = median(wall(samples));
    const qint64 c = median(cpu(samples));
    // The work done in one run over the median time: 3,000,000 steps in 250 ms are 12,000,000 per
    // second. A median of 0 gives a rate of 0 instead of a division by zero.
    const double byWall = w > 0 ? work * 1e9 / double(w) : 0;
    const double byCpu = c > 0 ? work * 1e9 / double(c) : 0;
    printRow({what, seconds(w), perSecond(byWall, unit), seconds(c), perSecond(byCpu, unit),
              QString::number(samples.size()) + QStringLiteral(": ") + spread(wall(samples))});
    record(key, byWall);
    record(key + QStringLiteral("_cpu"), byCpu);
}

void BenchReport::time(const QString& key, const QString& what, const QList<BenchSample>& samples)
{
    const qint64 w = median(wall(samples));
    const qint64 c = median(cpu(samples));
    printRow({what, seconds(w), QStringLiteral("–"), seconds(c), QStringLiteral("–"),
              QString::number(samples.size()) + QStringLiteral(": ") + spread(wall(samples))});
    record(key, double(w) / 1e9);
    record(key + QStringLiteral("_cpu"), double(c) / 1e9);
}

void BenchReport::ratio(const QString& key, const QString& what, const QList<BenchSample>& slower,
                        const QList<BenchSample>& faster)
{
    QList<double> byWall;
    QList<double> byCpu;
    // Divides run by run and takes the median of the quotients, so samples with the same index
    // should belong together. Extra samples in the longer list are left out.
    for (qsizetype i = 0; i < std::min(slower.size(), faster.size()); ++i) {
        byWall << double(slower.at(i).wallNs) / double(std::max<qint64>(faster.at(i).wallNs, 1));
        byCpu << double(slower.at(i).cpuNs) / double(std::max<qint64>(faster.at(i).cpuNs, 1));
    }
    if (byWall.isEmpty())
        return;
    // Works on doubles, because the member of the same name would cut the quotients to whole
    // numbers.
    auto median = [](QList<double> values) {
        std::sort(values.begin(), values.end());
        const qsizetype mid = values.size() / 2;
        return values.size() % 2 ? values.at(mid) : (values.at(mid - 1) + values.at(mid)) / 2;
    };
    const double wall = median(byWall);
    const double cpu = median(byCpu);
    const auto [low, high] = std::minmax_element(byWall.cbegin(), byWall.cend());
    auto times = [](double value) { return QString::number(value, 'f', 2) + QStringLiteral(" ×"); };
    printRow({what, QStringLiteral("–"), times(wall), QStringLiteral("–"), times(cpu),
              QString::number(byWall.size()) + QStringLiteral(" pairs: ") + times(*low) +
                  QStringLiteral(" – ") + times(*high)});
    record(key, wall);
    record(key + QStringLiteral("_cpu"), cpu);
}

void BenchReport::record(const QString& key, double value) const
{
    if (m_recordPath.isEmpty())
        return;
    QFile file(m_recordPath);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    // The temporary stream writes out its buffer at the end of this statement, while the file is
    // still open.
    QTextStream(&file) << key << ' ' << QString::number(value, 'g', 10) << '\n';
}
