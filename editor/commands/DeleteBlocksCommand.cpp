/*
 * Redo takes the recorded blocks and connections out, undo puts them back, and a step without
 * blocks is marked obsolete.
 */
#include "DeleteBlocksCommand.h"

DeleteBlocksCommand::DeleteBlocksCommand(DocumentContext& document, const QString& name,
                                         const FlowPieces& pieces)
    : FlowCommand(document, name), m_pieces(pieces)
{
    setObsolete(pieces.blocks.isEmpty());
}

void DeleteBlocksCommand::apply()
{
    m_pieces.take(document());
}

void DeleteBlocksCommand::revert()
{
    m_pieces.put(document());
}
