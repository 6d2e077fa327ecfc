#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

#include "Block_Collection.h"
#include "DocumentEdits.h"
#include "FileIdentity.h"
#include "FlowFileCache.h"
#include "IProjectPrompts.h"
#include "Line_Collection.h"

class IDocumentHost;
class IMessageSink;
class ICaptionMetrics;

// The open flow and the document state that travels with it. Several may
// exist at once (tests do this); nothing here is global.
class DocumentContext {
public:
    DocumentContext();
    ~DocumentContext();
    DocumentContext(const DocumentContext&) = delete;
    DocumentContext& operator=(const DocumentContext&) = delete;

    Block_Collection theBlockCollection;
    Line_Collection theLineCollection;
    // Every change the editor makes goes through here.
    DocumentEdits edits;

    QString currentFile;   // "" while the flow is untitled
    QString currentFolder; // with a trailing "/"
    QString title;         // the editor window's title
    // Whether the flow differs from its file; read it here. The mark has
    // one owner at a time. While the editor's history holds it
    // (holdModified), the history's clean state is the mark and nothing
    // else changes it. Otherwise the document keeps it: a load or a save
    // clears it, a change made through `edits` and a new block set it.
    const bool& bModified = m_modified;
    bool bLoadGUI = false; // true once an editor canvas is attached
    qint16 shapeCount = 0;
    qint16 lineCount = 0;
    int selectedIndex = -1;
    int prevSelectedIndex = -1;
    // Counts the loads that emptied the document, so that holders of derived
    // facts (the engine's Start block, say) know when to look again.
    quint64 loadGeneration = 0;

    IDocumentHost* host = nullptr;
    IMessageSink* messages = nullptr;
    const ICaptionMetrics* metrics = nullptr;
    FlowFileCache fileCache;

    // Attaches an editor canvas (switching the no-GUI mode off) or detaches it.
    void setHost(IDocumentHost* newHost);

    // The editor's history takes the modified mark (true) and from then on
    // alone says what it is, through setModified; false gives it back to
    // the document.
    void holdModified(bool held) { m_modifiedHeld = held; }
    bool modifiedHeld() const { return m_modifiedHeld; }
    // The holder's word on the mark. Without a holder it stands for changes
    // made where the document does not see them.
    void setModified(bool modified) { m_modified = modified; }

    void ShowMessage(const QString& text) const;

    // The block keyed by the Tag of the canvas's widget `index`; nullptr
    // when there is no canvas (the no-GUI mode), no such widget, or the
    // widget names no block.
    Block_Collection::BlockPtr blockAtWidget(int index) const;
    // The editor's current block: the block of widget selectedIndex.
    Block_Collection::BlockPtr currentBlock() const;

    // Replaces the open flow with the file. False when the file does not
    // exist (nothing changes, nothing is reported) or could not be read
    // completely (reported as "Error loading: " + path + CR LF + why).
    bool load_FILE(const QString& sFILE);
    // Replaces the open flow with `data`, a copy of the flow at `path` with
    // changes not saved to it, as load_FILE would with a file of that
    // content, without reading the file. The flow has no file identity, so
    // a run never takes it for the file's, and it differs from its file.
    bool loadUnsaved(const QString& path, const FlowFileData& data);
    // The identity of the open flow's file when it was read; invalid for an
    // untitled or edited flow.
    const FileIdentity& loadedIdentity() const { return m_loadedIdentity; }
    // Takes the collections' contents, just put there whole (the engine's
    // shelf of called flows), as the flow of the file: what load_FILE leaves
    // behind, without building anything.
    void adoptBuilt(const QString& path, const FileIdentity& identity);
    // Runs `load` with the canvas detached, so that the blocks it builds
    // have no widgets and the canvas goes on showing the flow it showed
    // until showUnseenFlow. The canvas, the GUI mode and the message sink
    // come back however `load` ends, an exception included. False when the
    // flow did not load; a flow that does not load is loaded with the
    // editor, so its message comes once.
    bool loadUnseen(const QString& sFILE, const std::function<bool()>& load);
    // True while the open flow was loaded unseen and the canvas shows
    // another or an older one.
    bool unseen() const { return m_unseen; }
    // Writes the open flow; the old file survives a failed write, which is
    // reported and leaves bModified true.
    bool save_FILE(const QString& path);
    // The unsaved-changes prompt: true means go on, false means cancelled.
    bool askSaveChanges(IProjectPrompts& prompts);

private:
    friend class Block_Collection;
    friend class DocumentEdits;

    // The document's own word on the mark: none while a history holds it.
    void noteModified(bool modified)
    {
        if (!m_modifiedHeld)
            m_modified = modified;
    }

    bool m_modified = false;
    bool m_modifiedHeld = false;
    FileIdentity m_loadedIdentity;
    bool m_unseen = false;

    void emptyDocument();
    bool build(const QString& path, const FlowFileData& data, const FileIdentity& identity);
    void setTitle(const QString& text);
    void reportLoadError(const QString& path, const QString& why);
};
