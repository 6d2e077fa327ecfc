/*
 * Builds a flow in memory and turns it into the text of a flow file. Calls to block and line only
 * collect entries, in call order, and return the builder so that they can be chained. The text is
 * made afresh in bytes, which writeTo then puts on disk. Nothing checks that a connection names an
 * existing block.
 */
#include "FlowFileBuilder.h"

#include <QFile>

namespace {

const QString kSuffix = QStringLiteral("       \t <--");

// Picks the shape number from the action by exact, case-sensitive match, except that anything
// starting with IF_ gives 92. Other actions, an empty one included, give 0.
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

// A parameter takes one line of the file, so its CRLF pairs are replaced by a visible mark; a lone
// line feed stays as it is.
QString encoded(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("[\\n]"));
}

} // namespace

FlowFileBuilder& FlowFileBuilder::block(const QString& id, const QString& action, const QString& p1,
                                        const QString& p2, const QString& p3)
{
    m_blocks.append(Block{id, action, {p1, p2, p3}});
    return *this;
}

FlowFileBuilder& FlowFileBuilder::line(const QString& from, const QString& to, const QString& caption)
{
    m_lines.append(Line{from, to, caption});
    return *this;
}

FlowFileBuilder FlowFileBuilder::straight(const QList<QStringList>& steps)
{
    FlowFileBuilder flow;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QStringList& s = steps[i];
        // QStringList::value gives an empty string past the end, so a step may leave out trailing
        // parameters.
        flow.block(QStringLiteral("id%1").arg(i + 1), s.value(0), s.value(1), s.value(2), s.value(3));
        // The link is added from the second step on: at i = 1 it joins id1 to id2.
        if (i > 0)
            flow.line(QStringLiteral("id%1").arg(i), QStringLiteral("id%1").arg(i + 1));
    }
    return flow;
}

QByteArray FlowFileBuilder::bytes() const
{
    QStringList out;
    out << QString::number(m_blocks.size()) + kSuffix + QStringLiteral("SHAPES");
    out << QString::number(m_lines.size()) + kSuffix + QStringLiteral("LINES");
    int row = 0;
    for (const Block& b : m_blocks) {
        out << b.id;
        out << QString::number(shapeOf(b.action)) + kSuffix + QStringLiteral("TYPE");
        out << QString::number(200) + kSuffix + QStringLiteral("LEFT");
        // Blocks are stacked downwards 80 apart: the tops are 40, 120, 200 and so on.
        out << QString::number(40 + 80 * row++) + kSuffix + QStringLiteral("TOP");
        out << QString::number(110) + kSuffix + QStringLiteral("WIDTH");
        out << QString::number(40) + kSuffix + QStringLiteral("HEIGHT");
        out << QString::number(16777215) + kSuffix + QStringLiteral("BACKCOLOR");
        out << QString::number(0) + kSuffix + QStringLiteral("BORDERCOLOR");
        out << QString::number(0) + kSuffix + QStringLiteral("BORDERCOLOR");
        out << QStringLiteral("-reserved 1-") << QStringLiteral("-reserved 2-");
        out << b.action << encoded(b.params[0]) << encoded(b.params[1]) << encoded(b.params[2]);
    }
    out << QStringLiteral("  ") << QStringLiteral("---- LINES ---- from,to ----");
    for (const Line& l : m_lines)
        out << l.from + QLatin1Char(',') + l.to << QStringLiteral("reserved 1") << l.caption;
    return (out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

bool FlowFileBuilder::writeTo(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray data = bytes();
    // A short write counts as a failure too.
    return file.write(data) == data.size();
}
