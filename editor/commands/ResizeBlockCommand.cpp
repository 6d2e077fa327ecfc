/*
 * Sets one block's size forwards or back, then repaints it and updates its connections. Steps of
 * the same gesture on the same block merge into one.
 */
#include "ResizeBlockCommand.h"

#include "DocumentContext.h"
#include "IShapeWidget.h"

#include <QCoreApplication>

ResizeBlockCommand::ResizeBlockCommand(DocumentContext& document, const QString& tag, QSize from, QSize to,
                                       int gesture)
    : FlowCommand(document, QCoreApplication::translate("ResizeBlockCommand", "Change Size"))
    , m_tag(tag)
    , m_from(from)
    , m_to(to)
    , m_gesture(gesture)
{
    setObsolete(from == to);
}

// The first size is kept and the last one taken: widths 100 to 110, then 110 to 120, undo straight
// to 100. Ending at the first size makes the step obsolete.
bool ResizeBlockCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const ResizeBlockCommand*>(other);
    if (next->m_gesture != m_gesture || next->m_tag != m_tag)
        return false;
    m_to = next->m_to;
    setObsolete(m_from == m_to);
    return true;
}

void ResizeBlockCommand::apply()
{
    resize(m_to);
}

void ResizeBlockCommand::revert()
{
    resize(m_from);
}

void ResizeBlockCommand::resize(QSize size)
{
    DocumentContext& doc = document();
    const auto block = doc.theBlockCollection.findByTag(m_tag);
    if (!block)
        return;
    // Sizes are narrowed to 16 bits, so neither side may exceed 32767.
    doc.edits.setBlockSize(*block, qint16(size.width()), qint16(size.height()));
    if (block->theObjectShape)
        block->theObjectShape->repaintBlock();
    doc.theLineCollection.updateConntectedLines(m_tag);
}
