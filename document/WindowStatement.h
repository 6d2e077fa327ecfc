#pragma once

#include <QString>

// Whether an assignment is a window statement: one of its sides names an
// object property of the program window (it holds a full stop) and is not a
// quoted literal. Such an assignment needs the program window; the step, the
// plan and the exporters all ask this one rule.
bool isWindowStatement(const QString& left, const QString& right);
