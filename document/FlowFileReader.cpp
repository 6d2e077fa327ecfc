/*
 * Turns the raw bytes of a flow file into a FlowFileData. The bytes are first decoded to one text,
 * then a parser pulls lines from a cursor strictly in order, so each value is known by its
 * position and not by the label behind it. The helpers that read a line or a number throw when the
 * text runs out or a value does not fit, and the parser's main loop catches that and turns it into
 * the error text of the result. Records completed before the failure stay in the result.
 */
#include "FlowFileReader.h"

#include "NumberText.h"
#include "TextHelpers.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Hands out the lines of a text one at a time; CR LF, a lone CR and a lone
// LF each end a line.
class LineCursor {
public:
    // Keeps only a reference, and the views handed out point into the same text, so the text must
    // outlive both.
    explicit LineCursor(const QString& text) : m_text(text) {}

    std::optional<QStringView> next()
    {
        // A line break at the very end opens no further line: "a\r\n" gives "a" and then nothing.
        if (m_pos >= m_text.size())
            return std::nullopt;
        const qsizetype start = m_pos;
        const QChar* data = m_text.constData();
        const qsizetype n = m_text.size();
        qsizetype end = start;
        while (end < n && data[end] != QLatin1Char('\r') && data[end] != QLatin1Char('\n'))
            ++end;
        m_pos = end;
        if (m_pos < n && data[m_pos] == QLatin1Char('\r'))
            ++m_pos;
        // Takes the LF of a CR LF pair, or a single LF that itself ended the line. In "a\n\nb" the
        // first call stops after one LF, so the empty line between is still handed out.
        if (m_pos < n && data[m_pos] == QLatin1Char('\n') && (m_pos == end || data[end] == QLatin1Char('\r')))
            ++m_pos;
        ++m_lineNo;
        return QStringView(data + start, end - start);
    }

    // Number of the line handed out last, 1-based; 0 before the first call.
    int lineNo() const { return m_lineNo; }

private:
    const QString& m_text;
    qsizetype m_pos = 0;
    int m_lineNo = 0;
};

// Leaves the reading helpers by throw and is caught in run(); it does not get out of the parser.
struct ParseError {
    QString text;
};

class Parser {
public:
    explicit Parser(const QString& text) : m_lines(text) {}

    FlowFileData run();

private:
    QStringView line(const QString& what)
    {
        // At the end of the text the cursor has not counted the line that was wanted, hence the +
        // 1 in the message.
        const auto l = m_lines.next();
        if (!l)
            throw ParseError{
                QCoreApplication::translate("FlowFileReader", "Line %1: the file ends where %2 was expected.")
                    .arg(m_lines.lineNo() + 1)
                    .arg(what)};
        return *l;
    }

    double number(const QString& what, double low, double high)
    {
        const QStringView text = line(what);
        const double value = NumberText::readLeading(text);
        // The finite test is needed besides the range: a NaN compares false with both limits and
        // would pass. The message quotes at most 40 characters of the line.
        if (!std::isfinite(value) || value < low || value > high)
            throw ParseError{QCoreApplication::translate("FlowFileReader",
                                                         "Line %1: the number in \"%2\" does not fit %3.")
                                 .arg(m_lines.lineNo())
                                 .arg(text.left(40).toString(), what)};
        return value;
    }

    qint16 int16(const QString& what)
    {
        // The limits are half a unit wider than the type so that values which round into it are
        // accepted. Halves go to the even neighbour: -32768.5 becomes -32768 and fits, while
        // 32767.5 becomes 32768 and is refused by the second test. That test must come before the
        // cast, which is undefined for a value out of range.
        const double v = NumberText::roundHalfEven(number(what, -32768.5, 32767.5));
        if (v < -32768 || v > 32767)
            throw ParseError{
                QCoreApplication::translate("FlowFileReader", "Line %1: the number does not fit %2.")
                    .arg(m_lines.lineNo())
                    .arg(what)};
        return qint16(v);
    }

    qint32 int32(const QString& what)
    {
        // Same two-step check as int16(). A double holds these limits exactly, halves included, so
        // the comparison loses nothing.
        const double v = NumberText::roundHalfEven(number(what, -2147483648.5, 2147483647.5));
        if (v < -2147483648.0 || v > 2147483647.0)
            throw ParseError{
                QCoreApplication::translate("FlowFileReader", "Line %1: the number does not fit %2.")
                    .arg(m_lines.lineNo())
                    .arg(what)};
        return qint32(v);
    }

    float single(const QString& what) { return float(number(what, -double(FLT_MAX), double(FLT_MAX))); }

    LineCursor m_lines;
};

FlowFileData Parser::run()
{
    FlowFileData data;
    // Stays true while the two counts are read as well, so a failure there is also reported as one
    // in the blocks.
    bool inBlocks = true;
    try {
        const qint16 blockCount =
            int16(QCoreApplication::translate("FlowFileReader", "the number of blocks"));
        const qint16 lineCount =
            int16(QCoreApplication::translate("FlowFileReader", "the number of connections"));
        // A zero or negative count skips the loop. The counter is an int, so it can pass 32767 and
        // end the loop at the largest count.
        for (int b = 1; b <= blockCount; ++b) {
            const auto field = [b](const char* name) {
                return QCoreApplication::translate("FlowFileReader", "the %1 of block %2")
                    .arg(QLatin1String(name))
                    .arg(b);
            };
            FlowBlockRecord r;
            // Copied out of the view, since the decoded text is gone once parse() returns.
            r.tagId = line(field("identifier")).toString();
            r.firstLine = m_lines.lineNo();
            r.shape = int16(field("TYPE"));
            r.left = single(field("LEFT"));
            r.top = single(field("TOP"));
            r.width = int16(field("WIDTH"));
            r.height = int16(field("HEIGHT"));
            r.bgColor = int32(field("BACKCOLOR"));
            r.borderColor = int32(field("BORDERCOLOR"));
            r.textColor = int32(field("text colour"));
            // The reserved lines are read and dropped; leaving them out would shift every later
            // field.
            line(field("first reserved line"));
            line(field("second reserved line"));
            r.action = line(field("action")).toString();
            r.param1 = DecodeNewlines(line(field("first parameter")).toString());
            r.param2 = DecodeNewlines(line(field("second parameter")).toString());
            r.param3 = DecodeNewlines(line(field("third parameter")).toString());
            // Appended only after all its lines were read, so a block cut off halfway is not in
            // the result.
            data.blocks.append(std::move(r));
        }
        inBlocks = false;
        line(QCoreApplication::translate("FlowFileReader", "the first separator line"));
        line(QCoreApplication::translate("FlowFileReader", "the second separator line"));
        for (int c = 1; c <= lineCount; ++c) {
            FlowLineRecord r;
            const QStringView ends =
                line(QCoreApplication::translate("FlowFileReader", "the blocks of connection %1").arg(c));
            // Taken now, while the cursor's number is still that of the line with the two ends.
            r.firstLine = m_lines.lineNo();
            // Split at the first comma, without trimming: "3,4" gives "3" and "4", and "3, 4"
            // gives "3" and " 4". An empty end is accepted here.
            const qsizetype comma = ends.indexOf(QLatin1Char(','));
            if (comma < 0)
                throw ParseError{
                    QCoreApplication::translate("FlowFileReader",
                                                "Line %1: connection %2 has no comma between its two blocks.")
                        .arg(r.firstLine)
                        .arg(c)};
            r.from = ends.left(comma).toString();
            r.to = ends.mid(comma + 1).toString();
            line(QCoreApplication::translate("FlowFileReader", "the reserved line of connection %1").arg(c));
            r.caption =
                line(QCoreApplication::translate("FlowFileReader", "the caption of connection %1").arg(c))
                    .toString();
            data.lines.append(std::move(r));
        }
    } catch (const ParseError& e) {
        data.error = e.text;
        data.failedInBlocks = inBlocks;
    }
    return data;
}

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString FlowFileReader::decode(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes count as an error instead of
    // being held back for a further call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        // A byte order mark left in front would become part of the first line, which has to hold
        // the number of blocks.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    // Drops the failed attempt and starts over with one character per byte; the length is set anew
    // because UTF-8 decoding may have given another. A lone byte 0xE9, for example, becomes
    // U+00E9.
    text.resize(bytes.size());
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        out[i] = (c >= 0x80 && c <= 0x9F) ? QChar(kCp1252High[c - 0x80]) : QChar(c);
    }
    return text;
}

FlowFileData FlowFileReader::parse(const QByteArray& bytes)
{
    // Must stay a named local: the parser and its views refer to it until run() returns.
    const QString text = decode(bytes);
    return Parser(text).run();
}
