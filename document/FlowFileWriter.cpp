#include "FlowFileWriter.h"

#include "DocumentContext.h"
#include "NumberText.h"
#include "TextHelpers.h"

namespace {

// A lone CR or LF inside a parameter would split the record on reading; it
// is stored as the line break it stands for.
QString encodeParameter(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    normal.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return EncodeNewlines(normal);
}

// Identifiers, action codes and captions are one-line fields.
QString singleLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

class Out {
public:
    void text(const QString& line)
    {
        m_bytes += line.toUtf8();
        m_bytes += "\r\n";
    }
    void number(const QString& value, const char* label)
    {
        m_bytes += value.toUtf8();
        m_bytes += FlowFileWriter::kSuffix;
        m_bytes += label;
        m_bytes += "\r\n";
    }
    void number(qint64 value, const char* label) { number(QString::number(value), label); }
    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

} // namespace

QByteArray FlowFileWriter::serialize(const DocumentContext& context)
{
    Out out;
    out.number(context.theBlockCollection.Count(), "SHAPES");
    out.number(context.theLineCollection.Count(), "LINES");
    for (const auto& block : context.theBlockCollection) {
        out.text(singleLine(block->TagID()));
        out.number(block->Shape(), "TYPE");
        out.number(NumberText::format(block->shapeLeft(), 7), "LEFT");
        out.number(NumberText::format(block->shapeTop(), 7), "TOP");
        out.number(block->shapeWidth(), "WIDTH");
        out.number(block->shapeHeight(), "HEIGHT");
        out.number(block->BGColor(), "BACKCOLOR");
        out.number(block->BorderColor(), "BORDERCOLOR");
        // The text colour repeats the border colour's label; readers rely on
        // the position, not the label.
        out.number(block->TextColor(), "BORDERCOLOR");
        out.text(QStringLiteral("-reserved 1-"));
        out.text(QStringLiteral("-reserved 2-"));
        out.text(singleLine(block->zAction));
        out.text(encodeParameter(block->zParam1));
        out.text(encodeParameter(block->zParam2));
        out.text(encodeParameter(block->zParam3));
    }
    out.text(QStringLiteral("  "));
    out.text(QStringLiteral("---- LINES ---- from,to ----"));
    for (const auto& line : context.theLineCollection) {
        out.text(singleLine(line->sFrom() + QLatin1Char(',') + line->sTo()));
        out.text(QStringLiteral("reserved 1"));
        out.text(singleLine(line->sCaption()));
    }
    return out.take();
}
