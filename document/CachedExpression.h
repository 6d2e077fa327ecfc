#pragma once

#include "Expression.h"

#include <QString>

// A block's expression, read at its first use and kept until the block's
// text changes: the step asks for it at every execution and pays one
// comparison of text pointers while the text stays the same.
class CachedExpression {
public:
    enum class Form : quint8 {
        Expression, // Expression::parse
        Target,     // Expression::parseTarget
        Element,    // Expression::parseElementOperand
    };

    explicit CachedExpression(Form form = Form::Expression) : m_form(form) {}

    // The expression read from `source`, read again only when `source` is
    // no longer the text last read.
    const Expression& get(const QString& source);
    // Forgets what was read (a block edited in place keeps its object).
    void clear();

private:
    Form m_form;
    bool m_read = false;
    QString m_source;
    Expression m_expression;
};
