/*
 * Computes one sum in doubles and reports a fault in place of any result that is not finite.
 */
#include "Arithmetic.h"

#include <cmath>

ArithmeticResult arithmetic(ActionCode code, double a, double b)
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
    // Every code other than the three above divides, so callers must pass arithmetic codes only. 0
    // / 0 reports Overflow, while 5 / 0 reports DivisionByZero.
    default:
        if (b == 0)
            return {0, a == 0 ? ArithmeticFault::Overflow : ArithmeticFault::DivisionByZero};
        value = a / b;
        break;
    }
    if (std::isnan(value))
        return {0, ArithmeticFault::InvalidOperation};
    if (!std::isfinite(value))
        return {0, ArithmeticFault::Overflow};
    return {value, ArithmeticFault::None};
}
