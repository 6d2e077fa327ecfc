/*
 * Stands in for the screen during a run and answers from fields that the test sets beforehand.
 * Calls of interest leave a count, a flag or their arguments behind for the test to check
 * afterwards, while some do nothing at all.
 */
#include "FakeRunHost.h"

#include "ZentrelContext.h"
#include "cBlock.h"

FakeRunHost::FakeRunHost(ZentrelContext& context) : m_context(context) {}

bool FakeRunHost::askSaveChanges()
{
    return saveAnswer;
}
void FakeRunHost::showConsole()
{
    ++consoleShown;
}
void FakeRunHost::hideSelector() {}
void FakeRunHost::enableEditing(bool enabled)
{
    editingEnabled = enabled;
}
void FakeRunHost::processEvents() {}
void FakeRunHost::unloadProgramWindow() {}
void FakeRunHost::endProgram()
{
    ++endProgramCalls;
}

bool FakeRunHost::waitForInput()
{
    ++inputWaits;
    // The hook runs before the pending check, so when it ends the input itself, no scripted line
    // is used up.
    if (onWait)
        onWait();
    Console& console = m_context.console;
    if (!console.inputPending())
        return true;
    if (inputLines.isEmpty())
        return false;
    console.typeText(inputLines.takeFirst());
    console.processKey(13);
    return true;
}

void FakeRunHost::setSelector(cBlock* block)
{
    // Only the changes of the frame, so that a long run stays cheap.
    const QString tag = block ? block->TagID() : QString();
    // An empty list has no back(), so the first tag is appended without comparing, even when it is
    // empty.
    if (selectorTags.isEmpty() || selectorTags.back() != tag)
        selectorTags.append(tag);
}

QString FakeRunHost::showFileDialog(const QString& filter, const QString& initialFolder)
{
    lastFilter = filter;
    lastInitialFolder = initialFolder;
    return fileDialogAnswer;
}

bool FakeRunHost::showProgramWindow(cBlock&)
{
    ++programWindows;
    return programWindowAnswer;
}

bool FakeRunHost::processObjectDefinition(const QString& left, const QString& right)
{
    objectDefinitions.append({left, right});
    return objectDefinitionAnswer;
}
