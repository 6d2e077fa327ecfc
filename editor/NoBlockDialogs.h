#pragma once

#include "IBlockDialogs.h"

// The editor's dialogs while none are installed: nothing is ever confirmed,
// so a placed Action, Input, Output, Junction, Function or Window block is
// removed again, Edit says that the block's action cannot be edited yet, no
// colour is ever chosen, no Size window opens and every caption prompt
// reads as cancelled (no value).
class NoBlockDialogs : public IBlockDialogs {
public:
    bool editAction(cBlock& block) override;
    bool editInput(cBlock& block) override;
    bool editOutput(cBlock& block) override;
    bool editEquation(cBlock& block) override;
    bool editFunction(cBlock& block) override;
    bool editWindow(cBlock& block) override;
    bool hasDialogFor(const cBlock& block) const override;
    void editExisting(cBlock& block) override;
    bool changeColor(cBlock& block, ColorRole role) override;
    void showSizeWindow(ResizeHandler resized) override;
    std::optional<QString> askLineCaption() override;
};
