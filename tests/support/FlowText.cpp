#include "FlowText.h"

#include <QFile>

namespace {
const QString kSuffix = QStringLiteral("       \t <--");
QString numberLine(int value, const char* label)
{
    return QString::number(value) + kSuffix + QLatin1String(label);
}
} // namespace

FlowText& FlowText::block(const QString& id, const QString& action, const QString& p1, const QString& p2,
                          const QString& p3, int shape, int left, int top, int width, int height)
{
    m_blocks << id << numberLine(shape, "TYPE") << numberLine(left, "LEFT") << numberLine(top, "TOP")
             << numberLine(width, "WIDTH") << numberLine(height, "HEIGHT") << numberLine(16777215, "BACKCOLOR")
             << numberLine(0, "BORDERCOLOR") << numberLine(0, "BORDERCOLOR") << QStringLiteral("-reserved 1-")
             << QStringLiteral("-reserved 2-") << action << p1 << p2 << p3;
    ++m_blockCount;
    return *this;
}

FlowText& FlowText::line(const QString& from, const QString& to, const QString& caption)
{
    m_lines << from + QLatin1Char(',') + to << QStringLiteral("reserved 1") << caption;
    ++m_lineCount;
    return *this;
}

QByteArray FlowText::bytes(const QByteArray& eol) const
{
    QStringList all;
    all << numberLine(m_blockCount, "SHAPES") << numberLine(m_lineCount, "LINES") << m_blocks
        << QStringLiteral("  ") << QStringLiteral("---- LINES ---- from,to ----") << m_lines;
    QByteArray out;
    for (const QString& l : all)
        out += l.toUtf8() + eol;
    return out;
}

QString FlowText::writeTo(const QString& folder, const QString& name, const QByteArray& eol) const
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes(eol));
    return path;
}
