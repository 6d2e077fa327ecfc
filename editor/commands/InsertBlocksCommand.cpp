/*
 * Puts new blocks and their connections into the flow on redo and takes them out on undo.
 */
#include "InsertBlocksCommand.h"

#include "DocumentContext.h"
#include "cBlock.h"

InsertBlocksCommand::InsertBlocksCommand(DocumentContext& document, const QString& name,
                                         const FlowPieces& pieces)
    : FlowCommand(document, name), m_pieces(pieces)
{
    setObsolete(pieces.blocks.isEmpty());
}

// Call it while the blocks are in the flow; a block not found keeps its old record. Places and
// connections stay unchanged.
void InsertBlocksCommand::keepBlocksAsTheyStand()
{
    for (FlowPieces::Block& piece : m_pieces.blocks)
        if (const auto block = document().theBlockCollection.findByTag(piece.record.tagId))
            piece.record = block->record();
}

void InsertBlocksCommand::apply()
{
    m_pieces.put(document());
}

void InsertBlocksCommand::revert()
{
    m_pieces.take(document());
}
