#include "BlockExpressions.h"

#include "cBlock.h"

BlockExpressions::BlockExpressions(VariableStore& store) : m_evaluator(store) {}

const PlannedExpression& BlockExpressions::Planned::get(const QString& source)
{
    const Expression& expression = read.get(source);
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
    return entry(block).elements[field - 1].get(source);
}

void BlockExpressions::keepStacked(int row, const VariableValue& array, const QString& shown)
{
    m_stacked[row] = Stacked{array, shown};
}

const VariableValue* BlockExpressions::stacked(int row, const QString& shown) const
{
    const auto found = m_stacked.find(row);
    return found != m_stacked.end() && found->second.shown == shown ? &found->second.array : nullptr;
}
