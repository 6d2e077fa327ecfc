#include "ProgramWindowHost.h"

#include "IWindowRun.h"
#include "ProgramWindow.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"

#include <QCoreApplication>

ProgramWindowHost::ProgramWindowHost(ZentrelContext& context, IWindowRun& run, QWidget* owner)
    : m_context(context), m_run(run), m_owner(owner)
{
}

ProgramWindowHost::~ProgramWindowHost()
{
    // The window reaches the run through this host's caller; it must not
    // outlive them.
    delete m_window.data();
}

void ProgramWindowHost::setTwipsPerPixel(double x, double y)
{
    m_twipsPerPixelX = x;
    m_twipsPerPixelY = y;
}

ProgramWindow* ProgramWindowHost::window() const
{
    return m_window && !m_window->isUnloaded() ? m_window.data() : nullptr;
}

bool ProgramWindowHost::showProgramWindow(const cBlock& block)
{
    if (ProgramWindow* loaded = window(); loaded && m_context.bWindowLoaded) {
        // A Window block reached again (the defining flow after an event, or
        // a Window block of an event flow): the same window, not re-read.
        loaded->present();
        return true;
    }
    unloadProgramWindow();
    auto* created = new ProgramWindow(m_context, m_run, m_owner, m_twipsPerPixelX, m_twipsPerPixelY);
    m_window = created;
    created->load(block);
    if (!m_run.runInProgress()) {
        // The run ended while loading, before the window was ever active, so
        // the end of the run did not take it along.
        unloadProgramWindow();
        return true;
    }
    if (ProgramWindow* loaded = window())
        loaded->present();
    return true;
}

void ProgramWindowHost::unloadProgramWindow()
{
    if (m_window)
        m_window->unload();
    m_window = nullptr;
    m_context.bWindowLoaded = false;
    m_context.bWindowActive = false;
}

bool ProgramWindowHost::processObjectDefinition(const QString& target, const QString& source)
{
    if (ProgramWindow* loaded = window())
        return loaded->processObjectDefinition(target, source);
    m_context.messages.ShowMessage(
        QCoreApplication::translate("ProgramWindowHost", "This operation requires") + QLatin1String(kCrLf) +
        QCoreApplication::translate("ProgramWindowHost", "window to be loaded!"));
    return false;
}

void ProgramWindowHost::runStarted()
{
    if (m_window)
        unloadProgramWindow();
}
