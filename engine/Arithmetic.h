#pragma once

#include "ActionCode.h"

// What can go wrong in an arithmetic block's sum, each fault the classic
// runtime raised for it.
enum class ArithmeticFault { None, Overflow, DivisionByZero, InvalidOperation };

struct ArithmeticResult {
    double value = 0;
    ArithmeticFault fault = ArithmeticFault::None;
};

// The sum of an Add, Subtract, Multiply or Divide block on its two numbers:
// the one rule that the full step and the decoded plan both follow. A value
// is stored only when the fault is None.
ArithmeticResult arithmetic(ActionCode code, double a, double b);
