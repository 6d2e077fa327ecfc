/*
 * Resolves the selection step by step, from index to canvas widget to the block keyed by its tag,
 * giving nullptr once a step has nothing to follow.
 */
#include "CurrentBlock.h"

#include "DocumentContext.h"
#include "IDocumentHost.h"
#include "IShapeWidget.h"

Block_Collection::BlockPtr CurrentBlock::find(const DocumentContext& context) {
    if (context.selectedIndex < 0 || !context.host)
        return nullptr;
    const IShapeWidget* widget = context.host->shapeWidget(context.selectedIndex);
    if (!widget)
        return nullptr;
    return context.theBlockCollection.Item(widget->tag());
}
