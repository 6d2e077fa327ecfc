/*
 * Tests the array value and the single value that a variable can hold. An array keeps a text and a
 * number for each element, can be written out whole, abridged or up to a limit, and shares its
 * elements with copies until one of them is changed. A single value is a text, a number or an
 * array, and the tests fix how one form reads as another.
 */
#include "ArrayValue.h"
#include "VariableValue.h"

#include <gtest/gtest.h>

namespace {

// Builds an array of the list's length and fills it in order, so the tests can write their arrays
// as plain lists.
ArrayValue numbers(std::initializer_list<double> values)
{
    ArrayValue array(qsizetype(values.size()));
    qsizetype i = 0;
    for (double value : values)
        array.setElement(i++, VariableValue::fromNumber(value));
    return array;
}

TEST(ArrayValue, TextJoinsTheElementsInBrackets)
{
    EXPECT_EQ(numbers({1.5, 2, 0, 10}).text(), QStringLiteral("[1.5, 2, 0, 10]"));
    EXPECT_EQ(ArrayValue().text(), QStringLiteral("[]"));
    EXPECT_EQ(ArrayValue(3).text(), QStringLiteral("[0, 0, 0]"));
    ArrayValue mixed(3);
    mixed.setElement(0, VariableValue::fromText(QStringLiteral("\"quoted\"")));
    mixed.setElement(1, VariableValue::fromNumber(1.0 / 3.0));
    mixed.setElement(2, VariableValue::fromText(QStringLiteral(" 7 ")));
    // Texts are joined exactly as they are, without added quotes or trimming; the space that
    // belongs to " 7 " therefore follows the separator's own space.
    EXPECT_EQ(mixed.text(), QStringLiteral("[\"quoted\", 0.333333333333333,  7 ]"));
    // Each element keeps its number beside its text.
    EXPECT_EQ(mixed.elementNumber(0), 0);
    // The number is the one its 15-digit text reads as, which is not equal to 1.0 / 3.0.
    EXPECT_EQ(mixed.elementNumber(1), 0.333333333333333);
    EXPECT_EQ(mixed.elementNumber(2), 7);
    EXPECT_EQ(mixed.element(2).kind(), VariableValue::Kind::Text);
    EXPECT_EQ(mixed.element(2).text(), QStringLiteral(" 7 "));
    // A number put back over a text is the number's text again.
    mixed.setElement(0, VariableValue::fromNumber(4));
    EXPECT_EQ(mixed.elementText(0), QStringLiteral("4"));
}

TEST(ArrayValue, AbridgedTextShowsTheFirstElementsAndTheSize)
{
    ArrayValue pi(10000);
    pi.setElement(0, VariableValue::fromNumber(3));
    pi.setElement(1, VariableValue::fromNumber(1));
    pi.setElement(2, VariableValue::fromNumber(4));
    // The limit applies to the elements shown; the ellipsis and the count come on top, so the
    // result is longer than 10.
    EXPECT_EQ(pi.abridgedText(10), QString::fromUtf8("[3, 1, 4, … 10000 elements]"));
    // Written whole, this array would take 30000 characters.
    EXPECT_LT(pi.abridgedText().size(), 70);
    // What fits is shown whole.
    EXPECT_EQ(numbers({1, 2}).abridgedText(), QStringLiteral("[1, 2]"));
    ArrayValue longText(2);
    longText.setElement(0, VariableValue::fromText(QString(100, QLatin1Char('y'))));
    // An element longer than the limit is itself cut to 10 characters with its own ellipsis,
    // before the mark for the elements left out.
    EXPECT_EQ(longText.abridgedText(10),
              QString(10, QLatin1Char('y')).prepend('[') + QString::fromUtf8("…, … 2 elements]"));
}

TEST(ArrayValue, TextWithinStopsAtTheLimit)
{
    QString text;
    // "[1, 2]" has 6 characters with its brackets, and a text of exactly the limit still fits.
    EXPECT_TRUE(numbers({1, 2}).textWithin(6, &text));
    EXPECT_EQ(text, QStringLiteral("[1, 2]"));
    EXPECT_FALSE(numbers({1, 2}).textWithin(5, &text));
}

TEST(ArrayValue, CopiesShareTheElementsUntilOneChanges)
{
    const ArrayValue big(10'000'000);
    ArrayValue copy = big;
    VariableValue asVariable = VariableValue::fromArray(copy);
    EXPECT_TRUE(copy.sharesElementsWith(big));
    EXPECT_TRUE(asVariable.array().sharesElementsWith(big));
    // Reading does not copy.
    const ArrayValue& reader = copy;
    EXPECT_EQ(reader.elementText(5), QStringLiteral("0"));
    EXPECT_EQ(reader.element(5).number(), 0);
    EXPECT_TRUE(copy.sharesElementsWith(big));
    // Only the changed copy gets its own elements; the original and the value made from the copy
    // go on sharing theirs.
    copy.setElement(5, VariableValue::fromText(QStringLiteral("five")));
    EXPECT_FALSE(copy.sharesElementsWith(big));
    EXPECT_EQ(copy.elementText(5), QStringLiteral("five"));
    EXPECT_EQ(big.elementText(5), QStringLiteral("0"));
    EXPECT_TRUE(asVariable.array().sharesElementsWith(big));
}

TEST(VariableValue, NumbersBecomeTheirWrittenTextWhenStored)
{
    // Storing turns 2.5 into its written text, while the whole number 42 below stays a number.
    EXPECT_EQ(VariableValue::fromNumber(2.5).stored().kind(), VariableValue::Kind::Text);
    EXPECT_EQ(VariableValue::fromNumber(2.5).stored().text(), QStringLiteral("2.5"));
    EXPECT_EQ(VariableValue::fromNumber(1.0 / 3.0).stored().number(), 0.333333333333333);
    EXPECT_EQ(VariableValue::fromNumber(42).stored().kind(), VariableValue::Kind::Number);
    EXPECT_EQ(VariableValue::fromNumber(42).text(), QStringLiteral("42"));
    EXPECT_EQ(VariableValue::fromNumber(1e20).stored().text(), QStringLiteral("1E+20"));
    EXPECT_EQ(VariableValue::fromText(QStringLiteral("12abc")).number(), 12);
    EXPECT_EQ(VariableValue().text(), QString());
    double value = 0;
    // Stricter than number(): the whole text must be a number apart from outer spaces, so "12abc"
    // is refused although number() reads it as 12.
    EXPECT_FALSE(VariableValue::fromText(QStringLiteral("12abc")).readsAsNumber(&value));
    EXPECT_TRUE(VariableValue::fromText(QStringLiteral(" 12 ")).readsAsNumber(&value));
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(VariableValue::fromArray(ArrayValue(1)).readsAsNumber(&value));
    EXPECT_EQ(VariableValue::fromArray(numbers({1, 2})).text(), QStringLiteral("[1, 2]"));
}

} // namespace
