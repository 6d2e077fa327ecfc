#pragma once

#include <QString>

class cBlock;

// What a block does, as a plain value: its action code and three
// parameters. The block dialogs fill one from their controls; the document's
// edits write it into the block.
struct BlockAction {
    QString zAction;
    QString zParam1;
    QString zParam2;
    QString zParam3;

    // The block's present action fields.
    static BlockAction of(const cBlock& block);

    bool operator==(const BlockAction& other) const = default;
};
