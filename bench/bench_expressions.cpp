// The expression evaluator alone, against the variable store, on the inner
// loop of a bubble sort of 1,500 numbers written as expressions:
//   IF_EXPRESSION  a[j] > a[j + 1]
//   LET t = a[j]; LET a[j] = a[j + 1]; LET a[j + 1] = t
//   LET j = j + 1;  IF_EXPRESSION j < n - i - 1
// Each evaluation is what one block would cost the step before the step's
// own work, so the figure per evaluation bounds what a planned step can
// reach with this evaluator.
#include "BenchStopwatch.h"
#include "ExpressionEvaluator.h"
#include "MessageLog.h"
#include "VariableStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    MessageLog log;
    VariableStore store(log);
    ExpressionEvaluator evaluator(store);

    const int size = 1500;
    // Planned once, as a block keeps its expressions.
    auto parse = [](const char* text) {
        return PlannedExpression(Expression::parse(QString::fromLatin1(text)));
    };
    auto target = [](const char* text) {
        return PlannedExpression(Expression::parseTarget(QString::fromLatin1(text)));
    };
    evaluator.createArray(QStringLiteral("a"), parse("1500"));
    for (int k = 0; k < size; ++k)
        store.setElementAt(store.FindVar(QStringLiteral("a")), k,
                           VariableValue::fromNumber((k * 7919) % size));
    evaluator.assign(target("n"), parse("1500"));

    const PlannedExpression outOfOrder = parse("a[j] > a[j + 1]");
    const PlannedExpression takeLeft = parse("a[j]");
    const PlannedExpression takeRight = parse("a[j + 1]");
    const PlannedExpression temporary = parse("t");
    const PlannedExpression next = parse("j + 1");
    const PlannedExpression more = parse("j < n - i - 1");
    const PlannedExpression zero = parse("0");
    const PlannedExpression tTarget = target("t");
    const PlannedExpression leftTarget = target("a[j]");
    const PlannedExpression rightTarget = target("a[j + 1]");
    const PlannedExpression jTarget = target("j");
    const PlannedExpression iTarget = target("i");
    const PlannedExpression nextI = parse("i + 1");
    const PlannedExpression outer = parse("i < n - 1");

    qint64 evaluations = 0;
    BenchStopwatch stopwatch;
    stopwatch.start();
    bool ok = evaluator.assign(iTarget, zero);
    bool holds = true;
    while (ok && holds) {
        ok = evaluator.assign(jTarget, zero);
        bool inner = true;
        while (ok && inner) {
            bool swap = false;
            ok = ok && evaluator.evaluateCondition(outOfOrder, &swap);
            ++evaluations;
            if (swap) {
                ok = ok && evaluator.assign(tTarget, takeLeft) && evaluator.assign(leftTarget, takeRight) &&
                     evaluator.assign(rightTarget, temporary);
                evaluations += 3;
            }
            ok = ok && evaluator.assign(jTarget, next) && evaluator.evaluateCondition(more, &inner);
            evaluations += 2;
        }
        ok = ok && evaluator.assign(iTarget, nextI) && evaluator.evaluateCondition(outer, &holds);
        evaluations += 2;
    }
    const BenchSample sample = stopwatch.elapsed();
    if (!ok) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(evaluator.failure().description));
        return 1;
    }
    const VariableValue sorted = store.valueOf(store.FindVar(QStringLiteral("a")));
    for (int k = 1; k < size; ++k) {
        if (sorted.array().elementNumber(k - 1) > sorted.array().elementNumber(k)) {
            std::fprintf(stderr, "not sorted at %d\n", k);
            return 1;
        }
    }
    std::printf("bubble sort of %d numbers: %lld evaluations, %.1f ms cpu, %.1f ns per evaluation\n", size,
                static_cast<long long>(evaluations), sample.cpuNs / 1e6,
                double(sample.cpuNs) / double(evaluations));
    return 0;
}
