/*
 * Checks how expression text is read into a tree, which errors are given and where, and how a read
 * tree is kept for reuse. Valid sources are parsed, written back by show() with full parentheses
 * and compared as text, which makes precedence and direction visible. Faulty sources are compared
 * by position and reason. Later tests cover nesting limits, the narrower forms for targets and
 * element operands, and sharing of one tree between copies and through CachedExpression.
 */
#include "CachedExpression.h"
#include "Expression.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using Kind = ExpressionNode::Kind;
using Op = ExpressionNode::Operator;

// Negate and Subtract share a sign, as do Plus and Add. The trees stay distinct because show()
// writes a unary node as "(-x)" and a binary one as "(a - b)".
const char* symbol(Op op)
{
    switch (op) {
    case Op::Negate:
    case Op::Subtract:
        return "-";
    case Op::Plus:
    case Op::Add:
        return "+";
    case Op::Not:
        return "NOT";
    case Op::Power:
        return "^";
    case Op::Multiply:
        return "*";
    case Op::Divide:
        return "/";
    case Op::Mod:
        return "MOD";
    case Op::Join:
        return "&";
    case Op::Equal:
        return "=";
    case Op::NotEqual:
        return "<>";
    case Op::Less:
        return "<";
    case Op::LessEqual:
        return "<=";
    case Op::Greater:
        return ">";
    case Op::GreaterEqual:
        return ">=";
    case Op::And:
        return "AND";
    case Op::Or:
        return "OR";
    case Op::None:
        break;
    }
    // An operator without a spelling shows up as "?" and so fails the comparison instead of
    // passing unnoticed.
    return "?";
}

// The tree written back with every operation in parentheses, as an exporter
// walks it.
QString show(const Expression& e, const ExpressionNode& node)
{
    switch (node.kind) {
    // Numbers are printed from their value, not their spelling: 1E3 gives 1000 and 2.50 gives 2.5.
    case Kind::Number:
        return QString::number(node.number);
    case Kind::Text:
        // The angle quotes keep a text apart from a name with the same letters, and let quotes
        // inside the text stand as they are.
        return QStringLiteral("\u00AB") + node.text + QStringLiteral("\u00BB");
    case Kind::Name:
        return node.text;
    case Kind::Element:
        return node.text + QLatin1Char('[') + show(e, e.operand(node, 0)) + QLatin1Char(']');
    // The name comes from the function table and not from the source, so "len" is written back as
    // LEN.
    case Kind::Call: {
        QStringList arguments;
        for (int i = 0; i < node.operandCount; ++i)
            arguments << show(e, e.operand(node, i));
        return QLatin1String(expressionFunctionInfo(node.function).name) + QLatin1Char('(') +
               arguments.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    case Kind::Unary:
        // Only NOT needs the space: "(NOT 1)" but "(-x)".
        return QStringLiteral("(%1%2%3)")
            .arg(QLatin1String(symbol(node.op)), node.op == Op::Not ? QStringLiteral(" ") : QString(),
                 show(e, e.operand(node, 0)));
    case Kind::Binary:
        return QStringLiteral("(%1 %2 %3)")
            .arg(show(e, e.operand(node, 0)), QLatin1String(symbol(node.op)), show(e, e.operand(node, 1)));
    }
    return QString();
}

struct TreeCase {
    const char* source;
    const char* tree;
};

class ExpressionTrees : public testing::TestWithParam<TreeCase> {};

TEST_P(ExpressionTrees, ReadsOperatorsByLevelAndDirection)
{
    const TreeCase& c = GetParam();
    const Expression e = Expression::parse(QString::fromUtf8(c.source));
    // Stops here on an error, so that the tree is walked only after a successful read.
    ASSERT_TRUE(e.isValid()) << c.source << ": " << e.error().message().toStdString();
    EXPECT_EQ(show(e, e.root()).toStdString(), c.tree) << c.source;
}

// From tightest to loosest the rows show ^, then * and MOD, then + and -, then &, the comparisons,
// NOT, AND and OR. Equal levels group from the left, except ^, which groups from the right. A
// prefix minus is weaker than ^, so "-2 ^ 2" is -(2 ^ 2). NOT may also stand as a right operand
// and then takes everything that binds tighter than itself, as in "1 + NOT 0 * 5".
INSTANTIATE_TEST_SUITE_P(
    Table, ExpressionTrees,
    testing::Values(
        TreeCase{"1 + 2 * 3", "(1 + (2 * 3))"}, TreeCase{"10 - 4 - 3", "((10 - 4) - 3)"},
        TreeCase{"2 ^ 3 ^ 2", "(2 ^ (3 ^ 2))"}, TreeCase{"-2 ^ 2", "(-(2 ^ 2))"},
        TreeCase{"2 ^ -1", "(2 ^ (-1))"}, TreeCase{"- -x", "(-(-x))"},
        TreeCase{"a * -b + c", "((a * (-b)) + c)"}, TreeCase{"1 < 2 < 3", "((1 < 2) < 3)"},
        TreeCase{"1 = NOT 0", "(1 = (NOT 0))"},
        TreeCase{"NOT a = b AND c OR d", "(((NOT (a = b)) AND c) OR d)"},
        TreeCase{"a OR b AND c", "(a OR (b AND c))"}, TreeCase{"a & b + c", "(a & (b + c))"},
        TreeCase{"a & b = c & d", "((a & b) = (c & d))"}, TreeCase{"a mod b * c", "((a MOD b) * c)"},
        TreeCase{"a <> b", "(a <> b)"}, TreeCase{"a<=b", "(a <= b)"}, TreeCase{"a>=b", "(a >= b)"},
        TreeCase{"(1 + 2) * 3", "((1 + 2) * 3)"}, TreeCase{"len(A[i + 1])", "LEN(A[(i + 1)])"},
        TreeCase{"Part(t, 0, 2)", "PART(t, 0, 2)"}, TreeCase{"\"say \"\"hi\"\"\"", "«say \"hi\"»"},
        TreeCase{"\"\"", "«»"}, TreeCase{"Größe_1 + _x2", "(Größe_1 + _x2)"},
        TreeCase{"1E3 + 2.50 + .5", "((1000 + 2.5) + 0.5)"}, TreeCase{" \t1\n+\r\n2 ", "(1 + 2)"},
        TreeCase{"not Not 1", "(NOT (NOT 1))"}, TreeCase{"1 + NOT 0 * 5", "(1 + (NOT (0 * 5)))"}));

// Letters of any of these scripts can form a name.
TEST(ExpressionReading, UnicodeNamesButNoSigns)
{
    const Expression e = Expression::parse(QString::fromUtf8("名前 & значение"));
    ASSERT_TRUE(e.isValid());
    EXPECT_EQ(show(e, e.root()), QString::fromUtf8("(名前 & значение)"));
    // An emoji is no letter.
    EXPECT_TRUE(Expression::parse(QString::fromUtf8("x & 😀")).hasError());
}

// The position counts characters from 1. The reason is the bare text, without the opening words
// that message() puts before it.
struct ErrorCase {
    const char* source;
    int position;
    const char* reason;
};

class ExpressionErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ExpressionErrors, NameThePlaceAndTheReason)
{
    const ErrorCase& c = GetParam();
    const Expression e = Expression::parse(QString::fromUtf8(c.source));
    ASSERT_TRUE(e.hasError()) << c.source;
    // Tested apart from hasError() because the two are not opposites: parseElementOperand can
    // return a result that is neither valid nor an error.
    EXPECT_FALSE(e.isValid());
    EXPECT_EQ(e.error().position, c.position) << c.source;
    EXPECT_EQ(e.error().reason.toStdString(), c.reason) << c.source;
}

// When something is missing at the end, the position is one past the last character: "(1+2" has
// four, so 5. An unexpected sign is named at its own place, a function with the wrong number of
// arguments at its name, and an unclosed text at its opening quote. A blank source gives 1 however
// many spaces it has.
INSTANTIATE_TEST_SUITE_P(
    Table, ExpressionErrors,
    testing::Values(
        ErrorCase{"", 1, "the expression is empty"}, ErrorCase{"  ", 1, "the expression is empty"},
        ErrorCase{"(1+2", 5, "\")\" expected"}, ErrorCase{"1 +", 4, "an operand expected"},
        ErrorCase{"1 2", 3, "an operator expected"}, ErrorCase{"a b", 3, "an operator expected"},
        ErrorCase{"a[1", 4, "\"]\" expected"}, ErrorCase{"a[1, 2]", 4, "\"]\" expected"},
        ErrorCase{"a[]", 3, "\"]\" not expected"}, ErrorCase{"FOO(1)", 1, "unknown function FOO"},
        ErrorCase{"2 * len(1, 2)", 5, "LEN takes 1 argument"},
        ErrorCase{"part(\"a\")", 1, "PART takes 3 arguments"},
        ErrorCase{"random()", 1, "RANDOM takes 1 argument"},
        ErrorCase{"x & \"abc", 5, "the text is not closed"}, ErrorCase{"1 $ 2", 3, "\"$\" not expected"},
        ErrorCase{"1 = = 2", 5, "\"=\" not expected"}, ErrorCase{"x MOD", 6, "an operand expected"},
        ErrorCase{"NOT", 4, "an operand expected"}, ErrorCase{"1 + 2)", 6, "\")\" not expected"},
        ErrorCase{"Text1.Text", 6, "\".\" not expected"}, ErrorCase{"\"😀\" & )", 7, "\")\" not expected"},
        ErrorCase{"a == b", 4, "\"=\" not expected"}));

// The two sevens agree by coincidence. The position counts from 1 and takes the emoji as one
// character; the offset counts from 0 and takes it as two units, so the differences cancel out.
TEST(ExpressionReading, PositionsCountCharactersAndOffsetsCountUnits)
{
    const Expression e = Expression::parse(QString::fromUtf8("\"😀\" & )"));
    ASSERT_TRUE(e.hasError());
    EXPECT_EQ(e.error().position, 7);
    EXPECT_EQ(e.error().offset, 7); // the emoji takes two UTF-16 units
    EXPECT_EQ(e.error().message().toStdString(),
              "cannot read the expression at character 7: \")\" not expected");
    EXPECT_EQ(Expression::parse(QStringLiteral("(1+2")).error().message().toStdString(),
              "cannot read the expression at character 5: \")\" expected");
}

// Three ways to get a deep tree: brackets, a long sum and a row of prefix signs. The sum has no
// nesting in its text, but grouping from the left makes each "+1" one level deeper, and a
// recursive walk such as show() would go down just as far.
TEST(ExpressionReading, DeepNestingIsAnErrorNotACrash)
{
    const QString parens =
        QString(100000, QLatin1Char('(')) + QLatin1Char('1') + QString(100000, QLatin1Char(')'));
    EXPECT_EQ(Expression::parse(parens).error().reason.toStdString(), "the expression is nested too deeply");
    QString chain = QStringLiteral("1");
    for (int i = 0; i < 20000; ++i)
        chain += QStringLiteral("+1");
    EXPECT_EQ(Expression::parse(chain).error().reason.toStdString(), "the expression is nested too deeply");
    EXPECT_EQ(
        Expression::parse(QString(100000, QLatin1Char('-')) + QLatin1Char('1')).error().reason.toStdString(),
        "the expression is nested too deeply");
    // The limit must leave room for long but ordinary sums, here 200 additions.
    QString modest = QStringLiteral("1");
    for (int i = 0; i < 200; ++i)
        modest += QStringLiteral("+1");
    EXPECT_TRUE(Expression::parse(modest).isValid());
}

TEST(ExpressionReading, TargetsAreNamesOrElements)
{
    EXPECT_TRUE(Expression::parseTarget(QStringLiteral("x")).isValid());
    EXPECT_TRUE(Expression::parseTarget(QStringLiteral("a[i + 1]")).isValid());
    const Expression sum = Expression::parseTarget(QStringLiteral("  x + 1"));
    ASSERT_TRUE(sum.hasError());
    // The position is that of the x after two spaces, where the target starts, not that of the
    // plus sign.
    EXPECT_EQ(sum.error().position, 3);
    EXPECT_EQ(sum.error().reason.toStdString(), "a variable or an element expected");
    EXPECT_TRUE(Expression::parseTarget(QStringLiteral("Text1.Text")).hasError());
    EXPECT_TRUE(Expression::parseTarget(QString()).hasError());
}

// This form has a third outcome: whatever is not exactly one element comes back neither valid nor
// as an error. That holds even for broken text such as "x[1 +]", so a caller must test isValid()
// and cannot rely on hasError().
TEST(ExpressionReading, OlderOperandsAreElementsOnlyWhenWrittenSo)
{
    const Expression element = Expression::parseElementOperand(QStringLiteral("a[i + 1]"));
    ASSERT_TRUE(element.isValid());
    EXPECT_EQ(element.root().kind, Kind::Element);
    EXPECT_EQ(element.root().text, QStringLiteral("a"));
    for (const char* text :
         {"a", "42", "\"a[1]\"", "a[1] + 1", "Text1.Text", "a[", "a[1]x", "[1]", "x[1 +]"}) {
        const Expression other = Expression::parseElementOperand(QString::fromUtf8(text));
        EXPECT_FALSE(other.isValid()) << text;
        EXPECT_FALSE(other.hasError()) << text;
    }
}

TEST(ExpressionReading, CopiesShareOneTree)
{
    const Expression e = Expression::parse(QStringLiteral("a + 1"));
    const Expression copy = e;
    EXPECT_TRUE(copy.sharesTreeWith(e));
    // The sum, the name a and the number 1.
    EXPECT_EQ(copy.nodeCount(), 3);
    EXPECT_EQ(copy.source(), QStringLiteral("a + 1"));
}

// The cache holds on to the last text and its tree. Equal text gives the same tree again, and a
// different text is read anew.
TEST(CachedExpression, ReadsOnceWhileTheTextStaysTheSame)
{
    CachedExpression cache;
    QString text = QStringLiteral("a + 1");
    const Expression first = cache.get(text);
    EXPECT_TRUE(cache.get(text).sharesTreeWith(first));
    // An equal text in other memory is still the same text.
    EXPECT_TRUE(cache.get(QString(QStringLiteral("a + ")) + QLatin1Char('1')).sharesTreeWith(first));
    text = QStringLiteral("a + 2");
    EXPECT_FALSE(cache.get(text).sharesTreeWith(first));
    // The node passed to operand() must belong to the same tree, which holds here because repeated
    // calls with one text share it.
    EXPECT_EQ(cache.get(text).operand(cache.get(text).root(), 1).number, 2);
    // The form given at construction decides how the text is read: "a + 1" is a valid expression
    // but no target.
    CachedExpression target(CachedExpression::Form::Target);
    EXPECT_TRUE(target.get(QStringLiteral("a + 1")).hasError());
    CachedExpression element(CachedExpression::Form::Element);
    EXPECT_FALSE(element.get(QStringLiteral("a")).isValid());
    EXPECT_TRUE(element.get(QStringLiteral("a[0]")).isValid());
}

} // namespace
