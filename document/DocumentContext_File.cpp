// The file side of the document: reading and writing .ztp files and the
// unsaved-changes prompt.
#include "DocumentContext.h"

#include "FlowFileWriter.h"
#include "IDocumentHost.h"
#include "TextHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

bool DocumentContext::load_FILE(const QString& sFILE)
{
    // Flow names compare without regard to case, as they did where flows
    // were first written; an exact match wins.
    const QString path = FindFileNoCase(sFILE);
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;

    currentFile.clear();
    setTitle(QString());
    emptyDocument();

    // Looked at before reading: a change while the file is read shows later.
    const FileIdentity identity = FileIdentity::of(path);
    QString readError;
    const FlowFileCache::DataPtr data = fileCache.read(path, &readError);
    if (!data) {
        reportLoadError(path, readError);
        return false;
    }
    return build(path, *data, identity);
}

bool DocumentContext::loadUnsaved(const QString& path, const FlowFileData& data)
{
    currentFile.clear();
    setTitle(QString());
    emptyDocument();
    if (!build(path, data, FileIdentity()))
        return false;
    // It still differs from its file; this also keeps it off a run's shelf.
    noteModified(true);
    return true;
}

bool DocumentContext::build(const QString& path, const FlowFileData& data, const FileIdentity& identity)
{
    for (const FlowBlockRecord& r : data.blocks) {
        if (!theBlockCollection.addRecord(r)) {
            reportLoadError(
                path, QCoreApplication::translate("DocumentContext",
                                                  "Line %1: the identifier %2 is used by an earlier block.")
                          .arg(r.firstLine)
                          .arg(r.tagId));
            return false;
        }
    }
    if (!data.error.isEmpty() && data.failedInBlocks) {
        reportLoadError(path, data.error);
        return false;
    }

    int number = 0;
    for (const FlowLineRecord& r : data.lines) {
        ++number;
        bool routingFailed = false;
        theLineCollection.AddLine(r.from, r.to, r.caption, &routingFailed);
        if (routingFailed) {
            reportLoadError(path, QCoreApplication::translate(
                                      "DocumentContext",
                                      "Line %1: connection %2 leads from %3 to %4, and one of them is "
                                      "not a block of this flow.")
                                      .arg(r.firstLine)
                                      .arg(number)
                                      .arg(r.from, r.to));
            return false;
        }
    }
    if (!data.error.isEmpty()) {
        reportLoadError(path, data.error);
        return false;
    }

    theLineCollection.updateAllLines();
    currentFile = path;
    // Cleared before the title goes out: the window marks an unsaved flow
    // as it shows the new title.
    noteModified(false);
    setTitle(GetFileName(path));
    currentFolder = GetFolder(path);
    m_loadedIdentity = identity;
    return true;
}

void DocumentContext::adoptBuilt(const QString& path, const FileIdentity& identity)
{
    shapeCount = 0;
    lineCount = 0;
    ++loadGeneration;
    currentFile = path;
    noteModified(false);
    setTitle(GetFileName(path));
    currentFolder = GetFolder(path);
    m_loadedIdentity = identity;
}

bool DocumentContext::loadUnseen(const QString& sFILE, const std::function<bool()>& load)
{
    // The canvas keeps the widgets it shows; the blocks built meanwhile have
    // none, like those of a run without an editor, and may go on the shelf.
    // The flow the canvas shows has widgets and is never shelved.
    if (!m_unseen) {
        if (!FileIdentity::of(sFILE).valid())
            return load_FILE(sFILE); // no such file: nothing changes
        theBlockCollection.clear();
        theLineCollection.clear();
        m_loadedIdentity = FileIdentity();
        m_unseen = true;
    }
    const quint64 generation = loadGeneration;
    bool loaded = false;
    {
        // Put back however the load ends: an editor left without its canvas
        // would build every later flow without widgets and show none.
        struct CanvasBack {
            DocumentContext& doc;
            IDocumentHost* const canvas;
            IMessageSink* const sink;
            ~CanvasBack()
            {
                doc.host = canvas;
                doc.bLoadGUI = true;
                doc.messages = sink;
            }
        } back{*this, host, messages};
        host = nullptr;
        bLoadGUI = false;
        messages = nullptr;
        loaded = load();
    }
    if (loaded) {
        m_unseen = true;
        return true;
    }
    if (loadGeneration == generation)
        return false; // no such file: nothing changed
    // A flow that does not load is shown as a load with the editor leaves
    // it, and its message comes once, from that load.
    return load_FILE(sFILE);
}

bool DocumentContext::save_FILE(const QString& path)
{
    // QSaveFile writes beside the target and renames over it only when every
    // byte is written, so a failed save leaves the old file as it was.
    const auto fail = [&](const QString& why) {
        ShowMessage(QCoreApplication::translate("DocumentContext", "Error saving: ") + path +
                    QLatin1String(kCrLf) + why);
        return false;
    };
    // A device or a pipe is not replaced by a flow: QSaveFile would rename
    // its new file over /dev/null as readily as over a flow file.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return fail(QCoreApplication::translate(
            "DocumentContext", "This is not a plain file, so a flow cannot be saved over it."));

    // Unbuffered, so that a write error shows at the write, with its reason.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    // A full disk first takes part of a write without an error; writing on
    // makes the system say why it stopped ("No space left on device").
    const QByteArray bytes = FlowFileWriter::serialize(*this);
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return fail(why);
        }
        written += qsizetype(n);
    }
    if (!file.commit())
        return fail(file.errorString());
    fileCache.invalidate(path);
    noteModified(false);
    return true;
}

bool DocumentContext::askSaveChanges(IProjectPrompts& prompts)
{
    if (!bModified)
        return true;
    // A flow never saved has no file name to show.
    const QString name = currentFile.isEmpty() ? QCoreApplication::translate("DocumentContext", "Untitled")
                                               : GetFileName(currentFile);
    const QString text = QCoreApplication::translate("DocumentContext", "Project ") + name +
                         QCoreApplication::translate("DocumentContext", " isn't saved!") +
                         QLatin1String(kCrLf) + QLatin1String(kCrLf) +
                         QCoreApplication::translate("DocumentContext", "Save changes?");
    switch (prompts.askYesNoCancel(QCoreApplication::translate("DocumentContext", "Save changes?"), text)) {
    case IProjectPrompts::Answer::Yes:
        prompts.saveProject();
        return true;
    case IProjectPrompts::Answer::No:
        return true;
    case IProjectPrompts::Answer::Cancel:
        break;
    }
    return false;
}
