// Flows nested deeper than Python nests blocks: checks inside checks and
// loops inside loops, from 20 to 5,000 deep. Each must export to a program
// Python compiles and that runs as the interpreter runs the flow.
#include "ExportedRun.h"

#include "FlowText.h"
#include "PythonExport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString id(const char* prefix, int k)
{
    return QLatin1String(prefix) + QString::number(k);
}

// `depth` checks, each in the previous one's YES branch: the number read
// must pass 0, 1, 2, ... and the first check it fails says so.
FlowText checkChain(int depth)
{
    FlowText flow;
    flow.block(QStringLiteral("s"), QStringLiteral("START"));
    flow.block(QStringLiteral("in"), QStringLiteral("INPUT"), QStringLiteral("n"), QStringLiteral("n"));
    flow.block(QStringLiteral("ok"), QStringLiteral("OUTPUT"), QStringLiteral("all passed"));
    flow.block(QStringLiteral("e"), QStringLiteral("STOP"));
    flow.line(QStringLiteral("s"), QStringLiteral("in"));
    flow.line(QStringLiteral("in"), id("c", 1));
    for (int k = 1; k <= depth; ++k) {
        flow.block(id("c", k), QStringLiteral("IF_GREATER"), QStringLiteral("n"), QString::number(k - 1));
        flow.block(id("f", k), QStringLiteral("OUTPUT"), QStringLiteral("failed check %1").arg(k));
        flow.line(id("c", k), k == depth ? QStringLiteral("ok") : id("c", k + 1), QStringLiteral("YES"));
        flow.line(id("c", k), id("f", k), QStringLiteral("NO"));
        flow.line(id("f", k), QStringLiteral("e"));
    }
    flow.line(QStringLiteral("ok"), QStringLiteral("e"));
    return flow;
}

// `depth` loops, each in the previous one's body: each runs its body once,
// the innermost twice, printing its count.
FlowText loopNest(int depth)
{
    FlowText flow;
    flow.block(QStringLiteral("s"), QStringLiteral("START"));
    flow.block(QStringLiteral("in"), QStringLiteral("OUTPUT"), QStringLiteral("inside"), id("i", depth));
    flow.block(QStringLiteral("e"), QStringLiteral("STOP"));
    flow.line(QStringLiteral("s"), id("z", 1));
    for (int k = 1; k <= depth; ++k) {
        flow.block(id("z", k), QStringLiteral("DEFINITION"), id("i", k), QStringLiteral("0"));
        flow.block(id("h", k), QStringLiteral("IF_LESS"), id("i", k), k == depth ? QStringLiteral("2") : "1");
        flow.block(id("a", k), QStringLiteral("ADD"), id("i", k), QStringLiteral("1"), id("i", k));
        flow.line(id("z", k), id("h", k));
        flow.line(id("h", k), k == depth ? QStringLiteral("in") : id("z", k + 1), QStringLiteral("YES"));
        flow.line(id("h", k), k == 1 ? QStringLiteral("e") : id("a", k - 1), QStringLiteral("NO"));
        flow.line(id("a", k), id("h", k));
    }
    flow.line(QStringLiteral("in"), id("a", depth));
    return flow;
}

struct DeepCase {
    const char* shape;
    int depth;
    QList<QByteArray> inputs;
};

void PrintTo(const DeepCase& value, std::ostream* os)
{
    *os << value.shape << ' ' << value.depth;
}

class Deep : public ::testing::TestWithParam<DeepCase> {};

TEST_P(Deep, ExportsCompilesAndRunsAsTheInterpreter)
{
    const DeepCase& deep = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const FlowText text = QByteArray(deep.shape) == "checks" ? checkChain(deep.depth) : loopNest(deep.depth);
    const QString flow = text.writeTo(folder.path(), QStringLiteral("deep.ztp"));
    for (const QByteArray& input : deep.inputs)
        EXPECT_TRUE(ExportedRun::sameRun(flow, input));
}

INSTANTIATE_TEST_SUITE_P(Python, Deep,
                         ::testing::Values(DeepCase{"checks", 20, {"7\n", "99999\n"}},
                                           DeepCase{"checks", 21, {"21\n", "99999\n"}},
                                           DeepCase{"checks", 100, {"0\n", "64\n", "99999\n"}},
                                           DeepCase{"checks", 500, {"499\n", "99999\n"}},
                                           DeepCase{"checks", 5000, {"4321\n", "99999\n"}},
                                           DeepCase{"loops", 20, {""}}, DeepCase{"loops", 21, {""}},
                                           DeepCase{"loops", 100, {""}}, DeepCase{"loops", 500, {""}},
                                           DeepCase{"loops", 5000, {""}}),
                         [](const ::testing::TestParamInfo<DeepCase>& info) {
                             return std::string(info.param.shape) + std::to_string(info.param.depth);
                         });

// A flow of 25 nested loops that calls itself in the innermost: the
// recursion ends with "STACK OVERFLOW!" at the same call as in the
// interpreter, though the flow runs block by block.
TEST(Deep, RecursionThroughADeepFlowOverflowsWhereTheInterpreterDoes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    constexpr int kDepth = 25;
    FlowText flow;
    flow.block(QStringLiteral("s"), QStringLiteral("START"), QStringLiteral("d"));
    flow.block(QStringLiteral("d"), QStringLiteral("ADD"), QStringLiteral("PARAM"), QStringLiteral("1"),
               QStringLiteral("d"));
    flow.block(QStringLiteral("p"), QStringLiteral("OUTPUT"), QStringLiteral("depth"), QStringLiteral("d"));
    flow.block(QStringLiteral("r"), QStringLiteral("FUNCTION"), QStringLiteral("deep"), QStringLiteral("d"),
               QStringLiteral("x"));
    flow.block(QStringLiteral("e"), QStringLiteral("STOP"));
    flow.line(QStringLiteral("s"), QStringLiteral("d"));
    flow.line(QStringLiteral("d"), QStringLiteral("p"));
    flow.line(QStringLiteral("p"), id("z", 1));
    for (int k = 1; k <= kDepth; ++k) {
        flow.block(id("z", k), QStringLiteral("DEFINITION"), id("i", k), QStringLiteral("0"));
        flow.block(id("h", k), QStringLiteral("IF_LESS"), id("i", k), QStringLiteral("1"));
        flow.block(id("a", k), QStringLiteral("ADD"), id("i", k), QStringLiteral("1"), id("i", k));
        flow.line(id("z", k), id("h", k));
        flow.line(id("h", k), k == kDepth ? QStringLiteral("r") : id("z", k + 1), QStringLiteral("YES"));
        flow.line(id("h", k), k == 1 ? QStringLiteral("e") : id("a", k - 1), QStringLiteral("NO"));
        flow.line(id("a", k), id("h", k));
    }
    flow.line(QStringLiteral("r"), id("a", kDepth));
    const QString path = flow.writeTo(folder.path(), QStringLiteral("deep.ztp"));
    const PythonExport::Result program = PythonExport::makeProgram(path);
    ASSERT_TRUE(program.ok()) << program.error.toStdString();
    // More loops in one another than Python compiles, so it runs block by block.
    EXPECT_TRUE(program.source.contains(QStringLiteral("dispatch(flow_deep__0)")));
    EXPECT_TRUE(ExportedRun::sameRun(path, QByteArray()));
}

// A chain of checks, each failing one ending the flow, is written as one
// check after the other however long it is.
TEST(Deep, ALongChainOfChecksStaysFlat)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = checkChain(300).writeTo(folder.path(), QStringLiteral("chain.ztp"));
    const PythonExport::Result program = PythonExport::makeProgram(path);
    ASSERT_TRUE(program.ok()) << program.error.toStdString();
    const QString flows = program.source.mid(program.source.indexOf(QStringLiteral("def flow_chain")));
    EXPECT_FALSE(flows.contains(QStringLiteral("dispatch(")));
    // Nothing deeper than the body of one check.
    EXPECT_FALSE(flows.contains(QStringLiteral("\n            "))) << flows.left(3000).toStdString();
}

} // namespace
