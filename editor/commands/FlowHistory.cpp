#include "FlowHistory.h"

#include "DocumentContext.h"
#include "FlowCommand.h"
#include "FlowFileWriter.h"

FlowHistory::FlowHistory(DocumentContext& document, QObject* parent)
    : QUndoStack(parent), m_document(document)
{
    connect(this, &QUndoStack::cleanChanged, this, [this] { sayModified(); });
    m_document.holdModified(true);
    sayModified();
}

FlowHistory::~FlowHistory()
{
    // The steps go with the stack; the document keeps the mark as it is.
    disconnect(this, &QUndoStack::cleanChanged, this, nullptr);
    m_document.holdModified(false);
}

void FlowHistory::sayModified()
{
    if (!m_document.modifiedHeld())
        return;
    const bool modified = !isClean() || m_changeUnderWay;
    m_document.setModified(modified);
    emit modifiedSaid(modified);
}

void FlowHistory::changeUnderWay(bool underWay)
{
    m_changeUnderWay = underWay;
    sayModified();
}

void FlowHistory::pushConfirmed(QUndoCommand* step)
{
    push(step);
    if (isClean())
        resetClean();
    changeUnderWay(false);
}

void FlowHistory::withdraw(FlowCommand* step)
{
    Q_ASSERT(index() > 0 && command(index() - 1) == step);
    step->dropOnUndo();
    undo();
}

void FlowHistory::restart(bool unsaved)
{
    m_changeUnderWay = false;
    clear();
    // Clearing keeps a stack with no clean state so; the flow just loaded
    // is the clean state.
    setClean();
    if (unsaved)
        resetClean();
    sayModified();
}

void FlowHistory::rest()
{
    if (!m_document.modifiedHeld())
        return;
    m_restGeneration = m_document.loadGeneration;
    m_restText = FlowFileWriter::serialize(m_document);
    m_document.holdModified(false);
}

bool FlowHistory::resume()
{
    if (m_document.modifiedHeld())
        return false;
    // Loaded again with the same text, the flow is the one the steps were
    // made on; another flow starts a history of its own, as modified as
    // the document kept it.
    const bool another =
        m_document.loadGeneration != m_restGeneration && FlowFileWriter::serialize(m_document) != m_restText;
    m_restText.clear();
    if (another)
        restart(m_document.bModified);
    m_document.holdModified(true);
    sayModified();
    return another;
}
