/*
 * Answers the engine's calls without a screen: a pending input gets the next prepared line and the
 * Enter key, and false once the lines run out. waitForInput and processEvents both go through
 * stopWhenTimeIsUp. The clock starts at construction; setEngine must follow, as nothing is stopped
 * without an engine.
 */
#include "FuzzRunHost.h"

#include "ExecutionEngine.h"
#include "ZentrelContext.h"

FuzzRunHost::FuzzRunHost(ZentrelContext& context, QStringList inputLines, qint64 timeCapMs)
    : m_context(context), m_inputLines(std::move(inputLines)), m_timeCapMs(timeCapMs)
{
    m_clock.start();
}

bool FuzzRunHost::askSaveChanges()
{
    return true;
}

void FuzzRunHost::showConsole() {}

bool FuzzRunHost::waitForInput()
{
    if (stopWhenTimeIsUp())
        return true; // the engine sees the stopped run and stores nothing
    Console& console = m_context.console;
    if (!console.inputPending())
        return true;
    if (m_inputLines.isEmpty())
        return false;
    console.typeText(m_inputLines.takeFirst());
    console.processKey(13);
    return true;
}

void FuzzRunHost::setSelector(cBlock*) {}
void FuzzRunHost::hideSelector() {}
void FuzzRunHost::enableEditing(bool) {}

void FuzzRunHost::processEvents()
{
    stopWhenTimeIsUp();
}

QString FuzzRunHost::showFileDialog(const QString&, const QString&)
{
    return QString();
}

bool FuzzRunHost::showProgramWindow(cBlock&)
{
    return false;
}

void FuzzRunHost::unloadProgramWindow() {}

bool FuzzRunHost::processObjectDefinition(const QString&, const QString&)
{
    return false;
}

void FuzzRunHost::endProgram() {}

bool FuzzRunHost::stopWhenTimeIsUp()
{
    if (m_stopped)
        return true;
    if (m_clock.elapsed() < m_timeCapMs || !m_engine)
        return false;
    // Set before the stop, so that a call coming back from cmdStop_Click returns at the first test
    // instead of stopping again.
    m_stopped = true;
    m_engine->cmdStop_Click();
    return true;
}
