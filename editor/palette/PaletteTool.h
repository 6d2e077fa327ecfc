#pragma once

#include "ActionCode.h"
#include "BlockDialogKind.h"
#include "BlockPictures.h"

#include <QString>
#include <QtGlobal>

#include <array>

// One button of the block palette: the kind of block it arms and how a
// block of that kind starts when placed.
struct PaletteTool {
    const char* buttonName; // object name of the button
    const char* toolTip;
    const char* tool; // the armed kind ("START", "ACTION", ...)
    // Short caption inside the button's picture, translated where it is a
    // word (context PaletteTool).
    const char* iconText;
    BlockPicture picture;
    // The dialog that fills in a placed block; None when the block gets
    // `action` at once.
    BlockDialogKind dialog;
    ActionCode action; // Unknown where the dialog chooses the action
    qint16 shape;      // a ShapeCode
    qint16 width;
    qint16 height;

    // The nine tools in palette order, top to bottom.
    static const std::array<PaletteTool, 9>& all();
    // The tool armed under this name (exact comparison), or nullptr.
    static const PaletteTool* find(const QString& tool);
};
