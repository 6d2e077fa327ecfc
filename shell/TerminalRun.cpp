#include "TerminalRun.h"

#include "ExecutionEngine.h"
#include "TerminalRunHost.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>

int runFlowInTerminal(const QString& path, QTextStream& in, QTextStream& out, QTextStream& err,
                      bool stdinIsTerminal, const TerminalRunWatch& watch)
{
    ZentrelContext context;
    QObject::connect(&context.messages, &MessageLog::messageAdded, [&out, &err](const QString& text) {
        // The transcript so far comes first, so that a terminal shows both in
        // the order they happened.
        out.flush();
        err << TerminalRunHost::terminalText(text) << '\n';
        err.flush();
    });

    const QString found = path.isEmpty() ? QString() : FindFileNoCase(QFileInfo(path).absoluteFilePath());
    if (found.isEmpty() || !QFileInfo(found).isFile()) {
        context.messages.ShowMessage(QStringLiteral("File: ") + path + QLatin1String(kCrLf) +
                                     QStringLiteral("Not found"));
        return 2;
    }

    context.programFolder = QCoreApplication::instance()
                                ? AddBackslash(QCoreApplication::applicationDirPath())
                                : GetFolder(found);
    context.doc.currentFolder = GetFolder(found);
    if (!context.doc.load_FILE(found)) {
        // A file that vanished since it was found reports nothing itself.
        if (context.messages.messages().isEmpty())
            context.messages.ShowMessage(QStringLiteral("File: ") + path + QLatin1String(kCrLf) +
                                         QStringLiteral("Not found"));
        return 2;
    }

    TerminalRunHost host(context, in, out, stdinIsTerminal);
    QObject::connect(&context.console, &Console::lineCompleted, [&out, &host, &context](const QString& text) {
        // On a terminal the prompt was written before reading and the typing
        // was echoed, so the finished input line is already on the screen.
        if (host.inIsTerminal() && context.console.isCompletingInput())
            return;
        out << TerminalRunHost::terminalText(text) << '\n';
    });

    // As a made executable runs its start-up flow: no delay, no editor.
    context.bRunAsExecutable = true;
    ExecutionEngine engine(context, host);
    engine.scroll_ExecutionDelay_Change(0);
    if (watch.started)
        watch.started(engine);
    engine.cmdRun_ClickP();
    if (watch.ended)
        watch.ended(engine);
    out.flush();
    err.flush();
    return engine.lastRunCompleted() ? 0 : 1;
}
