/*
 * Writes one Python program out of a flow and the flows its calls lead to. makeProgram first
 * gathers flows, variables and callees until no new flow turns up, since each function is written
 * against the complete sets. It then decides whether a Stop can go back to something other than
 * the call it came from, which may bring in further flows and a table of return targets for each.
 * Only after that is text produced: runtime, flow functions, tables and the starting call, in that
 * order. writeProgram saves the result as a file.
 */
#include "PythonExport.h"

#include "Expression.h"
#include "FlowGraph.h"
#include "PythonFlowWriter.h"
#include "PythonNames.h"
#include "PythonRuntime.h"
#include "TextHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

#include <memory>

namespace PythonExport {
namespace {

struct Flow {
    QString function;
    FlowGraph graph;
    bool loaded = false;
    QString name;         // as the calling block wrote it, for a flow not loaded
    QStringList messages; // what loading it reported
};

QString notFound(const QString& path)
{
    return QStringLiteral("File: ") + path + QLatin1String(kCrLf) + QStringLiteral("Not found");
}

// The file a Function block in `folder` loads for `name`; "" when none.
QString calleePath(const QString& folder, const QString& name)
{
    // Folder and name are joined as they are, so `folder` has to end with a separator. A folder
    // that happens to be called like the flow counts as not found.
    const QString found = FindFileNoCase(folder + name + QStringLiteral(".ztp"));
    return found.isEmpty() || QFileInfo(found).isDir() ? QString() : found;
}

// One spelling for each file, whatever `./`, `..` or links lead to it.
QString canonical(const QString& path)
{
    // canonicalFilePath gives an empty text for a file that does not exist; the path itself then
    // serves as the key.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

// Whether a run can come back into the flow's Start from one of its blocks,
// which pushes its locals a second time.
bool startReentered(const FlowGraph& graph)
{
    for (const FlowGraph::Node& node : graph.nodes()) {
        if (node.next.contains(graph.entry()))
            return true;
    }
    return false;
}

} // namespace

Result makeProgram(const QString& flowPath)
{
    Result result;
    const QString found =
        flowPath.isEmpty() ? QString() : FindFileNoCase(QFileInfo(flowPath).absoluteFilePath());
    if (found.isEmpty() || !QFileInfo(found).isFile()) {
        result.error = notFound(flowPath);
        return result;
    }
    const QString home = QFileInfo(found).absolutePath();

    // Every flow the calls reach, in the order they are met; a flow is
    // keyed by its file (or, when none loads, by the path tried). Flows
    // with one file name in different folders are different flows, and
    // their functions are named after the path from the first flow's folder.
    std::vector<std::unique_ptr<Flow>> flows;
    QHash<QString, int> byKey;
    QSet<QString> functionNames;
    // Gives the position of the flow under `key`, loading it the first time only, so flows that
    // call each other or themselves end the search. An empty `path` makes an entry that is not
    // loaded, which later becomes a function that halts.
    auto addFlow = [&](const QString& key, const QString& path, const QString& name) -> int {
        const auto it = byKey.constFind(key);
        if (it != byKey.cend())
            return it.value();
        auto flow = std::make_unique<Flow>();
        flow->name = name;
        flow->loaded = !path.isEmpty() && flow->graph.load(path);
        if (!flow->loaded)
            flow->messages = flow->graph.messages();
        QString stem = name;
        if (!path.isEmpty()) {
            // With home /a, the file /a/lib/sum.ztp gives the stem lib/sum, while /a/sum.ztp gives
            // sum.
            stem = QDir(home).relativeFilePath(path);
            if (stem.endsWith(QStringLiteral(".ztp"), Qt::CaseInsensitive))
                stem.chop(4);
        }
        QString function = PythonNames::functionName(stem);
        // When a function name is taken, the next flow that wants it gets _2 added, the one after
        // it _3.
        for (int n = 2; functionNames.contains(function); ++n)
            function = PythonNames::functionName(stem) + QLatin1Char('_') + QString::number(n);
        functionNames.insert(function);
        flow->function = function;
        flows.push_back(std::move(flow));
        byKey.insert(key, int(flows.size()) - 1);
        return int(flows.size()) - 1;
    };

    // The starting flow takes position 0, which the error check, the heading and the final run
    // line rely on through flows.front().
    addFlow(canonical(found), found, QFileInfo(found).completeBaseName());
    if (!flows.front()->loaded) {
        result.error = flows.front()->messages.isEmpty() ? notFound(flowPath)
                                                         : flows.front()->messages.join(QLatin1Char('\n'));
        result.error.replace(QLatin1String(kCrLf), QStringLiteral("\n"));
        return result;
    }

    // The callee of each call, by calling flow and written name.
    QHash<QString, int> callees;
    QSet<QString> variables{QString(), QStringLiteral("return"), QStringLiteral("param")};
    // Arrays exist at run time only where some flow makes one.
    bool arrays = false;
    auto collect = [&](std::size_t i) {
        if (!flows[i]->loaded)
            return;
        // This reference outlasts the addFlow calls below: `flows` may move its pointers when it
        // grows, but each Flow stays where it was allocated.
        const FlowGraph& graph = flows[i]->graph;
        for (const QString& local : graph.startLocals().split(QLatin1Char(',')))
            variables.insert(local.trimmed().toCaseFolded());
        for (const FlowGraph::Node& node : graph.nodes()) {
            if (node.isHalt)
                continue;
            switch (node.code) {
            case ActionCode::Input:
                variables.insert(node.p2.toCaseFolded());
                break;
            case ActionCode::Definition:
                variables.insert(node.p1.toCaseFolded());
                break;
            case ActionCode::Let: {
                const Expression target = Expression::parseTarget(node.p1);
                if (target.isValid())
                    variables.insert(target.root().text.toCaseFolded());
                break;
            }
            case ActionCode::Array:
                variables.insert(node.p1.trimmed().toCaseFolded());
                arrays = true;
                break;
            case ActionCode::Start:
                for (const QString& local : node.p1.split(QLatin1Char(',')))
                    variables.insert(local.trimmed().toCaseFolded());
                break;
            case ActionCode::Add:
            case ActionCode::Subtract:
            case ActionCode::Multiply:
            case ActionCode::Divide:
            case ActionCode::Join:
            case ActionCode::Comp:
                variables.insert(node.p3.toCaseFolded());
                break;
            case ActionCode::Function:
                variables.insert(node.p3.toCaseFolded());
                // A call with no way on has an empty `next` and ends the run where it stands, so
                // its callee is neither loaded nor recorded.
                if (!FlowGraph::isBuiltin(node.p1) && !node.next.isEmpty()) {
                    const QString path = calleePath(graph.folder(), node.p1);
                    // A callee that is not found is keyed by the path tried, so calls to it from
                    // the same folder share one failing function.
                    const QString key = path.isEmpty() ? graph.folder() + node.p1 : canonical(path);
                    const int callee = addFlow(key, path, node.p1);
                    // For example, flow 0 calling sum is stored under 0/sum. The same written name
                    // in another flow can mean another file, hence the number.
                    callees.insert(QString::number(i) + QLatin1Char('/') + node.p1, callee);
                }
                break;
            default:
                break;
            }
        }
    };
    std::size_t collected = 0;
    // size() is read again each time round, so flows that collect appends are collected as well.
    for (; collected < flows.size(); ++collected)
        collect(collected);

    // A Stop returns to the flow its folder holds under the caller's file
    // name, at the block the stack names. Mostly that is the call it came
    // from; when it may not be, every flow can go on at any of its blocks,
    // and the flows a return may reach are written too.
    auto returnTarget = [&](const Flow& from, const QString& fileName) {
        const QString path = FindFileNoCase(from.graph.folder() + fileName);
        return path.isEmpty() || QFileInfo(path).isDir() ? QString() : canonical(path);
    };
    bool returnsByStack = false;
    for (std::size_t i = 0; i < flows.size() && !returnsByStack; ++i) {
        if (!flows[i]->loaded)
            continue;
        // Either of two findings settles it: a Start that its own flow leads back to, or a callee
        // whose folder holds a different file under the caller's name.
        returnsByStack = startReentered(flows[i]->graph);
        for (const FlowGraph::Node& node : flows[i]->graph.nodes()) {
            if (node.isHalt || node.code != ActionCode::Function || FlowGraph::isBuiltin(node.p1) ||
                node.next.isEmpty())
                continue;
            const Flow& callee =
                *flows[std::size_t(callees.value(QString::number(i) + QLatin1Char('/') + node.p1))];
            if (!callee.loaded)
                continue;
            // If /a/main.ztp calls lib/sum and /a/lib/main.ztp exists too, the Stop in sum finds
            // that file and not the caller.
            const QString back = returnTarget(callee, flows[i]->graph.fileName());
            if (!back.isEmpty() && back != canonical(flows[i]->graph.path()))
                returnsByStack = true;
        }
    }
    // For each flow, the flows its Stop may return to, by the caller's file name.
    std::vector<QList<std::pair<QString, int>>> returnsTo(flows.size());
    // A return target can be a new flow, which brings callees and Stops of its own, so passes
    // repeat until one adds nothing. Entries made early in a pass are rebuilt in the next, with
    // the flows found since.
    for (std::size_t known = 0; returnsByStack && known != flows.size();) {
        known = flows.size();
        for (std::size_t i = 0; i < flows.size(); ++i) {
            if (!flows[i]->loaded)
                continue;
            QList<std::pair<QString, int>> targets;
            for (std::size_t j = 0; j < flows.size(); ++j) {
                if (!flows[j]->loaded)
                    continue;
                const QString fileName = flows[j]->graph.fileName();
                const QString path = returnTarget(*flows[i], fileName);
                if (path.isEmpty())
                    continue;
                const int target = addFlow(path, path, QFileInfo(path).completeBaseName());
                targets << std::make_pair(fileName.toCaseFolded(), target);
            }
            for (; collected < flows.size(); ++collected)
                collect(collected);
            // addFlow and collect may have lengthened `flows`, so the table is brought to the same
            // length before it is indexed.
            returnsTo.resize(flows.size());
            returnsTo[i] = targets;
        }
    }

    QStringList out;
    out << QStringLiteral("#!/usr/bin/env python3");
    out << QStringLiteral("# ") + PythonNames::comment(flows.front()->graph.fileName()) +
               QStringLiteral(
                   " as a Python program, written by Zentrel. It runs as `zentrel --run` runs the flow.");
    out << PythonRuntime::text().split(QLatin1Char('\n'));
    while (!out.isEmpty() && out.back().isEmpty())
        out.removeLast();
    out << QString() << QString();
    out << QStringLiteral("# ------------------------------------------------------------------- flows");
    for (std::size_t i = 0; i < flows.size(); ++i) {
        const Flow& flow = *flows[i];
        out << QString();
        if (!flow.loaded) {
            QStringList messages;
            for (const QString& text : flow.messages)
                messages << PythonNames::literal(text);
            // What loading reported comes first and the name as the caller wrote it last, all
            // passed to one halt call.
            messages << PythonNames::literal(QStringLiteral("Cannot load function: ") + flow.name);
            out << QStringLiteral("def ") + flow.function + QStringLiteral("():");
            out << QStringLiteral("    # ") + PythonNames::comment(flow.name) +
                       QStringLiteral(": no such flow could be loaded when this program was written");
            out << QStringLiteral("    halt(") + messages.join(QStringLiteral(", ")) + QLatin1Char(')');
            out << QString();
            continue;
        }
        const FlowGraph& graph = flow.graph;
        auto lookup = [&, i](const QString& name) {
            // `returns` is false when the callee's folder has no file with this flow's name or has
            // a different one. A callee that was not loaded has no Stop to check and counts as
            // returning.
            PythonFlowWriter::Callee callee;
            const Flow& target =
                *flows[std::size_t(callees.value(QString::number(i) + QLatin1Char('/') + name))];
            callee.function = target.function;
            // The called flow's Stop looks for the caller's file in its own folder.
            callee.returns =
                !target.loaded || returnTarget(target, graph.fileName()) == canonical(graph.path());
            return callee;
        };
        PythonFlowWriter writer(graph, variables, lookup);
        writer.setArrays(arrays);
        if (returnsByStack)
            writer.setReturnTable(flow.function + QStringLiteral("__returns"));
        const QStringList structured = writer.write(flow.function);
        // An empty result, or one that fitsPython turns down, falls back to the block form, which
        // then is the flow's only version.
        if (!structured.isEmpty() && PythonFlowWriter::fitsPython(structured)) {
            out << structured;
            if (returnsByStack) {
                // The same blocks once more, for returns into the middle of the flow.
                out << QString();
                // The first three lines of the block form are left out here, so this number has to
                // change along with the opening that writeBlocks produces.
                out << writer.writeBlocks(flow.function, true).mid(3);
            }
        } else {
            out << writer.writeBlocks(flow.function, returnsByStack);
        }
        out << QString();
    }
    // The tables name the __blocks functions as values, which Python looks up as it loads the
    // program, so they have to follow all the definitions.
    if (returnsByStack) {
        out << QStringLiteral("# Where each flow's Stop may return to, by the file name on the stack.");
        for (std::size_t i = 0; i < flows.size(); ++i) {
            if (!flows[i]->loaded)
                continue;
            QStringList entries;
            for (const auto& [fileName, target] : returnsTo[i]) {
                // A flow that could not be loaded has only its halting function and no __blocks,
                // so it cannot be a table entry.
                if (flows[std::size_t(target)]->loaded)
                    entries << PythonNames::literal(fileName) + QStringLiteral(": ") +
                                   flows[std::size_t(target)]->function + QStringLiteral("__blocks");
            }
            out << flows[i]->function + QStringLiteral("__returns = {") + entries.join(QStringLiteral(", ")) +
                       QLatin1Char('}');
        }
        out << QString();
    }
    out << QString();
    out << QStringLiteral("if __name__ == \"__main__\":");
    out << QStringLiteral("    run(") + flows.front()->function + QLatin1Char(')');
    result.source = out.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return result;
}

bool writeProgram(const QString& flowPath, const QString& outPath, QString* error)
{
    const Result result = makeProgram(flowPath);
    if (!result.ok()) {
        if (error)
            *error = result.error;
        return false;
    }
    QSaveFile file(outPath);
    const QByteArray bytes = result.source.toUtf8();
    // QSaveFile puts the text in place only on commit, so a failed or short write leaves an
    // existing file at outPath as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("Cannot write the program to ") + outPath +
                     QStringLiteral(": the file or its folder cannot be written.");
        return false;
    }
    QFile::setPermissions(outPath,
                          QFile::permissions(outPath) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return true;
}

} // namespace PythonExport
