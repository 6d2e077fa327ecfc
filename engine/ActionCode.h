#pragma once

#include <QString>

// The action codes of a block, compared exactly (case-sensitive).
enum class ActionCode {
    Unknown,
    Start,
    Input,
    Output,
    Definition,
    IfEqual,
    IfLess,
    IfGreater,
    IfGreaterEqual,
    IfLessEqual,
    Add,
    Subtract,
    Multiply,
    Divide,
    Join,
    Comp,
    Sql,
    Intersection,
    Function,
    Window,
    Stop
};

// Unknown for "" and for any text that is not exactly one of the codes.
ActionCode actionCodeOf(const QString& zAction);
