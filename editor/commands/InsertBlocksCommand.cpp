#include "InsertBlocksCommand.h"

InsertBlocksCommand::InsertBlocksCommand(DocumentContext& document, const QString& name,
                                         const FlowPieces& pieces)
    : FlowCommand(document, name), m_pieces(pieces)
{
    setObsolete(pieces.blocks.isEmpty());
}

void InsertBlocksCommand::apply()
{
    m_pieces.put(document());
}

void InsertBlocksCommand::revert()
{
    m_pieces.take(document());
}
