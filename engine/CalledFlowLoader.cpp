#include "CalledFlowLoader.h"

#include "DocumentContext.h"
#include "cBlock.h"
#include "cLine.h"

CalledFlowLoader::CalledFlowLoader(DocumentContext& doc) : m_doc(doc) {}

bool CalledFlowLoader::load(const QString& path, bool unseen)
{
    DocumentContext& doc = m_doc;
    if (doc.bLoadGUI) {
        if (unseen && doc.host)
            return doc.loadUnseen(path, [this, &path] { return load(path); });
        return loadShown(path);
    }
    if (isEdited(path))
        return loadEdited();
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

void CalledFlowLoader::keepEdited()
{
    m_editedPath.clear();
    m_edited = FlowFileData();
    if (!m_doc.bModified || m_doc.currentFile.isEmpty())
        return;
    m_editedPath = m_doc.currentFile;
    for (const auto& block : m_doc.theBlockCollection)
        m_edited.blocks.append(block->record());
    for (const auto& line : m_doc.theLineCollection)
        m_edited.lines.append({line->sFrom(), line->sTo(), line->sCaption(), 0});
}

bool CalledFlowLoader::showUnseen()
{
    if (!m_doc.unseen() || !m_doc.host)
        return false;
    // A load empties the document, currentFile included.
    const QString path = m_doc.currentFile;
    return loadShown(path);
}

bool CalledFlowLoader::showEdited()
{
    return !m_editedPath.isEmpty() && loadEdited();
}

bool CalledFlowLoader::loadEdited()
{
    return m_doc.loadUnsaved(m_editedPath, m_edited);
}

bool CalledFlowLoader::isEdited(const QString& path) const
{
    // Flow names compare without regard to case, as a call finds its file.
    return !m_editedPath.isEmpty() && path.compare(m_editedPath, Qt::CaseInsensitive) == 0;
}

bool CalledFlowLoader::loadShown(const QString& path)
{
    return isEdited(path) ? loadEdited() : m_doc.load_FILE(path);
}
