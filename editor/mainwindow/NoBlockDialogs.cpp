/*
 * Answers each dialog request at once without showing anything: the yes-or-no questions get false
 * and the caption prompt gets no value, which callers treat as a cancelled dialog.
 */
#include "NoBlockDialogs.h"

bool NoBlockDialogs::placeAction(cBlock&)
{
    return false;
}

bool NoBlockDialogs::placeInput(cBlock&)
{
    return false;
}

bool NoBlockDialogs::placeOutput(cBlock&)
{
    return false;
}

bool NoBlockDialogs::placeEquation(cBlock&)
{
    return false;
}

bool NoBlockDialogs::placeFunction(cBlock&)
{
    return false;
}

bool NoBlockDialogs::placeWindow(cBlock&)
{
    return false;
}

bool NoBlockDialogs::hasDialogFor(const cBlock&) const
{
    return false;
}

bool NoBlockDialogs::editExisting(cBlock&)
{
    return false;
}

bool NoBlockDialogs::changeColor(cBlock&, ColorRole)
{
    return false;
}

// The handler is dropped uncalled, so no resize is ever reported back.
void NoBlockDialogs::showSizeWindow(ResizeHandler) {}

std::optional<QString> NoBlockDialogs::askLineCaption()
{
    return std::nullopt;
}
