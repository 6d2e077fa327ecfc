#pragma once

#include "ExpressionFunction.h"

#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <vector>

// One node of a read expression. Nodes live in one vector and name their
// operands by index, so a tree is a single allocation that walks in order.
struct ExpressionNode {
    enum class Kind : quint8 {
        Number,  // a number literal: `number`
        Text,    // a text literal, quotes removed and "" made one quote: `text`
        Name,    // a variable: `text` is the name as written
        Element, // `text`[operand 0]
        Call,    // `function`(operands 0 .. operandCount - 1)
        Unary,   // `op` operand 0
        Binary,  // operand 0 `op` operand 1
    };
    enum class Operator : quint8 {
        None,
        // unary
        Negate,
        Plus,
        Not,
        // binary, from the tightest binding to the loosest; the arithmetic
        // ones, Power to Subtract, stay together
        Power,
        Multiply,
        Divide,
        Mod,
        Add,
        Subtract,
        Join,
        Equal,
        NotEqual,
        Less,
        LessEqual,
        Greater,
        GreaterEqual,
        And,
        Or,
    };

    Kind kind = Kind::Number;
    Operator op = Operator::None;
    ExpressionFunction function = ExpressionFunction::Len;
    quint8 operandCount = 0;
    // Where the node's first character stands in the source (UTF-16 index).
    int offset = 0;
    std::array<int, 3> operands{-1, -1, -1};
    double number = 0;
    QString text;
};

// Why a text could not be read as an expression, and where.
struct ExpressionError {
    // 1-based, counting Unicode code points, as the user counts characters.
    int position = 0;
    // The same place as a UTF-16 index into the source, for an editor's
    // cursor.
    int offset = 0;
    QString reason;

    // "cannot read the expression at character 5: ")" expected"
    QString message() const;
};

// A read expression: an immutable tree shared by every copy, so a block can
// read its text once and keep the result, and the step, the checker and the
// exporter can all hold it at the cost of a pointer.
class Expression {
public:
    // An empty handle: not valid, no error.
    Expression() = default;

    // Reads a whole text as one expression.
    static Expression parse(QStringView source);
    // Reads the target of an assignment: a name or an element `name[index]`.
    // Any other expression is a reading error.
    static Expression parseTarget(QStringView source);
    // An older action's operand written `name[index]`, read as an element.
    // Returns an empty handle when the text is not of that form (it is then a
    // name or a literal as before); never an error.
    static Expression parseElementOperand(QStringView source);

    bool isValid() const { return m_tree && m_tree->root >= 0; }
    bool hasError() const { return m_tree && m_tree->root < 0; }
    // Meaningful when hasError().
    const ExpressionError& error() const;
    QString source() const { return m_tree ? m_tree->source : QString(); }

    // The tree. Meaningful when isValid().
    int rootIndex() const { return m_tree->root; }
    const ExpressionNode& root() const { return m_tree->nodes[std::size_t(m_tree->root)]; }
    const ExpressionNode& node(int index) const { return m_tree->nodes[std::size_t(index)]; }
    const ExpressionNode& operand(const ExpressionNode& node, int which) const
    {
        return m_tree->nodes[std::size_t(node.operands[std::size_t(which)])];
    }
    int nodeCount() const { return m_tree ? int(m_tree->nodes.size()) : 0; }

    // Whether two handles share one tree (copies do).
    bool sharesTreeWith(const Expression& other) const { return m_tree == other.m_tree; }

    struct Tree {
        QString source;
        std::vector<ExpressionNode> nodes;
        int root = -1;
        ExpressionError error;
    };

private:
    explicit Expression(std::shared_ptr<const Tree> tree) : m_tree(std::move(tree)) {}

    std::shared_ptr<const Tree> m_tree;
};
