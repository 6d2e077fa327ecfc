#pragma once

#include <QString>
#include <QtGlobal>

// The counting loop of the engine benchmark as plain C++: only the work that
// any interpreter of the loop's three steps must do. What the engine takes
// beyond this is its own overhead.
namespace BenchBaseline {

// Runs ADD i = i + 1, ADD s = s + i, IF_LESS i < N until i reaches N; returns
// the steps taken and the final s. The plainest loop: variables in a
// std::unordered_map of std::string under lower-cased names, each operand
// resolved through it (a literal misses and stands for itself), numbers read
// with strtod, results written with snprintf("%.15G"), the next step picked
// from a small vector of steps.
qint64 countingLoop(qint64 iterations, QString* sum);

// The same loop on Qt's texts, as the baseline was first written: a QHash
// under case-folded names, the engine's own number reading and writing.
qint64 qtTextLoop(qint64 iterations, QString* sum);

} // namespace BenchBaseline
