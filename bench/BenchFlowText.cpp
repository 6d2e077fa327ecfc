/*
 * Collects a flow as two lists of text lines, one for blocks and one for connections, and joins
 * them only when the bytes are asked for. block() and line() append records and keep the counts,
 * which bytes() puts ahead of the records. The id that block() returns is what line() and chain()
 * take to connect blocks.
 */
#include "BenchFlowText.h"

#include <QDateTime>
#include <QFile>

namespace {
const QString kSuffix = QStringLiteral("       \t <--");

QString numberLine(int value, const char* label)
{
    return QString::number(value) + kSuffix + QLatin1String(label);
}

int defaultWidth(BenchFlowText::Figure figure)
{
    switch (figure) {
    case BenchFlowText::Circle:
        return 10;
    case BenchFlowText::Diamond:
        return 112;
    case BenchFlowText::Parallelogram:
    case BenchFlowText::Hexagon:
        return 110;
    default:
        return 90;
    }
}

int defaultHeight(BenchFlowText::Figure figure)
{
    switch (figure) {
    case BenchFlowText::Circle:
        return 10;
    case BenchFlowText::Diamond:
        return 50;
    case BenchFlowText::Parallelogram:
    case BenchFlowText::Hexagon:
        return 40;
    default:
        return 30;
    }
}
} // namespace

// Empty parameters still take a line each, which keeps the record at its fixed length. No text may
// hold a line break, since that would shift the lines after it.
QString BenchFlowText::block(Figure figure, const QString& action, const QString& p1, const QString& p2,
                             const QString& p3, int left, int top)
{
    ++m_blockCount;
    const QString id = QStringLiteral("id") + QString::number(m_blockCount);
    m_blocks << id << numberLine(figure, "TYPE") << numberLine(left, "LEFT") << numberLine(top, "TOP")
             << numberLine(defaultWidth(figure), "WIDTH") << numberLine(defaultHeight(figure), "HEIGHT")
             << numberLine(16777215, "BACKCOLOR") << numberLine(0, "BORDERCOLOR")
             << numberLine(0, "BORDERCOLOR") << QStringLiteral("-reserved 1-")
             << QStringLiteral("-reserved 2-") << action << p1 << p2 << p3;
    return id;
}

void BenchFlowText::line(const QString& from, const QString& to, const QString& caption)
{
    m_lines << from + QLatin1Char(',') + to << QStringLiteral("reserved 1") << caption;
    ++m_lineCount;
}

QByteArray BenchFlowText::bytes() const
{
    QStringList all;
    all << numberLine(m_blockCount, "SHAPES") << numberLine(m_lineCount, "LINES") << m_blocks
        << QStringLiteral("  ") << QStringLiteral("---- LINES ---- from,to ----") << m_lines;
    QByteArray out;
    for (const QString& l : all)
        out += l.toUtf8() + "\r\n";
    return out;
}

QString BenchFlowText::writeTo(const QString& path) const
{
    QFile file(path);
    // Opened without the Text flag, so that the CR LF from bytes() reaches the disk unchanged on
    // every platform.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    const QByteArray data = bytes();
    if (file.write(data) != data.size() || !file.flush())
        return file.errorString();
    // The time is set after the flush, because data still buffered would be written later and make
    // the file look new again.
    const QDateTime anHourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    if (!file.setFileTime(anHourAgo, QFileDevice::FileModificationTime))
        return file.errorString();
    file.close();
    return QString();
}

// Draws one connection fewer than there are ids, so none for an empty list or a single id.
void BenchFlowText::chain(std::initializer_list<QString> blocks)
{
    const QString* previous = nullptr;
    for (const QString& block : blocks) {
        if (previous)
            line(*previous, block);
        previous = &block;
    }
}
