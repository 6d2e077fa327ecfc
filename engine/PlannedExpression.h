#pragma once

#include "Expression.h"
#include "VariableSlot.h"

#include <array>
#include <vector>

// A read expression made ready to run many times: its nodes in one vector,
// each name and element with the column of its variable (found at its first
// evaluation and kept while the store's layout allows), and the steps that
// work it out, operands before the operator that uses them, as the rules
// order them. A block keeps its expressions planned (BlockExpressions for
// the full step, FlowPlan for the fast path), so that a step pays neither a
// name look-up, nor a walk of the tree, nor an allocation.
//
// The plan adds no meaning of its own: ExpressionEvaluator runs the steps by
// the rules of the tree they were made from.
class PlannedExpression {
public:
    // An empty handle: not valid, no error.
    PlannedExpression() = default;
    explicit PlannedExpression(const Expression& expression);

    const Expression& expression() const { return m_expression; }
    bool isValid() const { return m_root >= 0; }
    bool hasError() const { return m_hasError; }

    struct Node {
        ExpressionNode::Kind kind = ExpressionNode::Kind::Number;
        ExpressionNode::Operator op = ExpressionNode::Operator::None;
        ExpressionFunction function = ExpressionFunction::Len;
        std::array<int, 3> operands{-1, -1, -1};
        double number = 0;
        // The name, or the text literal, as the tree holds it.
        const QString* text = nullptr;
        // A name's or an element's variable.
        mutable VariableSlot slot;
    };

    // What a step does: works out its node's value from its operands' (each
    // operand a node of its own, worked out by an earlier step).
    enum class Code : quint8 {
        Number,     // a number literal
        Text,       // a text literal
        Name,       // a variable
        FindArray,  // an element's array, found before its index is worked out
        Element,    // the element of that array at the index
        Sign,       // unary `-` or `+`
        Not,        // NOT
        Arithmetic, // `^`, `*`, `/`, MOD, `+`, `-`
        Compare,    // `=`, `<>`, `<`, `<=`, `>`, `>=`
        Join,       // `&`
        AndOrTest,  // AND or OR after its left side: may decide without the right side
        AndOrEnd,   // AND or OR after its right side
        Call,       // a function
    };
    // How the operator that uses a node reads its value. A value that
    // cannot be read so fails at once, before the next operand is worked
    // out.
    enum class Read : quint8 {
        Operand, // as it is: comparisons, truth, indexes, LEN, the result
        Number,  // as ADD reads it: arithmetic and the numeric functions
        Whole,   // a number that must be whole: RANDOM's and PART's
        Text,    // its text: `&` and the text functions
    };
    struct Step {
        Code code = Code::Number;
        Read read = Read::Operand;
        int node = -1;
        // AndOrTest: the step of its AndOrEnd, where a decided test goes on.
        int jump = -1;
    };

    // Meaningful when isValid().
    int rootIndex() const { return m_root; }
    int nodeCount() const { return int(m_nodes.size()); }
    const Node& node(int index) const { return m_nodes[std::size_t(index)]; }
    const std::vector<Step>& steps() const { return m_steps; }
    // The nodes whose values are texts or value objects, let go of after
    // each run so that no text outlives it.
    const std::vector<int>& heldValues() const { return m_heldValues; }

private:
    void plan(int node, Read read);
    int add(PlannedExpression::Code code, int node, Read read);

    Expression m_expression;
    std::vector<Node> m_nodes;
    std::vector<Step> m_steps;
    std::vector<int> m_heldValues;
    int m_root = -1;
    bool m_hasError = false;
};
