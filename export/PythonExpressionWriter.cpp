/*
 * Turns a parsed expression into the text of a Python expression, one node at a time and from the
 * inside out. The same node can be written three ways: value() keeps it as it is, number() makes
 * it a float and truth() makes it a condition. The three call each other for operands and for
 * nodes they do not write themselves, with isNumber() telling where no conversion is needed. They
 * only produce text; the helper functions they name must exist in the Python program.
 */
#include "PythonExpressionWriter.h"

#include "NumberText.h"
#include "PythonNames.h"

#include <cmath>

namespace {

using Kind = ExpressionNode::Kind;
using Op = ExpressionNode::Operator;

QString comparison(Op op)
{
    switch (op) {
    case Op::Equal:
        return QStringLiteral("eq");
    case Op::NotEqual:
        return QStringLiteral("ne");
    case Op::Less:
        return QStringLiteral("lt");
    case Op::LessEqual:
        return QStringLiteral("le");
    case Op::Greater:
        return QStringLiteral("gt");
    default:
        return QStringLiteral("ge");
    }
}

bool isComparison(Op op)
{
    // Both range tests rest on the order in which the enum lists its operators: one added between
    // Equal and GreaterEqual counts as a comparison.
    return op >= Op::Equal && op <= Op::GreaterEqual;
}

bool isArithmetic(Op op)
{
    return op >= Op::Power && op <= Op::Subtract;
}

} // namespace

QString PythonExpressionWriter::numberLiteral(double number)
{
    // A literal beyond the double range fails as the interpreter's does.
    if (!std::isfinite(number))
        return QStringLiteral("overflow()");
    // 17 significant digits are enough for a double to read back exactly. 5 comes out as 5 and
    // gets .0, since Python would otherwise take it for an int; 1e+20 is a float already.
    QString text = QString::number(number, 'g', 17);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    // A negative literal carries parentheses, so -2 is written (-2.0) and keeps its sign to itself
    // inside a larger expression.
    return number < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

bool PythonExpressionWriter::isNumber(int index) const
{
    const ExpressionNode& node = m_expression.node(index);
    switch (node.kind) {
    case Kind::Number:
    case Kind::Unary:
    case Kind::Binary:
        return node.kind != Kind::Binary || node.op != Op::Join;
    case Kind::Call:
        switch (node.function) {
        case ExpressionFunction::Upper:
        case ExpressionFunction::Lower:
        case ExpressionFunction::Part:
        case ExpressionFunction::Trim:
            return false;
        // A function not listed above counts as numeric, so a new one that gives text has to be
        // added there, or num() would be left out around it.
        default:
            return true;
        }
    default:
        return false;
    }
}

QString PythonExpressionWriter::value(int index) const
{
    const ExpressionNode& node = m_expression.node(index);
    switch (node.kind) {
    case Kind::Number:
        return numberLiteral(node.number);
    case Kind::Text:
        return PythonNames::literal(node.text);
    case Kind::Name:
        return QStringLiteral("var(") + PythonNames::literal(node.text) + QLatin1Char(')');
    case Kind::Element:
        return QStringLiteral("elem(arr(") + PythonNames::literal(node.text) + QStringLiteral("), ") +
               value(node.operands[0]) + QStringLiteral(", ") + PythonNames::literal(node.text) +
               QLatin1Char(')');
    case Kind::Call:
        return call(node);
    case Kind::Unary:
        if (node.op == Op::Not)
            return QStringLiteral("(0.0 if ") + truth(node.operands[0]) + QStringLiteral(" else 1.0)");
        // number() has to write Negate and Plus itself, because for other unary nodes it comes
        // back to value() with the same index.
        return number(index);
    case Kind::Binary:
        if (isArithmetic(node.op))
            return number(index);
        if (node.op == Op::Join)
            return QStringLiteral("concat(") + value(node.operands[0]) + QStringLiteral(", ") +
                   value(node.operands[1]) + QLatin1Char(')');
        // truth() has to write each operator that gets here itself; one it did not know would come
        // straight back to value() with the same index.
        return QStringLiteral("(1.0 if ") + truth(index) + QStringLiteral(" else 0.0)");
    }
    return QString();
}

QString PythonExpressionWriter::number(int index) const
{
    const ExpressionNode& node = m_expression.node(index);
    switch (node.kind) {
    case Kind::Number:
        return numberLiteral(node.number);
    case Kind::Text:
        // A text literal reads as ADD reads it, once, here.
        return numberLiteral(NumberText::readOperand(node.text));
    case Kind::Name:
        return QStringLiteral("num(var(") + PythonNames::literal(node.text) + QStringLiteral("), ") +
               PythonNames::literal(node.text) + QLatin1Char(')');
    case Kind::Element:
        return QStringLiteral("elem_number(arr(") + PythonNames::literal(node.text) + QStringLiteral("), ") +
               value(node.operands[0]) + QStringLiteral(", ") + PythonNames::literal(node.text) +
               QLatin1Char(')');
    case Kind::Unary:
        if (node.op == Op::Negate)
            return QStringLiteral("(-") + number(node.operands[0]) + QLatin1Char(')');
        if (node.op == Op::Plus)
            return number(node.operands[0]);
        break;
    case Kind::Binary: {
        if (!isArithmetic(node.op))
            break;
        // 2 * 3 + 1 becomes checked(checked(2.0 * 3.0) + 1.0): each step is wrapped on its own,
        // and the parentheses of the calls keep the order of the tree.
        const QString a = number(node.operands[0]);
        const QString b = number(node.operands[1]);
        switch (node.op) {
        case Op::Power:
            return QStringLiteral("power(") + a + QStringLiteral(", ") + b + QLatin1Char(')');
        case Op::Divide:
            return QStringLiteral("div(") + a + QStringLiteral(", ") + b + QLatin1Char(')');
        case Op::Mod:
            return QStringLiteral("mod(") + a + QStringLiteral(", ") + b + QLatin1Char(')');
        case Op::Multiply:
            return QStringLiteral("checked(") + a + QStringLiteral(" * ") + b + QLatin1Char(')');
        case Op::Add:
            return QStringLiteral("checked(") + a + QStringLiteral(" + ") + b + QLatin1Char(')');
        default:
            return QStringLiteral("checked(") + a + QStringLiteral(" - ") + b + QLatin1Char(')');
        }
    }
    default:
        break;
    }
    // Comparisons and numeric calls need no wrapping, whereas a Join becomes num(concat(...)).
    if (isNumber(index))
        return value(index);
    return QStringLiteral("num(") + value(index) + QLatin1Char(')');
}

QString PythonExpressionWriter::truth(int index) const
{
    const ExpressionNode& node = m_expression.node(index);
    if (node.kind == Kind::Unary && node.op == Op::Not)
        return QStringLiteral("(not ") + truth(node.operands[0]) + QLatin1Char(')');
    // Python's `and` and `or` skip the right side when the left decides. The outer parentheses
    // keep an Or inside an And grouped as in the tree.
    if (node.kind == Kind::Binary && (node.op == Op::And || node.op == Op::Or))
        return QLatin1Char('(') + truth(node.operands[0]) +
               (node.op == Op::And ? QStringLiteral(" and ") : QStringLiteral(" or ")) +
               truth(node.operands[1]) + QLatin1Char(')');
    // Operands are written with value(), which leaves a text a text; number() would turn it into a
    // number before it is compared.
    if (node.kind == Kind::Binary && isComparison(node.op))
        return comparison(node.op) + QLatin1Char('(') + value(node.operands[0]) + QStringLiteral(", ") +
               value(node.operands[1]) + QLatin1Char(')');
    // Every float is a number, true when it is not 0.
    if (isNumber(index))
        return QLatin1Char('(') + value(index) + QStringLiteral(" != 0)");
    return QStringLiteral("truth(") + value(index) + QLatin1Char(')');
}

QString PythonExpressionWriter::call(const ExpressionNode& node) const
{
    // `numeric` decides whether the operand is turned into a float first or handed on as it is, as
    // length and upper need.
    auto one = [&](const char* function, bool numeric) {
        return QLatin1String(function) + QLatin1Char('(') +
               (numeric ? number(node.operands[0]) : value(node.operands[0])) + QLatin1Char(')');
    };
    auto text = [&](int which) {
        return QStringLiteral("text(") + value(node.operands[which]) + QLatin1Char(')');
    };
    switch (node.function) {
    case ExpressionFunction::Len:
        return one("length", false);
    case ExpressionFunction::Int:
        return one("whole_part", true);
    case ExpressionFunction::Round:
        return one("rounded", true);
    case ExpressionFunction::Abs:
        return one("abs", true);
    case ExpressionFunction::Sqrt:
        return one("square_root", true);
    case ExpressionFunction::Random:
        return one("random_below", true);
    case ExpressionFunction::Upper:
        return one("upper", false);
    case ExpressionFunction::Lower:
        return one("lower", false);
    case ExpressionFunction::Trim:
        return one("trimmed", false);
    case ExpressionFunction::Part:
        return QStringLiteral("part(") + text(0) + QStringLiteral(", whole_argument(") +
               number(node.operands[1]) + QStringLiteral("), whole_argument(") + number(node.operands[2]) +
               QStringLiteral("))");
    case ExpressionFunction::Find:
        return QStringLiteral("find(") + text(0) + QStringLiteral(", ") + text(1) + QLatin1Char(')');
    }
    // Reached only by a function without a case above, so a new one needs its case here and, if it
    // gives text, in isNumber() too.
    return QString();
}
