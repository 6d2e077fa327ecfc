/*
 * Answers each dialog request at once, opening no window and leaving the block untouched, so
 * callers such as the colour change stop before they repaint or mark an edit.
 */
#include "NoBlockDialogs.h"

bool NoBlockDialogs::editAction(cBlock&)
{
    return false;
}

bool NoBlockDialogs::editInput(cBlock&)
{
    return false;
}

bool NoBlockDialogs::editOutput(cBlock&)
{
    return false;
}

bool NoBlockDialogs::editEquation(cBlock&)
{
    return false;
}

bool NoBlockDialogs::editFunction(cBlock&)
{
    return false;
}

bool NoBlockDialogs::editWindow(cBlock&)
{
    return false;
}

bool NoBlockDialogs::hasDialogFor(const cBlock&) const
{
    return false;
}

void NoBlockDialogs::editExisting(cBlock&) {}

bool NoBlockDialogs::changeColor(cBlock&, ColorRole)
{
    return false;
}

// The handler is dropped uncalled, so no resize is reported back.
void NoBlockDialogs::showSizeWindow(ResizeHandler) {}

std::optional<QString> NoBlockDialogs::askLineCaption()
{
    return std::nullopt;
}
