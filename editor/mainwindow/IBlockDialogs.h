#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "ColorRole.h"

class cBlock;

// The block dialogs as the editor uses them. A dialog left with OK stores
// the block's action through the document's edits (which refresh its
// captions) and returns true; left any other way it changes nothing and
// returns false. The editor makes the change a step of its history.
class IBlockDialogs {
public:
    // Told the widget index of a block the Size window has just resized.
    using ResizeHandler = std::function<void(int widgetIndex)>;

    virtual ~IBlockDialogs() = default;

    // Placing a block from the palette: the dialog that fills in the block
    // just placed.
    virtual bool placeAction(cBlock& block) = 0;
    virtual bool placeInput(cBlock& block) = 0;
    virtual bool placeOutput(cBlock& block) = 0;
    virtual bool placeEquation(cBlock& block) = 0;
    virtual bool placeFunction(cBlock& block) = 0;
    virtual bool placeWindow(cBlock& block) = 0;

    // Edit of an existing block: whether a dialog belongs to the block's
    // action, and showing that dialog filled from the block (unloaded again
    // afterwards, however it was left); true when it was left with OK.
    virtual bool hasDialogFor(const cBlock& block) const = 0;
    virtual bool editExisting(cBlock& block) = 0;

    // The colour chooser, starting from the block's colour in that role. A
    // chosen colour is stored in the block and true returned; cancelling
    // leaves the block as it was and returns false. The caller repaints the
    // block and records the choice.
    virtual bool changeColor(cBlock& block, ColorRole role) = 0;

    // Opens the Size window, not modal, on whatever block is current. It
    // resizes and repaints blocks by itself and reports each resize to
    // `resized`, which replaces any handler given before.
    virtual void showSizeWindow(ResizeHandler resized) = 0;

    // The "Enter the caption" box: the text as typed ("" for an empty
    // entry), or no value when cancelled.
    virtual std::optional<QString> askLineCaption() = 0;
};
