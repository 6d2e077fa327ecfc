#pragma once

#include "Block_Collection.h"

class DocumentContext;

// The editor's current block: the block keyed by the Tag of widget
// selectedIndex. nullptr when nothing is selected, when there is no canvas
// (the no-GUI mode), or when the widget names no block.
class CurrentBlock {
public:
    static Block_Collection::BlockPtr find(const DocumentContext& context);
};
