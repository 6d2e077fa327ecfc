#include "BlockExpressions.h"

#include "cBlock.h"

BlockExpressions::BlockExpressions(VariableStore& store) : m_variables(store), m_evaluator(m_variables) {}

BlockExpressions::Entry& BlockExpressions::entry(const cBlock& block)
{
    std::unique_ptr<Entry>& slot = m_blocks[&block];
    if (!slot)
        slot = std::make_unique<Entry>();
    return *slot;
}

const Expression& BlockExpressions::target(const cBlock& block)
{
    return entry(block).target.get(block.zParam1);
}

const Expression& BlockExpressions::expression(const cBlock& block, const QString& source)
{
    return entry(block).expression.get(source);
}

const Expression& BlockExpressions::element(const cBlock& block, int field, const QString& source)
{
    return entry(block).elements[field - 1].get(source);
}
