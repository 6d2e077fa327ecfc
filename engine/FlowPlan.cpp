/*
 * Decodes the blocks of a loaded flow into steps that a run can repeat without reading the block
 * texts again. The constructor only pairs each block with a step and a position; prepare() fills a
 * step in later, and indexOf() turns a connection's target into the position of the next step.
 * Before a step is reused, fits() or sameSize() compares the plan with the document, and
 * unchanged() compares a prepared step with its block.
 */
#include "FlowPlan.h"

#include "DocumentContext.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "WindowStatement.h"
#include "cBlock.h"
#include "cLine.h"

namespace {

FlowPlan::Operand operand(const QString& text)
{
    FlowPlan::Operand op;
    op.text = text;
    // Read for each operand, even one that names a variable; the number counts only when the text
    // names none.
    op.literal = NumberText::readOperand(text);
    return op;
}

// An operand or target written with brackets may be an element of an
// array, which only the full step reads.
bool namesElement(const cBlock& block)
{
    const QLatin1Char bracket('[');
    return block.zParam1.contains(bracket) || block.zParam2.contains(bracket) ||
           block.zParam3.contains(bracket);
}

// Tests the expression actions before the brackets: LET with the target t[2] is plain, while an
// addition with t[2] in a parameter takes the full step.
bool plainAction(ActionCode code, const cBlock& block)
{
    // The expression actions read their own brackets.
    if (code == ActionCode::Let || code == ActionCode::IfExpression)
        return true;
    if (namesElement(block))
        return false;
    switch (code) {
    case ActionCode::IfEqual:
    case ActionCode::IfLess:
    case ActionCode::IfGreater:
    case ActionCode::IfGreaterEqual:
    case ActionCode::IfLessEqual:
    case ActionCode::Add:
    case ActionCode::Subtract:
    case ActionCode::Multiply:
    case ActionCode::Divide:
    case ActionCode::Intersection:
        return true;
    case ActionCode::Definition:
        // A window statement needs the program window.
        return !isWindowStatement(block.zParam1, block.zParam2);
    default:
        return false;
    }
}

} // namespace

FlowPlan::FlowPlan(const DocumentContext& doc, const QString& yesCaption, const QString& noCaption)
    : m_yes(yesCaption), m_no(noCaption)
{
    const Block_Collection& blocks = doc.theBlockCollection;
    m_steps.reserve(std::size_t(blocks.Count()));
    m_index.reserve(blocks.Count());
    for (const BlockPtr& block : blocks) {
        // The size before the push is the block's position: the first block gets 0, the second 1.
        // The raw pointer key stays valid because the step holds a shared pointer to the same
        // block.
        m_index.insert(block.get(), int(m_steps.size()));
        Step step;
        step.block = block;
        m_steps.push_back(std::move(step));
    }
    m_lineCount = doc.theLineCollection.Count();
}

void FlowPlan::prepare(Step& step, const DocumentContext& doc) const
{
    const cBlock& block = *step.block;
    step.action = block.zAction;
    step.code = actionCodeOf(step.action);
    step.plain = plainAction(step.code, block);
    step.a = operand(block.zParam1);
    step.b = operand(block.zParam2);
    step.result = operand(block.zParam3);
    if (step.code == ActionCode::Let) {
        step.target = PlannedExpression(Expression::parseTarget(block.zParam1));
        step.expression = PlannedExpression(Expression::parse(block.zParam2));
    } else if (step.code == ActionCode::IfExpression) {
        step.expression = PlannedExpression(Expression::parse(block.zParam1));
    }
    // An expression that cannot be read is reported by the full step.
    if (step.target.hasError() || step.expression.hasError())
        step.plain = false;
    const auto successor = [&](const QString& caption) {
        const cLine* line = doc.theLineCollection.followed(block.TagID(), caption);
        if (!line)
            return kAsk;
        const BlockPtr target = doc.theBlockCollection.Item(line->sTo());
        // A missing connection, a missing target block and a block outside the plan all give -1,
        // and the engine then does its own look-up.
        return target ? indexOf(target.get()) : kAsk;
    };
    // A condition leaves next at kAsk, and any other action leaves yes and no there.
    if (isCondition(step.code)) {
        step.yes = successor(m_yes);
        step.no = successor(m_no);
    } else {
        step.next = successor(QString());
    }
    // Taken last: the plan now shares each text with the block.
    step.decoded[0] = block.zAction.constData();
    // The operands hold copies that share these buffers, so an address cannot be freed and reused
    // for another text while the step keeps it.
    step.decoded[1] = block.zParam1.constData();
    step.decoded[2] = block.zParam2.constData();
    step.decoded[3] = block.zParam3.constData();
    step.prepared = true;
}

bool FlowPlan::fits(const DocumentContext& doc) const
{
    const QList<BlockPtr>& blocks = doc.theBlockCollection.blocks();
    if (blocks.size() != qsizetype(m_steps.size()) || doc.theLineCollection.Count() != m_lineCount)
        return false;
    // The sizes are known to be equal here, so i is in range for both lists. Blocks are compared
    // by identity: a reloaded flow with the same texts does not fit.
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        if (blocks[i] != m_steps[std::size_t(i)].block)
            return false;
    }
    return true;
}

bool FlowPlan::sameSize(const DocumentContext& doc) const
{
    return doc.theBlockCollection.Count() == int(m_steps.size()) &&
           doc.theLineCollection.Count() == m_lineCount;
}

int FlowPlan::indexOf(const cBlock* block) const
{
    return m_index.value(block, -1);
}

bool FlowPlan::unchanged(const Step& step)
{
    const cBlock& block = *step.block;
    // Compares addresses, not characters, so the cost does not grow with the text. An equal text
    // in another buffer counts as changed.
    return block.zAction.constData() == step.decoded[0] && block.zParam1.constData() == step.decoded[1] &&
           block.zParam2.constData() == step.decoded[2] && block.zParam3.constData() == step.decoded[3];
}
