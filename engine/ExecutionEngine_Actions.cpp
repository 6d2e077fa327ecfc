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

// The variable in which a flow finds the argument it was called with; actionStart fills it.
const QString kParam = QStringLiteral("PARAM");

} // namespace

// The empty caption asks for the first outgoing connection, whatever its caption. When the block
// has none, NextBlock reports that and returns nullptr, which leaves no current block and so no
// run in progress.
void ExecutionEngine::advance()
{
    // Takes currentBlock as it is now: an action that ended the run has
    // emptied it, and the next block of no block is none.
    m_currentBlock = NextBlock(m_currentBlock.get(), QString());
}

// Hands the block to the method for its action and passes that method's result on. Cases that let
// other code run raise m_otherCodeRan before the action, so the flag is set even if the action
// throws or returns early.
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
    case ActionCode::Let:
        return actionLet(*block);
    case ActionCode::IfExpression:
        return actionIfExpression(*block);
    case ActionCode::Array:
        return actionArray(*block);
    // Unknown leaves the switch for the report below. With no default label, a compiler that
    // checks enum switches can point out a new ActionCode that has no case here.
    case ActionCode::Unknown:
        break;
    }
    m_context.messages.ShowMessage(
        QCoreApplication::translate("ExecutionEngine", "timerRunner_Timer(). UNKNOWN ACTION!: ") +
        block->zAction);
    TerminateExecution();
    return true;
}

// Moves the call's argument from the stack into PARAM, then has the stack save the locals named in
// zParam1. An argument row beyond the stack only shows a message: PARAM stays as it was and the
// run goes on.
bool ExecutionEngine::actionStart(const cBlock& block)
{
    const CallStack& stack = m_context.stack;
    // The argument lies three rows above SP(): with SP() at 10 it is row 13. The last row that can
    // be read is kRows - 1.
    const int argumentRow = stack.SP() + 3;
    if (argumentRow < CallStack::kRows)
        setVariable(kParam, stack.valueAt(argumentRow));
    else
        m_context.messages.ShowMessage(QCoreApplication::translate(
            "ExecutionEngine", "Wrong function call - cannot read parameters from stack."));
    m_context.stack.SaveLocals(block.zParam1, m_context.vars);
    advance();
    return true;
}

// Waits for a line and stores it as text in the variable or element named by zParam2. The host may
// process events while it waits, so the run can be stopped before waitForInput returns.
bool ExecutionEngine::actionInput(const cBlock& block)
{
    Console& console = m_context.console;
    m_host->showConsole();
    console.beginInputLine(block.zParam1);
    const bool inputCame = m_host->waitForInput();
    // Closes the input line on every outcome, before any early return, so the console is not left
    // waiting for input after a stop or a failed read.
    const QString line = console.endInputLine();
    // Tested before inputCame, so a stopped run does not also report that the input ended.
    if (!m_currentBlock)
        return false; // stopped while waiting: nothing is stored
    if (!inputCame) {
        m_context.messages.ShowMessage(
            QCoreApplication::translate("ExecutionEngine", "Block: ") + m_host->blockName(block) +
            QCoreApplication::translate("ExecutionEngine", " - input ended, no line to read!"));
        TerminateExecution();
        return false;
    }
    if (!storeInto(block, 2, block.zParam2, VariableValue::fromText(line)))
        return false;
    advance();
    return true;
}

// Prints zParam1 as it stands, followed by the value of zParam2. With "Sum:" and a variable
// holding 5 the line is "Sum: 5"; when either field is empty, the other is printed without the
// joining space.
bool ExecutionEngine::actionOutput(const cBlock& block)
{
    m_host->showConsole();
    QString text;
    if (block.zParam2.isEmpty()) {
        text = block.zParam1;
    } else {
        VariableValue element;
        QString value;
        switch (readElement(block, 2, block.zParam2, &element)) {
        case ElementRead::Failed:
            return expressionFailed(block);
        case ElementRead::Element:
            value = element.text();
            break;
        case ElementRead::Plain:
            value = m_context.vars.getVar(block.zParam2);
            break;
        }
        text = block.zParam1.isEmpty() ? value : block.zParam1 + QLatin1Char(' ') + value;
    }
    m_context.console.printLine(text, false);
    advance();
    return true;
}

bool ExecutionEngine::actionDefinition(const cBlock& block)
{
    // Statements for the program window are sorted out first; otherwise they would be stored below
    // as ordinary variables.
    if (isWindowStatement(block.zParam1, block.zParam2)) {
        m_otherCodeRan = true; // the program window's code
        if (!m_context.bWindowLoaded) {
            m_context.messages.ShowMessage(
                QCoreApplication::translate("ExecutionEngine", "This operation requires") +
                QLatin1String(kCrLf) +
                QCoreApplication::translate("ExecutionEngine", "window to be loaded!"));
            // Both failures here end the run but still return true, so the rest of the step runs
            // with no current block.
            TerminateExecution();
        } else if (!m_host->processObjectDefinition(block.zParam1, block.zParam2)) {
            TerminateExecution();
        } else {
            advance();
        }
        return true;
    }
    VariableValue value;
    switch (readElement(block, 2, block.zParam2, &value)) {
    case ElementRead::Failed:
        return expressionFailed(block);
    case ElementRead::Element:
        break;
    case ElementRead::Plain: {
        // Naming an array copies it (the copy shares the elements until
        // one of the two changes).
        const int column = m_context.vars.FindVar(block.zParam2);
        // Only a column above 0 counts as a found variable, so isArrayAt is not asked about a name
        // that was not found. Everything but a whole array is stored as text.
        if (column > 0 && m_context.vars.isArrayAt(column))
            value = m_context.vars.valueOf(column);
        else
            value = VariableValue::fromText(m_context.vars.ifVarGetValue(block.zParam2));
        break;
    }
    }
    if (!storeInto(block, 1, block.zParam1, value))
        return false;
    advance();
    return true;
}

// Compares two numbers and follows the connection captioned YES or NO: IfLess with 3 and 5 takes
// YES. The second operand is not read once the first has failed, so one block gives one failure
// report.
bool ExecutionEngine::actionCondition(ActionCode code, const cBlock& block)
{
    double a = 0;
    double b = 0;
    if (!numericOperand(block, 1, block.zParam1, &a) || !numericOperand(block, 2, block.zParam2, &b))
        return false;
    const bool outcome = conditionHolds(code, a, b);
    static const QString yes = QStringLiteral("YES");
    static const QString no = QStringLiteral("NO");
    m_currentBlock = NextBlock(m_currentBlock.get(), outcome ? yes : no);
    return true;
}

// Calculates with fields 1 and 2 and stores the result as text in field 3.
bool ExecutionEngine::actionArithmetic(ActionCode code, const cBlock& block)
{
    double a = 0;
    double b = 0;
    if (!numericOperand(block, 1, block.zParam1, &a) || !numericOperand(block, 2, block.zParam2, &b))
        return false;
    const ArithmeticResult sum = arithmetic(code, a, b);
    // A fault is thrown to the step's catch-all before anything is stored, so the target keeps its
    // old value.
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
    if (!storeInto(block, 3, block.zParam3, VariableValue::fromText(NumberText::format(sum.value))))
        return false;
    advance();
    return true;
}

bool ExecutionEngine::actionJoin(const cBlock& block)
{
    QString a;
    QString b;
    if (!textOperand(block, 1, block.zParam1, &a) || !textOperand(block, 2, block.zParam2, &b))
        return false;
    // Quotes come off before the sizes are added, so they do not count towards the limit. Two
    // texts of 8,388,608 characters make exactly kMaxTextLength and pass; one character more
    // throws, before the joined text is built.
    a = StripQuotes(a);
    b = StripQuotes(b);
    // A loop that joins a text to itself doubles it at every step; without
    // a bound it would take all the memory there is, and the system would
    // end the program with the user's unsaved flow.
    if (a.size() + b.size() > kMaxTextLength)
        throw EngineFault::outOfStringSpace();
    if (!storeInto(block, 3, block.zParam3, VariableValue::fromText(a + b)))
        return false;
    advance();
    return true;
}

// Stores -1, 0 or 1 for the order of two texts, ignoring case: "abc" and "ABD" give -1, "Yes" and
// "yes" give 0.
bool ExecutionEngine::actionComp(const cBlock& block)
{
    QString a;
    QString b;
    if (!textOperand(block, 1, block.zParam1, &a) || !textOperand(block, 2, block.zParam2, &b))
        return false;
    a = StripQuotes(a);
    b = StripQuotes(b);
    const int order = a.compare(b, Qt::CaseInsensitive);
    // QString::compare promises only the sign of its result, so it is reduced to the three values
    // a flow can test for.
    const QString result = QString::number(order < 0 ? -1 : order > 0 ? 1 : 0);
    if (!storeInto(block, 3, block.zParam3, VariableValue::fromText(result)))
        return false;
    advance();
    return true;
}

bool ExecutionEngine::actionSql(const cBlock& block)
{
    SqlRunner runner(m_context.console, *m_host);
    // Lets the runner notice a stop during a query: ending the run empties m_currentBlock.
    runner.setStopCheck([this] { return !m_currentBlock; });
    // Folder and file name are joined as they are, so the separator has to be part of one of them.
    runner.openDatabase(m_context.doc.currentFolder + block.zParam1);
    runner.RunSql(block.zParam2);
    if (!m_currentBlock)
        return false; // stopped during a long query
    advance();
    return true;
}

// Does not advance: the Window block stays current, which keeps the run in progress while the
// program window is open. The window later sets the block to go on with.
bool ExecutionEngine::actionWindow(cBlock& block)
{
    // Stopped before the window is shown; a timer tick while it is open would execute this same
    // block again.
    setTimerEnabled(false);
    if (!m_host->showProgramWindow(block))
        TerminateExecution();
    return true;
}
