#include "CachedExpression.h"

const Expression& CachedExpression::get(const QString& source)
{
    // A block's text is shared with the copy kept here until the block is
    // given a new text, so equal data pointers settle it without reading
    // the characters.
    const bool same = m_read && source.size() == m_source.size() &&
                      (source.constData() == m_source.constData() || source == m_source);
    if (same)
        return m_expression;
    m_source = source;
    switch (m_form) {
    case Form::Expression:
        m_expression = Expression::parse(source);
        break;
    case Form::Target:
        m_expression = Expression::parseTarget(source);
        break;
    case Form::Element:
        m_expression = Expression::parseElementOperand(source);
        break;
    }
    m_read = true;
    return m_expression;
}

void CachedExpression::clear()
{
    m_read = false;
    m_source = QString();
    m_expression = Expression();
}
