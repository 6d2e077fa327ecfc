// The zero-delay loop's plain steps, run from the loaded flow's plan.
#include "ExecutionEngine.h"

#include "Arithmetic.h"
#include "BlockExpressions.h"
#include "Comparison.h"

#include "FlowPlan.h"
#include "IRunHost.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"

#include <QCoreApplication>

#include <cmath>
#include <new>

namespace {

constexpr int kMaxPlans = 64;

// The operand's column, or -1 when it names no variable and stands for
// itself.
int columnOf(FlowPlan::Operand& op, const VariableStore& vars)
{
    return vars.columnOf(op.text, op.slot);
}

// NaN for an array, which the full step reports as used as a number.
double numberOf(FlowPlan::Operand& op, const VariableStore& vars)
{
    const int column = columnOf(op, vars);
    if (column < 0)
        return op.literal;
    return vars.isArrayAt(column) ? std::nan("") : vars.numberAt(column);
}

} // namespace

void ExecutionEngine::dropPlans()
{
    m_plans.clear();
    m_plan.reset();
    // The flows kept built for calls belong to one run as well.
    m_calledFlows.clear();
}

FlowPlan* ExecutionEngine::currentPlan()
{
    const DocumentContext& doc = m_context.doc;
    // Within one load only an edit could change the blocks, and a run
    // allows none; a count that changed all the same makes a new plan.
    if (m_plan && m_planGeneration == doc.loadGeneration && m_plan->sameSize(doc))
        return m_plan.get();
    m_plan.reset();
    const QList<BlockPtr>& blocks = doc.theBlockCollection.blocks();
    if (blocks.isEmpty())
        return nullptr;
    // A call loads the called flow and a return the calling one; when these
    // are the very blocks stepped through before, so is their plan.
    const cBlock* key = blocks.constFirst().get();
    const auto kept = m_plans.constFind(key);
    if (kept != m_plans.cend() && (*kept)->fits(doc)) {
        m_plan = *kept;
    } else {
        static const QString yes = QStringLiteral("YES");
        static const QString no = QStringLiteral("NO");
        m_plan = std::make_shared<FlowPlan>(doc, yes, no);
        // Flows loaded afresh at every call (in the editor) would pile up.
        if (m_plans.size() >= kMaxPlans)
            m_plans.clear();
        m_plans.insert(key, m_plan);
    }
    m_planGeneration = doc.loadGeneration;
    return m_plan.get();
}

unsigned ExecutionEngine::runPlannedSteps(unsigned budget)
{
    if (m_inStep || !m_currentBlock)
        return 0;
    unsigned ran = 0;
    try {
        // Held for the batch: a host callback may end the run and drop it.
        const std::shared_ptr<FlowPlan> plan = currentPlan() ? m_plan : nullptr;
        if (!plan)
            return 0;
        int at = plan->indexOf(m_currentBlock.get());
        if (at < 0)
            return 0;
        m_inStep = true;
        struct Leave {
            bool& flag;
            ~Leave() { flag = false; }
        } leave{m_inStep};
        VariableStore& vars = m_context.vars;
        while (ran < budget) {
            FlowPlan::Step& step = plan->step(at);
            if (!step.prepared)
                plan->prepare(step, m_context.doc);
            if (!step.plain || !FlowPlan::unchanged(step))
                break;
            // Everything that could make the step report, fail or create a
            // variable is checked before the step changes anything; such a
            // step is left to timerRunner_Timer, which runs it in full.
            int next = FlowPlan::kAsk;
            double result = 0;
            int target = -1;
            int source = -1;
            switch (step.code) {
            case ActionCode::Add:
            case ActionCode::Subtract:
            case ActionCode::Multiply:
            case ActionCode::Divide: {
                target = columnOf(step.result, vars);
                if (target < 0)
                    return ran;
                const ArithmeticResult sum =
                    arithmetic(step.code, numberOf(step.a, vars), numberOf(step.b, vars));
                if (sum.fault != ArithmeticFault::None)
                    return ran;
                result = sum.value;
                next = step.next;
                break;
            }
            case ActionCode::Definition:
                target = columnOf(step.a, vars);
                source = columnOf(step.b, vars);
                if (target < 0 || source < 0)
                    return ran;
                next = step.next;
                break;
            case ActionCode::Intersection:
                next = step.next;
                break;
            case ActionCode::Let:
                // Stored below, after the host has been told, as the full
                // step stores it.
                next = step.next;
                break;
            case ActionCode::IfExpression: {
                bool holds = false;
                // A failure is left to the full step, which reports it.
                if (!expressions().evaluator().evaluateCondition(step.expression, &holds))
                    return ran;
                next = holds ? step.yes : step.no;
                break;
            }
            default: {
                const double a = numberOf(step.a, vars);
                const double b = numberOf(step.b, vars);
                if (std::isnan(a) || std::isnan(b))
                    return ran;
                next = conditionHolds(step.code, a, b) ? step.yes : step.no;
                break;
            }
            }
            if (next == FlowPlan::kAsk)
                return ran;

            // The step itself, with what timerRunner_Timer does around it.
            m_host->setSelector(step.block.get());
            markSelection(step.block.get());
            if (m_currentBlock != step.block)
                return ran; // the host ended the run
            if (m_counting)
                ++step.block->runCount;
            if (step.code == ActionCode::Let) {
                if (!expressions().evaluator().assign(step.target, step.expression)) {
                    expressionFailed(*step.block);
                    return ran + 1;
                }
            } else if (step.code == ActionCode::Definition) {
                vars.copyValue(source, target);
            } else if (target >= 0) {
                vars.setNumberAt(target, result);
            }
            m_currentBlock = plan->step(next).block;
            ++ran;
            at = next;
            if (!endStep())
                break;
            if (!m_currentBlock || !m_timerEnabled || m_interval != 0 || m_blockObserver)
                break;
            if (m_currentBlock != plan->step(at).block)
                break;
        }
    } catch (...) {
        endStepOnFault();
        return ran + 1;
    }
    return ran;
}
