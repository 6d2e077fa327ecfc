#pragma once

#include <QString>
#include <QtGlobal>

// The counting loop of the engine benchmark as plain C++: only the work that
// any interpreter of the loop's three steps must do. Each operand is looked
// up without regard to case in a hash of variables (a literal is looked up
// too, and misses), read from its text, and each result is written back as
// text. What the engine takes beyond this is its own overhead.
namespace BenchBaseline {

// Runs ADD i = i + 1, ADD s = s + i, IF_LESS i < N until i reaches N; returns
// the steps taken and the final s.
qint64 countingLoop(qint64 iterations, QString* sum);

} // namespace BenchBaseline
