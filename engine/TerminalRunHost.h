#pragma once

#include "IRunHost.h"

#include <QTextStream>

class ZentrelContext;

// The host of a run on the terminal: no windows; input lines come from `in`,
// the console's transcript goes to `out`.
class TerminalRunHost : public IRunHost {
public:
    TerminalRunHost(ZentrelContext& context, QTextStream& in, QTextStream& out, bool inIsTerminal);

    bool askSaveChanges() override;
    void showConsole() override;
    // Reads one line. On a terminal the prompt is written first and the
    // terminal echoes the typing; otherwise the finished console line is the
    // transcript. False at the end of input.
    bool waitForInput() override;
    void setSelector(cBlock* block) override;
    void hideSelector() override;
    void enableEditing(bool enabled) override;
    void processEvents() override;
    QString showFileDialog(const QString& filter, const QString& initialFolder) override;
    // Reports that the flow needs the program window; the run ends.
    bool showProgramWindow(cBlock& block) override;
    void unloadProgramWindow() override;
    bool processObjectDefinition(const QString& left, const QString& right) override;
    void endProgram() override;

    bool inIsTerminal() const { return m_inIsTerminal; }
    bool inputEnded() const { return m_inputEnded; }

    // CR LF inside a console or message text becomes "\n".
    static QString terminalText(const QString& text);

private:
    ZentrelContext& m_context;
    QTextStream& m_in;
    QTextStream& m_out;
    bool m_inIsTerminal = false;
    bool m_inputEnded = false;
};
