/*
 * Switches one block between two stored states, each an action and a size. Redo and undo both go
 * through restore, which looks the block up by tag and so works on whichever object bears that tag
 * now. If none does, nothing happens.
 */
#include "EditBlockCommand.h"

#include "DocumentContext.h"
#include "IShapeWidget.h"

#include <QCoreApplication>

EditBlockCommand::State EditBlockCommand::stateOf(const cBlock& block)
{
    return {BlockAction::of(block), QSize(block.shapeWidth(), block.shapeHeight())};
}

EditBlockCommand::EditBlockCommand(DocumentContext& document, const QString& tag, const State& from,
                                   const State& to)
    : FlowCommand(document, QCoreApplication::translate("EditBlockCommand", "Edit Block"))
    , m_tag(tag)
    , m_from(from)
    , m_to(to)
{
    // Push still runs redo on an obsolete step; the stack then deletes it instead of keeping it.
    setObsolete(from.action == to.action && from.size == to.size);
}

void EditBlockCommand::apply()
{
    restore(m_to);
}

void EditBlockCommand::revert()
{
    restore(m_from);
}

void EditBlockCommand::restore(const State& state)
{
    DocumentContext& doc = document();
    const auto block = doc.theBlockCollection.findByTag(m_tag);
    if (!block)
        return;
    doc.edits.setBlockAction(*block, state.action);
    // The captions may have widened the block; its size was the one kept.
    doc.edits.setBlockSize(*block, qint16(state.size.width()), qint16(state.size.height()));
    if (block->theObjectShape)
        block->theObjectShape->repaintBlock();
    // Comes last, so that the connections are updated against the restored size.
    doc.theLineCollection.updateConntectedLines(m_tag);
}
