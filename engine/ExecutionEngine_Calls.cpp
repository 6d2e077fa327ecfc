// Calls between flows: the Function and Stop actions and calls from events
// of the program window.
#include "BlockExpressions.h"
#include "Builtins.h"
#include "EngineFault.h"
#include "ExecutionEngine.h"
#include "IRunHost.h"
#include "IStepObserver.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"
#include "cBlock.h"

#include <QCoreApplication>
#include <QDir>

#include <new>

namespace {
const QString kParam = QStringLiteral("PARAM");
const QString kFlowSuffix = QStringLiteral(".ztp");
} // namespace

bool ExecutionEngine::actionFunction(const BlockPtr& block)
{
    ZentrelContext& c = m_context;
    const BuiltinFunction builtin = builtinFunctionOf(block->zParam1);
    if (builtin != BuiltinFunction::None)
        return actionBuiltin(*block, builtin);
    // The argument: an element, an array (the callee's PARAM is a copy) or
    // the operand's text as before.
    VariableValue argument;
    switch (readElement(*block, 2, block->zParam2, &argument)) {
    case ElementRead::Failed:
        return expressionFailed(*block);
    case ElementRead::Element:
        break;
    case ElementRead::Plain:
        argument = passedValue(block->zParam2);
        break;
    }
    c.stack.PUSH(passedValue(kParam));
    c.stack.PUSH(argument);
    c.stack.PUSH(block->zParam3);
    c.stack.PUSH(GetFileName(c.doc.currentFile));
    if (!m_currentBlock)
        return false; // a push overflowed and ended the run

    const BlockPtr returnBlock = NextBlock(m_currentBlock.get(), QString());
    if (!returnBlock) {
        c.messages.ShowMessage(QCoreApplication::translate("ExecutionEngine", "Function not connected!"));
        TerminateExecution();
        return true;
    }
    m_host->hideSelector();
    c.stack.PUSH(returnBlock->TagID());
    // The return address is the frame's last push, and the one that overflows
    // at the deepest call: loading the callee then would revive a run that has
    // just ended.
    if (!m_currentBlock)
        return false;
    if (loadCalledFlow(c.doc.currentFolder + block->zParam1 + kFlowSuffix)) {
        m_currentBlock = startBlock();
        ++m_callDepth;
        if (m_stepObserver)
            m_stepObserver->flowCalled(block->zParam1, *block, m_callDepth);
        m_host->setSelector(m_currentBlock.get());
    } else {
        m_host->setSelector(block.get());
        c.messages.ShowMessage(QCoreApplication::translate("ExecutionEngine", "Cannot load function: ") +
                               block->zParam1);
        TerminateExecution();
    }
    return true;
}

bool ExecutionEngine::actionBuiltin(const cBlock& block, BuiltinFunction builtin)
{
    m_otherCodeRan = true;
    // The argument and the result are operands like any other action's:
    // `name[index]` is an element of an array.
    QString argument;
    if (Builtins::takesArgument(builtin)) {
        const WholeArray whole = builtin == BuiltinFunction::Fix ? WholeArray::Fails : WholeArray::AsText;
        if (!textOperand(block, 2, block.zParam2, &argument, whole))
            return false;
    }
    const QString result = Builtins::run(m_context, *m_host, builtin, StripQuotes(argument));
    if (!block.zParam3.isEmpty() && !storeInto(block, 3, block.zParam3, VariableValue::fromText(result)))
        return false;
    advance();
    return true;
}

bool ExecutionEngine::actionStop()
{
    ZentrelContext& c = m_context;
    const BlockPtr start = startBlock();
    const QString locals = start ? start->zParam1 : QString();
    c.stack.RestoreLocals(locals, c.vars);
    const QString ip = c.stack.POP();
    const QString cs = c.stack.POP();
    const QString returnVariable = c.stack.POP();
    c.stack.popValue(); // the argument
    // The outermost frame's return variable is only a marker: the run that
    // ends there returns into nothing, and the marker is no variable.
    const bool outermost = cs == QLatin1String("CS-OS");
    if (!returnVariable.isEmpty() && !outermost && !storeReturn(returnVariable))
        return false;

    const QLatin1String crlf(kCrLf);
    if (outermost) {
        if (m_currentBlock)
            m_runCompleted = true;
        TerminateExecution();
    } else if (m_currentBlock) {
        // Only a run still in progress returns: after an underflow the frame
        // read above is no frame at all.
        m_host->hideSelector();
        const QString left = m_stepObserver ? GetFileName(c.doc.currentFile) : QString();
        if (!cs.isEmpty() && loadCalledFlow(c.doc.currentFolder + cs)) {
            const BlockPtr target = c.doc.theBlockCollection.Item(ip);
            if (target) {
                m_currentBlock = target;
                --m_callDepth;
                if (m_stepObserver)
                    m_stepObserver->flowReturned(left, *target, m_callDepth);
            } else {
                c.messages.ShowMessage(
                    QCoreApplication::translate("ExecutionEngine", "Cannot return to calling function") +
                    crlf +
                    QCoreApplication::translate("ExecutionEngine",
                                                "Stack contains wrong data for return IP: ") +
                    ip);
                TerminateExecution();
            }
        } else {
            c.messages.ShowMessage(
                QCoreApplication::translate("ExecutionEngine", "Cannot return to calling function") + crlf +
                QCoreApplication::translate("ExecutionEngine", "Stack contains wrong data for return CS: ") +
                cs);
            TerminateExecution();
        }
    }
    setVariable(kParam, c.stack.popValue());
    return true;
}

bool ExecutionEngine::storeReturn(const QString& target)
{
    ZentrelContext& c = m_context;
    static const QString kReturn = QStringLiteral("RETURN");
    VariableValue value;
    const int column = c.vars.FindVar(kReturn);
    if (column < 0)
        value = VariableValue::fromText(c.vars.getVar(kReturn)); // reports it
    else if (c.vars.isArrayAt(column))
        value = c.vars.valueOf(column);
    else
        value = VariableValue::fromText(c.vars.valueAt(column));
    // The result's index is evaluated at the return, in the callee's
    // variables as they are then.
    if (target.contains(QLatin1Char(']'))) {
        const PlannedExpression element(Expression::parseElementOperand(target));
        if (expressions().evaluator().namesArray(element)) {
            if (expressions().evaluator().assignValue(element, value))
                return true;
            if (m_currentBlock)
                return expressionFailed(*m_currentBlock);
            return false;
        }
    }
    setVariable(target, value);
    return true;
}

bool ExecutionEngine::loadCalledFlow(const QString& path)
{
    DocumentContext& doc = m_context.doc;
    if (m_otherCodeRan) {
        m_calledFlows.sync();
        m_otherCodeRan = false;
    }
    const bool unseen = doc.bLoadGUI && m_loopActive && m_interval == 0 && !m_blockObserver;
    // The flow's folder becomes the base of the next call and return: a call
    // written "lib/../sub" would otherwise lengthen it at every round.
    return m_calledFlows.load(QDir::cleanPath(path), unseen);
}

void ExecutionEngine::showUnseenFlow()
{
    DocumentContext& doc = m_context.doc;
    if (!doc.unseen())
        return;
    const BlockPtr current = m_currentBlock;
    if (!m_calledFlows.showUnseen())
        return;
    m_sinceShown.start();
    // The plans are keyed by blocks that are gone now.
    m_plans.clear();
    m_plan.reset();
    if (current) {
        if (BlockPtr shown = doc.theBlockCollection.findByTag(current->TagID())) {
            m_currentBlock = shown;
            if (m_observerPausedAt == current)
                m_observerPausedAt = shown;
        }
    }
    if (m_stepObserver)
        m_stepObserver->flowShown();
    if (m_currentBlock)
        m_host->setSelector(m_currentBlock.get());
}

void ExecutionEngine::load_function(const QString& name, const QString& argument)
{
    if (!m_currentBlock)
        return;
    ZentrelContext& c = m_context;
    try {
        m_otherCodeRan = true;
        if (Builtins::CallBuiltin(c, *m_host, name, argument, QString()))
            return;
        c.stack.PUSH(passedValue(kParam));
        c.stack.PUSH(passedValue(argument));
        c.stack.PUSH(QStringLiteral("SUB_RETURN"));
        c.stack.PUSH(GetFileName(c.doc.currentFile));
        if (!m_currentBlock)
            return;
        m_host->hideSelector();
        c.stack.PUSH(m_currentBlock->TagID());
        if (!m_currentBlock)
            return;
        if (loadCalledFlow(c.doc.currentFolder + name + kFlowSuffix)) {
            const BlockPtr from = m_currentBlock;
            m_currentBlock = startBlock();
            ++m_callDepth;
            if (m_stepObserver)
                m_stepObserver->flowCalled(name, *from, m_callDepth);
            m_host->setSelector(m_currentBlock.get());
            StartExecution();
        } else {
            c.messages.ShowMessage(QCoreApplication::translate("ExecutionEngine", "Cannot load function: ") +
                                   name);
            m_host->setSelector(m_currentBlock.get());
            TerminateExecution();
        }
    } catch (const EngineFault& fault) {
        reportFault(QStringLiteral("load_function()"), fault.component(), fault.description(),
                    fault.number());
        TerminateExecution();
    } catch (const std::exception& e) {
        reportFault(QStringLiteral("load_function()"), QStringLiteral("Zentrel"),
                    QString::fromLocal8Bit(e.what()), 51);
        TerminateExecution();
    }
}

bool ExecutionEngine::showEditedFlow()
{
    if (runInProgress())
        return false;
    return m_calledFlows.showEdited();
}
