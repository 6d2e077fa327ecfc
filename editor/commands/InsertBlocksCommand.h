#pragma once

#include "FlowCommand.h"
#include "FlowPieces.h"

// Blocks that came into the flow with their connections: placing a block
// from the palette, Paste, Duplicate.
class InsertBlocksCommand : public FlowCommand {
public:
    InsertBlocksCommand(DocumentContext& document, const QString& name, const FlowPieces& pieces);

    // Placing from the palette: the block's dialog fills it where it
    // stands, after the push put it there. The step then keeps its blocks
    // as they stand, and its later redos put them in so.
    void keepBlocksAsTheyStand();

protected:
    void apply() override;
    void revert() override;

private:
    FlowPieces m_pieces;
};
