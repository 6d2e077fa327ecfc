/*
 * Pins down how numbers are read from text and written back. readLeading and readOperand take a
 * number from the start of a text and give 0 when there is none, while readComplete accepts the
 * text only as a whole. format writes a value in general notation, and asWritten gives the value
 * that this written text would read as. The tables hold one case per row, so a new rule is best
 * added as a row.
 */
#include "NumberText.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// One text with the result of both readers, so that a row shows where they agree and where they
// part.
struct ReadCase {
    const char* text;
    double leading;
    double operand;
};

class NumberReading : public testing::TestWithParam<ReadCase> {};

TEST_P(NumberReading, ReadsTheNumberAtTheStart)
{
    const ReadCase& c = GetParam();
    EXPECT_DOUBLE_EQ(NumberText::readLeading(QString::fromUtf8(c.text)), c.leading) << c.text;
    EXPECT_DOUBLE_EQ(NumberText::readOperand(QString::fromUtf8(c.text)), c.operand) << c.text;
}

// The readers differ over blanks inside the number. For "1 000" readLeading stops at the space and
// gives 1, while readOperand passes over it and gives 1000. Line feeds act the same way, so
// "\n3\n4" gives 0 and 34. A carriage return ends both, hence 1 and 1 for "1\r\n2". An exponent
// without digits is dropped, so "3e+" is 3.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberReading,
    testing::Values(ReadCase{"42", 42, 42}, ReadCase{"  \t-12.5       \t <--LEFT", -12.5, -12.5},
                    ReadCase{"+7", 7, 7}, ReadCase{"abc", 0, 0}, ReadCase{"", 0, 0}, ReadCase{"\"5\"", 0, 0},
                    ReadCase{"1 000", 1, 1000}, ReadCase{"\n3\n4", 0, 34}, ReadCase{"1\r\n2", 1, 1},
                    ReadCase{"1\n2", 1, 12}, ReadCase{"\r\n5", 0, 0}, ReadCase{"1.5e3x", 1500, 1500},
                    ReadCase{"2E-2", 0.02, 0.02}, ReadCase{"3e", 3, 3}, ReadCase{"3e+", 3, 3},
                    ReadCase{".5", 0.5, 0.5}, ReadCase{"1.2.3", 1.2, 1.2}, ReadCase{"- 4", 0, -4},
                    ReadCase{"12abc", 12, 12}, ReadCase{"0007", 7, 7}, ReadCase{"1,5", 1, 1}));

TEST(NumberText, HugeTextsStayBoundedAndSaturate)
{
    const QString manyDigits = QString(100000, QLatin1Char('9'));
    EXPECT_TRUE(std::isinf(NumberText::readOperand(manyDigits)));
    // Far below the smallest double, so the result is exactly 0 rather than an error.
    const QString manyZeros = QStringLiteral("0.") + QString(100000, QLatin1Char('0')) + QStringLiteral("1");
    EXPECT_EQ(NumberText::readOperand(manyZeros), 0.0);
    EXPECT_TRUE(std::isinf(NumberText::readOperand(QStringLiteral("1e999999999999"))));
    // Leading zeros must not use up a limit on digits, or the 12 at the end would be lost.
    EXPECT_DOUBLE_EQ(NumberText::readOperand(QString(5000, QLatin1Char('0')) + QStringLiteral("12")), 12.0);
}

struct FormatCase {
    double value;
    const char* text;
};

class NumberWriting : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberWriting, UsesTheGeneralNumberFormat)
{
    EXPECT_EQ(NumberText::format(GetParam().value).toStdString(), GetParam().text);
}

// Fifteen significant digits are kept, so 0.1 + 0.2, stored as slightly more than 0.3, is written
// as 0.3. Fifteen whole digits stay plain, but 1e15 needs sixteen and turns to an exponent. On the
// small side 0.0001 is plain and 0.00001 is not. Exponents carry a sign and at least two digits,
// and negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberWriting,
    testing::Values(FormatCase{5, "5"}, FormatCase{0.1 + 0.2, "0.3"}, FormatCase{-2.5, "-2.5"},
                    FormatCase{-0.0, "0"}, FormatCase{1e20, "1E+20"}, FormatCase{1e15, "1E+15"},
                    FormatCase{123456789012345.0, "123456789012345"}, FormatCase{0.0001, "0.0001"},
                    FormatCase{0.00001, "1E-05"}, FormatCase{1.5e-7, "1.5E-07"}, FormatCase{1e100, "1E+100"},
                    FormatCase{1.0 / 3.0, "0.333333333333333"}, FormatCase{2.0 / 3.0, "0.666666666666667"},
                    FormatCase{-1e-300, "-1E-300"}, FormatCase{3628800, "3628800"}));

TEST(NumberText, SinglePrecisionFieldsWriteTheShortestSevenDigitForm)
{
    // Widening 0.1f to double gives about 0.10000000149, which fifteen digits would reveal; seven
    // hide it.
    EXPECT_EQ(NumberText::format(double(0.1f), 7), "0.1");
    EXPECT_EQ(NumberText::format(double(190.5f), 7), "190.5");
    EXPECT_EQ(NumberText::format(double(1234567.0f), 7), "1234567");
}

TEST(NumberText, RoundingTakesHalvesToEven)
{
    EXPECT_EQ(NumberText::roundHalfEven(2.5), 2);
    EXPECT_EQ(NumberText::roundHalfEven(3.5), 4);
    EXPECT_EQ(NumberText::roundHalfEven(-2.5), -2);
    EXPECT_EQ(NumberText::roundHalfEven(55.5), 56);
    EXPECT_EQ(NumberText::roundHalfEven(24.5), 24);
    // Not a half, so it goes to the nearest whole number and the even rule plays no part.
    EXPECT_EQ(NumberText::roundHalfEven(2.51), 3);
}

TEST(NumberText, CompleteNumbersAreOneNumberAndNothingElse)
{
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    // Blanks are allowed around and inside the number, but a carriage return is not. "1e" fails
    // here although readOperand takes the 3 from "3e".
    const Case cases[] = {
        {"42", true, 42},     {" 10 ", true, 10},  {"\t-1.5\n", true, -1.5}, {"1 000", true, 1000},
        {"+7", true, 7},      {".5", true, 0.5},   {"5.", true, 5},          {"1e3", true, 1000},
        {"2E-2", true, 0.02}, {"1E+2", true, 100}, {"", false, 0},           {"  ", false, 0},
        {"abc", false, 0},    {"12abc", false, 0}, {"1.2.3", false, 0},      {"1e", false, 0},
        {"e5", false, 0},     {".", false, 0},     {"-", false, 0},          {"\"5\"", false, 0},
        {"1\r", false, 0},    {"1,5", false, 0},   {"--1", false, 0},        {"1e3.5", false, 0},
    };
    for (const Case& c : cases) {
        // No row expects -99, so a reader that reports success without storing a value is caught.
        double value = -99;
        EXPECT_EQ(NumberText::readComplete(QString::fromUtf8(c.text), &value), c.number) << c.text;
        if (c.number)
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(NumberText, AsWrittenIsWhatTheWrittenTextReadsAs)
{
    EXPECT_EQ(NumberText::asWritten(0.1 + 0.2), 0.3);
    EXPECT_EQ(NumberText::asWritten(1.0 / 3.0), NumberText::readOperand(QStringLiteral("0.333333333333333")));
    EXPECT_EQ(NumberText::asWritten(12345), 12345);
    EXPECT_EQ(NumberText::asWritten(1e20), 1e20);
    // These values need more than fifteen digits or an exponent. For example 1e15 + 1 has sixteen
    // digits and loses its last one when written, so the result is 1e15.
    for (double value : {2.0 / 3.0, -1e-300, 123456.789012345678, 1e15 + 1, 9.99999999999999999e22})
        EXPECT_EQ(NumberText::asWritten(value), NumberText::readOperand(NumberText::format(value))) << value;
}

} // namespace
