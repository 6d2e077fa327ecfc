#pragma once

#include "FlowCommand.h"
#include "FlowPieces.h"

// Delete Line: every connection between the selected pair.
class DeleteLinesCommand : public FlowCommand {
public:
    DeleteLinesCommand(DocumentContext& document, const QList<FlowPieces::Line>& lines);

protected:
    void apply() override;
    void revert() override;

private:
    FlowPieces m_pieces;
};
