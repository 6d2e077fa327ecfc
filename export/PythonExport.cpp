#include "PythonExport.h"

#include "FlowGraph.h"
#include "PythonFlowWriter.h"
#include "PythonNames.h"
#include "PythonRuntime.h"
#include "TextHelpers.h"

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
    const QString found = FindFileNoCase(folder + name + QStringLiteral(".ztp"));
    return found.isEmpty() || QFileInfo(found).isDir() ? QString() : found;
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

    // Every flow the calls reach, in the order they are met; a flow is
    // keyed by its file (or, when none loads, by the path tried).
    std::vector<std::unique_ptr<Flow>> flows;
    QHash<QString, int> byKey;
    QSet<QString> functionNames;
    auto addFlow = [&](const QString& key, const QString& path, const QString& name) -> int {
        const auto it = byKey.constFind(key);
        if (it != byKey.cend())
            return it.value();
        auto flow = std::make_unique<Flow>();
        flow->name = name;
        flow->loaded = !path.isEmpty() && flow->graph.load(path);
        if (!flow->loaded)
            flow->messages = flow->graph.messages();
        QString function = PythonNames::functionName(name);
        for (int n = 2; functionNames.contains(function); ++n)
            function = PythonNames::functionName(name) + QLatin1Char('_') + QString::number(n);
        functionNames.insert(function);
        flow->function = function;
        flows.push_back(std::move(flow));
        byKey.insert(key, int(flows.size()) - 1);
        return int(flows.size()) - 1;
    };

    addFlow(found, found, QFileInfo(found).completeBaseName());
    if (!flows.front()->loaded) {
        result.error = flows.front()->messages.isEmpty() ? notFound(flowPath)
                                                         : flows.front()->messages.join(QLatin1Char('\n'));
        result.error.replace(QLatin1String(kCrLf), QStringLiteral("\n"));
        return result;
    }

    // The callee of each call, by calling flow and written name.
    QHash<QString, int> callees;
    QSet<QString> variables{QString(), QStringLiteral("return"), QStringLiteral("param")};
    for (std::size_t i = 0; i < flows.size(); ++i) {
        if (!flows[i]->loaded)
            continue;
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
                if (!FlowGraph::isBuiltin(node.p1) && !node.next.isEmpty()) {
                    const QString path = calleePath(graph.folder(), node.p1);
                    const QString key = path.isEmpty() ? graph.folder() + node.p1 : path;
                    const int callee = addFlow(key, path, node.p1);
                    callees.insert(QString::number(i) + QLatin1Char('/') + node.p1, callee);
                }
                break;
            default:
                break;
            }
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
            PythonFlowWriter::Callee callee;
            const Flow& target =
                *flows[std::size_t(callees.value(QString::number(i) + QLatin1Char('/') + name))];
            callee.function = target.function;
            // The called flow's Stop looks for the caller's file in its own folder.
            callee.returns =
                !target.loaded || FindFileNoCase(target.graph.folder() + graph.fileName()) == graph.path();
            return callee;
        };
        PythonFlowWriter writer(graph, variables, lookup);
        out << writer.write(flow.function);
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
