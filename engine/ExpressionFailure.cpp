/*
 * Packs an engine fault or a plain reason into an ExpressionFailure.
 */
#include "ExpressionFailure.h"

#include "EngineFault.h"

ExpressionFailure ExpressionFailure::fault(const EngineFault& fault)
{
    // Values must follow the struct's field order.
    return {Kind::Fault, fault.component(), fault.description(), fault.number()};
}

ExpressionFailure ExpressionFailure::message(const QString& reason)
{
    return {Kind::Message, QString(), reason, 0};
}
