/*
 * Turns texts of a flow into Python identifiers, string literals and comment text. The attribute
 * and literal forms escape what Python source cannot hold as it stands, so the text can be
 * recovered, while the function and comment forms replace characters and lose them. The functions
 * share only a fixed keyword list and the ASCII tests, so they may be called in any order.
 */
#include "PythonNames.h"

#include <QStringList>

namespace PythonNames {
namespace {

bool isAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

bool isKeyword(const QString& name)
{
    // The match is case-sensitive: "True" is a keyword, "true" is a plain name. Words such as
    // "match", which Python reserves only in certain places, still work as names and need no
    // entry.
    static const QStringList keywords{
        QStringLiteral("False"),  QStringLiteral("None"),     QStringLiteral("True"),
        QStringLiteral("and"),    QStringLiteral("as"),       QStringLiteral("assert"),
        QStringLiteral("async"),  QStringLiteral("await"),    QStringLiteral("break"),
        QStringLiteral("class"),  QStringLiteral("continue"), QStringLiteral("def"),
        QStringLiteral("del"),    QStringLiteral("elif"),     QStringLiteral("else"),
        QStringLiteral("except"), QStringLiteral("finally"),  QStringLiteral("for"),
        QStringLiteral("from"),   QStringLiteral("global"),   QStringLiteral("if"),
        QStringLiteral("import"), QStringLiteral("in"),       QStringLiteral("is"),
        QStringLiteral("lambda"), QStringLiteral("nonlocal"), QStringLiteral("not"),
        QStringLiteral("or"),     QStringLiteral("pass"),     QStringLiteral("raise"),
        QStringLiteral("return"), QStringLiteral("try"),      QStringLiteral("while"),
        QStringLiteral("with"),   QStringLiteral("yield")};
    return keywords.contains(name);
}

} // namespace

bool isPlain(const QString& name)
{
    // A leading underscore is refused here because attribute() starts its encoded names with one;
    // that keeps the two forms apart.
    if (name.isEmpty() || !isAsciiLetter(name.front().unicode()))
        return false;
    for (const QChar c : name) {
        if (!isAsciiLetter(c.unicode()) && !isAsciiDigit(c.unicode()) && c != QLatin1Char('_'))
            return false;
    }
    return !isKeyword(name);
}

QString attribute(const QString& name)
{
    if (isPlain(name))
        return name;
    QString out = QStringLiteral("_");
    // Walks code points, so a character beyond 16 bits gives one hex code rather than two halves.
    // An underscore in the name is encoded too ("_a" -> "__5f_a"), which leaves underscores in the
    // result as markers only.
    for (const char32_t c : name.toUcs4()) {
        if (isAsciiLetter(c) || isAsciiDigit(c))
            out += QChar(char16_t(c));
        else
            out += QLatin1Char('_') + QString::number(uint(c), 16) + QLatin1Char('_');
    }
    return out;
}

QString functionName(const QString& flowName)
{
    // The prefix makes the result an identifier even for a flow name that is empty, starts with a
    // digit or is a keyword.
    QString out = QStringLiteral("flow_");
    for (const QChar c : flowName)
        out += isAsciiLetter(c.unicode()) || isAsciiDigit(c.unicode()) ? c : QLatin1Char('_');
    return out;
}

QString literal(const QString& text)
{
    QString out = QStringLiteral("\"");
    const QList<uint> codes = text.toUcs4();
    for (const uint c : codes) {
        switch (c) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c < 0x20 || c == 0x7f)
                out += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
            else if (c >= 0xd800 && c <= 0xdfff)
                out += QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0'));
            else if (c >= 0x80 && (QChar::category(char32_t(c)) == QChar::Other_Format ||
                                   QChar::category(char32_t(c)) == QChar::Separator_Line ||
                                   QChar::category(char32_t(c)) == QChar::Separator_Paragraph ||
                                   QChar::category(char32_t(c)) == QChar::Other_NotAssigned))
                out += c > 0xffff ? QStringLiteral("\\U%1").arg(c, 8, 16, QLatin1Char('0'))
                                  : QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0'));
            else
                out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
            break;
        }
    }
    return out + QLatin1Char('"');
}

QString comment(const QString& text)
{
    QString out = text;
    // Done before the loop so that a CR LF pair gives one space, not two. A line break left in
    // would end the comment and let the rest be read as code.
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : out) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return out;
}

} // namespace PythonNames
