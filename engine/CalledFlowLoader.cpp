#include "CalledFlowLoader.h"

#include "DocumentContext.h"

CalledFlowLoader::CalledFlowLoader(DocumentContext& doc) : m_doc(doc) {}

bool CalledFlowLoader::load(const QString& path, bool unseen)
{
    DocumentContext& doc = m_doc;
    if (doc.bLoadGUI) {
        if (unseen && doc.host)
            return doc.loadUnseen(path, [this, &path] { return load(path); });
        return doc.load_FILE(path);
    }
    // A name spelled otherwise than the file, or no file at all, goes the
    // long way: load_FILE finds it, or leaves the document as it is.
    const FileIdentity identity = m_shelf.identityOf(path);
    if (!identity.valid())
        return doc.load_FILE(path);
    const FileIdentity& loaded = doc.loadedIdentity();
    // A flow that calls itself, or returns into itself, is already built.
    if (path == doc.currentFile && !doc.bModified && loaded.settled() && identity == loaded) {
        ++doc.loadGeneration;
        return true;
    }
    if (!doc.currentFile.isEmpty() && !doc.bModified && loaded.valid() && loaded.settled())
        m_shelf.put(doc.currentFile, loaded, doc.theBlockCollection, doc.theLineCollection);
    if (!m_shelf.take(path, identity, doc.theBlockCollection, doc.theLineCollection))
        return doc.load_FILE(path);
    doc.adoptBuilt(path, identity);
    return true;
}
