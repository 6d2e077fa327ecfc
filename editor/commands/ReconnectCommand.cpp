/*
 * Keeps two copies of the connection that differ only in their end, and swaps one for the other.
 */
#include "ReconnectCommand.h"

#include "DocumentContext.h"

#include <QCoreApplication>

ReconnectCommand::ReconnectCommand(DocumentContext& document, int position, const FlowLineRecord& line,
                                   const QString& newTo)
    : FlowCommand(document, QCoreApplication::translate("ReconnectCommand", "Reconnect"))
    , m_position(position)
    , m_before(line)
    , m_after(line)
{
    m_after.to = newTo;
    setObsolete(newTo == line.to);
}

void ReconnectCommand::apply()
{
    replace(m_after);
}

void ReconnectCommand::revert()
{
    replace(m_before);
}

void ReconnectCommand::replace(const FlowLineRecord& by)
{
    DocumentEdits& edits = document().edits;
    // Removing first and inserting at the same place leaves every other connection's place
    // unchanged, so other steps' stored places still hold.
    edits.removeConnection(m_position);
    edits.insertConnection(m_position, by);
}
