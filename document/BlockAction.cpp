/*
 * Copies a block's action code and three parameters into a value.
 */
#include "BlockAction.h"

#include "cBlock.h"

BlockAction BlockAction::of(const cBlock& block)
{
    return BlockAction{block.zAction, block.zParam1, block.zParam2, block.zParam3};
}
