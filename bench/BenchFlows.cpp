/*
 * Builds the benchmark flows in memory, works out what some of their runs must print, and writes
 * them all to disk. Small helpers turn each kind of block into a BenchFlowText record at a column
 * and row and hand back its id; the flow builders then join those ids with connections. Blocks get
 * their ids in the order the helpers are called, so moving a call changes the order of the
 * collection even if the drawing stays the same. The expected outputs repeat the arithmetic and
 * the labels of the builders, so the two must be changed together.
 */
#include "BenchFlows.h"

#include "NumberText.h"

#include <QDir>

namespace BenchFlows {
namespace {

using F = BenchFlowText;

// Blocks stand in a column, one row every 100 pixels, as the editor's
// examples are laid out; `x` is the centre of the column.
constexpr int kRowPitch = 100;
constexpr int kFirstTop = 40;

// Row 0 has its top at 40 and row 5 at 540.
int topOf(int row)
{
    return kFirstTop + row * kRowPitch;
}

// The 45 is half the default width of 90 that rectangles and ovals have, so these are centred on
// x. The other figures get the same left edge whatever their width.
QString add(F& flow, F::Figure figure, const QString& action, const QString& p1, const QString& p2,
            const QString& p3, int x, int row)
{
    return flow.block(figure, action, p1, p2, p3, x - 45, topOf(row));
}

// The result comes first here, as in an assignment, but goes last in the record: left is p1, right
// is p2 and result is p3.
QString compute(F& flow, const QString& result, const QString& left, const QString& operation,
                const QString& right, int x, int row)
{
    return add(flow, F::Rectangle, operation, left, right, result, x, row);
}

QString assign(F& flow, const QString& variable, const QString& value, int x, int row)
{
    return add(flow, F::Rectangle, QStringLiteral("DEFINITION"), variable, value, QString(), x, row);
}

// Holds only the test. Where each answer leads is set by the caller, with two connections
// captioned YES and NO.
QString junction(F& flow, const QString& left, const QString& condition, const QString& right, int x, int row)
{
    return add(flow, F::Diamond, condition, left, right, QString(), x, row);
}

QString output(F& flow, const QString& text, const QString& variable, int x, int row)
{
    return add(flow, F::Parallelogram, QStringLiteral("OUTPUT"), text, variable, QString(), x, row);
}

QString dot(F& flow, int x, int row)
{
    return add(flow, F::Circle, QStringLiteral("INTERSECTION"), QString(), QString(), QString(), x, row);
}

QString start(F& flow, const QString& locals, int x, int row)
{
    return add(flow, F::Oval, QStringLiteral("START"), locals, QString(), QString(), x, row);
}

QString stop(F& flow, int x, int row)
{
    return add(flow, F::Oval, QStringLiteral("STOP"), QString(), QString(), QString(), x, row);
}

// Five connected blocks that no run reaches: a small loop of its own ending
// at a Stop. Only what the collections hold matters to the benchmark.
void fillerGroup(F& flow, int group)
{
    // Groups stand 40 to a band, and a band takes six rows: five for the blocks and one left
    // empty. Group 41 gets x = 370 and starts at row 6.
    const int x = 120 + (group % 40) * 250;
    const int row = (group / 40) * 6;
    const QString first = assign(flow, QStringLiteral("x"), QStringLiteral("1"), x, row);
    const QString next = compute(flow, QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("ADD"),
                                 QStringLiteral("1"), x, row + 1);
    const QString test =
        junction(flow, QStringLiteral("x"), QStringLiteral("IF_LESS"), QStringLiteral("10"), x, row + 2);
    const QString show = output(flow, QStringLiteral("x ="), QStringLiteral("x"), x, row + 3);
    const QString end = stop(flow, x, row + 4);
    flow.line(first, next);
    flow.line(next, test);
    // Leads back to the addition and not to the assignment, which would set x to 1 again on each
    // round.
    flow.line(test, next, QStringLiteral("YES"));
    flow.line(test, show, QStringLiteral("NO"));
    flow.line(show, end);
}

} // namespace

// The loop tests after its body, so the count holds from 1 iteration upwards. For 1,000,000
// iterations it is 3,000,005.
qint64 loopSteps(qint64 iterations)
{
    return 3 + 3 * iterations + 2;
}

QStringList expectedLoopOutput(qint64 iterations)
{
    // The sum of 1 to N in closed form, N * (N + 1) / 2, which gives 500000500000 for 1,000,000.
    // Both factors are made double first, so the product is not bound by the integer range.
    const double sum = double(iterations) * double(iterations + 1) / 2;
    return {QStringLiteral("s = ") + NumberText::format(sum)};
}

// The order and the labels of these lines must match the output blocks at the end of
// recursionDriver.
QStringList expectedRecursionOutput(const Sizes& sizes)
{
    // Every level stores its product as text, so the result is rounded to
    // the written digits at each level, as the run rounds it.
    double product = 1;
    // Multiplies upwards from 2, the order in which the nested calls return: depth 5 gives 2, 6,
    // 24 and 120. For depth 1 the loop is skipped and the product stays 1, as in the base case of
    // the flow.
    for (int n = 2; n <= sizes.recursionDepth; ++n)
        product = NumberText::readOperand(NumberText::format(n * product));
    // One call of the driver enters the function once per level, so 40 levels and 250 repeats make
    // 10000 calls. The cast comes before the multiplication because the product of two large int
    // values may not fit an int.
    const QString calls = QString::number(qint64(sizes.recursionDepth) * sizes.recursionRepeats);
    return {QStringLiteral("f = ") + NumberText::format(product), QStringLiteral("calls = ") + calls,
            QStringLiteral("returns = ") + calls,
            QStringLiteral("deepest = ") + QString::number(sizes.recursionDepth)};
}

// With no filler this is eight blocks and eight connections. With filler the same eight follow at
// the end, so the Start is not the first block of the collection.
BenchFlowText countingLoop(qint64 iterations, int fillerBlocks)
{
    F flow;
    // The filler comes first in both collections, so that anything which
    // searched them in order would pay for it at every step.
    const int groups = fillerBlocks / 5;
    for (int g = 0; g < groups; ++g)
        fillerGroup(flow, g);
    // Makes up the remainder when fillerBlocks is no multiple of five, with single dots that have
    // no connections. For 12 blocks there are two groups and then dots at rows 10 and 11, left of
    // the first group's column.
    for (int i = groups * 5; i < fillerBlocks; ++i)
        dot(flow, 60, i);

    // The filler columns reach x = 120 + 39 * 250 = 9870, so moving the loop to 10700 keeps it
    // clear of them.
    const int m = 300 + (fillerBlocks > 0 ? 10400 : 0);
    const int side = m + 240;
    const QString begin = start(flow, QString(), m, 0);
    const QString i0 = assign(flow, QStringLiteral("i"), QStringLiteral("0"), m, 1);
    const QString s0 = assign(flow, QStringLiteral("s"), QStringLiteral("0"), m, 2);
    const QString countUp = compute(flow, QStringLiteral("i"), QStringLiteral("i"), QStringLiteral("ADD"),
                                    QStringLiteral("1"), m, 3);
    const QString sumUp = compute(flow, QStringLiteral("s"), QStringLiteral("s"), QStringLiteral("ADD"),
                                  QStringLiteral("i"), m, 4);
    const QString test =
        junction(flow, QStringLiteral("i"), QStringLiteral("IF_LESS"), QString::number(iterations), m, 5);
    const QString show = output(flow, QStringLiteral("s ="), QStringLiteral("s"), side, 5);
    const QString end = stop(flow, side, 6);
    flow.chain({begin, i0, s0, countUp, sumUp, test});
    // Goes back to the first addition, past the two definitions, so that i and s keep their values
    // from round to round.
    flow.line(test, countUp, QStringLiteral("YES"));
    flow.line(test, show, QStringLiteral("NO"));
    flow.line(show, end);
    return flow;
}

// Calls the recursive flow with depth as its argument, counts the call in k and repeats while k is
// below repeats. The test follows the call, so there is one call even when repeats is 1 or less.
BenchFlowText recursionDriver(int depth, int repeats)
{
    F flow;
    const int m = 300;
    const int side = 560;
    const QString begin = start(flow, QString(), m, 0);
    QString previous = begin;
    int row = 1;
    // recursiveFunction reads calls, returns, depth and deepest before it first writes them, so
    // they need a starting value here. They are set once, ahead of the loop, and therefore add up
    // over all repeats.
    for (const char* name : {"k", "calls", "returns", "depth", "deepest"}) {
        const QString set = assign(flow, QLatin1String(name), QStringLiteral("0"), m, row++);
        flow.line(previous, set);
        previous = set;
    }
    const QString call = add(flow, F::Hexagon, QStringLiteral("FUNCTION"), kRecursiveFunction,
                             QString::number(depth), QStringLiteral("f"), m, row++);
    const QString count = compute(flow, QStringLiteral("k"), QStringLiteral("k"), QStringLiteral("ADD"),
                                  QStringLiteral("1"), m, row++);
    // The row is not advanced here, so that the first output block stands beside the test in the
    // side column.
    const QString test =
        junction(flow, QStringLiteral("k"), QStringLiteral("IF_LESS"), QString::number(repeats), m, row);
    flow.chain({previous, call, count, test});
    flow.line(test, call, QStringLiteral("YES"));
    previous = test;
    // Only the connection that leaves the test carries a caption. It is cleared after the first
    // output, and the rest of the column is joined without one.
    QString caption = QStringLiteral("NO");
    for (const char* name : {"f", "calls", "returns", "deepest"}) {
        const QString show =
            output(flow, QLatin1String(name) + QStringLiteral(" ="), QLatin1String(name), side, row++);
        flow.line(previous, show, caption);
        caption.clear();
        previous = show;
    }
    flow.line(previous, stop(flow, side, row));
    return flow;
}

// Computes n * f(n - 1) down to n <= 1, where it returns 1; for n = 3 the levels give 1, 2 and 6.
// Going in, a level raises calls and depth and lifts deepest if depth has passed it. Coming out,
// it lowers depth and raises returns.
BenchFlowText recursiveFunction()
{
    F flow;
    const int m = 300;
    const int side = 560;
    // n is the one name handed to the Start as a local. The multiplication reads n after the
    // nested call has come back, so each level needs its own value.
    const QString begin = start(flow, QStringLiteral("n"), m, 0);
    const QString take = assign(flow, QStringLiteral("n"), QStringLiteral("PARAM"), m, 1);
    const QString calls = compute(flow, QStringLiteral("calls"), QStringLiteral("calls"),
                                  QStringLiteral("ADD"), QStringLiteral("1"), m, 2);
    const QString deeper = compute(flow, QStringLiteral("depth"), QStringLiteral("depth"),
                                   QStringLiteral("ADD"), QStringLiteral("1"), m, 3);
    const QString deepestTest = junction(flow, QStringLiteral("depth"), QStringLiteral("IF_GREATER"),
                                         QStringLiteral("deepest"), m, 4);
    const QString newDeepest = assign(flow, QStringLiteral("deepest"), QStringLiteral("depth"), side, 4);
    const QString deepestCorner = dot(flow, side, 5);
    const QString deepestJoin = dot(flow, m, 5);
    const QString baseTest =
        junction(flow, QStringLiteral("n"), QStringLiteral("IF_LESS_EQUAL"), QStringLiteral("1"), m, 6);
    const QString base = assign(flow, QStringLiteral("RETURN"), QStringLiteral("1"), side, 6);
    const QString baseCorner = dot(flow, side, 7);
    const QString baseCorner2 = dot(flow, side, 10);
    // m and r need no such care: m is read before the nested call begins, and r is filled when it
    // returns.
    const QString smaller = compute(flow, QStringLiteral("m"), QStringLiteral("n"),
                                    QStringLiteral("SUBTRACT"), QStringLiteral("1"), m, 7);
    const QString recurse = add(flow, F::Hexagon, QStringLiteral("FUNCTION"), kRecursiveFunction,
                                QStringLiteral("m"), QStringLiteral("r"), m, 8);
    const QString combine = compute(flow, QStringLiteral("RETURN"), QStringLiteral("n"),
                                    QStringLiteral("MULTIPLY"), QStringLiteral("r"), m, 9);
    const QString combineDot = dot(flow, m, 10);
    const QString join = dot(flow, m, 11);
    // Stands after the join, so both the base case and the recursive case pass through it. Depth
    // is thus back at 0 after each outermost call, and deepest equals the depth of one call
    // however often the driver repeats it.
    const QString shallower = compute(flow, QStringLiteral("depth"), QStringLiteral("depth"),
                                      QStringLiteral("SUBTRACT"), QStringLiteral("1"), m, 12);
    const QString returns = compute(flow, QStringLiteral("returns"), QStringLiteral("returns"),
                                    QStringLiteral("ADD"), QStringLiteral("1"), m, 13);
    const QString end = stop(flow, m, 14);

    flow.chain({begin, take, calls, deeper, deepestTest});
    flow.line(deepestTest, newDeepest, QStringLiteral("YES"));
    flow.line(deepestTest, deepestJoin, QStringLiteral("NO"));
    flow.line(newDeepest, deepestCorner);
    flow.line(deepestCorner, deepestJoin);
    flow.line(deepestJoin, baseTest);
    flow.line(baseTest, base, QStringLiteral("YES"));
    flow.line(baseTest, smaller, QStringLiteral("NO"));
    // Stops at the join, whose way onward is drawn once, by the next chain. Going on from here
    // would connect the join to its successor twice.
    flow.chain({base, baseCorner, baseCorner2, join});
    flow.chain({smaller, recurse, combine, combineDot, join, shallower, returns, end});
    return flow;
}

// Makes one long path of a Start, blocks - 2 blocks of eight kinds in turn, and a Stop. No
// connection leads backwards, so a run would pass each block once. blocks should be at least 2;
// for exactly 2 the loop is skipped and the Start leads straight to the Stop.
BenchFlowText largeFlow(int blocks)
{
    F flow;
    // Fills rows of 40 from left to right: index 41 lands at x = 370 in row 1.
    auto place = [](int index, int& x, int& row) {
        x = 120 + (index % 40) * 250;
        row = index / 40;
    };
    int x = 0;
    int row = 0;
    place(0, x, row);
    QString previous = start(flow, QString(), x, row);
    QString pendingNo; // a junction whose NO branch joins the next block
    for (int index = 1; index < blocks - 1; ++index) {
        place(index, x, row);
        QString id;
        // The kind depends on the index alone, so the same number of blocks gives the same flow
        // each time. Index 0 is the Start, so the first block placed here is an addition and case
        // 0 is first used at index 8.
        switch (index % 8) {
        case 0:
            id = assign(flow, QStringLiteral("v"), QStringLiteral("1"), x, row);
            break;
        case 1:
            id = compute(flow, QStringLiteral("v"), QStringLiteral("v"), QStringLiteral("ADD"),
                         QStringLiteral("1"), x, row);
            break;
        case 2:
            id = junction(flow, QStringLiteral("v"), QStringLiteral("IF_LESS"), QStringLiteral("3"), x, row);
            break;
        case 3:
            id = output(flow, QStringLiteral("value[\\n]of v:"), QStringLiteral("v"), x, row);
            break;
        case 4:
            id = dot(flow, x, row);
            break;
        case 5:
            id = compute(flow, QStringLiteral("w"), QStringLiteral("v"), QStringLiteral("MULTIPLY"),
                         QStringLiteral("2.5"), x, row);
            break;
        case 6:
            id = compute(flow, QStringLiteral("t"), QStringLiteral("\"text \""), QStringLiteral("JOIN"),
                         QStringLiteral("w"), x, row);
            break;
        default:
            id = compute(flow, QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("COMP"),
                         QStringLiteral("\"TEXT 5\""), x, row);
            break;
        }
        // When the block before was a junction, both of its branches lead here: YES through
        // previous and NO through pendingNo. The junction at index 2 thus has two connections to
        // the block at index 3.
        const bool afterJunction = !pendingNo.isEmpty();
        flow.line(previous, id, afterJunction ? QStringLiteral("YES") : QString());
        if (afterJunction) {
            flow.line(pendingNo, id, QStringLiteral("NO"));
            pendingNo.clear();
        }
        // Must follow the check above; set any earlier, the junction would be connected to itself.
        if (index % 8 == 2)
            pendingNo = id;
        previous = id;
    }
    place(blocks - 1, x, row);
    const QString end = stop(flow, x, row);
    // The last block before the Stop may be a junction, as with 12 blocks, where index 10 is one.
    // Both of its branches then end at the Stop.
    flow.line(previous, end, pendingNo.isEmpty() ? QString() : QStringLiteral("YES"));
    if (!pendingNo.isEmpty())
        flow.line(pendingNo, end, QStringLiteral("NO"));
    return flow;
}

// Builds all five flows before the first is written, then stops at the first failure. Files
// written up to that point stay in the folder.
QString writeAll(const QString& folder, const Sizes& sizes)
{
    const QDir dir(folder);
    const struct {
        QString name;
        BenchFlowText flow;
    } files[] = {
        {kLoopFile, countingLoop(sizes.iterations, 0)},
        {kLoopAmongBlocksFile, countingLoop(sizes.iterations, sizes.fillerBlocks)},
        {kRecursionFile, recursionDriver(sizes.recursionDepth, sizes.recursionRepeats)},
        {kRecursiveFunction + QStringLiteral(".ztp"), recursiveFunction()},
        {kLargeFile, largeFlow(sizes.largeBlocks)},
    };
    for (const auto& file : files) {
        const QString path = dir.filePath(file.name);
        const QString why = file.flow.writeTo(path);
        if (!why.isEmpty())
            return path + QStringLiteral(": ") + why;
    }
    return QString();
}

} // namespace BenchFlows
