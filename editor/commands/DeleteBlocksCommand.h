#pragma once

#include "FlowCommand.h"
#include "FlowPieces.h"

// Blocks that left the flow with every connection they had: Delete Block,
// the Delete key on the selection, Cut.
class DeleteBlocksCommand : public FlowCommand {
public:
    DeleteBlocksCommand(DocumentContext& document, const QString& name, const FlowPieces& pieces);

protected:
    void apply() override;
    void revert() override;

private:
    FlowPieces m_pieces;
};
