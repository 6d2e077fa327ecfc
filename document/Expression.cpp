#include "Expression.h"

#include "ExpressionParser.h"

#include <QCoreApplication>

QString ExpressionError::message() const
{
    return QCoreApplication::translate("Expression", "cannot read the expression at character %1: %2")
        .arg(position)
        .arg(reason);
}

Expression Expression::parse(QStringView source)
{
    auto tree = std::make_shared<Tree>();
    tree->source = source.toString();
    ExpressionParser(tree->source).parse(*tree);
    return Expression(std::move(tree));
}

Expression Expression::parseTarget(QStringView source)
{
    Expression read = parse(source);
    if (!read.isValid())
        return read;
    const ExpressionNode::Kind kind = read.root().kind;
    if (kind == ExpressionNode::Kind::Name || kind == ExpressionNode::Kind::Element)
        return read;
    auto tree = std::make_shared<Tree>();
    tree->source = read.source();
    tree->error.position = 1;
    tree->error.offset = 0;
    // Skip the blanks in front, so the place shown is the target's first character.
    while (tree->error.offset < tree->source.size() && tree->source.at(tree->error.offset).isSpace())
        ++tree->error.offset;
    tree->error.position = tree->error.offset + 1;
    tree->error.reason = QCoreApplication::translate("Expression", "a variable or an element expected");
    return Expression(std::move(tree));
}

Expression Expression::parseElementOperand(QStringView source)
{
    // Most operands are plain names and literals: only a text that ends in
    // "]" can be an element, and it is read once per block anyway.
    if (!source.endsWith(QLatin1Char(']')) || !source.contains(QLatin1Char('[')))
        return Expression();
    Expression read = parse(source);
    if (!read.isValid() || read.root().kind != ExpressionNode::Kind::Element)
        return Expression();
    return read;
}

const ExpressionError& Expression::error() const
{
    static const ExpressionError none;
    return m_tree ? m_tree->error : none;
}
