/*
 * Tests the expression evaluator directly on a variable store, without running a flow. A source
 * text is parsed into an expression, evaluated against a fixed set of variables and compared as
 * the text a variable would keep; for bad input the evaluator's failure record is compared
 * instead. Tables of parameters cover values and failures, and the later tests cover assignment,
 * array creation, shared copies and conditions. Syntax errors surface at evaluation too, as
 * parsing hands back an expression in either case.
 */
#include "ArrayValue.h"
#include "ExecutionEngine.h"
#include "ExpressionEvaluator.h"
#include "MessageLog.h"
#include "VariableStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

// The run's variable store, with the shorthands the tests use.
class Variables {
public:
    // A missing variable gives nullopt. The tests use `->` on the result without asking, so the
    // name must exist there.
    std::optional<VariableValue> find(const char* name) const
    {
        const int column = store.FindVar(QString::fromUtf8(name));
        if (column < 0)
            return std::nullopt;
        return store.valueOf(column);
    }
    // Stores a value of whatever kind, arrays included, while setText goes through setVar and can
    // give texts alone.
    void put(const QString& name, const VariableValue& value) { store.setValue(name, value); }
    void setText(const char* name, const QString& text) { store.setVar(QString::fromUtf8(name), text); }

    // Must stay above store: members are built in the order of their declaration, and the store is
    // constructed with the log.
    MessageLog log;
    VariableStore store{log};
};

Expression parsed(const char* source)
{
    return Expression::parse(QString::fromUtf8(source));
}

// Parses the left side of an assignment, which has to be a variable or an element; something else,
// such as `x + 1`, is reported when assign() uses it.
Expression target(const char* source)
{
    return Expression::parseTarget(QString::fromUtf8(source));
}

// Elements are made from texts, even those that look like numbers; the evaluator reads them as
// numbers where an operator needs one.
ArrayValue arrayOf(std::initializer_list<const char*> texts)
{
    ArrayValue array(qsizetype(texts.size()));
    qsizetype i = 0;
    for (const char* text : texts)
        array.setElement(i++, VariableValue::fromText(QString::fromUtf8(text)));
    return array;
}

class Evaluation : public testing::Test {
protected:
    // vars is declared before evaluator, so the store exists when the evaluator is constructed
    // with it.
    Evaluation() : evaluator(vars.store)
    {
        vars.setText("count", QStringLiteral("4"));
        // The quotes are part of the text. It is therefore not read as a number, and `quoted + 1`
        // gives 1.
        vars.setText("quoted", QStringLiteral("\"5\""));
        vars.setText("t", QStringLiteral("text"));
        // Equal to the length of a, so `a[i]` lies just outside; the short-circuit cases depend on
        // this.
        vars.setText("i", QStringLiteral("3"));
        vars.put(QStringLiteral("a"), VariableValue::fromArray(arrayOf({"3", "1.5", "x"})));
        // A fixed seed gives RANDOM the same sequence in each run of the tests.
        evaluator.seedRandom(7);
    }

    // The value as a variable would keep it.
    QString value(const QString& source)
    {
        VariableValue result;
        // A failure is turned into a text of its own, so a table case that fails unexpectedly
        // shows the reason in the comparison.
        if (!evaluator.evaluate(Expression::parse(source), &result))
            return QStringLiteral("failed: ") + evaluator.failure().description;
        // stored() gives the form a variable keeps, in which a number is a text of at most 15
        // digits.
        return result.stored().text();
    }

    Variables vars;
    ExpressionEvaluator evaluator;
};

struct ValueCase {
    const char* source;
    const char* value;
};

class ExpressionValues : public Evaluation, public testing::WithParamInterface<ValueCase> {};

TEST_P(ExpressionValues, GiveExactlyTheseTexts)
{
    // Texts are compared, not numbers, so 2.50 in place of 2.5 would be an error.
    EXPECT_EQ(value(QString::fromUtf8(GetParam().source)).toStdString(), GetParam().value)
        << GetParam().source;
}

// Rounding to 15 digits happens when a result is stored, not between operators: `1 / 3 * 3` is 1,
// and 1E15 + 1 needs 16 digits and comes out as 1E+15. The power binds tighter than the sign, so
// -2 ^ 2 is -4, and `2 * 3 MOD 4` goes from the left, 6 MOD 4 = 2. A text used as a number counts
// with its leading digits, 12abc as 12.
INSTANTIATE_TEST_SUITE_P(
    NumbersAndPrecedence, ExpressionValues,
    testing::Values(ValueCase{"2 / 3", "0.666666666666667"}, ValueCase{"1E10 * 1E10", "1E+20"},
                    ValueCase{"1 / 3 * 3", "1"}, ValueCase{"0.1 + 0.2", "0.3"},
                    ValueCase{"0.1 + 0.2 = 0.3", "1"}, ValueCase{"2.50", "2.5"}, ValueCase{"1E3", "1000"},
                    ValueCase{"1 + 2 * 3", "7"}, ValueCase{"10 - 4 - 3", "3"}, ValueCase{"2 * 3 MOD 4", "2"},
                    ValueCase{"2 ^ 3 ^ 2", "512"}, ValueCase{"-2 ^ 2", "-4"}, ValueCase{"(-2) ^ 2", "4"},
                    ValueCase{"2 ^ -1", "0.5"}, ValueCase{"-7 MOD 3", "-1"}, ValueCase{"7 MOD -3", "1"},
                    ValueCase{"-7 MOD -3", "-1"}, ValueCase{"7.5 MOD 2", "1.5"}, ValueCase{"- -3", "3"},
                    ValueCase{"+\"12abc\"", "12"}, ValueCase{"count + 1", "5"},
                    ValueCase{"COUNT * count", "16"}, ValueCase{"1E15 + 1", "1E+15"},
                    ValueCase{"quoted + 1", "1"}, ValueCase{"\" 7 \" * 2", "14"}));

// Two sides that both read as numbers compare as numbers: "10" < "9" is false. If one does not,
// both compare as texts: "10" < "9x" is true since 1 comes before 9. Chains go from the left, so 3
// > 2 > 1 becomes 1 > 1, which is 0. U+FFFF sorts before the emoji because code points count; by
// UTF-16 units the emoji's first half, D83D, would come first.
INSTANTIATE_TEST_SUITE_P(
    TextsAndComparisons, ExpressionValues,
    testing::Values(ValueCase{"\"a\" & 1 + 2", "a3"}, ValueCase{"quoted & \"\"", "\"5\""},
                    ValueCase{"1 / 3 & \"\"", "0.333333333333333"},
                    ValueCase{"\"say \"\"hi\"\"\"", "say \"hi\""}, ValueCase{"1 < 2 < 3", "1"},
                    ValueCase{"3 > 2 > 1", "0"}, ValueCase{"1 = NOT 0", "1"},
                    ValueCase{"\"abc\" < \"abd\"", "1"}, ValueCase{"\"B\" < \"a\"", "1"},
                    ValueCase{"\"abc\" = \"ABC\"", "0"}, ValueCase{"\"10\" < \"9\"", "0"},
                    ValueCase{"\"10\" < \"9x\"", "1"}, ValueCase{"\" 10 \" = 10", "1"},
                    ValueCase{"\"1 0\" = 10", "1"}, ValueCase{"\"1e3\" = 1000", "1"},
                    ValueCase{"\"1e\" = 1", "0"}, ValueCase{"\"\" = 0", "0"}, ValueCase{"\"\" < \"a\"", "1"},
                    ValueCase{"\"\uFFFF\" < \"😀\"", "1"}, ValueCase{"1 <> 2", "1"}, ValueCase{"2 <= 2", "1"},
                    ValueCase{"2 >= 3", "0"}, ValueCase{"a = \"[3, 1.5, x]\"", "1"},
                    ValueCase{"a & \"!\"", "[3, 1.5, x]!"}));

// Text that is no number counts as false. A right side that cannot change the result is not
// evaluated: with i = 3, `i < LEN(a)` is already 0, so `a[i]` is not read. Without that rule this
// case and those with `nowhere` and `a[99]` would fail instead of giving a value.
INSTANTIATE_TEST_SUITE_P(
    TruthAndShortCircuit, ExpressionValues,
    testing::Values(ValueCase{"NOT \"abc\"", "1"}, ValueCase{"NOT \" 2 \"", "0"}, ValueCase{"NOT \"\"", "1"},
                    ValueCase{"\"x\" OR 0", "0"}, ValueCase{"0.5 AND 2", "1"}, ValueCase{"2 AND 0", "0"},
                    ValueCase{"0 OR 7", "1"}, ValueCase{"0 AND nowhere", "0"}, ValueCase{"1 OR a[99]", "1"},
                    ValueCase{"i < LEN(a) AND a[i] > 0", "0"}, ValueCase{"i >= LEN(a) OR a[i] > 0", "1"},
                    ValueCase{"1 AND 1 AND 1", "1"}));

// Positions and lengths count code points, so the emoji is one character though it takes two
// UTF-16 units. ROUND takes halves away from zero, and 0.49999999999999994 must give 0, where
// adding 0.5 and cutting would give 1. The index `0.1 * 3 * 10 - 1` comes out a tiny bit above 2
// in binary and must still count as whole.
INSTANTIATE_TEST_SUITE_P(
    FunctionsAndElements, ExpressionValues,
    testing::Values(ValueCase{"LEN(\"héllo😀\")", "6"}, ValueCase{"len(a)", "3"}, ValueCase{"LEN(1 / 4)", "4"},
                    ValueCase{"INT(-2.5)", "-2"}, ValueCase{"INT(\"7.9\")", "7"},
                    ValueCase{"ROUND(2.5)", "3"}, ValueCase{"ROUND(-2.5)", "-3"},
                    ValueCase{"ROUND(0.49999999999999994)", "0"}, ValueCase{"ABS(-3)", "3"},
                    ValueCase{"SQRT(16)", "4"}, ValueCase{"SQRT(2)", "1.4142135623731"},
                    ValueCase{"RANDOM(1)", "0"}, ValueCase{"UPPER(\"straße\")", "STRASSE"},
                    ValueCase{"LOWER(\"ÄB\")", "äb"}, ValueCase{"PART(\"Hello\", 1, 3)", "ell"},
                    ValueCase{"PART(\"Hello\", 3, 10)", "lo"}, ValueCase{"PART(\"Hello\", 9, 1)", ""},
                    ValueCase{"PART(\"😀ab\", 1, 1)", "a"}, ValueCase{"FIND(\"banana\", \"na\")", "2"},
                    ValueCase{"FIND(\"😀ab\", \"b\")", "2"}, ValueCase{"FIND(\"abc\", \"x\")", "-1"},
                    ValueCase{"TRIM(\"  a b \t\n\")", "a b"}, ValueCase{"a[0] + a[1]", "4.5"},
                    ValueCase{"a[\"1\"]", "1.5"}, ValueCase{"a[1.0]", "1.5"}, ValueCase{"a[\" 2\"]", "x"},
                    ValueCase{"a[0.1 * 3 * 10 - 1]", "x"}, ValueCase{"A[i - 1]", "x"}));

TEST_F(Evaluation, RandomStaysInsideItsRange)
{
    // A set shows both faults at once: a value outside 0 to 5 would be an extra member, and a
    // value that cannot come up would be missing. 300 draws leave practically no chance of missing
    // one by luck.
    std::set<QString> seen;
    for (int k = 0; k < 300; ++k)
        seen.insert(value(QStringLiteral("RANDOM(6)")));
    EXPECT_EQ(seen, (std::set<QString>{"0", "1", "2", "3", "4", "5"}));
}

// What the evaluator must report for a source that fails.
struct FailureCase {
    const char* source;
    ExpressionFailure::Kind kind;
    const char* description;
    // The error number of a fault; messages carry 0.
    int number;
};

class ExpressionFailures : public Evaluation, public testing::WithParamInterface<FailureCase> {};

TEST_P(ExpressionFailures, AreReportedAsTheStepReportsThem)
{
    const FailureCase& c = GetParam();
    VariableValue result;
    // The failure record is read right after the call, before another evaluation can replace it.
    EXPECT_FALSE(evaluator.evaluate(Expression::parse(QString::fromUtf8(c.source)), &result)) << c.source;
    const ExpressionFailure& failure = evaluator.failure();
    EXPECT_EQ(failure.kind, c.kind) << c.source;
    EXPECT_EQ(failure.description.toStdString(), c.description) << c.source;
    EXPECT_EQ(failure.number, c.number) << c.source;
    // The component is checked for faults alone, where it names the engine as the source of the
    // error.
    if (c.kind == ExpressionFailure::Kind::Fault) {
        EXPECT_EQ(failure.component, QStringLiteral("ExecutionEngine"));
    }
}

// The table below uses this kind for failing arithmetic and function arguments, which have an
// error number. The other kind is for undefined variables, wrong use of arrays and unreadable
// expressions.
constexpr auto kFault = ExpressionFailure::Kind::Fault;
constexpr auto kMessage = ExpressionFailure::Kind::Message;

// Zero divided by zero is an overflow, number 6, while another number divided by zero is number
// 11; MOD follows the same split. 0 ^ -1 counts as an overflow too. A fractional power of a
// negative number is an invalid argument. In `(1+2` the error is at character 5, one past the four
// that are there.
INSTANTIATE_TEST_SUITE_P(
    Table, ExpressionFailures,
    testing::Values(
        FailureCase{"1 / 0", kFault, "Division by zero", 11}, FailureCase{"0 / 0", kFault, "Overflow", 6},
        FailureCase{"5 MOD 0", kFault, "Division by zero", 11}, FailureCase{"0 MOD 0", kFault, "Overflow", 6},
        FailureCase{"10 ^ 400", kFault, "Overflow", 6}, FailureCase{"1E308 * 10", kFault, "Overflow", 6},
        FailureCase{"0 ^ -1", kFault, "Overflow", 6}, FailureCase{"\"1E999\" + 1", kFault, "Overflow", 6},
        FailureCase{"(-8) ^ (1 / 3)", kFault, "Invalid procedure call or argument", 5},
        FailureCase{"SQRT(-1)", kFault, "Invalid procedure call or argument", 5},
        FailureCase{"RANDOM(0)", kFault, "Invalid procedure call or argument", 5},
        FailureCase{"RANDOM(2.5)", kFault, "Invalid procedure call or argument", 5},
        FailureCase{"PART(\"a\", -1, 1)", kFault, "Invalid procedure call or argument", 5},
        FailureCase{"PART(\"a\", 0, 0.5)", kFault, "Invalid procedure call or argument", 5},
        FailureCase{"nowhere + 1", kMessage, "the variable nowhere is not defined", 0},
        FailureCase{"a[3]", kMessage, "the index 3 is outside the array a of size 3", 0},
        FailureCase{"a[-1]", kMessage, "the index -1 is outside the array a of size 3", 0},
        FailureCase{"a[1.5]", kMessage, "the index 1.5 of the array a is not a whole number", 0},
        FailureCase{"a[\"abc\"]", kMessage, "the index abc of the array a is not a whole number", 0},
        FailureCase{"a[a]", kMessage, "the index an array of the array a is not a whole number", 0},
        FailureCase{"t[0]", kMessage, "t is not an array", 0},
        FailureCase{"nowhere[0]", kMessage, "the variable nowhere is not defined", 0},
        FailureCase{"a + 1", kMessage, "the array a is used as a number", 0},
        FailureCase{"ABS(a)", kMessage, "the array a is used as a number", 0},
        FailureCase{"1 AND nowhere", kMessage, "the variable nowhere is not defined", 0},
        FailureCase{"(1+2", kMessage, "cannot read the expression at character 5: \")\" expected", 0},
        FailureCase{"", kMessage, "cannot read the expression at character 1: the expression is empty", 0}));

TEST_F(Evaluation, TextsStayWithinTheCapJoinHas)
{
    // Checked when compiling, so changing one of the two limits without the other stops the build.
    static_assert(ExpressionEvaluator::kMaxTextLength == ExecutionEngine::kMaxTextLength,
                  "`&` and JOIN share one cap");
    vars.put(QStringLiteral("big"),
             VariableValue::fromText(QString(ExpressionEvaluator::kMaxTextLength, 'x')));
    // A text of exactly the cap, 2 to the power 24 characters, is still allowed; the single
    // character added next is what makes it fail.
    EXPECT_EQ(value(QStringLiteral("LEN(big & \"\")")), QStringLiteral("16777216"));
    VariableValue result;
    EXPECT_FALSE(evaluator.evaluate(Expression::parse(QStringLiteral("big & \"y\"")), &result));
    EXPECT_EQ(evaluator.failure().description, QStringLiteral("Out of string space"));
    EXPECT_EQ(evaluator.failure().number, 14);
    // An array whose text would pass the cap fails the same way, without
    // making all of that text.
    vars.put(QStringLiteral("huge"), VariableValue::fromArray(ArrayValue(9'000'000)));
    // Nine million zeros with separators and brackets would make 27 million characters, well over
    // the cap of 16,777,216.
    EXPECT_FALSE(evaluator.evaluate(Expression::parse(QStringLiteral("huge & \"\"")), &result));
    EXPECT_EQ(evaluator.failure().number, 14);
}

TEST_F(Evaluation, AssignmentStoresAsAVariableKeepsIt)
{
    ASSERT_TRUE(evaluator.assign(target("x"), parsed("2.50")));
    // Stored as x and found as X: the case of a name does not matter.
    EXPECT_EQ(vars.find("X")->text(), QStringLiteral("2.5"));
    ASSERT_TRUE(evaluator.assign(target("x"), parsed("1 / 3")));
    // A number does not keep its binary value in a variable but becomes a text of 15 digits.
    EXPECT_EQ(vars.find("x")->kind(), VariableValue::Kind::Text);
    EXPECT_EQ(vars.find("x")->text(), QStringLiteral("0.333333333333333"));
    // x now holds 0.333333333333333, so three times it is 0.999999999999999. In a single
    // expression `1 / 3 * 3` gives 1, because nothing is stored in between.
    ASSERT_TRUE(evaluator.assign(target("a[i - 1]"), parsed("x * 3")));
    EXPECT_EQ(vars.find("a")->text(), QStringLiteral("[3, 1.5, 0.999999999999999]"));
    ASSERT_TRUE(evaluator.assign(target("a[0]"), parsed("\"\"")));
    // QString's comparison treats a null and an empty text as equal, so this asks for an empty
    // element. In the array's text nothing stands before the first comma.
    EXPECT_EQ(vars.find("a")->array().elementText(0), QString());
    EXPECT_EQ(vars.find("a")->text(), QStringLiteral("[, 1.5, 0.999999999999999]"));
}

TEST_F(Evaluation, AssignmentFailures)
{
    struct Case {
        const char* target;
        const char* value;
        const char* description;
    };
    const Case cases[] = {
        {"t[0]", "1", "t is not an array"},
        {"a[3]", "1", "the index 3 is outside the array a of size 3"},
        {"a[0]", "a", "an element of a cannot hold an array"},
        // The value is evaluated before the target's index.
        {"a[nowhere]", "elsewhere", "the variable elsewhere is not defined"},
        {"x + 1", "1", "cannot read the expression at character 1: a variable or an element expected"},
    };
    for (const Case& c : cases) {
        // The target is parsed by its own function, so the case `x + 1` fails although it would be
        // a valid expression to evaluate.
        EXPECT_FALSE(evaluator.assign(Expression::parseTarget(QString::fromUtf8(c.target)),
                                      Expression::parse(QString::fromUtf8(c.value))))
            << c.target;
        EXPECT_EQ(evaluator.failure().kind, ExpressionFailure::Kind::Message) << c.target;
        EXPECT_EQ(evaluator.failure().description.toStdString(), c.description) << c.target;
    }
    // None of the failed assignments may have changed the array, not even the one whose index was
    // valid.
    EXPECT_EQ(vars.find("a")->text(), QStringLiteral("[3, 1.5, x]"));
}

TEST_F(Evaluation, CopiedArraysShareTheirElementsUntilOneChanges)
{
    // Ten million is the largest size allowed; the test of sizes below sees one more refused.
    ASSERT_TRUE(evaluator.createArray(QStringLiteral("big"), parsed("10000000")));
    ASSERT_TRUE(evaluator.assign(target("copy"), parsed("big")));
    // Copying must not duplicate the ten million elements; both variables refer to the same ones
    // until one is written to.
    EXPECT_TRUE(vars.find("copy")->array().sharesElementsWith(vars.find("big")->array()));
    // Writing the last element gives copy its own elements first, so big still has 0 there.
    ASSERT_TRUE(evaluator.assign(target("copy[9999999]"), parsed("7")));
    EXPECT_FALSE(vars.find("copy")->array().sharesElementsWith(vars.find("big")->array()));
    EXPECT_EQ(vars.find("copy")->array().elementText(9999999), QStringLiteral("7"));
    EXPECT_EQ(vars.find("big")->array().elementText(9999999), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("LEN(copy)")), QStringLiteral("10000000"));
}

TEST_F(Evaluation, ArraysAreMadeWithAWholeSize)
{
    ASSERT_TRUE(evaluator.createArray(QStringLiteral("z"), parsed("count - 1")));
    EXPECT_EQ(vars.find("z")->text(), QStringLiteral("[0, 0, 0]"));
    // A text that reads as a number will do as a size, here 0. The name held a plain text before
    // and now holds an array without elements.
    ASSERT_TRUE(evaluator.createArray(QStringLiteral("t"), parsed("\" 0 \"")));
    EXPECT_EQ(vars.find("t")->text(), QStringLiteral("[]"));
    // A fraction, a negative number, one above the limit, a text without a number and an array are
    // refused with one and the same wording.
    for (const char* size : {"2.5", "-1", "10000001", "\"abc\"", "a"}) {
        EXPECT_FALSE(evaluator.createArray(QStringLiteral("z"), Expression::parse(QString::fromUtf8(size))))
            << size;
        EXPECT_EQ(evaluator.failure().kind, ExpressionFailure::Kind::Message) << size;
        EXPECT_TRUE(
            evaluator.failure().description.startsWith("the size of the array z must be a whole number"))
            << size;
    }
    // z keeps the three zeros made at the start, so a refused size leaves the old array in place.
    EXPECT_EQ(vars.find("z")->text(), QStringLiteral("[0, 0, 0]"));
}

TEST_F(Evaluation, ConditionsAreTrueForNumbersOtherThanZero)
{
    // t is a text without a number and a is an array. Both count as false here without a failure,
    // whereas `a + 1` is refused.
    const struct {
        const char* source;
        bool holds;
    } cases[] = {{"count > 3", true}, {"count", true}, {"\"0.0\"", false}, {"t", false}, {"a", false}};
    for (const auto& c : cases) {
        // Begins with the opposite of what is expected, so a call that succeeds without writing
        // its result is noticed.
        bool holds = !c.holds;
        ASSERT_TRUE(evaluator.evaluateCondition(Expression::parse(QString::fromUtf8(c.source)), &holds))
            << c.source;
        EXPECT_EQ(holds, c.holds) << c.source;
    }
}

} // namespace
