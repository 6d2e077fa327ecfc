#pragma once

#include "FlowCommand.h"
#include "FlowFileData.h"

// Connect and Automatic Connect: one new connection, the last in the flow.
class ConnectCommand : public FlowCommand {
public:
    ConnectCommand(DocumentContext& document, int position, const FlowLineRecord& line);

protected:
    void apply() override;
    void revert() override;

private:
    int m_position;
    FlowLineRecord m_line;
};
