#pragma once

#include "FlowCommand.h"
#include "FlowFileData.h"

// Dragging a connection's arrow end onto another block: the connection keeps
// its place in the flow, its start and its caption, and ends at the new
// block.
class ReconnectCommand : public FlowCommand {
public:
    ReconnectCommand(DocumentContext& document, int position, const FlowLineRecord& line,
                     const QString& newTo);

protected:
    void apply() override;
    void revert() override;

private:
    void replace(const FlowLineRecord& by);

    int m_position;
    FlowLineRecord m_before;
    FlowLineRecord m_after;
};
