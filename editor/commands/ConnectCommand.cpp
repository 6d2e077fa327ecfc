/*
 * Inserts one connection at a fixed place and undoes by removing whatever stands there, so the
 * flow's connection order must match at both calls.
 */
#include "ConnectCommand.h"

#include "DocumentContext.h"

#include <QCoreApplication>

ConnectCommand::ConnectCommand(DocumentContext& document, int position, const FlowLineRecord& line)
    : FlowCommand(document, QCoreApplication::translate("ConnectCommand", "Connect"))
    , m_position(position)
    , m_line(line)
{
}

void ConnectCommand::apply()
{
    document().edits.insertConnection(m_position, m_line);
}

void ConnectCommand::revert()
{
    document().edits.removeConnection(m_position);
}
