/*
 * Lets a run proceed without windows: most window requests do nothing or give a fixed answer, and
 * console input is read from a text stream. waitForInput feeds one line at a time into the
 * context's console as typed text followed by Enter. Once a read fails, m_inputEnded stays set and
 * later waits for input fail without reading again.
 */
#include "TerminalRunHost.h"

#include "ZentrelContext.h"
#include "cBlock.h"

#include <QCoreApplication>

TerminalRunHost::TerminalRunHost(ZentrelContext& context, QTextStream& in, QTextStream& out,
                                 bool inIsTerminal)
    : m_context(context), m_in(in), m_out(out), m_inIsTerminal(inIsTerminal)
{
}

QString TerminalRunHost::terminalText(const QString& text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

bool TerminalRunHost::askSaveChanges()
{
    return true;
}
void TerminalRunHost::showConsole() {}
void TerminalRunHost::setSelector(cBlock*) {}
void TerminalRunHost::hideSelector() {}
void TerminalRunHost::enableEditing(bool) {}
void TerminalRunHost::unloadProgramWindow() {}
void TerminalRunHost::endProgram() {}

bool TerminalRunHost::waitForInput()
{
    Console& console = m_context.console;
    if (!console.inputPending())
        return true;
    if (m_inIsTerminal)
        m_out << terminalText(console.inputPrompt()) << " >";
    // Flushed even without a prompt, so that earlier output is visible before the read blocks.
    m_out.flush();
    QString line;
    if (m_inputEnded || !m_in.readLineInto(&line)) {
        m_inputEnded = true;
        if (m_inIsTerminal) {
            // The cursor still stands behind the prompt, so later output needs a fresh line.
            m_out << '\n';
            m_out.flush();
        }
        return false;
    }
    // A line ended by CR LF (a file written on another system) loses its CR.
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    console.typeText(line);
    // 13 is the carriage return, which completes the typed line.
    console.processKey(13);
    return true;
}

void TerminalRunHost::processEvents()
{
    // Without an application object there is no event queue to serve.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

QString TerminalRunHost::showFileDialog(const QString&, const QString&)
{
    return QString();
}

bool TerminalRunHost::showProgramWindow(cBlock& block)
{
    m_context.messages.ShowMessage(QStringLiteral("Block: ") + block.TagID() +
                                   QStringLiteral(" - this flow needs the program window, which a run "
                                                  "without a display cannot show."));
    return false;
}

bool TerminalRunHost::processObjectDefinition(const QString&, const QString&)
{
    return false;
}
