/*
 * Answers the engine at once without a display: the save prompt gets a yes so that a run can
 * start, and requests needing a user or a window get false or an empty string.
 */
#include "NullRunHost.h"

bool NullRunHost::askSaveChanges()
{
    return true;
}
void NullRunHost::showConsole() {}
bool NullRunHost::waitForInput()
{
    return false;
}
void NullRunHost::setSelector(cBlock*) {}
void NullRunHost::hideSelector() {}
void NullRunHost::enableEditing(bool) {}
void NullRunHost::processEvents() {}
QString NullRunHost::showFileDialog(const QString&, const QString&)
{
    return QString();
}
bool NullRunHost::showProgramWindow(cBlock&)
{
    return false;
}
void NullRunHost::unloadProgramWindow() {}
bool NullRunHost::processObjectDefinition(const QString&, const QString&)
{
    return false;
}
void NullRunHost::endProgram() {}
