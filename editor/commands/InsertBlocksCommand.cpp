#include "InsertBlocksCommand.h"

#include "DocumentContext.h"

InsertBlocksCommand::InsertBlocksCommand(DocumentContext& document, const QString& name,
                                         const FlowPieces& pieces)
    : FlowCommand(document, name), m_pieces(pieces)
{
    setObsolete(pieces.blocks.isEmpty());
}

void InsertBlocksCommand::apply()
{
    // A block placed from the palette was filled in by its dialog where it
    // stands, so its step finds it in the flow when pushed.
    if (document().theBlockCollection.findByTag(m_pieces.blocks.first().record.tagId))
        return;
    m_pieces.put(document());
}

void InsertBlocksCommand::revert()
{
    m_pieces.take(document());
}
