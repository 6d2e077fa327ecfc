#pragma once

#include "ActionCode.h"

#include <QList>
#include <QString>
#include <QStringList>

// One flow file as the blocks a run can reach from its Start block, with the
// connections the interpreter would follow out of each. A connection that
// leads nowhere becomes a node of its own that reports what the interpreter
// reports there and ends the run.
class FlowGraph {
public:
    struct Node {
        // A block, or the end of a run where a connection is missing.
        bool isHalt = false;
        QString tag;
        ActionCode code = ActionCode::Unknown;
        QString action;
        QString p1;
        QString p2;
        QString p3;
        // What a Halt node reports, in order; for a call with nowhere to
        // return to, what the missing connection reports.
        QStringList messages;
        // Where the run goes on: a condition's YES then NO target; one
        // target for the other blocks that go on; none for a block that
        // ends the flow or the run (Stop, Window, a call with nowhere to
        // return to).
        QList<int> next;
    };

    // Loads the file with the document's reader. False when it cannot be
    // loaded; `messages` then holds what the interpreter reports.
    bool load(const QString& path);

    QString path() const { return m_path; }
    QString folder() const { return m_folder; }
    QString fileName() const { return m_fileName; }
    const QStringList& messages() const { return m_messages; }
    // -1 when the flow has no Start block.
    int entry() const { return m_entry; }
    // The locals listed on the flow's Start block, which its Stop restores.
    QString startLocals() const { return m_startLocals; }
    const QList<Node>& nodes() const { return m_nodes; }

    // A Function block's name that no flow file stands behind.
    static bool isBuiltin(const QString& name);

private:
    QString m_path;
    QString m_folder;
    QString m_fileName;
    QStringList m_messages;
    int m_entry = -1;
    QString m_startLocals;
    QList<Node> m_nodes;
};
