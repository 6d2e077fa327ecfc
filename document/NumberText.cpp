#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace NumberText {
namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Collects the characters of a number into a C string for strtod, skipping
// characters that `skip` says are ignored inside a number.
template <typename Skip> double readNumber(QStringView text, Skip skip)
{
    std::string buf;
    buf.reserve(32);
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto next = [&]() -> QChar {
        while (i < n && skip(text[i]))
            ++i;
        return i < n ? text[i] : QChar();
    };

    QChar c = next();
    if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
        buf.push_back(char(c.unicode()));
        ++i;
        c = next();
    }
    bool digits = false;
    bool point = false;
    // The buffer stays short whatever the input: integer digits beyond the
    // cap only scale the value, fraction digits beyond it cannot matter.
    constexpr std::size_t kCap = 400;
    long long extraExponent = 0;
    std::size_t significant = 0;
    while (true) {
        c = next();
        if (isDigit(c)) {
            digits = true;
            if (point) {
                if (buf.size() < 2 * kCap)
                    buf.push_back(char(c.unicode()));
            } else if (significant == 0 && c == QLatin1Char('0')) {
                // a leading zero adds nothing
            } else if (significant < kCap) {
                buf.push_back(char(c.unicode()));
                ++significant;
            } else {
                ++extraExponent;
            }
            ++i;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            buf.push_back('.');
            ++i;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    long long exponent = 0;
    c = next();
    if (c == QLatin1Char('e') || c == QLatin1Char('E')) {
        const qsizetype mark = i;
        ++i;
        bool negative = false;
        QChar s = next();
        if (s == QLatin1Char('+') || s == QLatin1Char('-')) {
            negative = s == QLatin1Char('-');
            ++i;
        }
        bool expDigits = false;
        while (isDigit(next())) {
            expDigits = true;
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i].unicode() - '0');
            ++i;
        }
        if (expDigits)
            exponent = negative ? -exponent : exponent;
        else
            i = mark;
    }
    exponent += extraExponent;
    if (exponent != 0)
        buf += "e" + std::to_string(exponent);
    return std::strtod(buf.c_str(), nullptr);
}

// A whole number of at most 15 digits, alone in its text, is what counters
// and sums hold; it is exact in a double and needs no strtod.
bool readWhole(QStringView text, double* value)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (n == 0 || n > 16)
        return false;
    const bool negative = text[0] == QLatin1Char('-');
    if (negative || text[0] == QLatin1Char('+'))
        i = 1;
    if (i == n || n - i > 15)
        return false;
    qint64 whole = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        whole = whole * 10 + (c - u'0');
    }
    *value = negative ? -double(whole) : double(whole); // "-0" reads as -0, as strtod has it
    return true;
}

} // namespace

double readLeading(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && (text[start] == QLatin1Char(' ') || text[start] == QLatin1Char('\t')))
        ++start;
    return readNumber(text.mid(start), [](QChar) { return false; });
}

double readOperand(QStringView text)
{
    double whole = 0;
    if (readWhole(text, &whole))
        return whole;
    // A carriage return ends the number: "1" CR LF "2" typed into a text
    // area is two lines, the first of which reads as 1.
    return readNumber(text, [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
    });
}

bool readComplete(QStringView text, double* value)
{
    double whole = 0;
    if (readWhole(text, &whole)) {
        *value = whole;
        return true;
    }
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skip = [&] {
        while (i < n &&
               (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t') || text[i] == QLatin1Char('\n')))
            ++i;
    };
    skip();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    bool digits = false;
    bool point = false;
    for (skip(); i < n; ++i, skip()) {
        if (isDigit(text[i]))
            digits = true;
        else if (text[i] == QLatin1Char('.') && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        skip();
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        bool exponentDigits = false;
        for (skip(); i < n && isDigit(text[i]); ++i, skip())
            exponentDigits = true;
        if (!exponentDigits)
            return false;
    }
    skip();
    if (i != n)
        return false;
    *value = readOperand(text);
    return true;
}

QString format(double value, int digits)
{
    if (value == 0.0) // also -0
        return QStringLiteral("0");
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Below 10^15 a whole number is its digits in any format of 15 digits.
    if (digits >= 15 && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // to_chars writes exactly what printf's %.*g writes, many times faster.
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    std::string s(buf, written.ptr);
    const auto e = s.find('e');
    if (e == std::string::npos)
        return QString::fromLatin1(s.c_str());
    // "1e+20" -> "1E+20", "1.5e-07" -> "1.5E-07"; at least two exponent digits.
    std::string mantissa = s.substr(0, e);
    char sign = s[e + 1];
    std::string expDigits = s.substr(e + 2);
    while (expDigits.size() > 2 && expDigits[0] == '0')
        expDigits.erase(0, 1);
    if (expDigits.size() < 2)
        expDigits.insert(0, "0");
    return QString::fromLatin1((mantissa + "E" + sign + expDigits).c_str());
}

double asWritten(double value)
{
    if (!std::isfinite(value) || (value == std::trunc(value) && std::fabs(value) < 1e15))
        return value;
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific, 14);
    *written.ptr = '\0';
    return std::strtod(buf, nullptr);
}

double roundHalfEven(double value)
{
    // The default floating-point rounding mode is to nearest, ties to even.
    return std::nearbyint(value);
}

} // namespace NumberText
