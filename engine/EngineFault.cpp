/*
 * Builds the exceptions that carry a failure's component, description and number up to the step
 * that reports them. The static functions only return a fault; the caller has to throw it.
 */
#include "EngineFault.h"

#include <QCoreApplication>

namespace {
// Reported as the source in the fault message. It is an identifier, so it is not translated.
const QString kArithmetic = QStringLiteral("ExecutionEngine");
}

EngineFault::EngineFault(const QString& component, const QString& description, int number)
    : std::runtime_error(description.toStdString())
    , m_component(component)
    , m_description(description)
    , m_number(number)
{
}

EngineFault EngineFault::divisionByZero()
{
    return EngineFault(kArithmetic, QCoreApplication::translate("EngineFault", "Division by zero"), 11);
}

EngineFault EngineFault::overflow()
{
    return EngineFault(kArithmetic, QCoreApplication::translate("EngineFault", "Overflow"), 6);
}

EngineFault EngineFault::invalidOperation()
{
    return EngineFault(kArithmetic,
                       QCoreApplication::translate("EngineFault", "Invalid procedure call or argument"), 5);
}

EngineFault EngineFault::outOfStringSpace()
{
    return EngineFault(kArithmetic, QCoreApplication::translate("EngineFault", "Out of string space"), 14);
}
