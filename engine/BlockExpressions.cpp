/*
 * Hands out the planned form of a block's texts, creating a block's entry on first use and
 * planning again only when its text was read anew.
 */
#include "BlockExpressions.h"

#include "cBlock.h"

BlockExpressions::BlockExpressions(VariableStore& store) : m_evaluator(store) {}

const PlannedExpression& BlockExpressions::Planned::get(const QString& source)
{
    const Expression& expression = read.get(source);
    // A shared tree means that the cached reading still stands, and the plan with it.
    if (!plan.expression().sharesTreeWith(expression))
        plan = PlannedExpression(expression);
    return plan;
}

BlockExpressions::Entry& BlockExpressions::entry(const cBlock& block)
{
    std::unique_ptr<Entry>& slot = m_blocks[&block];
    if (!slot)
        slot = std::make_unique<Entry>();
    return *slot;
}

const PlannedExpression& BlockExpressions::target(const cBlock& block)
{
    return entry(block).target.get(block.zParam1);
}

const PlannedExpression& BlockExpressions::expression(const cBlock& block, const QString& source)
{
    return entry(block).expression.get(source);
}

const PlannedExpression& BlockExpressions::element(const cBlock& block, int field, const QString& source)
{
    // Fields count from 1 and the array from 0; the field is not checked.
    return entry(block).elements[field - 1].get(source);
}
