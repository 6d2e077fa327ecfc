#pragma once

#include <QString>

class cBlock;

// How the editor names a block to the user: its identifier with the caption
// the canvas shows, "id3 (i < n)", so that a message points at a block the
// user can find on the chart. The caption is made from the action as the
// block draws it; an action's code is never shown raw. A block without a
// caption is named by its identifier alone.
class BlockName {
public:
    static QString of(const cBlock& block);
    static QString of(const QString& tag, const QString& caption);
    // The caption the block shows, on one line.
    static QString captionOf(const cBlock& block);
};
