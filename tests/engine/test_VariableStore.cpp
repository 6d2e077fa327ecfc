/*
 * Tests the variable store, the shortened text its grid shows, and expressions that read and write
 * it. The store is a table model with one column per variable: column 0 is the heading, column 1
 * is RETURN, and new names are added after them. Tests look up a column by name and then use the
 * calls that take a column, which works as long as the store is not cleared. The later tests cover
 * the number kept beside a text, arrays whose elements are shared between copies, and planned
 * expressions that are reused after columns have moved.
 */
#include "CellText.h"
#include "ExpressionEvaluator.h"
#include "MessageLog.h"
#include "NumberText.h"
#include "PlannedExpression.h"
#include "VariableStore.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class VariableStoreTest : public ::testing::Test {
protected:
    // Declared before the store because members are built in this order and the store is given the
    // log.
    MessageLog log;
    VariableStore vars{log};
};

TEST_F(VariableStoreTest, ClearedStoreHoldsOnlyReturnFoundInAnyCase)
{
    // Something has to be there to be removed, or the check that x is gone would prove nothing
    // about clearing.
    vars.setVar(QStringLiteral("x"), QStringLiteral("1"));
    vars.clearVars();
    // The heading column plus RETURN; the two rows are names and values.
    EXPECT_EQ(vars.columnCount(), 2);
    EXPECT_EQ(vars.rowCount(), 2);
    EXPECT_EQ(vars.nameAt(1), QStringLiteral("RETURN"));
    EXPECT_EQ(vars.getVar(QStringLiteral("RETURN")), QString());
    // RETURN is empty after clearing but still defined, so reading it gives an empty text and
    // leaves the log empty, unlike an unknown name.
    EXPECT_EQ(vars.getVar(QStringLiteral("return")), QString());
    EXPECT_EQ(vars.FindVar(QStringLiteral("x")), -1);
    EXPECT_TRUE(log.messages().isEmpty());
}

TEST_F(VariableStoreTest, NamesCompareWithoutCaseAndKeepTheirFirstSpelling)
{
    vars.setVar(QStringLiteral("Count"), QStringLiteral("1"));
    vars.setVar(QStringLiteral("COUNT"), QStringLiteral("2"));
    vars.setVar(QStringLiteral("cOuNt"), QStringLiteral("3"));
    // Heading, RETURN and a single variable: the second and third store find the first one's
    // column despite the different case and replace only its value.
    ASSERT_EQ(vars.columnCount(), 3);
    EXPECT_EQ(vars.nameAt(2), QStringLiteral("Count"));
    EXPECT_EQ(vars.getVar(QStringLiteral("count")), QStringLiteral("3"));
    EXPECT_EQ(vars.FindVar(QStringLiteral("COUNT")), 2);
    // The model shows names in row 0 and values in row 1.
    EXPECT_EQ(vars.data(vars.index(VariableStore::NameRow, 2)).toString(), QStringLiteral("Count"));
    EXPECT_EQ(vars.data(vars.index(VariableStore::ValueRow, 2)).toString(), QStringLiteral("3"));
}

TEST_F(VariableStoreTest, ValuesAreStoredExactlyAsGiven)
{
    // Quotes, outer spaces and the line break are all things a store might tidy up; none may
    // change.
    const QString value = QStringLiteral("  \"quoted\" \r\n text ");
    vars.setVar(QStringLiteral("v"), value);
    EXPECT_EQ(vars.getVar(QStringLiteral("v")), value);
}

TEST_F(VariableStoreTest, OperandResolutionUsesVariablesOnlyWhenTheyExist)
{
    // With no variable called 42 the operand stands for itself. Once there is one, its value 7
    // wins, even though the name looks like a number.
    EXPECT_EQ(vars.ifVarGetValue(QStringLiteral("42")), QStringLiteral("42"));
    vars.setVar(QStringLiteral("42"), QStringLiteral("7"));
    EXPECT_EQ(vars.ifVarGetValue(QStringLiteral("42")), QStringLiteral("7"));
    // The quotes are part of the looked-up name, so this does not match the variable 42 and comes
    // back with its quotes.
    EXPECT_EQ(vars.ifVarGetValue(QStringLiteral("\"42\"")), QStringLiteral("\"42\""));
    vars.setVar(QStringLiteral("Name"), QStringLiteral("Bob"));
    EXPECT_EQ(vars.ifVarGetValue(QStringLiteral("NAME")), QStringLiteral("Bob"));
    EXPECT_TRUE(log.messages().isEmpty()) << "ifVarGetValue never reports";
}

TEST_F(VariableStoreTest, UndefinedVariableIsReportedAndReadsAsZero)
{
    // Unlike ifVarGetValue, getVar treats a missing name as an error: it logs a message and gives
    // "0".
    EXPECT_EQ(vars.getVar(QStringLiteral("x")), QStringLiteral("0"));
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("Variable: x - not defined!")});
    EXPECT_EQ(vars.FindVar(QStringLiteral("x")), -1) << "reading does not define";
}

TEST_F(VariableStoreTest, EmptyNameIsTheHeadingColumn)
{
    // Column 0 is a valid result that means the heading, so a missing variable has to be tested
    // for with -1 and not with 0.
    EXPECT_EQ(vars.FindVar(QString()), 0);
    EXPECT_EQ(vars.getVar(QString()), QString());
    vars.setVar(QString(), QStringLiteral("hidden"));
    EXPECT_EQ(vars.columnCount(), 2) << "no column is added";
    EXPECT_EQ(vars.getVar(QString()), QStringLiteral("hidden"));
    EXPECT_TRUE(log.messages().isEmpty());
}

TEST_F(VariableStoreTest, ManyVariablesKeepTheirOrderAndValues)
{
    for (int i = 0; i < 2000; ++i)
        vars.setVar(QStringLiteral("Var%1").arg(i), QString::number(i * 3));
    // 2000 variables after the heading and RETURN, so Var0 sits in column 2.
    ASSERT_EQ(vars.columnCount(), 2002);
    // Samples every 97th variable. For i = 97 that is column 99, name Var97 and value 291, looked
    // up in capitals to go through the lookup that ignores case.
    for (int i = 0; i < 2000; i += 97) {
        EXPECT_EQ(vars.nameAt(2 + i), QStringLiteral("Var%1").arg(i));
        EXPECT_EQ(vars.ifVarGetValue(QStringLiteral("VAR%1").arg(i)), QString::number(i * 3));
    }
}

TEST(CellTextTest, LongValuesAreCutForTheGridWithoutSplittingACharacter)
{
    // The limit counts UTF-16 units of the value. The ellipsis comes on top, so a cut text is one
    // unit longer than the limit.
    const QString atLimit(kCellTextLimit, QLatin1Char('x'));
    const QChar ellipsis(0x2026);
    // U+1F600 as a surrogate pair whose first half is the last character
    // that would be kept.
    const QString pair =
        QString(kCellTextLimit - 1, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80") + "tail";
    struct Case {
        const char* name;
        QString value;
        QString shown;
    } const cases[] = {
        {"short", QStringLiteral("abc"), QStringLiteral("abc")},
        {"empty", QString(), QString()},
        {"exactly at the limit", atLimit, atLimit},
        {"one over", atLimit + "y", atLimit + ellipsis},
        {"a million characters", QString(1000000, QLatin1Char('x')), atLimit + ellipsis},
        {"surrogate pair at the cut", pair, QString(kCellTextLimit - 1, QLatin1Char('x')) + ellipsis},
    };
    // In the surrogate case the first half would be the last unit kept and its partner would be
    // lost, so the cut moves back by one and leaves limit - 1 letters before the ellipsis.
    for (const Case& c : cases)
        EXPECT_EQ(CellText(c.value), c.shown) << c.name;
}

TEST_F(VariableStoreTest, TheGridShowsTheStartOfALongValueAndTheStoreKeepsItWhole)
{
    const QString longValue = QString(3 * kCellTextLimit, QLatin1Char('v'));
    vars.setVar(QStringLiteral("text"), longValue);
    // The column is needed to ask the model for the cell, which gives the short text, while getVar
    // gives the whole value.
    const int column = vars.FindVar(QStringLiteral("text"));
    EXPECT_EQ(vars.data(vars.index(VariableStore::ValueRow, column)).toString(), CellText(longValue));
    EXPECT_EQ(vars.getVar(QStringLiteral("text")), longValue);
}

TEST_F(VariableStoreTest, ANumberStoredReadsBackAsItsWrittenText)
{
    // Whatever arithmetic stores, the text is the number written, and the
    // number kept is the one that text reads as, not the one computed.
    const double stored[] = {42,        -0.0,    -7,      999999999999999,    1e15,
                             0.1 + 0.2, 2.0 / 3, -1e-300, 123456789.123456789};
    // setNumberAt works on a column, so the variable must exist before the loop.
    vars.setVar(QStringLiteral("x"), QStringLiteral("0"));
    const int x = vars.FindVar(QStringLiteral("x"));
    qsizetype changed = 0;
    // Counts notifications. The list has no pause or filter, so the total must equal the number of
    // stores.
    QObject::connect(&vars, &VariableStore::dataChanged, [&changed] { ++changed; });
    for (const double value : stored) {
        vars.setNumberAt(x, value);
        const QString text = NumberText::format(value);
        EXPECT_EQ(vars.valueAt(x), text) << value;
        const double number = vars.numberAt(x);
        // A result such as 2.0 / 3 has more digits than its text. The store must return what the
        // text reads as, so that working with the number and working with the text give the same
        // result.
        EXPECT_EQ(number, NumberText::readOperand(text)) << value;
        // -0.0 == 0 is true, so the comparison above would let a negative zero through; only the
        // sign bit tells them apart.
        EXPECT_FALSE(std::signbit(number) && number == 0) << "the text 0 reads as +0";
    }
    EXPECT_EQ(changed, qsizetype(std::size(stored))) << "a watching grid hears of every store";
}

TEST_F(VariableStoreTest, TextsReadAsNumbersOnceAndCopiesKeepBoth)
{
    // Reading stops at the first character that does not fit, so "12abc" is 12 and "x" is 0. A
    // lone line feed is skipped, which makes "1\n2" 12, but a carriage return ends the number,
    // which makes "1\r\n2" 1.
    const struct {
        const char* text;
        double number;
    } cases[] = {{"12abc", 12}, {"1\r\n2", 1}, {"1\n2", 12}, {" -3 ", -3}, {"", 0}, {"x", 0}};
    vars.setVar(QStringLiteral("a"), QStringLiteral("0"));
    vars.setVar(QStringLiteral("b"), QStringLiteral("0"));
    const int a = vars.FindVar(QStringLiteral("a"));
    const int b = vars.FindVar(QStringLiteral("b"));
    for (const auto& c : cases) {
        vars.setNumberAt(a, 5); // a number kept from before must not survive a new text
        vars.setVar(QStringLiteral("A"), QString::fromUtf8(c.text));
        EXPECT_EQ(vars.numberAt(a), c.number) << c.text;
        // Both the text and its number must arrive: for "12abc" column b has to hold that text and
        // still read as 12.
        vars.copyValue(a, b);
        EXPECT_EQ(vars.valueAt(b), QString::fromUtf8(c.text));
        EXPECT_EQ(vars.numberAt(b), c.number) << c.text;
    }
    // The epoch tells holders of a column number whether it is still good. Adding at the end keeps
    // it; clearing changes it, because names may come back elsewhere.
    const quint64 epoch = vars.layoutEpoch();
    vars.setVar(QStringLiteral("c"), QStringLiteral("1"));
    EXPECT_EQ(vars.layoutEpoch(), epoch) << "a new variable moves no other column";
    vars.clearVars();
    EXPECT_NE(vars.layoutEpoch(), epoch);
}

TEST_F(VariableStoreTest, AnArrayIsItsTextToTextOperationsAndAbridgedInTheGrid)
{
    // Elements that are not set count as 0, which is why the texts below go on with zeros after 3
    // and 1.5.
    ArrayValue array(10000);
    array.setElement(0, VariableValue::fromNumber(3));
    array.setElement(1, VariableValue::fromText(QStringLiteral("1.5")));
    vars.setValue(QStringLiteral("a"), VariableValue::fromArray(array));
    const int column = vars.FindVar(QStringLiteral("A"));
    ASSERT_GT(column, 0);
    EXPECT_TRUE(vars.isArrayAt(column));
    const QString cell = vars.data(vars.index(VariableStore::ValueRow, column)).toString();
    EXPECT_TRUE(cell.startsWith(QStringLiteral("[3, 1.5, 0, "))) << cell.toStdString();
    EXPECT_TRUE(cell.endsWith(QString::fromUtf8("… 10000 elements]"))) << cell.toStdString();
    EXPECT_TRUE(vars.ifVarGetValue(QStringLiteral("a")).startsWith(QStringLiteral("[3, 1.5, 0, 0")));
    // "3, " and "1.5, " take 3 and 2 + 3 characters, the other 9998 elements 3 each as "0, ". The
    // last element has no separator, which takes off 2, and the brackets add 2: 30002 in all, so
    // this text is not abridged.
    EXPECT_EQ(vars.ifVarGetValue(QStringLiteral("a")).size(), 3 + 2 + 3 + 9998 * 3 - 2 + 2);
    // An array has no number of its own and reads as 0.
    EXPECT_EQ(vars.numberAt(column), 0);
    // Copies share the elements.
    vars.setVar(QStringLiteral("b"), QString());
    const int copy = vars.FindVar(QStringLiteral("b"));
    vars.copyValue(column, copy);
    // The store's own value and the copy in b both still share with the local array, as none of
    // the three has been changed.
    EXPECT_TRUE(vars.valueOf(copy).array().sharesElementsWith(array));
    // A text or a number stored into the name replaces the array.
    vars.setVar(QStringLiteral("a"), QStringLiteral("plain"));
    EXPECT_FALSE(vars.isArrayAt(column));
    EXPECT_EQ(vars.getVar(QStringLiteral("a")), QStringLiteral("plain"));
    vars.setNumberAt(copy, 12);
    EXPECT_FALSE(vars.isArrayAt(copy));
    EXPECT_EQ(vars.valueAt(copy), QStringLiteral("12"));
    EXPECT_TRUE(log.messages().isEmpty());
}

TEST_F(VariableStoreTest, ValuesKeepTheirKindAndNumber)
{
    // A whole number such as 40 keeps the kind Number, and a text keeps its spaces although it
    // also reads as 7.
    vars.setValue(QStringLiteral("n"), VariableValue::fromNumber(2.5));
    vars.setValue(QStringLiteral("w"), VariableValue::fromNumber(40));
    vars.setVar(QStringLiteral("t"), QStringLiteral(" 7 "));
    EXPECT_EQ(vars.getVar(QStringLiteral("n")), QStringLiteral("2.5"));
    EXPECT_EQ(vars.numberAt(vars.FindVar(QStringLiteral("n"))), 2.5);

    const VariableValue t = vars.valueOf(vars.FindVar(QStringLiteral("t")));
    EXPECT_EQ(t.kind(), VariableValue::Kind::Text);
    EXPECT_EQ(t.text(), QStringLiteral(" 7 "));
    EXPECT_EQ(t.number(), 7);
    EXPECT_EQ(vars.valueOf(vars.FindVar(QStringLiteral("w"))).kind(), VariableValue::Kind::Number);
    EXPECT_EQ(vars.getVar(QStringLiteral("w")), QStringLiteral("40"));
}

TEST_F(VariableStoreTest, ExpressionsReadAndChangeTheStoreInPlace)
{
    ExpressionEvaluator evaluator(vars);
    ASSERT_TRUE(evaluator.createArray(QStringLiteral("big"), Expression::parse(QStringLiteral("10000000"))));
    const int column = vars.FindVar(QStringLiteral("big"));
    // The array returned here is a temporary that is gone after this statement. Keeping it in a
    // variable would be a second holder, and the first assignment below would then have to copy
    // ten million elements.
    const void* elements = vars.valueOf(column).array().elementsIdentity();
    int changes = 0;
    QObject::connect(&vars, &QAbstractItemModel::dataChanged, [&changes] { ++changes; });
    // LEN(big) - 1 is 9999999. The next assignment reads that element and writes its neighbour in
    // the same array, giving 10000000.
    ASSERT_TRUE(evaluator.assign(Expression::parseTarget(QStringLiteral("BIG[5]")),
                                 Expression::parse(QStringLiteral("LEN(big) - 1"))));
    ASSERT_TRUE(evaluator.assign(Expression::parseTarget(QStringLiteral("big[6]")),
                                 Expression::parse(QStringLiteral("big[5] + 1"))));
    // One notification per assignment; creating the array came before the connection and is not
    // counted.
    EXPECT_EQ(changes, 2);
    // Changed in place: nobody else held the elements, so none were copied.
    const ArrayValue after = vars.valueOf(column).array();
    EXPECT_EQ(after.elementsIdentity(), elements);
    EXPECT_EQ(after.elementText(5), QStringLiteral("9999999"));
    EXPECT_EQ(after.elementText(6), QStringLiteral("10000000"));
    // A copy held elsewhere (a PARAM, a snapshot) keeps the old elements.
    ASSERT_TRUE(evaluator.assign(Expression::parseTarget(QStringLiteral("big[5]")),
                                 Expression::parse(QStringLiteral("0"))));
    EXPECT_EQ(after.elementText(5), QStringLiteral("9999999"));
    EXPECT_NE(vars.valueOf(column).array().elementsIdentity(), elements);
    // Texts written by older actions read as before.
    vars.setVar(QStringLiteral("x"), QStringLiteral("\"5\""));
    VariableValue result;
    // + binds tighter than &. The quoted text reads as 0, so x + 1 is 1, and joining it to the
    // text of x gives "5"1 with the quotes kept. Joining first would have given a plain number.
    ASSERT_TRUE(evaluator.evaluate(Expression::parse(QStringLiteral("x & x + 1")), &result));
    EXPECT_EQ(result.text(), QStringLiteral("\"5\"1"));
}

TEST_F(VariableStoreTest, ExpressionsFollowVariablesThatAppearAndMove)
{
    ExpressionEvaluator evaluator(vars);
    // Planned once, as a block keeps it: each name keeps its column while
    // the store's layout allows.
    const PlannedExpression x(Expression::parse(QStringLiteral("x * 2")));
    VariableValue result;
    // The plan is made while x is unknown. Evaluation fails, but the same plan must work as soon
    // as x exists.
    EXPECT_FALSE(evaluator.evaluate(x, &result));
    vars.setVar(QStringLiteral("x"), QStringLiteral("4"));
    ASSERT_TRUE(evaluator.evaluate(x, &result));
    EXPECT_EQ(result.text(), QStringLiteral("8"));
    // A new run clears the variables; x comes back in another column.
    vars.clearVars();
    // The column remembered from the run before must not be used now that the store has been
    // cleared.
    EXPECT_FALSE(evaluator.evaluate(x, &result));
    // y takes the column x had, so a plan that trusted its old column would give 200 instead of
    // 10.
    vars.setVar(QStringLiteral("y"), QStringLiteral("100"));
    vars.setVar(QStringLiteral("X"), QStringLiteral("5"));
    ASSERT_TRUE(evaluator.evaluate(x, &result));
    EXPECT_EQ(result.text(), QStringLiteral("10"));
    const PlannedExpression xTarget(Expression::parseTarget(QStringLiteral("x")));
    // Target and source are the same variable: x is 5, is read first, and becomes 10.
    ASSERT_TRUE(evaluator.assign(xTarget, x));
    EXPECT_EQ(vars.getVar(QStringLiteral("x")), QStringLiteral("10"));
    EXPECT_EQ(vars.getVar(QStringLiteral("y")), QStringLiteral("100"));
    // A target not yet defined is made, and found in its column afterwards.
    const PlannedExpression zTarget(Expression::parseTarget(QStringLiteral("z")));
    const PlannedExpression z(Expression::parse(QStringLiteral("z + x")));
    // Creates z as 10 * 2 = 20. The next line reads and writes it through its own plans: 20 + 10 =
    // 30.
    ASSERT_TRUE(evaluator.assign(zTarget, x));
    ASSERT_TRUE(evaluator.assign(zTarget, z));
    EXPECT_EQ(vars.getVar(QStringLiteral("z")), QStringLiteral("30"));
    // An element's array found again after the variables were cleared.
    const PlannedExpression element(Expression::parseTarget(QStringLiteral("a[1]")));
    ASSERT_TRUE(evaluator.createArray(QStringLiteral("a"), Expression::parse(QStringLiteral("2"))));
    ASSERT_TRUE(evaluator.assign(element, z));
    vars.clearVars();
    vars.setVar(QStringLiteral("z"), QStringLiteral("1"));
    vars.setVar(QStringLiteral("x"), QStringLiteral("2"));
    // Assigning to an element never creates the array, so a has to be made again first.
    EXPECT_FALSE(evaluator.assign(element, z));
    EXPECT_EQ(evaluator.failure().description, QStringLiteral("the variable a is not defined"));
    ASSERT_TRUE(evaluator.createArray(QStringLiteral("a"), Expression::parse(QStringLiteral("3"))));
    // z + x is now 1 + 2, and the array is found in its new column, so only element 1 of the new
    // three changes.
    ASSERT_TRUE(evaluator.assign(element, z));
    EXPECT_EQ(vars.getVar(QStringLiteral("a")), QStringLiteral("[0, 3, 0]"));
}

} // namespace
