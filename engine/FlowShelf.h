#pragma once

#include <QHash>
#include <QString>

#include "Block_Collection.h"
#include "FileIdentity.h"
#include "FlowFileWatch.h"
#include "Line_Collection.h"

// Flows a run has left by a call or a return, kept built: going back into
// one takes its blocks and connections as they were instead of building
// them again from the file. Each is kept with the identity its file had
// when it was read, and is given back only while the file still has it.
class FlowShelf {
public:
    // Moves the collections' contents onto the shelf under the path (they
    // are left empty), replacing what was kept there.
    void put(const QString& path, const FileIdentity& identity, Block_Collection& blocks,
             Line_Collection& lines);
    // Moves the flow kept under the path back into the (empty) collections
    // when its file still has `identity`; a flow whose file changed is
    // dropped. True when the flow came back.
    bool take(const QString& path, const FileIdentity& identity, Block_Collection& blocks,
              Line_Collection& lines);
    // The identity of the flow file at the path, remembered between syncs
    // while nothing says the file changed (FlowFileWatch).
    FileIdentity identityOf(const QString& path);
    // Looks for changes to the flow files since the last sync: the engine
    // does so whenever code other than its own plain steps has run.
    void sync();
    void clear();
    int size() const { return int(m_flows.size()); }

private:
    struct Flow {
        FileIdentity identity;
        Block_Collection::Shelved blocks;
        Line_Collection::Shelved lines;
    };
    // A run that calls ever new flows keeps no more than this many.
    static constexpr int kMaxFlows = 64;
    QHash<QString, Flow> m_flows;
    FlowFileWatch m_watch;
};
