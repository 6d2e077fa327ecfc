#pragma once

#include "FlowCommand.h"
#include "FlowPieces.h"

// Blocks that came into the flow with their connections: placing a block
// from the palette, Paste, Duplicate.
class InsertBlocksCommand : public FlowCommand {
public:
    InsertBlocksCommand(DocumentContext& document, const QString& name, const FlowPieces& pieces);

protected:
    void apply() override;
    void revert() override;

private:
    FlowPieces m_pieces;
};
