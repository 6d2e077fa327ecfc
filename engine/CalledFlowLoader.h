#pragma once

#include <QString>

#include "FlowFileData.h"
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

    // Keeps the open flow as it is when it has unsaved edits, for the run
    // about to start: a return into it and a call of it then take these
    // blocks instead of its file's, so that a run never puts the file in
    // place of the user's edits. A flow without unsaved edits (every flow
    // of `zentrel --run`) is read from its file as any other.
    void keepEdited();
    // Loads the open flow, which was loaded unseen, again with its widgets
    // so that the canvas shows it; its blocks are new objects with the same
    // identifiers. False when the flow was not unseen or could not be shown.
    bool showUnseen();
    // Loads the kept flow again, with its unsaved mark (and with widgets in
    // the editor). False when no flow was kept.
    bool showEdited();

private:
    bool isEdited(const QString& path) const;
    // The kept flow when the path is its file's, otherwise the file.
    bool loadShown(const QString& path);
    // Loads the kept flow, marked as unsaved.
    bool loadEdited();

    DocumentContext& m_doc;
    FlowShelf m_shelf;
    QString m_editedPath;
    FlowFileData m_edited;
};
