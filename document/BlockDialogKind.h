#pragma once

// The dialog that fills in a block of an action, when it is placed from the
// palette and when it is edited.
enum class BlockDialogKind {
    None, // nothing to fill in: the palette sets the action itself
    Action,
    Equation,
    Input,
    Output,
    Function,
    GeneralOptions,
    Window, // the window editor
};
