/*
 * Turns a flow graph into Python source as a list of lines, in one of two forms. write() rebuilds
 * nested ifs and whiles from the shapes the Relooper finds; writeBlocks() gives each block a
 * function that returns the next one. In the nested form chain() walks a row of shapes, and jump()
 * turns a branch that cannot fall through into break, continue or a flag. A Context is copied on
 * the way down, but the Frame of an open loop and the Level of an open chain are shared by
 * pointer, so a jump deep inside can tell the code around it which flags to test.
 */
#include "PythonFlowWriter.h"

#include "BuiltinFunction.h"
#include "PythonNames.h"
#include "WindowStatement.h"

#include <algorithm>

namespace {

// Four spaces a level. asElif, simple and loop move lines one level out with mid(4), and
// fitsPython divides by 4, so the width has to change in all of them together.
QString pad(int indent)
{
    return QString(indent * 4, QLatin1Char(' '));
}

// An empty list has no code, and neither has one that holds only captions; addBlock then adds the
// `pass` that Python's grammar asks for.
bool hasCode(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (!line.trimmed().startsWith(QLatin1Char('#')))
            return true;
    }
    return false;
}

// A suite of statements; Python needs one even where a branch only
// carries the captions of blocks that do nothing.
void addBlock(QStringList& out, int indent, const QStringList& body)
{
    out << body;
    if (!hasCode(body))
        out << pad(indent) + QStringLiteral("pass");
}

// When the else branch holds nothing but another if statement (after the
// captions of the blocks that test it), it becomes an elif; the captions
// follow the elif as its comment. Returns the branch unchanged otherwise.
QStringList asElif(const QStringList& branch, int indent)
{
    const QString inner = pad(indent + 1);
    QStringList captions;
    qsizetype at = 0;
    // The branch was written one level deeper than `indent`, so its captions and its `if` both
    // start at `inner`.
    while (at < branch.size() && branch[at].startsWith(inner + QStringLiteral("# "))) {
        captions << branch[at].mid(inner.size() + 2);
        ++at;
    }
    if (at >= branch.size() || !branch[at].startsWith(inner + QStringLiteral("if ")))
        return branch;
    // Past the `if`, a line must be nested deeper or be an else or elif of that same statement.
    // Any other line at this level, even a caption, means a second statement follows; an elif
    // would cut it off from its branch.
    for (qsizetype i = at + 1; i < branch.size(); ++i) {
        const QString& line = branch[i];
        if (!line.startsWith(pad(indent + 2)) && line != inner + QStringLiteral("else:") &&
            !line.startsWith(inner + QStringLiteral("elif ")))
            return branch;
    }
    QStringList out;
    // With indent 1, a branch line of 8 spaces and `if less(a, b):` becomes 4 spaces and `elif
    // less(a, b):`. The head therefore differs from the input in every conversion, and simple()
    // relies on that when it compares the result with the branch it passed in.
    QString head = pad(indent) + QStringLiteral("el") + branch[at].mid(inner.size());
    if (!captions.isEmpty())
        head += QStringLiteral("  # ") + captions.join(QStringLiteral("; "));
    out << head;
    for (qsizetype i = at + 1; i < branch.size(); ++i)
        out << branch[i].mid(4);
    return out;
}

// Whether control never comes out of the end of a suite written at `indent`:
// its last statement returns, leaves or repeats a loop, or ends the run.
bool endsHere(const QStringList& lines, int indent)
{
    const QString at = pad(indent);
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString& line = lines[i];
        if (line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        // A last statement that is nested deeper gives false, even where it is a return: the if or
        // while around it may be passed by. A wrong false costs only some nesting, while a wrong
        // true would let the other branch run after this one.
        if (!line.startsWith(at) || line.at(at.size()) == QLatin1Char(' '))
            return false;
        const QStringView statement = QStringView(line).mid(at.size());
        static const char* const kEnds[] = {"return", "break", "continue"};
        for (const char* word : kEnds) {
            if (statement == QLatin1String(word))
                return true;
        }
        // Calls the writer treats as the end of the run. `stop(` need not be here, because
        // statements() puts a `return` after it.
        static const char* const kEndingCalls[] = {"halt(", "window_needed(", "window_statement(",
                                                   "unconnected_call(", "raise "};
        for (const char* start : kEndingCalls) {
            if (statement.startsWith(QLatin1String(start)))
                return true;
        }
        return false;
    }
    return false;
}

// The condition a loop goes on under when its body, written at `indent` + 1,
// starts with a test that leaves the loop and nothing else: "" when it does not.
QString headTest(const QStringList& body, int indent)
{
    const QString inner = pad(indent + 1);
    qsizetype at = 0;
    while (at < body.size() && body[at].startsWith(inner + QStringLiteral("# ")))
        ++at;
    // The break must be the line right after the test. A label or flag set before the break has to
    // run on the way out, and a while condition has no place for it, so such a body keeps `while
    // True`.
    if (at + 1 >= body.size() || body[at + 1] != pad(indent + 2) + QStringLiteral("break"))
        return QString();
    // An else or elif belongs to the same statement and would be left without its `if` once the
    // test is lifted out.
    if (at + 2 < body.size() && (body[at + 2].startsWith(inner + QStringLiteral("else")) ||
                                 body[at + 2].startsWith(inner + QStringLiteral("elif "))))
        return QString();
    const QString& line = body[at];
    if (!line.startsWith(inner + QStringLiteral("if ")) || !line.endsWith(QLatin1Char(':')))
        return QString();
    // Cuts `if ` (3) and the colon (1) off the line. `if less(a, b):` gives `not less(a, b)` and
    // `if not less(a, b):` gives `less(a, b)`. Dropping the `not ` negates the whole condition
    // because the writer's tests are one call, one flag, one label comparison or a group in
    // parentheses.
    const QString condition = line.mid(inner.size() + 3, line.size() - inner.size() - 4);
    if (condition.startsWith(QStringLiteral("not ")))
        return condition.mid(4);
    return QStringLiteral("not ") + condition;
}

// The iteration order of a QSet is not fixed from run to run; sorting keeps the output for one
// graph the same.
QStringList sorted(const QSet<QString>& set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

} // namespace

PythonFlowWriter::PythonFlowWriter(const FlowGraph& graph, const QSet<QString>& variables,
                                   CalleeLookup callees)
    : m_graph(graph)
    , m_variables(variables)
    , m_callees(std::move(callees))
    , m_nodes(graph.nodes())
    , m_original(int(m_nodes.size()))
{
    // A short way to a Stop that several blocks lead to (at most a few
    // blocks that do not branch or call) is written once for each of them:
    // a branch that ends the flow where it stands leaves the code after it
    // unnested, where a shared ending would be a join every branch nests
    // into. A chain of checks with one failure branch then reads as one
    // check after the other.
    constexpr int kLongestEnding = 4;
    // Returns the blocks from `from` up to and including a Stop, at most four, or an empty list. A
    // path that meets the entry, runs in a circle, branches, calls or reads input is refused. The
    // single-successor check also makes next.front() valid for the step to the next block.
    auto ending = [&](int from) {
        QList<int> path;
        for (int at = from; path.size() < kLongestEnding; at = m_nodes[at].next.front()) {
            const FlowGraph::Node& node = m_nodes[at];
            if (at == m_graph.entry() || path.contains(at))
                return QList<int>();
            path << at;
            if (!node.isHalt && node.code == ActionCode::Stop)
                return path;
            if (node.isHalt || node.next.size() != 1 || node.code == ActionCode::Function ||
                node.code == ActionCode::Input)
                return QList<int>();
        }
        return QList<int>();
    };
    // The first branch to reach a block keeps the original, and each later one gets its own copy
    // of the ending. The loop stops at m_original, so the copies are not visited, and the targets
    // it reads are still indices of original blocks, which keeps them within `reached`.
    QList<bool> reached(m_nodes.size(), false);
    for (qsizetype from = 0; from < m_original; ++from) {
        const QList<int> targets = m_nodes[from].next;
        for (qsizetype k = 0; k < targets.size(); ++k) {
            const int to = targets[k];
            // Both branches must go on naming the same block, even if the first was just sent to a
            // copy. simple() compares the two targets and, when they are equal, writes the way on
            // without a test.
            if (k == 1 && targets[0] == to) { // both branches of one test
                m_nodes[from].next[1] = m_nodes[from].next[0];
                continue;
            }
            if (!reached[to]) {
                reached[to] = true;
                continue;
            }
            const QList<int> path = ending(to);
            if (path.isEmpty())
                continue;
            // The copies stand in a row at the end of the list. With 10 nodes and a path of three
            // blocks they become 10, 11 and 12, where 10 leads to 11 and 11 to 12; the Stop keeps
            // its own successors. A copy also keeps the tag of its original, so tagOf() names both
            // alike.
            const int first = int(m_nodes.size());
            for (qsizetype p = 0; p < path.size(); ++p) {
                FlowGraph::Node copy = m_nodes[path[p]];
                if (p + 1 < path.size())
                    copy.next = {first + int(p) + 1};
                m_nodes.append(copy);
            }
            m_nodes[from].next[k] = first;
        }
    }
}

// Returns the function as nested Python, or an empty list when the Relooper gives up on the graph;
// a caller has to check for that before using the lines.
QStringList PythonFlowWriter::write(const QString& functionName)
{
    QStringList out;
    out << QStringLiteral("def ") + functionName + QStringLiteral("():");
    out << pad(1) + QStringLiteral("# ") + PythonNames::comment(m_graph.fileName());
    // The Relooper sees the nodes with the copied endings, so the block numbers in its shapes
    // index m_nodes and not the graph's own list.
    std::vector<QList<int>> successors;
    for (const FlowGraph::Node& node : m_nodes)
        successors.push_back(node.next);
    Relooper relooper(std::move(successors));
    const auto shapes = relooper.build(m_graph.entry());
    if (relooper.gaveUp())
        return {};
    if (!shapes) {
        out << pad(1) + QStringLiteral("halt(\"Block: START - not found!\")");
        return out;
    }
    // The outermost chain has no loop around it and nothing that follows it, so a default Context
    // is enough.
    chain(shapes.get(), Context(), 1, out);
    return out;
}

QString PythonFlowWriter::blockFunction(const QString& functionName, int index)
{
    return functionName + QStringLiteral("__") + QString::number(index);
}

// Writes the form that needs no structure: nesting stays shallow whatever the graph looks like.
// Each block's function hands back the next function without calling it, so a long run does not
// pile up Python calls; a block without a successor falls off its end or returns nothing, which
// gives None.
QStringList PythonFlowWriter::writeBlocks(const QString& functionName, bool tags)
{
    QStringList out;
    const QList<FlowGraph::Node>& nodes = m_nodes;
    out << QStringLiteral("def ") + functionName + QStringLiteral("():");
    out << pad(1) + QStringLiteral("# ") + PythonNames::comment(m_graph.fileName()) +
               QStringLiteral(", block by block: each block's function returns the next block");
    if (m_graph.entry() < 0)
        out << pad(1) + QStringLiteral("halt(\"Block: START - not found!\")");
    else
        out << pad(1) + QStringLiteral("dispatch(") + blockFunction(functionName, m_graph.entry()) +
                   QLatin1Char(')');
    auto goTo = [&](int target) { return blockFunction(functionName, target); };
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const FlowGraph::Node& node = nodes[i];
        out << QString();
        out << QStringLiteral("def ") + goTo(int(i)) + QStringLiteral("():");
        QStringList body;
        statements(int(i), 1, body);
        // next[0] is the branch taken when the condition holds and next[1] the other, the same
        // order simple() uses.
        if (node.next.size() == 2)
            body << pad(1) + QStringLiteral("return ") + goTo(node.next[0]) + QStringLiteral(" if ") +
                        condition(node) + QStringLiteral(" else ") + goTo(node.next[1]);
        else if (node.next.size() == 1)
            body << pad(1) + QStringLiteral("return ") + goTo(node.next[0]);
        addBlock(out, 1, body);
    }
    if (tags) {
        out << QString();
        QStringList entries;
        // The table maps tags to functions for the original blocks only. A copied ending carries
        // the tag of its original, and as a later key in the dict it would replace that entry.
        for (qsizetype i = 0; i < m_original; ++i) {
            if (!nodes[i].isHalt)
                entries << tagOf(int(i)) + QStringLiteral(": ") + goTo(int(i));
        }
        out << functionName + QStringLiteral("__blocks = {") + entries.join(QStringLiteral(", ")) +
                   QLatin1Char('}');
    }
    return out;
}

// Measures finished lines, whichever form they were written in, and returns false as soon as one
// goes past a limit. An empty list fits.
bool PythonFlowWriter::fitsPython(const QStringList& lines)
{
    // Python's tokenizer allows 100 levels of indentation and its compiler
    // 20 statically nested loops; a margin keeps clear of both.
    constexpr int kMaxIndent = 95;
    constexpr int kMaxLoops = 20;
    QList<int> loops; // the indentation of each loop the line is inside
    for (const QString& line : lines) {
        int spaces = 0;
        while (spaces < line.size() && line[spaces] == QLatin1Char(' '))
            ++spaces;
        // Blank lines and comments do not count for Python's indentation, so they must not close a
        // loop here either.
        if (spaces == line.size() || line[spaces] == QLatin1Char('#'))
            continue;
        const int indent = spaces / 4;
        if (indent > kMaxIndent)
            return false;
        // A line at the indentation of a `while`, or further out, is no longer in its body. After
        // a while at level 1 and one at level 2, a line at level 2 closes the second and leaves
        // the first open.
        while (!loops.isEmpty() && loops.back() >= indent)
            loops.removeLast();
        if (QStringView(line).mid(spaces).startsWith(QLatin1String("while "))) {
            loops << indent;
            if (loops.size() > kMaxLoops)
                return false;
        }
    }
    return true;
}

QString PythonFlowWriter::tagOf(int block) const
{
    return PythonNames::literal(m_nodes.at(block).tag);
}

QString PythonFlowWriter::variable(const QString& name) const
{
    return QStringLiteral("V.") + PythonNames::attribute(name);
}

QString PythonFlowWriter::operand(const QString& text) const
{
    // Only a name some block stores into can ever be a variable.
    return m_variables.contains(text.toCaseFolded()) ? variable(text) : PythonNames::literal(text);
}

// Meant for nodes with two successors, which is where the callers use it. Any code without a case
// of its own comes out as less_equal.
QString PythonFlowWriter::condition(const FlowGraph::Node& node) const
{
    QString function;
    switch (node.code) {
    case ActionCode::IfEqual:
        function = QStringLiteral("equal");
        break;
    case ActionCode::IfLess:
        function = QStringLiteral("less");
        break;
    case ActionCode::IfGreater:
        function = QStringLiteral("greater");
        break;
    case ActionCode::IfGreaterEqual:
        function = QStringLiteral("greater_equal");
        break;
    default:
        function = QStringLiteral("less_equal");
        break;
    }
    return function + QLatin1Char('(') + operand(node.p1) + QStringLiteral(", ") + operand(node.p2) +
           QLatin1Char(')');
}

// Writes a shape and those linked behind it, one after the other, at the same level until a skip
// flag comes up. From then on the rest of the row is nested one level deeper under `if not
// <flag>:`.
void PythonFlowWriter::chain(const Shape* shape, const Context& context, int indent, QStringList& out)
{
    // The level lives on this call's stack and contexts further down hold its address, so no
    // Context may outlive the call. loopDepth is the number of loops open at the start, which is
    // also the index in Context::loops of the first loop opened inside this chain.
    Level level;
    level.follow = context.follow;
    level.loopDepth = context.loops.size();
    Context here = context;
    here.levels << &level;
    const qsizetype start = out.size();
    const int base = indent;
    while (shape) {
        // jump() adds flags here while the previous shape is being written. They are tested only
        // if another shape follows; at the end of the row there is nothing left to skip. Several
        // branches may have added the same flag, hence the removal of duplicates.
        if (!level.pending.isEmpty()) {
            level.pending.removeDuplicates();
            out << pad(indent) + QStringLiteral("if not ") +
                       (level.pending.size() == 1
                            ? level.pending.front()
                            : QLatin1Char('(') + level.pending.join(QStringLiteral(" or ")) +
                                  QLatin1Char(')')) +
                       QLatin1Char(':');
            level.pending.clear();
            ++indent;
        }
        shape = step(shape, here, indent, out);
    }
    // Whether a flag is needed is known only after the row is written, so its initial False goes
    // in afterwards, in front of the first line and at the original indentation. Without it the
    // guard would read an unset name on the paths that do not skip.
    if (!level.flag.isEmpty())
        out.insert(start, pad(base) + level.flag + QStringLiteral(" = False"));
}

// The return value is the next shape chain() has to write, or null when the row is done. It need
// not be shape->next, since a handler may already have written that one.
const Relooper::Shape* PythonFlowWriter::step(const Shape* shape, const Context& context, int indent,
                                              QStringList& out)
{
    {
        switch (shape->kind) {
        case Shape::Kind::Simple:
            return simple(shape, context, indent, out);
        case Shape::Kind::Loop:
            return loop(shape, context, indent, out);
        case Shape::Kind::Multiple:
            return multiple(shape, context, indent, out);
        }
    }
    return nullptr;
}

const Relooper::Shape* PythonFlowWriter::simple(const Shape* shape, const Context& context, int indent,
                                                QStringList& out)
{
    const FlowGraph::Node& node = m_nodes.at(shape->block);
    statements(shape->block, indent, out);

    // A Multiple right after the block is fused into its branches: each
    // part runs where the branch to it stands, and no label is needed.
    const Shape* next = shape->next.get();
    const bool fuse = next && next->kind == Shape::Kind::Multiple;
    // A fused Multiple is used up here, so the row goes on with what comes behind it. Where
    // nothing does, a branch falls out to whatever follows the enclosing structure.
    const Shape* after = fuse ? next->next.get() : next;
    const Shape* fallsTo = after ? after : context.follow;
    Context inner = context;
    inner.follow = fallsTo;
    // With more code behind the branches, their end is not the end of a loop body, and a repeat
    // needs an explicit `continue`. A tail of 0 says so.
    if (after)
        inner.tail = 0;

    // Three ways on: a part of the fused Multiple is written in place, an entry of the next shape
    // is reached by falling through, and the rest needs a jump.
    auto branch = [&](int target, int at) {
        QStringList lines;
        if (fuse && next->handled.count(target)) {
            chain(next->handled.at(target).get(), inner, at, lines);
        } else if (fallsTo && fallsTo->entries.contains(target)) {
            lines = arrive(fallsTo, target, inner, at);
        } else {
            lines = jump(target, inner, at);
        }
        return lines;
    };

    const QList<int>& targets = node.next;
    // A branch straight to what follows the enclosing structure, while the
    // other branch goes on with this chain: the rest of the chain runs
    // inside the other branch, and the skipping one falls out past it.
    auto skips = [&](int target) {
        return after && context.follow && !(fuse && next->handled.count(target)) &&
               !after->entries.contains(target) && context.follow->entries.contains(target);
    };
    if (targets.size() == 2 && targets[0] != targets[1] && (skips(targets[0]) || skips(targets[1]))) {
        const bool yesSkips = skips(targets[0]);
        const int skipping = yesSkips ? targets[0] : targets[1];
        // Takes `context` and not `inner`, since this branch lands behind the whole chain and not
        // on `after`.
        const QStringList leave = arrive(context.follow, skipping, context, indent + 1);
        QStringList rest = branch(yesSkips ? targets[1] : targets[0], indent + 1);
        // The rest of the row is written into the branch that needs it. The null returned below
        // keeps chain() from writing it a second time.
        chain(after, context, indent + 1, rest);
        const QString test = condition(node);
        // If the skipping branch has nothing to do on its way, only the other one is written, with
        // the test negated when it is the yes branch that skips.
        if (leave.isEmpty()) {
            out << pad(indent) + (yesSkips ? QStringLiteral("if not ") : QStringLiteral("if ")) + test +
                       QLatin1Char(':');
            addBlock(out, indent + 1, rest);
        } else {
            out << pad(indent) + QStringLiteral("if ") + test + QLatin1Char(':');
            addBlock(out, indent + 1, yesSkips ? leave : rest);
            out << pad(indent) + QStringLiteral("else:");
            addBlock(out, indent + 1, yesSkips ? rest : leave);
        }
        return nullptr;
    }
    if (targets.size() == 2 && targets[0] != targets[1]) {
        const QStringList yes = branch(targets[0], indent + 1);
        const QStringList no = branch(targets[1], indent + 1);
        const QString test = condition(node);
        const bool yesEnds = endsHere(yes, indent + 1);
        const bool noEnds = endsHere(no, indent + 1);
        if (!yes.isEmpty() && !no.isEmpty() && (yesEnds || noEnds)) {
            // The branch that never comes back is an early exit, and the
            // other goes on unnested after it: a chain of checks reads as
            // one check after the other.
            const bool exitOnYes = yesEnds && (!noEnds || yes.size() <= no.size());
            out << pad(indent) + (exitOnYes ? QStringLiteral("if ") : QStringLiteral("if not ")) + test +
                       QLatin1Char(':');
            addBlock(out, indent + 1, exitOnYes ? yes : no);
            for (const QString& line : exitOnYes ? no : yes)
                out << line.mid(4);
        } else if (!yes.isEmpty() && !no.isEmpty()) {
            out << pad(indent) + QStringLiteral("if ") + test + QLatin1Char(':');
            addBlock(out, indent + 1, yes);
            const QStringList elif = asElif(no, indent);
            if (elif != no) {
                out << elif;
            } else {
                out << pad(indent) + QStringLiteral("else:");
                addBlock(out, indent + 1, no);
            }
        } else if (!yes.isEmpty()) {
            out << pad(indent) + QStringLiteral("if ") + test + QLatin1Char(':');
            addBlock(out, indent + 1, yes);
        } else if (!no.isEmpty()) {
            out << pad(indent) + QStringLiteral("if not ") + test + QLatin1Char(':');
            addBlock(out, indent + 1, no);
        }
    } else if (!targets.isEmpty()) {
        out << branch(targets[0], indent);
    }
    return after;
}

// Tells whether the parts of a Multiple are repeated at each branch to them. arrive() and
// multiple() both ask and have to get the same answer: one writes the part at the branch and sets
// no label, the other then writes nothing. If they differed, a part would be lost or a label
// tested that was not set.
bool PythonFlowWriter::inlined(const Shape* shape) const
{
    if (!shape || shape->kind != Shape::Kind::Multiple || !shape->next || shape->handled.empty())
        return false;
    for (const auto& [entry, part] : shape->handled) {
        QList<int> blocks;
        if (!isShort(part.get()) || !collect(part.get(), blocks))
            return false;
        // Whatever leaves the part goes on after the choice.
        for (const int block : blocks) {
            for (const int target : m_nodes.at(block).next) {
                // A target outside the part must be an entry of the next shape, because arrive()
                // names that shape as what follows the copy.
                if (!blocks.contains(target) && !shape->next->entries.contains(target))
                    return false;
            }
        }
    }
    return true;
}

// Gives the lines a branch needs before it falls through to `follow`: a copy of the short part it
// leads to, or the label that a choice with several entries tests. With a single entry, or with
// nothing following, there is nothing to tell apart and the list is empty.
QStringList PythonFlowWriter::arrive(const Shape* follow, int target, const Context& context, int indent)
{
    QStringList lines;
    if (!follow)
        return lines;
    if (inlined(follow)) {
        if (follow->handled.count(target)) {
            Context here = context;
            here.follow = follow->next.get();
            // The copy stands in the middle of other code, so it may not count on the end of a
            // loop body to repeat the loop.
            here.tail = 0;
            chain(follow->handled.at(target).get(), here, indent, lines);
        }
    } else if (follow->entries.size() > 1) {
        lines << pad(indent) + QStringLiteral("label = ") + tagOf(target);
    }
    return lines;
}

// Appends the blocks of a part, nested parts included. On false the list may be half filled, so it
// counts only when the result is true.
bool PythonFlowWriter::collect(const Shape* part, QList<int>& blocks) const
{
    for (const Shape* at = part; at; at = at->next.get()) {
        if (at->kind == Shape::Kind::Loop)
            return false;
        if (at->kind == Shape::Kind::Simple)
            blocks << at->block;
        for (const auto& [entry, inner] : at->handled) {
            if (!collect(inner.get(), blocks))
                return false;
        }
    }
    return true;
}

bool PythonFlowWriter::isShort(const Shape* part) const
{
    // A few blocks without a loop are written again at each branch to
    // them, rather than told apart afterwards by a dispatch variable.
    constexpr int kShortest = 6;
    QList<int> blocks;
    return collect(part, blocks) && blocks.size() <= kShortest;
}

// Counts blocks and not branches: a member whose two branches both go to the target is one site.
int PythonFlowWriter::siteCount(const Shape* loop, int target) const
{
    int sites = 0;
    for (const int b : loop->members) {
        const QList<int>& next = m_nodes.at(b).next;
        if (next.contains(target))
            ++sites;
    }
    return sites;
}

const Relooper::Shape* PythonFlowWriter::loop(const Shape* shape, const Context& context, int indent,
                                              QStringList& out)
{
    Frame frame;
    frame.loop = shape;
    const Shape* next = shape->next.get();
    // What follows a loop with several exits is a Multiple; when each of its
    // parts is reached from one branch only, or is a few blocks in a row,
    // that part runs at the branch, before it leaves the loop, and no label
    // is needed after the loop.
    if (next && next->kind == Shape::Kind::Multiple && shape->skips.isEmpty()) {
        bool single = true;
        for (const auto& [entry, part] : next->handled)
            single = single && (siteCount(shape, entry) == 1 || isShort(part.get()));
        if (single)
            frame.dissolved = next;
    }
    const Shape* after = frame.dissolved ? next->next.get() : next;
    // A loop with nothing behind it in its chain ends the same loop body the chain ends. jump()
    // reads this to replace a repeat of the outer loop by a break out of this one.
    frame.tailOf = after ? 0 : context.tail;
    // A loop that ends its chain leaves it for what follows the chain.
    const Shape* leavesTo = after ? after : context.follow;
    if (leavesTo)
        frame.exits = leavesTo->entries;
    frame.leavesTo = leavesTo;

    Context inner = context;
    inner.loops << &frame;
    // Nothing follows the body by falling through, as its end starts the next round. Leaving the
    // loop has to go through jump(), and a branch back at the very end needs no `continue`.
    inner.follow = nullptr;
    inner.tail = shape->loopId;
    QStringList body;
    // An arrival whose label belongs behind the loop enters it like the others and leaves before
    // the body does anything.
    for (const int skip : shape->skips) {
        body << pad(indent + 1) + QStringLiteral("if label == ") + tagOf(skip) + QLatin1Char(':');
        body << pad(indent + 2) + QStringLiteral("break");
    }
    chain(shape->body.get(), inner, indent + 1, body);

    // frame.flagsSet is filled while the body is written, so these lines can come only after
    // chain() although they stand above the loop. Setting False here also clears a flag left True
    // by an earlier run of the same loop.
    for (const QString& flag : sorted(frame.flagsSet))
        out << pad(indent) + flag + QStringLiteral(" = False");
    QString test = headTest(body, indent);
    if (test.isEmpty()) {
        out << pad(indent) + QStringLiteral("while True:");
    } else {
        // The test that heads the body becomes the loop's own test; the
        // captions of its blocks stand above it.
        while (body.front().startsWith(pad(indent + 1) + QStringLiteral("# "))) {
            out << body.front().mid(4);
            body.removeFirst();
        }
        // Removes the `if` and its `break`, now that the loop header does their work. A `continue`
        // still comes back to the same test, since it stood first in the body.
        body.remove(0, 2);
        out << pad(indent) + QStringLiteral("while ") + test + QLatin1Char(':');
    }
    addBlock(out, indent + 1, body);

    // A jump out of several loops breaks the innermost, and each loop it passes tests the flag
    // right behind itself. From loop 3 inside 2 inside 1 to what follows 1: `break_1 = True` and
    // `break` in loop 3, then `if break_1:` with `break` after loop 3 and again after loop 2.
    const int enclosing = context.loops.isEmpty() ? 0 : context.loops.back()->loop->loopId;
    for (const QString& flag : sorted(frame.flagsPassing)) {
        const auto [target, isContinue] = m_flags.value(flag);
        out << pad(indent) + QStringLiteral("if ") + flag + QLatin1Char(':');
        if (target == enclosing && isContinue) {
            // The flag is cleared before the repeat; otherwise the next round would find it still
            // set behind the inner loop and repeat again without cause.
            out << pad(indent + 1) + flag + QStringLiteral(" = False");
            out << pad(indent + 1) + QStringLiteral("continue");
        } else {
            out << pad(indent + 1) + QStringLiteral("break");
        }
    }
    return after;
}

const Relooper::Shape* PythonFlowWriter::multiple(const Shape* shape, const Context& context, int indent,
                                                  QStringList& out)
{
    const Shape* after = shape->next.get();
    // Its parts were written where the branches to them stand.
    if (inlined(shape))
        return after;
    Context inner = context;
    inner.follow = after ? after : context.follow;
    if (after)
        inner.tail = 0;
    bool first = true;
    // The label was set by the branch that led here, through arrive() or jump(). The parts exclude
    // each other, so a part that changes the label for a later shape does not start a second one
    // here.
    for (const auto& [entry, part] : shape->handled) {
        out << pad(indent) + (first ? QStringLiteral("if") : QStringLiteral("elif")) +
                   QStringLiteral(" label == ") + tagOf(entry) + QLatin1Char(':');
        QStringList lines;
        chain(part.get(), inner, indent + 1, lines);
        addBlock(out, indent + 1, lines);
        first = false;
    }
    return after;
}

// Finds the way to a block that cannot be reached by falling through. Open loops are searched from
// the innermost outwards, then the open chains; the order matters, as the nearest match needs the
// fewest flags.
QStringList PythonFlowWriter::jump(int target, const Context& context, int indent)
{
    QStringList lines;
    const qsizetype innermost = context.loops.size() - 1;
    for (qsizetype j = innermost; j >= 0; --j) {
        Frame* frame = context.loops[j];
        bool isContinue = false;
        bool label = false;
        if (frame->loop->heads.contains(target)) {
            isContinue = true;
            // A loop with several entries picks its way by the label at the start of each round,
            // so a repeat has to set it too.
            label = frame->loop->entries.size() > 1;
        } else if (frame->dissolved && frame->dissolved->handled.count(target)) {
            // The part is written in place of the jump. It stays inside the loop, and its own way
            // out comes back to jump() and ends in a break.
            Context here = context;
            here.follow = nullptr;
            here.tail = 0;
            chain(frame->dissolved->handled.at(target).get(), here, indent, lines);
            return lines;
        } else if (frame->exits.contains(target)) {
            lines << arrive(frame->leavesTo, target, context, indent);
        } else {
            continue;
        }
        if (label)
            lines << pad(indent) + QStringLiteral("label = ") + tagOf(target);
        if (j == innermost) {
            if (!isContinue)
                lines << pad(indent) + QStringLiteral("break");
            else if (context.tail != frame->loop->loopId)
                lines << pad(indent) + QStringLiteral("continue");
            return lines;
        }
        // Leaving a loop that ends the body of the one around it repeats
        // that one: a break out of the inner loop does what a continue of
        // the outer one would, plainly when the inner loop is the innermost.
        if (isContinue && context.loops[j + 1]->tailOf == frame->loop->loopId) {
            ++j;
            frame = context.loops[j];
            isContinue = false;
            if (j == innermost) {
                lines << pad(indent) + QStringLiteral("break");
                return lines;
            }
        }
        // Python has no labelled break: a flag takes the branch out through
        // every loop in between.
        const QString flag = (isContinue ? QStringLiteral("continue_%1") : QStringLiteral("break_%1"))
                                 .arg(frame->loop->loopId);
        // loop() looks the flag up by name when it writes the tests behind the inner loops.
        // flagsSet puts the initial False above the target loop, flagsPassing the test behind each
        // loop further in.
        m_flags.insert(flag, {frame->loop->loopId, isContinue});
        frame->flagsSet.insert(flag);
        for (qsizetype m = j + 1; m <= innermost; ++m)
            context.loops[m]->flagsPassing.insert(flag);
        lines << pad(indent) + flag + QStringLiteral(" = True");
        lines << pad(indent) + QStringLiteral("break");
        return lines;
    }
    // What follows an enclosing chain: a skip flag set here keeps the rest
    // of that chain (and of the chains inside it) from running, and a loop
    // opened inside it is left through the same flag.
    for (qsizetype l = context.levels.size() - 1; l >= 0; --l) {
        Level* level = context.levels[l];
        if (!level->follow || !level->follow->entries.contains(target))
            continue;
        // One flag serves every skip past the same chain; the counter keeps the names of different
        // chains apart.
        if (level->flag.isEmpty())
            level->flag = QStringLiteral("skip_%1").arg(++m_skips);
        lines << arrive(level->follow, target, context, indent);
        lines << pad(indent) + level->flag + QStringLiteral(" = True");
        // The chains inside this one are marked as well, since what is left of them must not run
        // either.
        for (qsizetype m = l; m < context.levels.size(); ++m)
            context.levels[m]->pending << level->flag;
        if (innermost >= level->loopDepth) {
            m_flags.insert(level->flag, {-1, false});
            // The first loop opened in the chain is left out: behind it the guard that chain()
            // writes takes over. With loopDepth 1 and three loops open, the loop at index 2 tests
            // the flag and breaks, and the one at index 1 does not.
            for (qsizetype m = level->loopDepth + 1; m <= innermost; ++m)
                context.loops[m]->flagsPassing.insert(level->flag);
            lines << pad(indent) + QStringLiteral("break");
        }
        return lines;
    }
    // Every branch leads to a shape the context knows; this line is never
    // written for a graph the Relooper built.
    lines << pad(indent) + QStringLiteral("raise AssertionError(") + tagOf(target) + QLatin1Char(')');
    return lines;
}

// Writes the caption and the calls of one block, without its branches. Both forms use it, so a
// change here shows in either. Texts go out through `quoted` where the runtime gets a name or a
// fixed text, and through `operand` where a variable's value is wanted.
void PythonFlowWriter::statements(int block, int indent, QStringList& out) const
{
    const FlowGraph::Node& node = m_nodes.at(block);
    const QString at = pad(indent);
    auto quoted = [](const QString& text) { return PythonNames::literal(text); };
    if (node.isHalt) {
        QStringList texts;
        for (const QString& message : node.messages)
            texts << quoted(message);
        out << at + QStringLiteral("halt(") + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
        return;
    }
    // The program reads the same in every language the editor speaks.
    const ActionInfo& info = ActionInfo::of(node.code);
    QString caption = info.caption == CaptionPattern::TranslatedWord
                          ? QString(info.word)
                          : info.captionFor(node.p1, node.p2, node.p3);
    // A null caption means the pattern gave none; the action's own text stands in, so the comment
    // is not left blank.
    if (caption.isNull())
        caption = node.action;
    out << at + QStringLiteral("# ") + PythonNames::comment(caption);

    const QString target = node.p3;
    switch (node.code) {
    case ActionCode::Start:
        out << at + QStringLiteral("start(") + (node.p1.isEmpty() ? QString() : quoted(node.p1)) +
                   QLatin1Char(')');
        break;
    case ActionCode::Input:
        out << at + variable(node.p2) + QStringLiteral(" = read_line(") + quoted(node.p1) +
                   QStringLiteral(", ") + quoted(node.tag) + QLatin1Char(')');
        break;
    case ActionCode::Output:
        // shown() gets the name as a text and not the value, so p2 is quoted here and does not
        // pass through operand().
        if (node.p2.isEmpty())
            out << at + QStringLiteral("output(") + quoted(node.p1) + QLatin1Char(')');
        else if (node.p1.isEmpty())
            out << at + QStringLiteral("output(shown(") + quoted(node.p2) + QStringLiteral("))");
        else
            out << at + QStringLiteral("output(") + quoted(node.p1) + QStringLiteral(", shown(") +
                       quoted(node.p2) + QStringLiteral("))");
        break;
    case ActionCode::Definition:
        if (isWindowStatement(node.p1, node.p2))
            out << at + QStringLiteral("window_statement()");
        else
            out << at + variable(node.p1) + QStringLiteral(" = ") + operand(node.p2);
        break;
    case ActionCode::Add:
    case ActionCode::Subtract:
    case ActionCode::Multiply:
    case ActionCode::Divide:
    case ActionCode::Join:
    case ActionCode::Comp: {
        static const QHash<ActionCode, QString> functions{{ActionCode::Add, QStringLiteral("add")},
                                                          {ActionCode::Subtract, QStringLiteral("subtract")},
                                                          {ActionCode::Multiply, QStringLiteral("multiply")},
                                                          {ActionCode::Divide, QStringLiteral("divide")},
                                                          {ActionCode::Join, QStringLiteral("join")},
                                                          {ActionCode::Comp, QStringLiteral("comp")}};
        out << at + variable(target) + QStringLiteral(" = ") + functions.value(node.code) + QLatin1Char('(') +
                   operand(node.p1) + QStringLiteral(", ") + operand(node.p2) + QLatin1Char(')');
        break;
    }
    case ActionCode::Sql:
        out << at + QStringLiteral("sql(") + quoted(m_graph.folder() + node.p1) + QStringLiteral(", ") +
                   quoted(node.p2) + QLatin1Char(')');
        break;
    case ActionCode::Function: {
        const BuiltinFunction builtin = builtinFunctionOf(node.p1);
        // With no target the call is still written for what it does, and only the assignment is
        // dropped.
        const QString store = target.isEmpty() ? QString() : variable(target) + QStringLiteral(" = ");
        if (builtin == BuiltinFunction::Clear) {
            out << at + QStringLiteral("clear_screen()");
            if (!store.isEmpty())
                out << at + store + QStringLiteral("\"\"");
        } else if (builtin == BuiltinFunction::Fix) {
            out << at + store + QStringLiteral("fix(") + operand(node.p2) + QLatin1Char(')');
        } else if (builtin == BuiltinFunction::FileDialog) {
            out << at + store + QStringLiteral("file_dialog(") + operand(node.p2) + QLatin1Char(')');
        } else if (builtin == BuiltinFunction::ExtractFileName) {
            out << at + store + QStringLiteral("extract_file_name(") + operand(node.p2) + QLatin1Char(')');
        } else if (builtin == BuiltinFunction::Empty) {
            // Without a target the block leaves just its caption, one of the cases in which
            // addBlock has to supply a `pass`.
            if (!store.isEmpty())
                out << at + store + QStringLiteral("\"\"");
        } else if (node.next.isEmpty()) {
            QStringList arguments{operand(node.p2), quoted(target), quoted(m_graph.fileName())};
            for (const QString& message : node.messages)
                arguments << quoted(message);
            out << at + QStringLiteral("unconnected_call(") + arguments.join(QStringLiteral(", ")) +
                       QLatin1Char(')');
        } else {
            const Callee callee = m_callees(node.p1);
            // The target is passed as a name and not assigned on this line. The tag is that of the
            // block after the call; it reads the same when that block is a copied ending.
            out << at + QStringLiteral("call(") + callee.function + QStringLiteral(", ") + operand(node.p2) +
                       QStringLiteral(", ") + quoted(target) + QStringLiteral(", ") +
                       quoted(m_graph.fileName()) + QStringLiteral(", ") + tagOf(node.next.front()) +
                       (callee.returns ? QString() : QStringLiteral(", returns=False")) + QLatin1Char(')');
        }
        break;
    }
    case ActionCode::Window:
        out << at + QStringLiteral("window_needed(") + quoted(node.tag) + QLatin1Char(')');
        break;
    case ActionCode::Stop:
        // With a return table the locals are passed even when they are empty, because the table is
        // the second argument.
        if (m_returnTable.isEmpty())
            out << at + QStringLiteral("stop(") +
                       (m_graph.startLocals().isEmpty() ? QString() : quoted(m_graph.startLocals())) +
                       QLatin1Char(')');
        else
            out << at + QStringLiteral("stop(") + quoted(m_graph.startLocals()) + QStringLiteral(", ") +
                       m_returnTable + QLatin1Char(')');
        // Ends the Python function, and is also the line by which endsHere() recognises a Stop.
        out << at + QStringLiteral("return");
        break;
    case ActionCode::Unknown:
        out << at + QStringLiteral("halt(") +
                   quoted(QStringLiteral("timerRunner_Timer(). UNKNOWN ACTION!: ") + node.action) +
                   QLatin1Char(')');
        break;
    default: // the conditions and the crossing: the branch says it all
        break;
    }
}
