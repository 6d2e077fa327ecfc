/*
 * Flattens an expression tree into a list of steps that can be run in a loop instead of by
 * recursion. The constructor copies the nodes, then plan() walks them from the root and appends
 * operands before their operator through add(), which also notes the nodes whose values must be
 * released after a run. For a + 2 * b the steps are a, 2, b, the multiplication and the addition.
 */
#include "PlannedExpression.h"

namespace {

using Kind = ExpressionNode::Kind;
using Op = ExpressionNode::Operator;

} // namespace

PlannedExpression::PlannedExpression(const Expression& expression)
    : m_expression(expression), m_hasError(expression.hasError())
{
    // An invalid expression leaves the root at -1 and no steps, so isValid() is false; hasError()
    // still tells a failed reading from an empty handle.
    if (!m_expression.isValid())
        return;
    const int count = m_expression.nodeCount();
    m_nodes.resize(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const ExpressionNode& from = m_expression.node(i);
        Node& to = m_nodes[std::size_t(i)];
        to.kind = from.kind;
        to.op = from.op;
        to.function = from.function;
        to.operands = from.operands;
        to.number = from.number;
        // Points at the string in the member's tree, not the parameter's, because the member stays
        // with the plan.
        to.text = &from.text;
    }
    m_root = m_expression.rootIndex();
    // Most nodes make one step, but an element, AND and OR make two; the extra 4 saves a
    // reallocation for a few of these.
    m_steps.reserve(std::size_t(count) + 4);
    plan(m_root, Read::Operand);
}

// Appends a step and returns its position, which AND and OR need for their jump. A node is listed
// as held at most once, because the first step of a two-step node is added with Read::Operand and
// is no text code.
int PlannedExpression::add(Code code, int node, Read read)
{
    m_steps.push_back(Step{code, read, node, -1});
    const ExpressionFunction function = m_nodes[std::size_t(node)].function;
    const bool givesText = code == Code::Join ||
                           (code == Code::Call &&
                            (function == ExpressionFunction::Upper || function == ExpressionFunction::Lower ||
                             function == ExpressionFunction::Trim || function == ExpressionFunction::Part));
    if (read == Read::Text || givesText)
        m_heldValues.push_back(node);
    return int(m_steps.size()) - 1;
}

// The steps of a node and its operands, in the order the rules work them
// out: each operand fully, left to right, then the operator; an element's
// array before its index; AND's and OR's right side only when needed.
// Trees are at most ExpressionParser::kMaxDepth deep.
void PlannedExpression::plan(int index, Read read)
{
    // The reference survives the recursion because only m_steps grows here. The index is not
    // checked, so an unused operand slot, holding -1, must not be planned.
    const Node& node = m_nodes[std::size_t(index)];
    const int first = node.operands[0];
    const int second = node.operands[1];
    switch (node.kind) {
    case Kind::Number:
        add(Code::Number, index, read);
        return;
    case Kind::Text:
        add(Code::Text, index, read);
        return;
    case Kind::Name:
        add(Code::Name, index, read);
        return;
    case Kind::Element:
        // Both steps carry the same node: t[i] gives FindArray, the name i, then Element.
        add(Code::FindArray, index, Read::Operand);
        plan(first, Read::Operand);
        add(Code::Element, index, read);
        return;
    case Kind::Unary:
        if (node.op == Op::Not) {
            plan(first, Read::Operand);
            add(Code::Not, index, read);
        } else {
            plan(first, Read::Number);
            add(Code::Sign, index, read);
        }
        return;
    case Kind::Binary:
        switch (node.op) {
        case Op::And:
        case Op::Or: {
            plan(first, Read::Operand);
            const int test = add(Code::AndOrTest, index, Read::Operand);
            plan(second, Read::Operand);
            // For a AND b the steps are a at 0, the test at 1, b at 2 and the end at 3, so step 1
            // jumps to 3. Adding the end may move the vector, so the test's step has to be looked
            // up after it, the order C++17 gives an assignment.
            m_steps[std::size_t(test)].jump = add(Code::AndOrEnd, index, read);
            return;
        }
        case Op::Join:
            plan(first, Read::Text);
            plan(second, Read::Text);
            add(Code::Join, index, read);
            return;
        case Op::Equal:
        case Op::NotEqual:
        case Op::Less:
        case Op::LessEqual:
        case Op::Greater:
        case Op::GreaterEqual:
            plan(first, Read::Operand);
            plan(second, Read::Operand);
            add(Code::Compare, index, read);
            return;
        default:
            // What is left is arithmetic, so a left side that is no number fails before the right
            // side is worked out.
            plan(first, Read::Number);
            plan(second, Read::Number);
            add(Code::Arithmetic, index, read);
            return;
        }
    case Kind::Call:
        switch (node.function) {
        case ExpressionFunction::Len:
            plan(first, Read::Operand);
            break;
        case ExpressionFunction::Int:
        case ExpressionFunction::Round:
        case ExpressionFunction::Abs:
        case ExpressionFunction::Sqrt:
            plan(first, Read::Number);
            break;
        case ExpressionFunction::Random:
            plan(first, Read::Whole);
            break;
        case ExpressionFunction::Upper:
        case ExpressionFunction::Lower:
        case ExpressionFunction::Trim:
            plan(first, Read::Text);
            break;
        case ExpressionFunction::Part:
            plan(first, Read::Text);
            plan(second, Read::Whole);
            plan(node.operands[2], Read::Whole);
            break;
        case ExpressionFunction::Find:
            plan(first, Read::Text);
            plan(second, Read::Text);
            break;
        }
        add(Code::Call, index, read);
        return;
    }
}
