#pragma once

#include "IBlockDialogs.h"

// The editor's dialogs while none are installed: nothing is ever confirmed,
// so a placed Action, Input, Output, Junction, Function or Window block is
// removed again, Edit says that the block's action cannot be edited yet, no
// colour is ever chosen, no Size window opens and every caption prompt
// reads as cancelled (no value).
class NoBlockDialogs : public IBlockDialogs {
public:
    bool placeAction(cBlock& block) override;
    bool placeInput(cBlock& block) override;
    bool placeOutput(cBlock& block) override;
    bool placeEquation(cBlock& block) override;
    bool placeFunction(cBlock& block) override;
    bool placeWindow(cBlock& block) override;
    bool hasDialogFor(const cBlock& block) const override;
    bool editExisting(cBlock& block) override;
    bool changeColor(cBlock& block, ColorRole role) override;
    void showSizeWindow(ResizeHandler resized) override;
    std::optional<QString> askLineCaption() override;
};
