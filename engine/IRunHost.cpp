/*
 * Supplies the default block name, which a host may override.
 */
#include "IRunHost.h"

#include "cBlock.h"

QString IRunHost::blockName(const cBlock& block) const
{
    return block.TagID();
}
