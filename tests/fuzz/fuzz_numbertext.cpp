// The number reading and writing rules on arbitrary text and arbitrary
// doubles. Checks, besides crashes: readLeading agrees with the C library's
// strtod on the plain decimal numbers both understand; readOperand equals
// readLeading on texts without blanks; format writes what reads back to the
// same text (up to 15 digits) and, with 17 digits, to the same double;
// roundHalfEven rounds to the nearest integer with ties to even.
#include "FuzzCheck.h"
#include "NumberText.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// strtod reads hexadecimal numbers, "inf", "nan" and skips every kind of
// white space; the file rule knows only decimal numbers after spaces and
// tabs. Texts where the two may differ for those reasons are not compared.
bool comparableWithStrtod(const std::string& s)
{
    if (s.size() > 300)
        return false; // beyond the reader's digit cap only the last bit may differ
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u == 0 || u >= 0x80 || c == 'x' || c == 'X' || c == 'p' || c == 'P')
            return false;
    }
    std::size_t i = s.find_first_not_of(" \t");
    if (i == std::string::npos)
        return true;
    if (s[i] == '+' || s[i] == '-')
        ++i;
    if (i < s.size()) {
        const char c = s[i];
        if (c == 'i' || c == 'I' || c == 'n' || c == 'N' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
            return false;
    }
    return true;
}

bool sameDouble(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

void checkReading(const QString& text, const std::string& raw)
{
    const double leading = NumberText::readLeading(text);
    const double operand = NumberText::readOperand(text);
    fuzzRequire(!std::isnan(leading) && !std::isnan(operand), "reading never yields NaN");

    bool blanks = false;
    for (const QChar c : text)
        blanks = blanks || c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
    if (!blanks)
        fuzzRequire(sameDouble(leading, operand), "without blanks both rules read the same number");

    if (comparableWithStrtod(raw)) {
        const std::string cut = raw.substr(0, raw.find('\0'));
        const double reference = std::strtod(cut.c_str(), nullptr);
        fuzzRequire(leading == reference || (leading == 0 && reference == 0),
                    "readLeading agrees with strtod");
    }
}

void checkFormat(double value, int digits)
{
    if (!std::isfinite(value))
        return;
    const QString text = NumberText::format(value, digits);
    fuzzRequire(text != QStringLiteral("-0"), "zero is written without a sign");
    fuzzRequire(!text.contains(QLatin1Char('e')), "the exponent is written with a capital E");
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    const QString mantissa = e < 0 ? text : text.left(e);
    int significant = 0;
    bool started = false;
    for (const QChar c : mantissa) {
        if (c.isDigit() && (started || c != u'0')) {
            started = true;
            ++significant;
        }
    }
    fuzzRequire(significant <= digits, "no more significant digits than asked for");
    if (mantissa.contains(QLatin1Char('.')))
        fuzzRequire(!mantissa.endsWith(QLatin1Char('0')) && !mantissa.endsWith(QLatin1Char('.')),
                    "no trailing zeros after the decimal point");

    const double back = NumberText::readLeading(text);
    // The last doubles below the largest one round up beyond it when written
    // with fewer digits; they read back as an infinity, which the engine
    // reports as an overflow.
    if (std::isinf(back))
        return;
    // Up to 15 digits every decimal text survives the trip through a double
    // (DBL_DIG); with 16 or 17 the nearest double may print differently.
    if (digits <= 15)
        fuzzRequire(NumberText::format(back, digits) == text, "a written number reads back to the same text");
    if (digits >= 17)
        fuzzRequire(back == value, "17 digits keep every double");
}

void checkRounding(double value)
{
    const double r = NumberText::roundHalfEven(value);
    if (std::isnan(value)) {
        fuzzRequire(std::isnan(r), "NaN stays NaN");
        return;
    }
    if (std::isinf(value)) {
        fuzzRequire(r == value, "an infinity stays itself");
        return;
    }
    fuzzRequire(r == std::trunc(r), "the result is a whole number");
    const double distance = std::fabs(r - value);
    fuzzRequire(distance <= 0.5, "the nearest whole number is taken");
    if (distance == 0.5)
        fuzzRequire(std::fmod(r, 2.0) == 0, "a half goes to the even neighbour");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string raw(reinterpret_cast<const char*>(data), size);
    const QString text = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    checkReading(text, raw);

    const double read = NumberText::readLeading(text);
    const int digits = size > 0 ? 1 + data[0] % 17 : 15;
    checkFormat(read, 15);
    checkFormat(read, digits);
    checkRounding(read);
    checkRounding(read / 2);

    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        checkFormat(value, 15);
        checkFormat(value, 17);
        checkFormat(value, digits);
        checkRounding(value);
    }
    return 0;
}
