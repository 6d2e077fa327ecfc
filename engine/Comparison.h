#pragma once

#include "ActionCode.h"

// Whether a junction's condition holds for its two numbers: the one rule
// that the full step and the decoded plan both follow.
bool conditionHolds(ActionCode code, double a, double b);
