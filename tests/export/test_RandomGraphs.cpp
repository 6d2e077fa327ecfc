// Random graphs, from a fixed seed, exported to Python: whatever the arrows
// form (loops entered in several places, exits from deep inside), the
// program prints the same path through the flow as the interpreter does.
#include "ExportedRun.h"

#include "FlowGraph.h"
#include "FlowText.h"
#include "TerminalRun.h"

#include <QDir>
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
FlowText randomFlow(std::mt19937& random, int steps, bool tally)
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
    // With `tally` the graph keeps a tally in an array; every other step
    // counts and tests with expressions. The draws stay those of the
    // graph's shape.
    if (tally) {
        flow.block(QStringLiteral("h0"), QStringLiteral("ARRAY"), QStringLiteral("h"),
                   QStringLiteral("c + 45"));
        flow.line(QStringLiteral("s"), QStringLiteral("c0"));
        flow.line(QStringLiteral("c0"), QStringLiteral("h0"));
        flow.line(QStringLiteral("h0"), step(pick(steps)));
    } else {
        flow.line(QStringLiteral("s"), QStringLiteral("c0"));
        flow.line(QStringLiteral("c0"), step(pick(steps)));
    }
    for (int i = 0; i < steps; ++i) {
        const QString n = step(i);
        const bool expressions = i % 2 == 1;
        if (counting[i]) {
            flow.block(n, QStringLiteral("OUTPUT"), n, tally && expressions ? QStringLiteral("h[c]") : "c");
            if (expressions)
                flow.block(n + QStringLiteral("a"), QStringLiteral("LET"),
                           tally ? QStringLiteral("h[c]") : "c",
                           tally ? QStringLiteral("c + 1 + h[c]") : "c + 1");
            else
                flow.block(n + QStringLiteral("a"), QStringLiteral("ADD"), QStringLiteral("c"),
                           QStringLiteral("1"), QStringLiteral("c"));
            if (expressions && tally) {
                // The tally's element counts c up in the older action.
                flow.block(n + QStringLiteral("b"), QStringLiteral("ADD"), QStringLiteral("c"),
                           QStringLiteral("1"), QStringLiteral("c"));
                flow.line(n + QStringLiteral("a"), n + QStringLiteral("b"));
            }
            if (expressions)
                flow.block(n + QStringLiteral("g"), QStringLiteral("IF_EXPRESSION"),
                           QStringLiteral("c > 40 OR c < 0"));
            else
                flow.block(n + QStringLiteral("g"), QStringLiteral("IF_GREATER"), QStringLiteral("c"),
                           QStringLiteral("40"));
            flow.line(n, n + QStringLiteral("a"));
            flow.line(n + QLatin1String(expressions && tally ? "b" : "a"), n + QStringLiteral("g"));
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
            if (i % 2 == 1)
                flow.block(n, QStringLiteral("IF_EXPRESSION"), QStringLiteral("NOT c >= %1").arg(pick(40)));
            else
                flow.block(n, QStringLiteral("IF_LESS"), QStringLiteral("c"), QString::number(pick(40)));
            flow.line(n, step(counters[pick(int(counters.size()))]), QStringLiteral("YES"));
            flow.line(n, step(counters[pick(int(counters.size()))]), QStringLiteral("NO"));
        }
    }
    flow.block(QStringLiteral("done"), QStringLiteral("OUTPUT"), QStringLiteral("done"),
               tally ? QStringLiteral("h") : QStringLiteral("c"));
    flow.block(QStringLiteral("e"), QStringLiteral("STOP"));
    flow.line(QStringLiteral("done"), QStringLiteral("e"));
    return flow;
}

// Whether every cycle of the flow's graph is entered at one block only:
// each branch back to a block still being searched depth first goes to a
// block that every way from the entry passes (a dominator).
bool reducible(const FlowGraph& graph)
{
    const QList<FlowGraph::Node>& nodes = graph.nodes();
    const auto n = int(nodes.size());
    if (graph.entry() < 0)
        return true;
    // Dominators as bit sets, by the iterative rule.
    std::vector<std::vector<char>> dom(std::size_t(n), std::vector<char>(std::size_t(n), 1));
    std::vector<QList<int>> preds(static_cast<std::size_t>(n));
    for (int b = 0; b < n; ++b) {
        for (const int t : nodes[b].next)
            preds[std::size_t(t)] << b;
    }
    dom[std::size_t(graph.entry())].assign(std::size_t(n), 0);
    dom[std::size_t(graph.entry())][std::size_t(graph.entry())] = 1;
    for (bool changed = true; changed;) {
        changed = false;
        for (int b = 0; b < n; ++b) {
            if (b == graph.entry())
                continue;
            std::vector<char> meet(std::size_t(n), 1);
            for (const int p : preds[std::size_t(b)]) {
                for (int k = 0; k < n; ++k)
                    meet[std::size_t(k)] = meet[std::size_t(k)] && dom[std::size_t(p)][std::size_t(k)];
            }
            meet[std::size_t(b)] = 1;
            if (meet != dom[std::size_t(b)]) {
                dom[std::size_t(b)] = meet;
                changed = true;
            }
        }
    }
    std::vector<int> state(static_cast<std::size_t>(n), 0); // 0 unseen, 1 on the path, 2 done
    std::vector<std::pair<int, int>> work{{graph.entry(), 0}};
    state[std::size_t(graph.entry())] = 1;
    while (!work.empty()) {
        auto& [b, k] = work.back();
        if (k >= nodes[b].next.size()) {
            state[std::size_t(b)] = 2;
            work.pop_back();
            continue;
        }
        const int t = nodes[b].next[k++];
        if (state[std::size_t(t)] == 1 && !dom[std::size_t(b)][std::size_t(t)])
            return false;
        if (state[std::size_t(t)] == 0) {
            state[std::size_t(t)] = 1;
            work.emplace_back(t, 0);
        }
    }
    return true;
}

// Flags in the program that only repeat the loop around at the end of its
// body: `if F: F = False; continue` as that body's last statement, where a
// plain break out of the inner loop would do.
int needlessFlags(const QByteArray& source)
{
    const QList<QByteArray> lines = source.split('\n');
    auto indentOf = [](const QByteArray& line) {
        qsizetype i = 0;
        while (i < line.size() && line[i] == ' ')
            ++i;
        return i;
    };
    int count = 0;
    for (qsizetype i = 0; i + 2 < lines.size(); ++i) {
        const QByteArray code = lines[i].trimmed();
        if (!code.startsWith("if continue_") || lines[i + 2].trimmed() != "continue")
            continue;
        const qsizetype at = indentOf(lines[i]);
        qsizetype j = i + 3;
        while (j < lines.size() && (lines[j].trimmed().isEmpty() || lines[j].trimmed().startsWith('#')))
            ++j;
        if (j >= lines.size() || indentOf(lines[j]) < at)
            ++count;
    }
    return count;
}

// Random flows made of the shapes people draw: chains of checks with one
// shared failure branch or one each, loops nested up to 25 deep, and calls
// between flows in several folders, spelled with ./ and .. .
class ShapedFlow {
public:
    // `name` prefixes the loop counters, so that a called flow's loops do
    // not count with its caller's.
    ShapedFlow(std::mt19937& random, const QString& name, QStringList callees)
        : m_random(random), m_name(name), m_callees(std::move(callees))
    {
    }

    FlowText make()
    {
        m_flow.block(QStringLiteral("s"), QStringLiteral("START"));
        m_flow.block(QStringLiteral("c0"), QStringLiteral("DEFINITION"), QStringLiteral("c"),
                     QStringLiteral("0"));
        m_flow.line(QStringLiteral("s"), QStringLiteral("c0"));
        m_flow.block(QStringLiteral("q0"), QStringLiteral("ARRAY"), QStringLiteral("q"), QStringLiteral("2"));
        m_flow.line(QStringLiteral("c0"), QStringLiteral("q0"));
        Exit at{QStringLiteral("q0"), QString()};
        const int pieces = 2 + pick(4);
        for (int i = 0; i < pieces; ++i)
            at = piece(at, 2);
        // A flow gives back what it was given, an array or a number; the
        // array its caller passed is a copy, changed here alone.
        at = add(at, QStringLiteral("LET"), QStringLiteral("RETURN"), QStringLiteral("PARAM"));
        m_flow.block(QStringLiteral("e"), QStringLiteral("STOP"));
        connect(at, QStringLiteral("e"));
        return m_flow;
    }

private:
    struct Exit {
        QString block;
        QString caption;
    };

    int pick(int n) { return int(m_random() % unsigned(n)); }
    QString fresh() { return QStringLiteral("b%1").arg(++m_blocks); }
    void connect(const Exit& from, const QString& to) { m_flow.line(from.block, to, from.caption); }

    Exit add(const Exit& from, const QString& action, const QString& p1, const QString& p2 = QString(),
             const QString& p3 = QString())
    {
        const QString id = fresh();
        m_flow.block(id, action, p1, p2, p3);
        connect(from, id);
        return {id, QString()};
    }

    Exit piece(const Exit& from, int nesting)
    {
        switch (pick(nesting > 0 ? 4 : 2)) {
        case 0: {
            const Exit counted = add(from, QStringLiteral("ADD"), QStringLiteral("c"), QStringLiteral("1"),
                                     QStringLiteral("c"));
            const Exit tallied = add(counted, QStringLiteral("LET"), QStringLiteral("q[c MOD 2]"),
                                     QStringLiteral("q[c MOD 2] + c"));
            return add(tallied, QStringLiteral("OUTPUT"), QStringLiteral("at %1").arg(m_blocks),
                       QStringLiteral("c"));
        }
        case 1:
            if (!m_callees.isEmpty() && m_calls > 0) {
                --m_calls;
                const Exit call =
                    add(from, QStringLiteral("FUNCTION"), m_callees[pick(int(m_callees.size()))],
                        m_calls % 2 ? QStringLiteral("q") : QStringLiteral("c"), QStringLiteral("r"));
                const Exit shown =
                    add(call, QStringLiteral("OUTPUT"), QStringLiteral("returned"), QStringLiteral("r"));
                return add(shown, QStringLiteral("OUTPUT"), QStringLiteral("q is"), QStringLiteral("q"));
            }
            return add(from, QStringLiteral("OUTPUT"), QStringLiteral("plain %1").arg(m_blocks));
        case 2:
            return checks(from, 2 + pick(pick(2) ? 6 : 30));
        default:
            return loops(from, 1 + pick(pick(3) ? 3 : 25), nesting - 1);
        }
    }

    // A chain of checks of c against random bounds; the failures share one
    // branch or have one each, and all meet again after the chain.
    Exit checks(const Exit& from, int length)
    {
        const QString join = fresh();
        m_flow.block(join, QStringLiteral("INTERSECTION"));
        QString shared;
        if (pick(2)) {
            shared = fresh();
            m_flow.block(shared, QStringLiteral("OUTPUT"), QStringLiteral("refused at"), QStringLiteral("c"));
            m_flow.line(shared, join);
        }
        Exit at = from;
        for (int k = 0; k < length; ++k) {
            const QString test = fresh();
            m_flow.block(test, QStringLiteral("IF_GREATER"), QStringLiteral("%1").arg(pick(60)),
                         QStringLiteral("c"));
            connect(at, test);
            QString failure = shared;
            if (failure.isEmpty()) {
                failure = fresh();
                m_flow.block(failure, QStringLiteral("OUTPUT"), QStringLiteral("failed %1").arg(k));
                m_flow.line(failure, join);
            }
            m_flow.line(test, failure, QStringLiteral("NO"));
            at = {test, QStringLiteral("YES")};
        }
        connect(add(at, QStringLiteral("OUTPUT"), QStringLiteral("passed")), join);
        return {join, QString()};
    }

    // `depth` loops, each in the previous one's body, each running twice
    // at most, with a piece of code inside the innermost.
    Exit loops(const Exit& from, int depth, int nesting)
    {
        QStringList heads;
        QStringList counters;
        Exit at = from;
        for (int k = 0; k < depth; ++k) {
            const QString counter = m_name + QStringLiteral("k%1").arg(m_blocks + 1);
            at = add(at, QStringLiteral("DEFINITION"), counter, QStringLiteral("0"));
            const QString head = fresh();
            m_flow.block(head, QStringLiteral("IF_LESS"), counter, depth > 8 ? QStringLiteral("1") : "2");
            connect(at, head);
            heads << head;
            counters << counter;
            at = {head, QStringLiteral("YES")};
        }
        const int calls = m_calls;
        if (depth > 2)
            m_calls = 0;
        at = piece(at, nesting);
        if (depth > 2)
            m_calls = calls;
        for (int k = depth - 1; k >= 0; --k) {
            at = add(at, QStringLiteral("ADD"), counters[k], QStringLiteral("1"), counters[k]);
            connect(at, heads[k]);
            at = {heads[k], QStringLiteral("NO")};
        }
        return at;
    }

    std::mt19937& m_random;
    QString m_name;
    QStringList m_callees;
    // Calls written, and none inside deep loops: each call through ./ or ..
    // lengthens the folder the interpreter names the callee by.
    int m_calls = 6;
    FlowText m_flow;
    int m_blocks = 0;
};

RunOutcome interpret(const QString& flow)
{
    return ExportedRun::interpreterInProcess(flow);
}

TEST(RandomGraphs, EveryProgramPrintsTheInterpretersPath)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::mt19937 random(20111);
    constexpr int kGraphs = 400;
    int withLabel = 0;
    int reducibleGraphs = 0;
    int reducibleWithLabel = 0;
    int flagsAtTheEnd = 0;
    QStringList flows;
    QStringList programs;
    for (int g = 0; g < kGraphs; ++g) {
        const int steps = 3 + int(random() % 10u);
        const QString flow =
            randomFlow(random, steps, g % 2 == 0).writeTo(folder.path(), QStringLiteral("g%1.ztp").arg(g));
        QString error;
        const QString program = ExportedRun::exportBeside(flow, &error);
        ASSERT_FALSE(program.isEmpty()) << error.toStdString();
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray source = file.readAll();
        EXPECT_FALSE(source.contains("AssertionError("))
            << "graph " << g << " has a branch the structure does not know";
        withLabel += source.contains("label = ") ? 1 : 0;
        FlowGraph graph;
        ASSERT_TRUE(graph.load(flow));
        if (reducible(graph)) {
            ++reducibleGraphs;
            reducibleWithLabel += source.contains("label = ") ? 1 : 0;
        }
        flagsAtTheEnd += needlessFlags(source);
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
    EXPECT_GT(reducibleGraphs, kGraphs / 10);
    EXPECT_EQ(flagsAtTheEnd, 0);
    // A dispatch variable belongs to loops entered at several blocks only.
    EXPECT_EQ(reducibleWithLabel, 0) << "of " << reducibleGraphs << " reducible graphs";
}

TEST(RandomGraphs, ShapedFlowsInSeveralFoldersRunAsTheInterpreter)
{
    std::mt19937 random(20260);
    constexpr int kPrograms = 30;
    QList<QTemporaryDir*> folders;
    QStringList flows;
    QStringList programs;
    int labels = 0;
    for (int g = 0; g < kPrograms; ++g) {
        auto* folder = new QTemporaryDir;
        folders << folder;
        ASSERT_TRUE(folder->isValid());
        ASSERT_TRUE(QDir(folder->path()).mkpath(QStringLiteral("lib")));
        // main calls into lib/, lib/ calls its neighbour and back up into the
        // main folder, and the leaves call nothing.
        ShapedFlow(random, QStringLiteral("leaf"), {})
            .make()
            .writeTo(folder->path(), QStringLiteral("leaf.ztp"));
        ShapedFlow(random, QStringLiteral("near"), {})
            .make()
            .writeTo(folder->filePath("lib"), QStringLiteral("near.ztp"));
        ShapedFlow(random, QStringLiteral("work"),
                   {QStringLiteral("./near"), QStringLiteral("../leaf"), QStringLiteral("../lib/near")})
            .make()
            .writeTo(folder->filePath("lib"), QStringLiteral("work.ztp"));
        const QString flow = ShapedFlow(random, QStringLiteral("main"),
                                        {QStringLiteral("lib/work"), QStringLiteral("./lib/work"),
                                         QStringLiteral("lib/../lib/near"), QStringLiteral("leaf")})
                                 .make()
                                 .writeTo(folder->path(), QStringLiteral("main.ztp"));
        QString error;
        const QString program = ExportedRun::exportBeside(flow, &error);
        ASSERT_FALSE(program.isEmpty()) << error.toStdString();
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray source = file.readAll();
        labels += source.contains("label = ") ? 1 : 0;
        EXPECT_EQ(needlessFlags(source), 0) << program.toStdString();
        flows << flow;
        programs << program;
    }
    const QList<RunOutcome> runs = ExportedRun::pythonBatch(programs);
    ASSERT_EQ(runs.size(), kPrograms);
    for (int g = 0; g < kPrograms; ++g)
        EXPECT_TRUE(ExportedRun::same(flows[g], QByteArray(), interpret(flows[g]), runs[g]))
            << "program " << g;
    // Drawn from structured pieces only, no loop has a second entry.
    EXPECT_EQ(labels, 0);
    qDeleteAll(folders);
}

} // namespace
