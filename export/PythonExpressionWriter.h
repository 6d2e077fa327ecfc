#pragma once

#include "Expression.h"

#include <QString>

// Writes a read expression as one Python expression over the runtime's
// helpers. Arithmetic that cannot go wrong is Python's own; whatever can
// fail, or where Python's rules differ from the interpreter's (numbers
// compared at 15 digits, C's pow and fmod, texts that are not numbers), is
// a helper that fails as the interpreter does. The failure names the block
// the runtime's `at()` last set.
class PythonExpressionWriter {
public:
    explicit PythonExpressionWriter(const Expression& expression) : m_expression(expression) {}

    // The value: a float, a str or an Array.
    QString value() const { return value(m_expression.rootIndex()); }
    // Whether the value is true, as a Python bool.
    QString truth() const { return truth(m_expression.rootIndex()); }
    // The value of one node of the tree.
    QString valueOf(int node) const { return value(node); }

    // A float literal Python reads back as exactly `number`.
    static QString numberLiteral(double number);

private:
    QString value(int node) const;
    QString number(int node) const;
    QString truth(int node) const;
    // Whether the node's value is always a float.
    bool isNumber(int node) const;
    QString call(const ExpressionNode& node) const;

    const Expression& m_expression;
};
