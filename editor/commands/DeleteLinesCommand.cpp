/*
 * Fills only the connection list of its pieces, so taking them out or putting them back leaves the
 * flow's blocks alone.
 */
#include "DeleteLinesCommand.h"

#include <QCoreApplication>

DeleteLinesCommand::DeleteLinesCommand(DocumentContext& document, const QList<FlowPieces::Line>& lines)
    : FlowCommand(document, QCoreApplication::translate("DeleteLinesCommand", "Delete Line"))
{
    m_pieces.lines = lines;
    setObsolete(lines.isEmpty());
}

void DeleteLinesCommand::apply()
{
    m_pieces.take(document());
}

void DeleteLinesCommand::revert()
{
    m_pieces.put(document());
}
