#pragma once

class cBlock;

// The block dialogs as the editor uses them. A dialog left with OK writes
// the block's action fields and caption, sets bModified and returns true;
// left any other way it changes nothing and returns false.
class IBlockDialogs {
public:
    virtual ~IBlockDialogs() = default;

    // Shown for a block just placed from the palette.
    virtual bool editAction(cBlock& block) = 0;
    virtual bool editInput(cBlock& block) = 0;
    virtual bool editOutput(cBlock& block) = 0;
    virtual bool editEquation(cBlock& block) = 0;
    virtual bool editFunction(cBlock& block) = 0;
    virtual bool editWindow(cBlock& block) = 0;

    // Edit of an existing block: whether a dialog belongs to the block's
    // action, and showing that dialog filled from the block (unloaded again
    // afterwards, however it was left).
    virtual bool hasDialogFor(const cBlock& block) const = 0;
    virtual void editExisting(cBlock& block) = 0;
};
