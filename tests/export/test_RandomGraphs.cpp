// Random graphs, from a fixed seed, exported to Python: whatever the arrows
// form (loops entered in several places, exits from deep inside), the
// program prints the same path through the flow as the interpreter does.
#include "ExportedRun.h"

#include "FlowText.h"
#include "TerminalRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <random>

namespace {

// A flow of `steps` random steps. A step prints its name and counts c up,
// then leaves the run when c passes the limit or goes to a random step;
// a test goes to one of two random steps by comparing c with a random
// bound. Every cycle passes a counting step, so every run ends.
FlowText randomFlow(std::mt19937& random, int steps)
{
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto step = [](int i) { return QStringLiteral("n%1").arg(i); };
    QList<bool> counting;
    for (int i = 0; i < steps; ++i)
        counting << (i == 0 || pick(3) != 0);
    QList<int> counters;
    for (int i = 0; i < steps; ++i) {
        if (counting[i])
            counters << i;
    }
    FlowText flow;
    flow.block(QStringLiteral("s"), QStringLiteral("START"));
    flow.block(QStringLiteral("c0"), QStringLiteral("DEFINITION"), QStringLiteral("c"), QStringLiteral("0"));
    flow.line(QStringLiteral("s"), QStringLiteral("c0"));
    flow.line(QStringLiteral("c0"), step(pick(steps)));
    for (int i = 0; i < steps; ++i) {
        const QString n = step(i);
        if (counting[i]) {
            flow.block(n, QStringLiteral("OUTPUT"), n, QStringLiteral("c"));
            flow.block(n + QStringLiteral("a"), QStringLiteral("ADD"), QStringLiteral("c"),
                       QStringLiteral("1"), QStringLiteral("c"));
            flow.block(n + QStringLiteral("g"), QStringLiteral("IF_GREATER"), QStringLiteral("c"),
                       QStringLiteral("40"));
            flow.line(n, n + QStringLiteral("a"));
            flow.line(n + QStringLiteral("a"), n + QStringLiteral("g"));
            flow.line(n + QStringLiteral("g"), QStringLiteral("done"), QStringLiteral("YES"));
            // Now and then through a crossing, as joins are often drawn.
            const QString to = step(pick(steps));
            if (pick(4) == 0) {
                flow.block(n + QStringLiteral("x"), QStringLiteral("INTERSECTION"));
                flow.line(n + QStringLiteral("g"), n + QStringLiteral("x"), QStringLiteral("NO"));
                flow.line(n + QStringLiteral("x"), to);
            } else {
                flow.line(n + QStringLiteral("g"), to, QStringLiteral("NO"));
            }
        } else {
            // A test leads to counting steps only, so no cycle is made of tests.
            flow.block(n, QStringLiteral("IF_LESS"), QStringLiteral("c"), QString::number(pick(40)));
            flow.line(n, step(counters[pick(int(counters.size()))]), QStringLiteral("YES"));
            flow.line(n, step(counters[pick(int(counters.size()))]), QStringLiteral("NO"));
        }
    }
    flow.block(QStringLiteral("done"), QStringLiteral("OUTPUT"), QStringLiteral("done"), QStringLiteral("c"));
    flow.block(QStringLiteral("e"), QStringLiteral("STOP"));
    flow.line(QStringLiteral("done"), QStringLiteral("e"));
    return flow;
}

// What `zentrel --run` does, run in this process: starting the program for
// each of a few hundred small flows would take most of the test's time.
RunOutcome interpret(const QString& flow)
{
    QString input;
    QString out;
    QString err;
    QTextStream inStream(&input, QIODevice::ReadOnly);
    QTextStream outStream(&out, QIODevice::WriteOnly);
    QTextStream errStream(&err, QIODevice::WriteOnly);
    RunOutcome outcome;
    outcome.status = runFlowInTerminal(flow, inStream, outStream, errStream, false);
    outStream.flush();
    errStream.flush();
    outcome.out = out.toUtf8();
    outcome.err = err.toUtf8();
    return outcome;
}

TEST(RandomGraphs, EveryProgramPrintsTheInterpretersPath)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::mt19937 random(20111);
    constexpr int kGraphs = 400;
    int withLabel = 0;
    QStringList flows;
    QStringList programs;
    for (int g = 0; g < kGraphs; ++g) {
        const int steps = 3 + int(random() % 10u);
        const QString flow =
            randomFlow(random, steps).writeTo(folder.path(), QStringLiteral("g%1.ztp").arg(g));
        QString error;
        const QString program = ExportedRun::exportBeside(flow, &error);
        ASSERT_FALSE(program.isEmpty()) << error.toStdString();
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray source = file.readAll();
        EXPECT_FALSE(source.contains("AssertionError("))
            << "graph " << g << " has a branch the structure does not know";
        withLabel += source.contains("label = ") ? 1 : 0;
        flows << flow;
        programs << program;
    }
    const QList<RunOutcome> runs = ExportedRun::pythonBatch(programs);
    ASSERT_EQ(runs.size(), kGraphs);
    for (int g = 0; g < kGraphs; ++g)
        EXPECT_TRUE(ExportedRun::same(flows[g], QByteArray(), interpret(flows[g]), runs[g])) << "graph " << g;
    // The seed gives loops with several entries as well as plain ones.
    EXPECT_GT(withLabel, 0);
    EXPECT_LT(withLabel, kGraphs);
}

} // namespace
