// LET, IF_EXPRESSION and ARRAY, and the elements `name[index]` that the
// older actions' operands and targets may name.
#include "BlockExpressions.h"
#include "EngineFault.h"
#include "ExecutionEngine.h"
#include "NumberText.h"
#include "ZentrelContext.h"
#include "cBlock.h"

#include <QCoreApplication>

// Assigning the new object destroys the one before it, so plans and references taken from an
// earlier BlockExpressions must not be used after this has run.
BlockExpressions& ExecutionEngine::makeExpressions()
{
    m_expressions = std::make_unique<BlockExpressions>(m_context.vars);
    return *m_expressions;
}

// Ends the step after a failed evaluation, in one of two ways: a Fault is thrown as an
// EngineFault, anything else is shown with the block's TagID and stops the run. It has to follow
// the failing call directly, because the evaluator drops its recorded failure when the next
// expression starts. The return is false, so callers can pass it straight on.
bool ExecutionEngine::expressionFailed(const cBlock& block)
{
    const ExpressionFailure& failure = expressions().evaluator().failure();
    // Arithmetic and text faults go through the step's catch-all, exactly
    // as the same fault of DIVIDE, MULTIPLY or JOIN does.
    if (failure.kind == ExpressionFailure::Kind::Fault)
        throw EngineFault(failure.component, failure.description, failure.number);
    m_context.messages.ShowMessage(QCoreApplication::translate("ExecutionEngine", "Block: ") + block.TagID() +
                                   QStringLiteral(" - ") + failure.description);
    TerminateExecution();
    return false;
}

// Both plans are fetched before anything runs. The evaluator computes the value first and the
// target's index afterwards, and the run moves on only when the value has been stored.
bool ExecutionEngine::actionLet(const cBlock& block)
{
    BlockExpressions& cache = expressions();
    const PlannedExpression& value = cache.expression(block, block.zParam2);
    const PlannedExpression& target = cache.target(block);
    if (!cache.evaluator().assign(target, value))
        return expressionFailed(block);
    advance();
    return true;
}

// The condition selects the exit by its label, so the next block comes from NextBlock and
// advance() is not called here.
bool ExecutionEngine::actionIfExpression(const cBlock& block)
{
    BlockExpressions& cache = expressions();
    bool holds = false;
    if (!cache.evaluator().evaluateCondition(cache.expression(block, block.zParam1), &holds))
        return expressionFailed(block);
    static const QString yes = QStringLiteral("YES");
    static const QString no = QStringLiteral("NO");
    m_currentBlock = NextBlock(m_currentBlock.get(), holds ? yes : no);
    return true;
}

// The name goes to the store as plain text, not through the parser, so the blanks around it are
// removed here.
bool ExecutionEngine::actionArray(const cBlock& block)
{
    BlockExpressions& cache = expressions();
    if (!cache.evaluator().createArray(block.zParam1.trimmed(), cache.expression(block, block.zParam2)))
        return expressionFailed(block);
    advance();
    return true;
}

// Sorts an operand into three cases. Element means *value was filled, Failed means the evaluator
// holds the reason for expressionFailed, and Plain leaves the reading of the text to the caller.
// *value may be used only after Element.
ExecutionEngine::ElementRead ExecutionEngine::readElement(const cBlock& block, int field, const QString& text,
                                                          VariableValue* value)
{
    // Only a text with a bracket can name an element; every other operand
    // is read exactly as before, at the cost of this one scan.
    if (!text.contains(QLatin1Char(']')))
        return ElementRead::Plain;
    BlockExpressions& cache = expressions();
    const PlannedExpression& element = cache.element(block, field, text);
    // This looks at the name alone, before the index is evaluated. With no array `x`, the operand
    // `x[1/0]` is therefore plain text and not a division fault.
    if (!cache.evaluator().namesArray(element))
        return ElementRead::Plain; // no array of that name: the text as it is
    if (!cache.evaluator().evaluate(element, value))
        return ElementRead::Failed;
    return ElementRead::Element;
}

bool ExecutionEngine::isArrayName(const QString& text) const
{
    const int column = m_context.vars.FindVar(text);
    return column > 0 && m_context.vars.isArrayAt(column);
}

// Tries the operand as an array element first, then as a variable or a literal. *number is set
// only when the result is true; on false the run has been ended, or a fault was thrown on the way.
bool ExecutionEngine::numericOperand(const cBlock& block, int field, const QString& text, double* number)
{
    VariableValue value;
    switch (readElement(block, field, text, &value)) {
    case ElementRead::Failed:
        return expressionFailed(block);
    case ElementRead::Element:
        *number = value.number();
        return true;
    case ElementRead::Plain:
        break;
    }
    // Has to come before ifVarGetValue, which would hand over the array as text for readOperand to
    // read as a number.
    if (isArrayName(text))
        return arrayUsedAsNumber(block, text);
    *number = NumberText::readOperand(m_context.vars.ifVarGetValue(text));
    return true;
}

bool ExecutionEngine::arrayUsedAsNumber(const cBlock& block, const QString& name)
{
    // The second text is looked up in the evaluator's translation context, so the same mistake
    // reads alike in an expression and in an older action.
    m_context.messages.ShowMessage(
        QCoreApplication::translate("ExecutionEngine", "Block: ") + block.TagID() + QStringLiteral(" - ") +
        QCoreApplication::translate("ExpressionEvaluator", "the array %1 is used as a number").arg(name));
    TerminateExecution();
    return false;
}

// `whole` matters only for an operand that is the bare name of an array: Fails ends the run with
// the number message, other values let the array through as text. An element of an array is taken
// as its text in both cases.
bool ExecutionEngine::textOperand(const cBlock& block, int field, const QString& text, QString* result,
                                  WholeArray whole)
{
    VariableValue value;
    switch (readElement(block, field, text, &value)) {
    case ElementRead::Failed:
        return expressionFailed(block);
    case ElementRead::Element:
        *result = value.text();
        return true;
    case ElementRead::Plain:
        break;
    }
    if (whole == WholeArray::Fails && isArrayName(text))
        return arrayUsedAsNumber(block, text);
    *result = m_context.vars.ifVarGetValue(text);
    return true;
}

// Stores a result without moving to the next block; that stays with the caller, after a true
// result. `field` and `target` must belong to the same parameter of the block, as they are handed
// to the cache together.
bool ExecutionEngine::storeInto(const cBlock& block, int field, const QString& target,
                                const VariableValue& value)
{
    if (target.contains(QLatin1Char(']'))) {
        BlockExpressions& cache = expressions();
        const PlannedExpression& element = cache.element(block, field, target);
        // When no array has that name, the whole text, brackets included, is the name of an
        // ordinary variable and is stored below.
        if (cache.evaluator().namesArray(element)) {
            if (!cache.evaluator().assignValue(element, value))
                return expressionFailed(block);
            return true;
        }
    }
    setVariable(target, value);
    return true;
}

void ExecutionEngine::setVariable(const QString& name, const VariableValue& value)
{
    m_context.vars.setVariable(name, value);
}

VariableValue ExecutionEngine::passedValue(const QString& name) const
{
    return m_context.vars.passedValue(name);
}
