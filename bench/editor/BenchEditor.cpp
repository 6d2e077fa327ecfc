/*
 * Puts a whole editor around one public context and works it through its own widgets, so that a
 * benchmark meets the code a user's click meets. The window, dialogs and run host all hold on to
 * that context or to each other, which fixes the order in which they are built and taken down.
 * Callers check exposed(), load a flow, settle, then press Run and read the console lines and
 * messages back from the context.
 */
#include "BenchEditor.h"

#include "EditorBlockDialogs.h"
#include "EditorRunHost.h"
#include "ExecutionEngine.h"
#include "MainWindow.h"
#include "RunBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

BenchEditor::BenchEditor(const QString& programFolder)
{
    context.programFolder = programFolder;
    context.doc.currentFolder = programFolder;
    m_window = std::make_unique<MainWindow>(context);
    m_dialogs = std::make_unique<EditorBlockDialogs>(context.doc, m_window.get());
    m_window->setBlockDialogs(m_dialogs.get());
    m_runHost = std::make_unique<EditorRunHost>(*m_window, context);
    m_window->resize(1200, 850);
    m_window->show();
    m_exposed = QTest::qWaitForWindowExposed(m_window.get());
    settle();
}

BenchEditor::~BenchEditor()
{
    // A run still going is ended while the window exists; the host, built on a reference to the
    // window, goes before it, and the window drops its dialogs pointer before they are deleted.
    m_runHost->engine().TerminateExecution();
    m_runHost.reset();
    m_window->setBlockDialogs(nullptr);
    m_dialogs.reset();
    m_window.reset();
}

bool BenchEditor::load(const QString& path)
{
    return context.doc.load_FILE(path);
}

void BenchEditor::settle()
{
    // Twice: a paint may post further work (a flush, a deferred delete).
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    QApplication::processEvents();
}

void BenchEditor::setDelay(int value)
{
    m_runHost->runBar()->findChild<QScrollBar*>(QStringLiteral("scroll_ExecutionDelay"))->setValue(value);
}

void BenchEditor::pressRun()
{
    QTest::mouseClick(m_runHost->runBar()->findChild<QAbstractButton*>(QStringLiteral("cmdRun")),
                      Qt::LeftButton);
}

void BenchEditor::openRunWindows()
{
    RunBar* bar = m_runHost->runBar();
    for (const char* name : {"cmdScreen", "cmdVars", "cmdStack"})
        QTest::mouseClick(bar->findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
    settle();
}

QStringList BenchEditor::screenLines() const
{
    QStringList lines;
    for (int row = 0; row < context.console.linesUsed(); ++row)
        lines << context.console.line(row);
    return lines;
}

QStringList BenchEditor::messages() const
{
    return context.messages.messages();
}
