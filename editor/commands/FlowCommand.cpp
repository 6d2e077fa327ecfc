#include "FlowCommand.h"

FlowCommand::FlowCommand(DocumentContext& document, const QString& name) : m_document(document)
{
    setText(name);
}

void FlowCommand::undo()
{
    revert();
}

void FlowCommand::redo()
{
    apply();
}
