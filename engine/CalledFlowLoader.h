#pragma once

#include <QString>

#include "FlowShelf.h"

class DocumentContext;

// Loads the flows a run goes into by its calls and returns. Without an
// editor, the flow being left is put on the shelf first, and a flow found
// there whose file is unchanged comes back as it was left instead of being
// built again. With an editor and `unseen`, the same happens without
// widgets: the canvas goes on showing the flow it showed until the document
// shows the unseen flow (a zero-delay run, whose calls come faster than a
// screen could show them).
class CalledFlowLoader {
public:
    explicit CalledFlowLoader(DocumentContext& doc);

    // Loads the flow exactly as DocumentContext::load_FILE does, taking it
    // from the shelf where it can.
    bool load(const QString& path, bool unseen = false);
    // Looks for changes to the flow files since the last sync: the engine
    // does so whenever code other than its own plain steps has run.
    void sync() { m_shelf.sync(); }
    // Forgets the shelved flows; a run starts and ends with none.
    void clear() { m_shelf.clear(); }

private:
    DocumentContext& m_doc;
    FlowShelf m_shelf;
};
