// The actions of the step, except calls and returns.
#include "Arithmetic.h"
#include "Comparison.h"
#include "EngineFault.h"
#include "ExecutionEngine.h"
#include "IRunHost.h"
#include "NumberText.h"
#include "SqlRunner.h"
#include "TextHelpers.h"
#include "WindowStatement.h"
#include "ZentrelContext.h"
#include "cBlock.h"

#include <QCoreApplication>

namespace {

const QString kParam = QStringLiteral("PARAM");

double operand(const VariableStore& vars, const QString& text)
{
    return NumberText::readOperand(vars.ifVarGetValue(text));
}

} // namespace

void ExecutionEngine::advance()
{
    // Takes currentBlock as it is now: an action that ended the run has
    // emptied it, and the next block of no block is none.
    m_currentBlock = NextBlock(m_currentBlock.get(), QString());
}

bool ExecutionEngine::executeAction(ActionCode code, const BlockPtr& block)
{
    switch (code) {
    case ActionCode::Start:
        return actionStart(*block);
    case ActionCode::Input:
        // Whoever types the line may have changed a flow file first.
        m_otherCodeRan = true;
        return actionInput(*block);
    case ActionCode::Output:
        return actionOutput(*block);
    case ActionCode::Definition:
        return actionDefinition(*block);
    case ActionCode::IfEqual:
    case ActionCode::IfLess:
    case ActionCode::IfGreater:
    case ActionCode::IfGreaterEqual:
    case ActionCode::IfLessEqual:
        return actionCondition(code, *block);
    case ActionCode::Add:
    case ActionCode::Subtract:
    case ActionCode::Multiply:
    case ActionCode::Divide:
        return actionArithmetic(code, *block);
    case ActionCode::Join:
        return actionJoin(*block);
    case ActionCode::Comp:
        return actionComp(*block);
    case ActionCode::Sql:
        m_otherCodeRan = true;
        return actionSql(*block);
    case ActionCode::Intersection:
        advance();
        return true;
    case ActionCode::Function:
        return actionFunction(block);
    case ActionCode::Window:
        m_otherCodeRan = true;
        return actionWindow(*block);
    case ActionCode::Stop:
        return actionStop();
    case ActionCode::Unknown:
        break;
    }
    m_context.messages.ShowMessage(
        QCoreApplication::translate("ExecutionEngine", "timerRunner_Timer(). UNKNOWN ACTION!: ") +
        block->zAction);
    TerminateExecution();
    return true;
}

bool ExecutionEngine::actionStart(const cBlock& block)
{
    const CallStack& stack = m_context.stack;
    const int argumentRow = stack.SP() + 3;
    if (argumentRow < CallStack::kRows)
        m_context.vars.setVar(kParam, stack.value(argumentRow));
    else
        m_context.messages.ShowMessage(QCoreApplication::translate(
            "ExecutionEngine", "Wrong function call - cannot read parameters from stack."));
    m_context.stack.SaveLocals(block.zParam1, m_context.vars);
    advance();
    return true;
}

bool ExecutionEngine::actionInput(const cBlock& block)
{
    Console& console = m_context.console;
    m_host->showConsole();
    console.beginInputLine(block.zParam1);
    const bool inputCame = m_host->waitForInput();
    const QString line = console.endInputLine();
    if (!m_currentBlock)
        return false; // stopped while waiting: nothing is stored
    if (!inputCame) {
        m_context.messages.ShowMessage(
            QCoreApplication::translate("ExecutionEngine", "Block: ") + m_host->blockName(block) +
            QCoreApplication::translate("ExecutionEngine", " - input ended, no line to read!"));
        TerminateExecution();
        return false;
    }
    m_context.vars.setVar(block.zParam2, line);
    advance();
    return true;
}

bool ExecutionEngine::actionOutput(const cBlock& block)
{
    m_host->showConsole();
    QString text;
    if (block.zParam2.isEmpty())
        text = block.zParam1;
    else if (!block.zParam1.isEmpty())
        text = block.zParam1 + QLatin1Char(' ') + m_context.vars.getVar(block.zParam2);
    else
        text = m_context.vars.getVar(block.zParam2);
    m_context.console.printLine(text, false);
    advance();
    return true;
}

bool ExecutionEngine::actionDefinition(const cBlock& block)
{
    if (isWindowStatement(block.zParam1, block.zParam2)) {
        m_otherCodeRan = true; // the program window's code
        if (!m_context.bWindowLoaded) {
            m_context.messages.ShowMessage(
                QCoreApplication::translate("ExecutionEngine", "This operation requires") +
                QLatin1String(kCrLf) +
                QCoreApplication::translate("ExecutionEngine", "window to be loaded!"));
            TerminateExecution();
        } else if (!m_host->processObjectDefinition(block.zParam1, block.zParam2)) {
            TerminateExecution();
        } else {
            advance();
        }
        return true;
    }
    m_context.vars.setVar(block.zParam1, m_context.vars.ifVarGetValue(block.zParam2));
    advance();
    return true;
}

bool ExecutionEngine::actionCondition(ActionCode code, const cBlock& block)
{
    const double a = operand(m_context.vars, block.zParam1);
    const double b = operand(m_context.vars, block.zParam2);
    const bool outcome = conditionHolds(code, a, b);
    static const QString yes = QStringLiteral("YES");
    static const QString no = QStringLiteral("NO");
    m_currentBlock = NextBlock(m_currentBlock.get(), outcome ? yes : no);
    return true;
}

bool ExecutionEngine::actionArithmetic(ActionCode code, const cBlock& block)
{
    const ArithmeticResult sum =
        arithmetic(code, operand(m_context.vars, block.zParam1), operand(m_context.vars, block.zParam2));
    switch (sum.fault) {
    case ArithmeticFault::None:
        break;
    case ArithmeticFault::Overflow:
        throw EngineFault::overflow();
    case ArithmeticFault::DivisionByZero:
        throw EngineFault::divisionByZero();
    case ArithmeticFault::InvalidOperation:
        throw EngineFault::invalidOperation();
    }
    m_context.vars.setVar(block.zParam3, NumberText::format(sum.value));
    advance();
    return true;
}

bool ExecutionEngine::actionJoin(const cBlock& block)
{
    const QString a = StripQuotes(m_context.vars.ifVarGetValue(block.zParam1));
    const QString b = StripQuotes(m_context.vars.ifVarGetValue(block.zParam2));
    // A loop that joins a text to itself doubles it at every step; without
    // a bound it would take all the memory there is, and the system would
    // end the program with the user's unsaved flow.
    if (a.size() + b.size() > kMaxTextLength)
        throw EngineFault::outOfStringSpace();
    m_context.vars.setVar(block.zParam3, a + b);
    advance();
    return true;
}

bool ExecutionEngine::actionComp(const cBlock& block)
{
    const QString a = StripQuotes(m_context.vars.ifVarGetValue(block.zParam1));
    const QString b = StripQuotes(m_context.vars.ifVarGetValue(block.zParam2));
    const int order = a.compare(b, Qt::CaseInsensitive);
    m_context.vars.setVar(block.zParam3, QString::number(order < 0 ? -1 : order > 0 ? 1 : 0));
    advance();
    return true;
}

bool ExecutionEngine::actionSql(const cBlock& block)
{
    SqlRunner runner(m_context.console, *m_host);
    runner.setStopCheck([this] { return !m_currentBlock; });
    runner.openDatabase(m_context.doc.currentFolder + block.zParam1);
    runner.RunSql(block.zParam2);
    if (!m_currentBlock)
        return false; // stopped during a long query
    advance();
    return true;
}

bool ExecutionEngine::actionWindow(cBlock& block)
{
    setTimerEnabled(false);
    if (!m_host->showProgramWindow(block))
        TerminateExecution();
    return true;
}
