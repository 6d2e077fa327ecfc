/*
 * Collects the lines of blocks and connections in two separate lists, with a count of each, and
 * joins them into file text only in bytes(). block() and line() may therefore be called in any
 * mixed order, and a connection may name a block that is added later or not at all. save() and
 * writeTo() put the result of bytes() on disk.
 */
#include "FlowText.h"

#include <QFile>

namespace {
const QString kSuffix = QStringLiteral("       \t <--");
QString numberLine(int value, const char* label)
{
    // The value comes first and the label last: 40 with "LEFT" gives a line that starts with 40
    // and ends with "<--LEFT".
    return QString::number(value) + kSuffix + QLatin1String(label);
}

QString encoded(QString text)
{
    // Each parameter has exactly one line in the file, so a raw line break would shift all that
    // follows. A lone LF is not replaced.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("[\\n]"));
}

// The figure the editor draws for a block of this action.
int shapeOf(const QString& action)
{
    if (action == QLatin1String("START") || action == QLatin1String("STOP"))
        return 2;
    if (action == QLatin1String("INPUT") || action == QLatin1String("OUTPUT"))
        return 91;
    if (action.startsWith(QLatin1String("IF_")))
        return 92;
    if (action == QLatin1String("FUNCTION"))
        return 93;
    if (action == QLatin1String("INTERSECTION"))
        return 3;
    return 0;
}
} // namespace

FlowText& FlowText::block(const QString& id, const QString& action, const QString& p1, const QString& p2,
                          const QString& p3, int shape, int left, int top, int width, int height)
{
    // Fifteen lines a block, in a fixed order; the BORDERCOLOR label stands on two of them.
    m_blocks << id << numberLine(shape, "TYPE") << numberLine(left, "LEFT") << numberLine(top, "TOP")
             << numberLine(width, "WIDTH") << numberLine(height, "HEIGHT")
             << numberLine(16777215, "BACKCOLOR") << numberLine(0, "BORDERCOLOR")
             << numberLine(0, "BORDERCOLOR") << QStringLiteral("-reserved 1-")
             << QStringLiteral("-reserved 2-") << action << encoded(p1) << encoded(p2) << encoded(p3);
    ++m_blockCount;
    return *this;
}

FlowText& FlowText::line(const QString& from, const QString& to, const QString& caption)
{
    m_lines << from + QLatin1Char(',') + to << QStringLiteral("reserved 1") << caption;
    ++m_lineCount;
    return *this;
}

FlowText FlowText::straight(const QList<QStringList>& steps)
{
    FlowText flow;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        // value() gives an empty string past the end, so a step may be as short as {"START"}.
        const QStringList& s = steps[i];
        const QString action = s.value(0);
        // The third step (i = 2) is id3 with its top at 40 + 160 = 200; at 40 high, blocks stand
        // 40 apart.
        flow.block(QStringLiteral("id%1").arg(i + 1), action, s.value(1), s.value(2), s.value(3),
                   shapeOf(action), 200, 40 + 80 * int(i), 110, 40);
        if (i > 0)
            flow.line(QStringLiteral("id%1").arg(i), QStringLiteral("id%1").arg(i + 1));
    }
    return flow;
}

QByteArray FlowText::bytes(const QByteArray& eol) const
{
    QStringList all;
    all << numberLine(m_blockCount, "SHAPES") << numberLine(m_lineCount, "LINES") << m_blocks
        << QStringLiteral("  ") << QStringLiteral("---- LINES ---- from,to ----") << m_lines;
    QByteArray out;
    // The last line gets its line end as well.
    for (const QString& l : all)
        out += l.toUtf8() + eol;
    return out;
}

bool FlowText::save(const QString& path, const QByteArray& eol) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray data = bytes(eol);
    return file.write(data) == data.size();
}

QString FlowText::writeTo(const QString& folder, const QString& name, const QByteArray& eol) const
{
    const QString path = folder + QLatin1Char('/') + name;
    save(path, eol);
    return path;
}
