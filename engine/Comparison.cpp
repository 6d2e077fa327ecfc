/*
 * Tests two numbers by the comparison their code names, exactly and without tolerance.
 */
#include "Comparison.h"

bool conditionHolds(ActionCode code, double a, double b)
{
    switch (code) {
    case ActionCode::IfEqual:
        return a == b;
    case ActionCode::IfLess:
        return a < b;
    case ActionCode::IfGreater:
        return a > b;
    case ActionCode::IfGreaterEqual:
        return a >= b;
    // A code not listed above is compared as less-or-equal.
    default:
        return a <= b;
    }
}
