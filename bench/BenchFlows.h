#pragma once

#include "BenchFlowText.h"

#include <QString>
#include <QStringList>

// The flows the benchmarks run, written into one folder by bench_flows and
// read from there by bench_engine and run_benchmarks.sh.
namespace BenchFlows {

// (a) the counting loop: ADD i = i + 1, ADD s = s + i, IF_LESS i < N back.
inline const QString kLoopFile = QStringLiteral("loop.ztp");
// (b) the same loop behind 10,000 other blocks and their connections.
inline const QString kLoopAmongBlocksFile = QStringLiteral("loop_10k.ztp");
// (c) a driver calling the recursive flow again and again.
inline const QString kRecursionFile = QStringLiteral("recursion.ztp");
inline const QString kRecursiveFunction = QStringLiteral("rfact");
// (d) a flow of 10,000 blocks for loading and saving.
inline const QString kLargeFile = QStringLiteral("large_10k.ztp");

struct Sizes {
    qint64 iterations = 1000000;
    int fillerBlocks = 10000;
    int recursionDepth = 40;
    int recursionRepeats = 250;
    int largeBlocks = 10000;
};

// The steps one run of the counting loop takes: Start, two definitions,
// three per iteration, Output and Stop.
qint64 loopSteps(qint64 iterations);
// The console lines a run of each flow ends with.
QStringList expectedLoopOutput(qint64 iterations);
QStringList expectedRecursionOutput(const Sizes& sizes);

BenchFlowText countingLoop(qint64 iterations, int fillerBlocks);
BenchFlowText recursionDriver(int depth, int repeats);
// Twenty blocks: a factorial that also counts its calls, returns and depth.
BenchFlowText recursiveFunction();
BenchFlowText largeFlow(int blocks);

// Writes every flow into the folder (which must exist). Returns "" or what
// went wrong.
QString writeAll(const QString& folder, const Sizes& sizes);

} // namespace BenchFlows
