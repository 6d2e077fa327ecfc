/*
 * Builds the bytes of a flow file in memory, from an open document or from loose records. Both
 * ways go through the same helpers for a block, the heading and a connection, so they share one
 * layout. The order and number of lines written must match what FlowFileReader reads, because it
 * finds fields by position.
 */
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
    // CR LF is reduced first, so that its CR is not turned into a break of its own: "a\r\nb\rc"
    // becomes "a\nb\nc" and then "a\r\nb\r\nc".
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    normal.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return EncodeNewlines(normal);
}

// Identifiers, action codes and captions are one-line fields.
QString singleLine(QString text)
{
    // Each character is replaced by itself, so a CR LF leaves two blanks.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Collects the output line by line; take() moves the bytes out, so it comes last.
class Out {
public:
    void text(const QString& line)
    {
        m_bytes += line.toUtf8();
        m_bytes += "\r\n";
    }
    // The value stands first and the label after it, since the reader takes the number from the
    // front of the line.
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

void writeBlock(Out& out, const FlowBlockRecord& block)
{
    // These 15 lines are the ones Parser::run() reads for a block; adding, dropping or swapping
    // one breaks the reading of all that follows.
    out.text(singleLine(block.tagId));
    out.number(block.shape, "TYPE");
    out.number(NumberText::format(block.left, 7), "LEFT");
    out.number(NumberText::format(block.top, 7), "TOP");
    out.number(block.width, "WIDTH");
    out.number(block.height, "HEIGHT");
    out.number(block.bgColor, "BACKCOLOR");
    out.number(block.borderColor, "BORDERCOLOR");
    // The text colour repeats the border colour's label; readers rely on
    // the position, not the label.
    out.number(block.textColor, "BORDERCOLOR");
    out.text(QStringLiteral("-reserved 1-"));
    out.text(QStringLiteral("-reserved 2-"));
    out.text(singleLine(block.action));
    out.text(encodeParameter(block.param1));
    out.text(encodeParameter(block.param2));
    out.text(encodeParameter(block.param3));
}

void writeLinesHeading(Out& out)
{
    // The reader skips exactly two lines here without looking at their text.
    out.text(QStringLiteral("  "));
    out.text(QStringLiteral("---- LINES ---- from,to ----"));
}

void writeLine(Out& out, const QString& from, const QString& to, const QString& caption)
{
    // The reader splits at the first comma, so ends "3" and "4,5" are written as "3,4,5" and come
    // back unchanged.
    out.text(singleLine(from + QLatin1Char(',') + to));
    out.text(QStringLiteral("reserved 1"));
    out.text(singleLine(caption));
}

} // namespace

QByteArray FlowFileWriter::serialize(const DocumentContext& context)
{
    Out out;
    // The counts go first and must equal the number of records below, because the reader has no
    // other sign of where the blocks end.
    out.number(context.theBlockCollection.Count(), "SHAPES");
    out.number(context.theLineCollection.Count(), "LINES");
    for (const auto& block : context.theBlockCollection)
        writeBlock(out, block->record());
    writeLinesHeading(out);
    // Written in collection order, which decides the connection followed when several leave one
    // block.
    for (const auto& line : context.theLineCollection)
        writeLine(out, line->sFrom(), line->sTo(), line->sCaption());
    return out.take();
}

QByteArray FlowFileWriter::serialize(const FlowFileData& data)
{
    Out out;
    // Writes just the records in the two lists; the error fields of the data play no part.
    out.number(data.blocks.size(), "SHAPES");
    out.number(data.lines.size(), "LINES");
    for (const FlowBlockRecord& block : data.blocks)
        writeBlock(out, block);
    writeLinesHeading(out);
    for (const FlowLineRecord& line : data.lines)
        writeLine(out, line.from, line.to, line.caption);
    return out.take();
}
