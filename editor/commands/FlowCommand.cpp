#include "FlowCommand.h"

FlowCommand::FlowCommand(DocumentContext& document, const QString& name) : m_document(document)
{
    setText(name);
}

void FlowCommand::undo()
{
    revert();
    // The stack deletes a step that is obsolete after its undo.
    if (m_dropOnUndo)
        setObsolete(true);
}

void FlowCommand::redo()
{
    apply();
}
