/*
 * Wires a document to a fake host and fixed text metrics, and gives tests placed blocks together
 * with the fake widgets behind them.
 */
#include "DialogHarness.h"

#include "IShapeWidget.h"
#include "cBlock.h"

DialogHarness::DialogHarness() : host(doc), dialogs(doc, recent, nullptr)
{
    doc.setHost(&host);
    doc.metrics = &metrics;
}

cBlock& DialogHarness::addBlock(qint16 shape, float width, float height)
{
    const auto block = doc.theBlockCollection.AddShape(shape, doc.theBlockCollection.getFreeTagID(), 10, 10);
    block->theObjectShape->setWidth(width);
    block->theObjectShape->setHeight(height);
    // Cleared last, so placing and sizing the block cannot count in a later bModified check.
    doc.setModified(false);
    return *block;
}

FakeShapeWidget& DialogHarness::widgetOf(const cBlock& block) const
{
    return *host.shape(block.theObjectShape->index());
}
