/*
 * Adds blocks and connections through the document's own collections and edits, so a test's flow
 * is made by the same code that it then exercises.
 */
#include "FlowBuilder.h"

#include "DocumentContext.h"
#include "cBlock.h"

Block_Collection::BlockPtr FlowBuilder::block(qint16 shape, float left, float top, qint16 width,
                                              qint16 height, const QString& action, const QString& param1,
                                              const QString& param2)
{
    Block_Collection& blocks = m_document.theBlockCollection;
    const Block_Collection::BlockPtr made = blocks.AddShape(shape, blocks.getFreeTagID(), left, top);
    if (!made)
        return nullptr;
    made->setShapeWidth(width);
    made->setShapeHeight(height);
    // Without an action the block stays as AddShape() made it; with one, the third parameter is
    // left empty.
    if (!action.isEmpty())
        m_document.edits.setBlockAction(*made, {action, param1, param2, QString()});
    return made;
}

bool FlowBuilder::connect(const QString& from, const QString& to, const QString& caption)
{
    // One past the current count appends, so connections keep the order of the calls.
    return m_document.edits.insertConnection(m_document.theLineCollection.Count() + 1,
                                             {from, to, caption, 0});
}
