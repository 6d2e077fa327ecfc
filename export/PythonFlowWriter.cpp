#include "PythonFlowWriter.h"

#include "BuiltinFunction.h"
#include "PythonNames.h"
#include "WindowStatement.h"

#include <algorithm>

namespace {

QString pad(int indent)
{
    return QString(indent * 4, QLatin1Char(' '));
}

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
    while (at < branch.size() && branch[at].startsWith(inner + QStringLiteral("# "))) {
        captions << branch[at].mid(inner.size() + 2);
        ++at;
    }
    if (at >= branch.size() || !branch[at].startsWith(inner + QStringLiteral("if ")))
        return branch;
    for (qsizetype i = at + 1; i < branch.size(); ++i) {
        const QString& line = branch[i];
        if (!line.startsWith(pad(indent + 2)) && line != inner + QStringLiteral("else:") &&
            !line.startsWith(inner + QStringLiteral("elif ")))
            return branch;
    }
    QStringList out;
    QString head = pad(indent) + QStringLiteral("el") + branch[at].mid(inner.size());
    if (!captions.isEmpty())
        head += QStringLiteral("  # ") + captions.join(QStringLiteral("; "));
    out << head;
    for (qsizetype i = at + 1; i < branch.size(); ++i)
        out << branch[i].mid(4);
    return out;
}

QStringList sorted(const QSet<QString>& set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

} // namespace

PythonFlowWriter::PythonFlowWriter(const FlowGraph& graph, const QSet<QString>& variables,
                                   CalleeLookup callees)
    : m_graph(graph), m_variables(variables), m_callees(std::move(callees))
{
}

QStringList PythonFlowWriter::write(const QString& functionName)
{
    QStringList out;
    out << QStringLiteral("def ") + functionName + QStringLiteral("():");
    out << pad(1) + QStringLiteral("# ") + PythonNames::comment(m_graph.fileName());
    std::vector<QList<int>> successors;
    for (const FlowGraph::Node& node : m_graph.nodes())
        successors.push_back(node.next);
    Relooper relooper(std::move(successors));
    const auto shapes = relooper.build(m_graph.entry());
    if (!shapes) {
        out << pad(1) + QStringLiteral("halt(\"Block: START - not found!\")");
        return out;
    }
    chain(shapes.get(), Context(), 1, out);
    return out;
}

QString PythonFlowWriter::tagOf(int block) const
{
    return PythonNames::literal(m_graph.nodes().at(block).tag);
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

void PythonFlowWriter::chain(const Shape* shape, const Context& context, int indent, QStringList& out)
{
    Level level;
    level.follow = context.follow;
    level.loopDepth = context.loops.size();
    Context here = context;
    here.levels << &level;
    const qsizetype start = out.size();
    const int base = indent;
    while (shape) {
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
    if (!level.flag.isEmpty())
        out.insert(start, pad(base) + level.flag + QStringLiteral(" = False"));
}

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
    const FlowGraph::Node& node = m_graph.nodes().at(shape->block);
    statements(shape->block, indent, out);

    // A Multiple right after the block is fused into its branches: each
    // part runs where the branch to it stands, and no label is needed.
    const Shape* next = shape->next.get();
    const bool fuse = next && next->kind == Shape::Kind::Multiple;
    const Shape* after = fuse ? next->next.get() : next;
    const Shape* fallsTo = after ? after : context.follow;
    Context inner = context;
    inner.follow = fallsTo;
    if (after)
        inner.tail = 0;

    auto branch = [&](int target, int at) {
        QStringList lines;
        if (fuse && next->handled.count(target)) {
            chain(next->handled.at(target).get(), inner, at, lines);
        } else if (fallsTo && fallsTo->entries.contains(target)) {
            if (fallsTo->entries.size() > 1)
                lines << pad(at) + QStringLiteral("label = ") + tagOf(target);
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
        QStringList leave;
        if (context.follow->entries.size() > 1)
            leave << pad(indent + 1) + QStringLiteral("label = ") + tagOf(skipping);
        QStringList rest = branch(yesSkips ? targets[1] : targets[0], indent + 1);
        chain(after, context, indent + 1, rest);
        const QString test = condition(node);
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
        if (!yes.isEmpty() && !no.isEmpty()) {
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

int PythonFlowWriter::siteCount(const Shape* loop, int target) const
{
    int sites = 0;
    for (const int b : loop->members) {
        const QList<int>& next = m_graph.nodes().at(b).next;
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
    // parts is reached from one branch only, that part runs at the branch,
    // before it leaves the loop, and no label is needed after the loop.
    if (next && next->kind == Shape::Kind::Multiple && shape->skips.isEmpty()) {
        bool single = true;
        for (const auto& [entry, part] : next->handled)
            single = single && siteCount(shape, entry) == 1;
        if (single)
            frame.dissolved = next;
    }
    const Shape* after = frame.dissolved ? next->next.get() : next;
    // A loop that ends its chain leaves it for what follows the chain.
    const Shape* leavesTo = after ? after : context.follow;
    if (leavesTo)
        frame.exits = leavesTo->entries;
    frame.exitLabel = leavesTo && leavesTo->entries.size() > 1;

    Context inner = context;
    inner.loops << &frame;
    inner.follow = nullptr;
    inner.tail = shape->loopId;
    QStringList body;
    for (const int skip : shape->skips) {
        body << pad(indent + 1) + QStringLiteral("if label == ") + tagOf(skip) + QLatin1Char(':');
        body << pad(indent + 2) + QStringLiteral("break");
    }
    chain(shape->body.get(), inner, indent + 1, body);

    for (const QString& flag : sorted(frame.flagsSet))
        out << pad(indent) + flag + QStringLiteral(" = False");
    out << pad(indent) + QStringLiteral("while True:");
    addBlock(out, indent + 1, body);

    const int enclosing = context.loops.isEmpty() ? 0 : context.loops.back()->loop->loopId;
    for (const QString& flag : sorted(frame.flagsPassing)) {
        const auto [target, isContinue] = m_flags.value(flag);
        out << pad(indent) + QStringLiteral("if ") + flag + QLatin1Char(':');
        if (target == enclosing && isContinue) {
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
    Context inner = context;
    inner.follow = after ? after : context.follow;
    if (after)
        inner.tail = 0;
    bool first = true;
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
            label = frame->loop->entries.size() > 1;
        } else if (frame->dissolved && frame->dissolved->handled.count(target)) {
            Context here = context;
            here.follow = nullptr;
            here.tail = 0;
            chain(frame->dissolved->handled.at(target).get(), here, indent, lines);
            return lines;
        } else if (frame->exits.contains(target)) {
            label = frame->exitLabel;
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
        // Python has no labelled break: a flag takes the branch out through
        // every loop in between.
        const QString flag = (isContinue ? QStringLiteral("continue_%1") : QStringLiteral("break_%1"))
                                 .arg(frame->loop->loopId);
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
        if (level->flag.isEmpty())
            level->flag = QStringLiteral("skip_%1").arg(++m_skips);
        if (level->follow->entries.size() > 1)
            lines << pad(indent) + QStringLiteral("label = ") + tagOf(target);
        lines << pad(indent) + level->flag + QStringLiteral(" = True");
        for (qsizetype m = l; m < context.levels.size(); ++m)
            context.levels[m]->pending << level->flag;
        if (innermost >= level->loopDepth) {
            m_flags.insert(level->flag, {-1, false});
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

void PythonFlowWriter::statements(int block, int indent, QStringList& out) const
{
    const FlowGraph::Node& node = m_graph.nodes().at(block);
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
        out << at + QStringLiteral("stop(") +
                   (m_graph.startLocals().isEmpty() ? QString() : quoted(m_graph.startLocals())) +
                   QLatin1Char(')');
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
