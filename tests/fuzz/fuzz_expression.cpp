// The expression reader on arbitrary text. Checks, besides crashes and
// running out of stack on deep nesting: a text is either a tree or an error,
// never both; an error's place lies inside the text or just after it, and its
// character position agrees with its UTF-16 offset; every operand of a node
// was made before the node (the tree has no cycles) and a call has its
// function's number of arguments; the strict number rule accepts only texts
// the operand rule reads to the same number.
#include "Expression.h"
#include "FuzzCheck.h"
#include "NumberText.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

void checkTree(const Expression& e)
{
    for (int i = 0; i < e.nodeCount(); ++i) {
        const ExpressionNode& node = e.node(i);
        for (int k = 0; k < node.operandCount; ++k) {
            const int operand = node.operands[std::size_t(k)];
            fuzzRequire(operand >= 0 && operand < i, "operands come before their node");
        }
        if (node.kind == ExpressionNode::Kind::Call)
            fuzzRequire(node.operandCount == expressionFunctionInfo(node.function).arity,
                        "a call has its function's number of arguments");
        if (node.kind == ExpressionNode::Kind::Binary)
            fuzzRequire(node.operandCount == 2, "a binary operation has two operands");
    }
    fuzzRequire(e.rootIndex() == e.nodeCount() - 1, "the root is the last node made");
}

void checkError(const Expression& e, const QString& text)
{
    const ExpressionError& error = e.error();
    fuzzRequire(error.offset >= 0 && error.offset <= text.size(),
                "the error lies inside the text or after it");
    int points = 0;
    for (int i = 0; i < error.offset; ++i) {
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++points;
    }
    fuzzRequire(error.position == points + 1 || error.offset == 0, "the position counts characters");
    fuzzRequire(!error.reason.isEmpty(), "an error has a reason");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const Expression e = Expression::parse(text);
    fuzzRequire(e.isValid() != e.hasError(), "a text is a tree or an error");
    if (e.isValid())
        checkTree(e);
    else
        checkError(e, text);

    const Expression target = Expression::parseTarget(text);
    fuzzRequire(target.isValid() != target.hasError(), "a target is a tree or an error");
    const Expression element = Expression::parseElementOperand(text);
    fuzzRequire(!element.hasError(), "an older operand is never a reading error");

    double value = 0;
    if (NumberText::readComplete(text, &value)) {
        const double operand = NumberText::readOperand(text);
        fuzzRequire(value == operand || (std::isnan(value) && std::isnan(operand)),
                    "a complete number reads as the operand rule reads it");
    }
    return 0;
}
