/*
 * Turns a flow file into a list of nodes joined by indexes, starting from its first Start block
 * and adding each block when a connection first leads to it. Loading uses a local document, so
 * afterwards only the copied texts and indexes remain. The walk fills in each node's targets from
 * a growing work list, and missing connections become halt nodes or messages on the call. A last
 * pass then shortens the branches that run through crossings.
 */
#include "FlowGraph.h"

#include "BuiltinFunction.h"
#include "DocumentContext.h"
#include "IMessageSink.h"
#include "TextHelpers.h"
#include "WindowStatement.h"
#include "cBlock.h"
#include "cLine.h"

#include <QFileInfo>
#include <QHash>

namespace {

class MessageList : public IMessageSink {
public:
    void ShowMessage(const QString& text) override { messages << text; }
    QStringList messages;
};

} // namespace

bool FlowGraph::isBuiltin(const QString& name)
{
    return builtinFunctionOf(name) != BuiltinFunction::None;
}

bool FlowGraph::load(const QString& path)
{
    MessageList sink;
    DocumentContext doc;
    doc.messages = &sink;
    const QString found = FindFileNoCase(path);
    // Nothing goes to the sink for a path that is missing or a folder, so the messages are empty
    // then and the caller has to word the failure itself, as makeProgram does.
    if (found.isEmpty() || QFileInfo(found).isDir() || !doc.load_FILE(found)) {
        m_messages = sink.messages;
        return false;
    }
    m_path = doc.currentFile;
    m_folder = doc.currentFolder;
    m_fileName = GetFileName(m_path);

    QHash<QString, int> index;
    QList<cBlock*> pending;
    auto nodeFor = [&](const QString& tag) -> int {
        const auto it = index.constFind(tag);
        if (it != index.cend())
            return it.value();
        const auto block = doc.theBlockCollection.Item(tag);
        Node node;
        node.tag = tag;
        node.action = block->zAction;
        node.code = actionCodeOf(block->zAction);
        node.p1 = block->zParam1;
        node.p2 = block->zParam2;
        node.p3 = block->zParam3;
        const int at = int(m_nodes.size());
        m_nodes.append(node);
        // The node is indexed before its own connections are followed, so a loop back to this
        // block finds the same node and the walk ends.
        index.insert(tag, at);
        pending.append(block.get());
        return at;
    };
    auto halt = [&](const QStringList& messages) {
        Node node;
        node.isHalt = true;
        node.messages = messages;
        m_nodes.append(node);
        return int(m_nodes.size()) - 1;
    };
    // The block a connection out of `tag` leads to, as the engine's NextBlock
    // finds it: the first connection (with a caption, the first so captioned).
    auto follow = [&](const QString& tag, const QString& caption, QStringList* failure) -> QString {
        if (const cLine* line = doc.theLineCollection.followed(tag, caption)) {
            // The target is returned even when its block is missing, so callers must test
            // `failure` and not the returned text.
            if (!doc.theBlockCollection.Item(line->sTo()))
                *failure << QStringLiteral("Block: ") + line->sTo() + QStringLiteral(" - not found!");
            return line->sTo();
        }
        if (caption.isEmpty())
            *failure << QStringLiteral("Block: ") + tag + QStringLiteral(" - NOT CONNECTED!");
        else
            *failure << QStringLiteral("Block: ") + tag + QStringLiteral(" - no connection with: ") + caption;
        return QString();
    };
    auto target = [&](const QString& tag, const QString& caption) {
        QStringList failure;
        const QString to = follow(tag, caption, &failure);
        return failure.isEmpty() ? nodeFor(to) : halt(failure);
    };

    for (const auto& block : doc.theBlockCollection) {
        // Without a Start block the work list stays empty: load still succeeds, with no nodes and
        // an entry of -1.
        if (block->zAction == actionText(ActionCode::Start)) {
            m_startLocals = block->zParam1;
            m_entry = nodeFor(block->TagID());
            break;
        }
    }
    // Breadth first, so that the nodes come in the order a reader meets them.
    for (qsizetype i = 0; i < pending.size(); ++i) {
        const cBlock* block = pending[i];
        // An index and not a reference, since target() appends to m_nodes and can move its
        // elements.
        const int at = index.value(block->TagID());
        const QString tag = block->TagID();
        QList<int> next;
        switch (m_nodes[at].code) {
        case ActionCode::IfEqual:
        case ActionCode::IfLess:
        case ActionCode::IfGreater:
        case ActionCode::IfGreaterEqual:
        case ActionCode::IfLessEqual:
            // YES has to come first, as the two targets are told apart by position alone.
            next << target(tag, QStringLiteral("YES"));
            next << target(tag, QStringLiteral("NO"));
            break;
        case ActionCode::Definition:
            if (!isWindowStatement(block->zParam1, block->zParam2))
                next << target(tag, QString());
            break;
        case ActionCode::Function:
            if (isBuiltin(block->zParam1)) {
                next << target(tag, QString());
            } else {
                QStringList failure;
                const QString to = follow(tag, QString(), &failure);
                // A call with nowhere to return to ends the run where it is.
                if (failure.isEmpty())
                    next << nodeFor(to);
                else
                    m_nodes[at].messages = failure;
            }
            break;
        case ActionCode::Stop:
        case ActionCode::Window:
        case ActionCode::Unknown:
            break;
        default:
            next << target(tag, QString());
            break;
        }
        m_nodes[at].next = next;
    }
    // A crossing only passes the run on; branches lead past it, so that
    // joins drawn through crossings do not look like separate paths.
    const int count = int(m_nodes.size());
    auto past = [&](int t) {
        int to = t;
        // A chain that ends has at most count - 1 crossings before its last node, so count steps
        // are enough and only a circle uses them up. If 4 and 5 are crossings, 4 leading to 5 and
        // 5 to a Stop at 6, past(4) gives 6.
        for (int steps = 0; steps < count; ++steps) {
            const Node& node = m_nodes[to];
            if (node.isHalt || node.code != ActionCode::Intersection || node.next.size() != 1)
                return to;
            to = node.next.front();
        }
        return t; // crossings that lead round in a circle stay as they are
    };
    // Crossings stay in m_nodes, so no index shifts. Targets shortened earlier in this loop still
    // lead to the same node, so the order does not matter.
    for (Node& node : m_nodes) {
        for (int& t : node.next)
            t = past(t);
    }
    return true;
}
