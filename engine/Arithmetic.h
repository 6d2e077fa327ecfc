#pragma once

#include "ActionCode.h"

#include <cmath>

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
// Written in the header so that the fast path's loop, which runs it at
// every arithmetic step, pays no call for it.
inline ArithmeticResult arithmetic(ActionCode code, double a, double b)
{
    // A magnitude beyond the double range reads as an infinity.
    if (!std::isfinite(a) || !std::isfinite(b))
        return {0, ArithmeticFault::Overflow};
    double value = 0;
    switch (code) {
    case ActionCode::Add:
        value = a + b;
        break;
    case ActionCode::Subtract:
        value = a - b;
        break;
    case ActionCode::Multiply:
        value = a * b;
        break;
    default:
        if (b == 0)
            return {0, a == 0 ? ArithmeticFault::Overflow : ArithmeticFault::DivisionByZero};
        value = a / b;
        break;
    }
    if (!std::isfinite(value))
        return {0, std::isnan(value) ? ArithmeticFault::InvalidOperation : ArithmeticFault::Overflow};
    return {value, ArithmeticFault::None};
}
