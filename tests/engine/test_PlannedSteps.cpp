// The zero-delay loop runs plain steps from a decoded plan and keeps each
// variable's number beside its text; calls keep the flows they pass through
// built. None of it may change a result.
#include "EngineHarness.h"
#include "IStepObserver.h"
#include "NumberText.h"
#include "TextHelpers.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QThread>

#include <cmath>
#include <functional>
#include <random>

namespace {

const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");

// Watching makes the engine take every step in full, reading every operand
// from its text.
class Watcher : public IStepObserver {
public:
    // Answering Continue lets the run go on as it would unwatched, so both kinds of run can be
    // held to the same results.
    Answer beforeBlock(const cBlock&, int) override { return Answer::Continue; }
    void flowCalled(const QString&, const cBlock&, int) override {}
    void flowReturned(const QString&, const cBlock&, int) override {}
};

// Values that numbers read from text get wrong most easily.
const char* const kAwkward[] = {
    "0.1",
    "0.2",
    "1E+300",
    "1e-300",
    "-0",
    "0",
    "12abc",
    "1 000",
    "1\r\n2",
    "\r\n5",
    "",
    " 7 ",
    "2.5E3",
    "0.333333333333333",
    "-999999999999999",
    "999999999999999",
    "1E15",
    "1000000000000000",
    "\"5\"",
    "abc",
    "-0.0",
    "3",
    "-7",
    "4.5",
    "1e308",
    "\t-2",
    "+8",
    "0007",
    "1.5e-7",
    "123456789.123456789",
    "99999999999999.5",
    "-1e-320",
    "1 2 . 5",
    "1e",
    ".",
};
const char* const kArithmetic[] = {"ADD", "SUBTRACT", "MULTIPLY", "DIVIDE"};
const char* const kConditions[] = {"IF_EQUAL", "IF_LESS", "IF_GREATER", "IF_GREATER_EQUAL", "IF_LESS_EQUAL"};
// So few names make steps read and overwrite each other's results often, which is where a number
// kept beside a text could go stale.
constexpr int kVariables = 6;

// The same flow worked out on texts alone: every operand is read from its
// text at every step, as the engine did before it kept numbers.
class TextModel {
public:
    // A name that holds a value gives that value, and anything else stands for itself. The lookup
    // is done once, so a value that happens to be a variable's name is not followed further.
    QString resolve(const QString& operand) const { return m_vars.value(operand, operand); }
    double number(const QString& operand) const { return NumberText::readOperand(resolve(operand)); }
    void set(const QString& name, const QString& value) { m_vars.insert(name, value); }
    QString value(const QString& name) const { return m_vars.value(name, QStringLiteral("<undefined>")); }

    // False when the engine reports a fault and ends the run here.
    bool arithmetic(const QString& action, const QString& a, const QString& b, const QString& r)
    {
        const double x = number(a);
        const double y = number(b);
        // Operands are checked before the action is looked at, so a non-finite one is a fault
        // whichever of the four actions it is.
        if (!std::isfinite(x) || !std::isfinite(y))
            return false;
        // The zero test sits after the other three actions, so it applies to DIVIDE alone. It also
        // catches negative zero, which compares equal to 0.
        double z = 0;
        if (action == QLatin1String("ADD"))
            z = x + y;
        else if (action == QLatin1String("SUBTRACT"))
            z = x - y;
        else if (action == QLatin1String("MULTIPLY"))
            z = x * y;
        else if (y == 0)
            return false;
        else
            z = x / y;
        // Finite operands can still overflow: 1e308 times 1E+300 is infinite. Returning before
        // set() leaves the result variable with its earlier text, which the test then compares
        // with the engine's.
        if (!std::isfinite(z))
            return false;
        set(r, NumberText::format(z));
        return true;
    }

    // Unlike arithmetic(), this has no fault result: a comparison always picks one of the two
    // branches.
    bool condition(const QString& action, const QString& a, const QString& b) const
    {
        const double x = number(a);
        const double y = number(b);
        if (action == QLatin1String("IF_EQUAL"))
            return x == y;
        if (action == QLatin1String("IF_LESS"))
            return x < y;
        if (action == QLatin1String("IF_GREATER"))
            return x > y;
        if (action == QLatin1String("IF_GREATER_EQUAL"))
            return x >= y;
        return x <= y;
    }

private:
    QHash<QString, QString> m_vars;
};

// A generated flow and what the text model says it leaves.
struct Generated {
    FlowText flow;
    TextModel model;
    bool faults = false;
    QString trace; // the steps, for a failure message
};

// Builds the flow and works out its outcome side by side: each step is added as blocks and at once
// applied to the model. The variables in the model are therefore those the engine should hold
// after the same step.
Generated generate(std::mt19937& random, int steps)
{
    Generated g;
    // Gives 0 to n - 1, since the distribution includes both of its ends.
    auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    auto variable = [&] { return QStringLiteral("v%1").arg(pick(kVariables)); };
    auto literal = [&] { return QString::fromUtf8(kAwkward[pick(int(std::size(kAwkward)))]); };
    // About one operand in three is a literal; the rest are variables, so results feed later
    // steps.
    auto operand = [&] { return pick(3) == 0 ? literal() : variable(); };

    int ids = 0;
    QString previous;
    // Appends a block and joins it to the one before with an unlabelled line. The id is returned
    // for steps that need to draw further lines from the block.
    auto add = [&](const QString& action, const QString& p1 = QString(), const QString& p2 = QString(),
                   const QString& p3 = QString()) {
        const QString id = QStringLiteral("id%1").arg(++ids);
        g.flow.block(id, action, p1, p2, p3);
        if (!previous.isEmpty())
            g.flow.line(previous, id);
        previous = id;
        return id;
    };
    add(S);
    // Every variable starts as an awkward text; a JOIN with nothing stores a
    // literal as it is (a DEFINITION would take "0.1" for a window property).
    for (int v = 0; v < kVariables; ++v) {
        const QString name = QStringLiteral("v%1").arg(v);
        const QString text = literal();
        add(QStringLiteral("JOIN"), text, QString(), name);
        g.model.set(name, StripQuotes(text));
    }
    // Ends after the first faulting step, because the engine stops there and later steps would
    // have no outcome to compare.
    for (int step = 0; step < steps && !g.faults; ++step) {
        const QString a = operand();
        const QString b = operand();
        const QString r = variable();
        // Two of the five numbers lead to arithmetic, so it comes up twice as often as any other
        // kind of step.
        switch (pick(5)) {
        case 0:
        case 1: {
            const QString action = QLatin1String(kArithmetic[pick(4)]);
            add(action, a, b, r);
            g.trace += QStringLiteral("%1 %2 %3 -> %4\n").arg(action, a, b, r);
            // The call does two jobs: it stores the result in the model and tells whether the run
            // ends here.
            g.faults = !g.model.arithmetic(action, a, b, r);
            break;
        }
        case 2: {
            const bool comp = pick(2) == 0;
            add(comp ? QStringLiteral("COMP") : QStringLiteral("JOIN"), a, b, r);
            // Both texts are taken before the result is set, as the result variable may also be
            // one of the operands.
            const QString x = StripQuotes(g.model.resolve(a));
            const QString y = StripQuotes(g.model.resolve(b));
            const int order = x.compare(y, Qt::CaseInsensitive);
            // QString::compare promises only the sign of its answer, so it is reduced to -1, 0 or
            // 1 before being turned into text.
            g.model.set(r, comp ? QString::number(order < 0 ? -1 : order > 0 ? 1 : 0) : x + y);
            g.trace += QStringLiteral("%1 %2 %3 -> %4\n").arg(comp ? "COMP" : "JOIN", a, b, r);
            break;
        }
        case 3: {
            const QString from = variable();
            add(QStringLiteral("DEFINITION"), r, from);
            // The text is copied as it stands, without the StripQuotes that JOIN and COMP apply.
            g.model.set(r, g.model.resolve(from));
            g.trace += QStringLiteral("DEFINITION %1 = %2\n").arg(r, from);
            break;
        }
        default: {
            const QString action = QLatin1String(kConditions[pick(5)]);
            const QString test = add(action, a, b);
            // The two branch blocks are added to the flow directly, because add() would chain them
            // one after the other with plain lines.
            const QString yes = QStringLiteral("id%1").arg(++ids);
            const QString no = QStringLiteral("id%1").arg(++ids);
            g.flow.block(yes, QStringLiteral("DEFINITION"), r, QStringLiteral("\"yes\""));
            g.flow.block(no, QStringLiteral("DEFINITION"), r, QStringLiteral("\"no\""));
            g.flow.line(test, yes, QStringLiteral("YES")).line(test, no, QStringLiteral("NO"));
            const QString join = QStringLiteral("id%1").arg(++ids);
            g.flow.block(join, QStringLiteral("INTERSECTION"));
            g.flow.line(yes, join).line(no, join);
            // Later steps continue from the point where the branches meet, so they run whichever
            // branch was taken.
            previous = join;
            // The quotes stay part of the stored text, so a later comparison or sum reads "yes"
            // with its quotes.
            g.model.set(r, g.model.condition(action, a, b) ? QStringLiteral("\"yes\"")
                                                           : QStringLiteral("\"no\""));
            g.trace += QStringLiteral("%1 %2 %3 -> %4\n").arg(action, a, b, r);
            break;
        }
        }
    }
    // Also added after a fault, where the run is expected to end before reaching it.
    add(E);
    return g;
}

class PlannedSteps : public EngineHarness {};

} // namespace

TEST_F(PlannedSteps, GeneratedFlowsGiveWhatReadingTheTextsAtEveryStepGives)
{
    // A fixed seed gives the same sequence of random numbers on every run, so a failing flow
    // number can be reproduced.
    std::mt19937 random(20261215);
    Watcher watcher;
    for (int flow = 0; flow < 150; ++flow) {
        const Generated g = generate(random, 24);
        // The same flow runs first from its plan and then step by step, and both runs must match
        // the one model.
        for (const bool watched : {false, true}) {
            engine.setStepObserver(watched ? &watcher : nullptr);
            ctx.messages.clear();
            // Holds for faulting flows too: run() is expected to succeed, and the fault shows in
            // lastRunCompleted() and the single message.
            ASSERT_TRUE(run(g.flow));
            const std::string where = QStringLiteral("flow %1%2:\n%3")
                                          .arg(flow)
                                          .arg(watched ? " (watched)" : "", g.trace)
                                          .toStdString();
            EXPECT_EQ(engine.lastRunCompleted(), !g.faults) << where;
            EXPECT_EQ(messages().size(), g.faults ? 1 : 0) << where;
            for (int v = 0; v < kVariables; ++v) {
                const QString name = QStringLiteral("v%1").arg(v);
                // Checked after a fault as well, where each variable must still have its value
                // from before the failing step. Texts are compared, not numbers, so a difference
                // in formatting also fails.
                EXPECT_EQ(var(name).toStdString(), g.model.value(name).toStdString())
                    << name.toStdString() << " in " << where;
            }
        }
    }
    // The watcher is a local object, so the engine must let go of it before it is destroyed.
    engine.setStepObserver(nullptr);
}

namespace {

// Remembers the called flow's Start block at each call and rewrites the
// called file once the second call has returned.
class CallWatcher : public IStepObserver {
public:
    CallWatcher(ExecutionEngine& engine, std::function<void()> rewrite)
        : m_engine(engine), m_rewrite(std::move(rewrite))
    {
    }
    Answer beforeBlock(const cBlock&, int depth) override
    {
        // Only the first block taken after a call is recorded, and only at depth 1, inside the
        // called flow.
        if (m_calledNow && depth == 1)
            starts.append(m_engine.currentBlockPtr());
        // Cleared at every block, so the remaining blocks of the called flow are not recorded.
        m_calledNow = false;
        return Answer::Continue;
    }
    void flowCalled(const QString&, const cBlock&, int) override { m_calledNow = true; }
    void flowReturned(const QString&, const cBlock&, int) override
    {
        // Tests for exactly 2, so the file is rewritten once: after the second call has used the
        // old text and before the third begins.
        if (++m_returns == 2)
            m_rewrite();
    }
    QList<ExecutionEngine::BlockPtr> starts;

private:
    ExecutionEngine& m_engine;
    std::function<void()> m_rewrite;
    bool m_calledNow = false;
    int m_returns = 0;
};

} // namespace

TEST_F(PlannedSteps, CallsReuseTheBuiltFlowUntilItsFileChanges)
{
    // The value given to RETURN is what the caller receives in r, so the output shows which text
    // of the file was run.
    const auto callee = [](const char* value) {
        return FlowText::straight({{S}, {"DEFINITION", "RETURN", value}, {E}});
    };
    write("callee.ztp", callee("\"a\""));
    FlowText main;
    // The main flow loops over the call: k starts at 0 and grows by one after each output. At 1
    // and 2 the test goes back to id3, at 3 it goes on to STOP, which makes three calls.
    main.block("id1", S).block("id2", "DEFINITION", "k", "0").block("id3", "FUNCTION", "callee", "", "r");
    main.block("id4", "OUTPUT", "", "r").block("id5", "ADD", "k", "1", "k").block("id6", "IF_LESS", "k", "3");
    main.block("id7", E);
    main.line("id1", "id2").line("id2", "id3").line("id3", "id4").line("id4", "id5").line("id5", "id6");
    main.line("id6", "id3", "YES").line("id6", "id7", "NO");
    write("main.ztp", main);
    // Only a file last changed a while ago is known to show its next change.
    QThread::msleep(150);

    // The same size, so that only the times and the text tell the change.
    CallWatcher watcher(engine, [this, &callee] { write("callee.ztp", callee("\"b\"")); });
    engine.setStepObserver(&watcher);
    ASSERT_TRUE(run(QStringLiteral("main.ztp")));
    engine.setStepObserver(nullptr);

    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(output, QStringList({"\"a\"", "\"a\"", "\"b\""}));
    ASSERT_EQ(watcher.starts.size(), 3);
    // These compare pointers, not contents: equal ones mean the very same Start block was used
    // again.
    EXPECT_EQ(watcher.starts[0], watcher.starts[1]) << "the unchanged flow comes back as it was built";
    EXPECT_NE(watcher.starts[1], watcher.starts[2]) << "the changed file is read again";
    // After the calls the document must name the calling flow again, not the called one.
    EXPECT_EQ(ctx.doc.currentFile, path("main.ztp"));
}
