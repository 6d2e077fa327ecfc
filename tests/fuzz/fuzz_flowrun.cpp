// Runs flows built from the fuzzer's bytes, headless, the way --run does:
// no delay, input lines from the bytes, no program window. The bytes are
// read as lines:
//
//   B action|p1|p2|p3   a block of the flow being built; a number as the
//                       action picks the code of that row of the action
//                       table (modulo its size), any other text is kept as
//                       it is, so unknown codes are tried too
//   L from to caption   a connection between the blocks numbered from 1
//                       (modulo the number of blocks), with its caption
//   F name              the following blocks and connections build the
//                       called flow name.ztp, beside the main flow
//   I text              a line of input
//   P                   the run takes the engine's planned fast path; else
//                       a step observer sees every block
//   E target|value      after the run, an expression assigned to a name or
//                       element (or only evaluated, with no target) among
//                       the variables the run left
//   A name|size         after the run, an array created there
//
// Every run is capped at kTimeCapMs milliseconds, and one the observer sees
// at kStepCap blocks; the cap presses Stop. Besides crashes, sanitizer
// reports, hangs (libFuzzer's -timeout) and memory (-rss_limit_mb,
// -malloc_limit_mb) it checks that the run has ended when the engine
// returns, that an observed run executes no block after Stop, and that the
// call depth never goes below 0.
#include "ActionCode.h"
#include "ExecutionEngine.h"
#include "Expression.h"
#include "ExpressionEvaluator.h"
#include "FlowText.h"
#include "FuzzCheck.h"
#include "FuzzRunHost.h"
#include "IStepObserver.h"
#include "VariableValue.h"
#include "ZentrelContext.h"
#include "cBlock.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kStepCap = 4000;
constexpr qint64 kTimeCapMs = 300;
constexpr int kMaxBlocks = 64;
constexpr int kMaxFlows = 4;
constexpr int kMaxInputLines = 64;
constexpr int kMaxExpressions = 16;
// The rows of the action table, Unknown's included.
constexpr int kActionRows = int(ActionCode::Stop) + 1;

struct BlockSpec {
    QString action;
    QStringList params;
};

struct LineSpec {
    int from = 0;
    int to = 0;
    QString caption;
};

struct FlowSpec {
    QString name;
    QList<BlockSpec> blocks;
    QList<LineSpec> lines;
};

struct RunSpec {
    QList<FlowSpec> flows{FlowSpec{QStringLiteral("main"), {}, {}}};
    QStringList input;
    QList<QStringList> expressions; // target, value
    QList<QStringList> arrays;      // name, size
    bool planned = false;
};

QString flowName(const QString& text)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_]"));
    QString name = text.trimmed();
    name.remove(unsafe);
    name.truncate(20);
    return name.isEmpty() || name.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("sub")
               : name;
}

QString actionOf(const QString& field)
{
    bool isNumber = false;
    const uint row = field.toUInt(&isNumber);
    if (isNumber)
        return actionText(ActionCode(row % kActionRows));
    return field;
}

RunSpec readSpec(const QByteArray& bytes)
{
    RunSpec spec;
    FlowSpec* flow = &spec.flows.front();
    for (QByteArray raw : bytes.split('\n')) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.isEmpty())
            continue;
        const char kind = raw.front();
        const QString rest = QString::fromUtf8(raw.mid(raw.size() > 1 && raw[1] == ' ' ? 2 : 1));
        switch (kind) {
        case 'B':
            if (flow->blocks.size() < kMaxBlocks) {
                QStringList fields = rest.split(QLatin1Char('|'));
                const QString action = actionOf(fields.takeFirst());
                flow->blocks.append({action, fields});
            }
            break;
        case 'L': {
            const QStringList fields = rest.split(QLatin1Char(' '));
            LineSpec line;
            line.from = fields.value(0).toInt();
            line.to = fields.value(1).toInt();
            line.caption = fields.mid(2).join(QLatin1Char(' '));
            flow->lines.append(line);
            break;
        }
        case 'F':
            if (spec.flows.size() < kMaxFlows) {
                spec.flows.append({flowName(rest), {}, {}});
                flow = &spec.flows.back();
            }
            break;
        case 'I':
            if (spec.input.size() < kMaxInputLines)
                spec.input.append(rest);
            break;
        case 'P':
            spec.planned = true;
            break;
        case 'E':
            if (spec.expressions.size() < kMaxExpressions)
                spec.expressions.append(rest.split(QLatin1Char('|')));
            break;
        case 'A':
            if (spec.arrays.size() < kMaxExpressions)
                spec.arrays.append(rest.split(QLatin1Char('|')));
            break;
        default:
            break;
        }
    }
    return spec;
}

// SQL reads only the fuzz folder's own database: a query names no other
// file, and attaches none.
void confineSql(BlockSpec& block)
{
    if (block.action != QLatin1String("SQL"))
        return;
    while (block.params.size() < 2)
        block.params.append(QString());
    block.params[0] = QStringLiteral("fuzz.db");
    static const QRegularExpression fileStatements(QStringLiteral("ATTACH|VACUUM"),
                                                   QRegularExpression::CaseInsensitiveOption);
    block.params[1].remove(fileStatements);
}

FlowText flowTextOf(FlowSpec& flow)
{
    FlowText text;
    const int count = int(flow.blocks.size());
    for (int i = 0; i < count; ++i) {
        BlockSpec& b = flow.blocks[i];
        confineSql(b);
        text.block(QStringLiteral("id%1").arg(i + 1), b.action, b.params.value(0), b.params.value(1),
                   b.params.value(2), ActionInfo::of(b.action).shape, 200 + 150 * (i % 4), 40 + 80 * (i / 4),
                   110, 40);
    }
    if (count == 0)
        return text;
    for (const LineSpec& l : flow.lines) {
        const auto wrap = [count](int n) { return ((n - 1) % count + count) % count + 1; };
        text.line(QStringLiteral("id%1").arg(wrap(l.from)), QStringLiteral("id%1").arg(wrap(l.to)),
                  l.caption);
    }
    return text;
}

// Counts the blocks the run executes and presses Stop at the cap.
class CapObserver : public IStepObserver {
public:
    CapObserver(ExecutionEngine& engine, FuzzRunHost& host) : m_engine(engine), m_host(host) {}

    Answer beforeBlock(const cBlock&, int depth) override
    {
        fuzzRequire(!m_stopped && !m_host.stopped(), "a stopped run executes no further block");
        fuzzRequire(depth >= 0, "the call depth never goes below 0");
        if (++m_steps >= kStepCap || m_host.stopWhenTimeIsUp()) {
            m_stopped = true;
            m_engine.cmdStop_Click();
        }
        return Answer::Continue;
    }
    void flowCalled(const QString&, const cBlock&, int depth) override
    {
        fuzzRequire(depth >= 1, "a call is at least one deep");
    }
    void flowReturned(const QString&, const cBlock&, int depth) override
    {
        fuzzRequire(depth >= 0, "a return goes back to a depth of 0 or more");
    }

    bool stoppedAtCap() const { return m_stopped; }

private:
    ExecutionEngine& m_engine;
    FuzzRunHost& m_host;
    int m_steps = 0;
    bool m_stopped = false;
};

void writeDatabase(const QString& folder)
{
    // A small database for the SQL blocks, made once from the example's
    // bytes if they are there, else left missing (which is a case too).
    static const QByteArray example = [] {
        QFile file(QStringLiteral(ZENTREL_EXAMPLES_DIR "/Project1.db"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    if (example.isEmpty())
        return;
    QFile out(folder + QStringLiteral("/fuzz.db"));
    if (out.open(QIODevice::WriteOnly))
        out.write(example);
}

void runExpressions(ZentrelContext& context, const RunSpec& spec)
{
    ExpressionEvaluator evaluator(context.vars);
    evaluator.seedRandom(1);
    for (const QStringList& a : spec.arrays) {
        const Expression size = Expression::parse(a.value(1));
        if (size.isValid())
            evaluator.createArray(a.value(0), size);
    }
    for (const QStringList& e : spec.expressions) {
        const Expression value = Expression::parse(e.value(1));
        if (!value.isValid())
            continue;
        if (e.value(0).isEmpty()) {
            VariableValue result;
            const bool ok = evaluator.evaluate(value, &result);
            fuzzRequire(ok || !evaluator.failure().description.isEmpty(), "a failed evaluation says why");
            continue;
        }
        const Expression target = Expression::parseTarget(e.value(0));
        if (target.isValid()) {
            const bool ok = evaluator.assign(target, value);
            fuzzRequire(ok || !evaluator.failure().description.isEmpty(), "a failed assignment says why");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RunSpec spec = readSpec(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    // A folder of its own for each run: a called flow the bytes do not
    // define must not be found from an earlier input.
    QTemporaryDir dir;
    fuzzRequire(dir.isValid(), "a temporary folder can be made");
    const QString folder = dir.path() + QLatin1Char('/');
    for (FlowSpec& flow : spec.flows)
        fuzzRequire(flowTextOf(flow).save(folder + flow.name + QStringLiteral(".ztp")),
                    "the flow is written");
    writeDatabase(dir.path());

    ZentrelContext context;
    context.programFolder = folder;
    context.doc.currentFolder = folder;
    context.bRunAsExecutable = true;
    const bool loaded = context.doc.load_FILE(folder + QStringLiteral("main.ztp"));
    FuzzRunHost host(context, spec.input, kTimeCapMs);
    ExecutionEngine engine(context, host);
    host.setEngine(&engine);
    engine.scroll_ExecutionDelay_Change(0);
    CapObserver observer(engine, host);
    engine.setStepObserver(&observer);
    engine.setAskBeforeBlocks(!spec.planned);
    if (loaded) {
        engine.cmdRun_ClickP();
        fuzzRequire(!engine.runInProgress(), "the run has ended when the engine returns");
        fuzzRequire(engine.callDepth() >= 0, "the call depth is 0 or more");
    }
    engine.setStepObserver(nullptr);
    runExpressions(context, spec);
    // To see what a saved input does: FUZZ_FLOWRUN_VERBOSE=1 fuzz_flowrun FILE
    static const bool verbose = qEnvironmentVariableIsSet("FUZZ_FLOWRUN_VERBOSE");
    if (verbose) {
        std::fprintf(stderr, "loaded %d, stopped at the cap %d\n", int(loaded),
                     int(observer.stoppedAtCap() || host.stopped()));
        for (const QString& m : context.messages.messages())
            std::fprintf(stderr, "message: %s\n", qPrintable(m.left(200)));
    }
    return 0;
}
