#include "ProgramStart.h"

#include "EditorRunHost.h"
#include "ExecutionEngine.h"
#include "MainWindow.h"
#include "ZentrelContext.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

void runStartUpFlow(MainWindow& window, EditorRunHost& runHost, ZentrelContext& context, const QString& path)
{
    context.bRunAsExecutable = true;
    // The editor stays hidden for the whole run, so no window left over may
    // end the program by itself: it ends with the run, or when the user has
    // closed what the run showed.
    QApplication::setQuitOnLastWindowClosed(false);
    window.chk_LOAD_GUI->setChecked(false);
    context.doc.load_FILE(path);

    ExecutionEngine& engine = runHost.engine();
    engine.scroll_ExecutionDelay_Change(0);
    // The run starts once the event loop runs, so that its end can end it.
    QTimer::singleShot(0, &engine, &ExecutionEngine::cmdRun_ClickP);
}

void openEditorWithFile(MainWindow& window, ZentrelContext& context, const QString& path)
{
    context.bRunAsExecutable = false;
    window.openFlow(path, true);
    window.show();
}
