#pragma once

#include <QString>

class EngineFault;

// Why an expression could not be evaluated. Returned, never thrown: the
// step turns it into its message.
struct ExpressionFailure {
    enum class Kind : quint8 {
        None,
        // An arithmetic or text fault, reported through the step's catch-all
        // exactly as the same fault of DIVIDE, MULTIPLY or JOIN is:
        // `component`, `description` and `number` are the EngineFault's.
        Fault,
        // A fault of the flow itself (an undefined variable, an index outside
        // its array, an expression that cannot be read): `description` is
        // the reason that follows "Block: <id> - " in the message.
        Message,
    };

    Kind kind = Kind::None;
    QString component;
    QString description;
    int number = 0;

    static ExpressionFailure fault(const EngineFault& fault);
    static ExpressionFailure message(const QString& reason);
};
