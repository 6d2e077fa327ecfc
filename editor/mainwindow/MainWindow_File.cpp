// The File menu: New, Load, the examples, the picture of the chart, Save and
// Save As.
#include "MainWindow.h"

#include "ActionCode.h"
#include "Canvas.h"
#include "CanvasSelection.h"
#include "ChartPicture.h"
#include "ExampleFlow.h"
#include "IEditorPrompts.h"
#include "IShapeWidget.h"
#include "PythonExport.h"
#include "RecentFlows.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUndoStack>

bool MainWindow::askSaveChanges()
{
    const bool goOn = m_context.doc.askSaveChanges(*this);
    if (goOn)
        emit changesSettled();
    return goOn;
}

IProjectPrompts::Answer MainWindow::askYesNoCancel(const QString& title, const QString& text)
{
    return m_prompts->askYesNoCancel(this, title, text);
}

void MainWindow::saveProject()
{
    fileSave();
}

void MainWindow::fileNew()
{
    if (!askSaveChanges())
        return;
    DocumentContext& doc = m_context.doc;
    const quint64 generation = doc.loadGeneration;
    // A template that cannot be read leaves the previous flow on the canvas
    // (a read error has been reported by the load).
    doc.load_FILE(programFolder() + QStringLiteral("NEW_TEMPLATE.ztp"));
    doc.currentFile.clear();
    // An untitled flow belongs where its user may save it.
    doc.currentFolder = fileDialogFolder();
    setDocumentTitle(QString());
    hideSelector();
    // The template's Start block is the current block.
    int start = -1;
    for (const auto& block : doc.theBlockCollection) {
        if (actionCodeOf(block->zAction) == ActionCode::Start) {
            if (block->theObjectShape)
                start = block->theObjectShape->index();
            break;
        }
    }
    m_selection->resetPair(start);
    if (doc.loadGeneration != generation)
        startHistory();
}

void MainWindow::fileLoad()
{
    if (!askSaveChanges())
        return;
    const QString path = m_prompts->openFlowPath(this, fileDialogFolder());
    if (path.isEmpty())
        return;
    openFlow(path, true);
}

bool MainWindow::openFlow(const QString& path, bool remember)
{
    DocumentContext& doc = m_context.doc;
    const quint64 generation = doc.loadGeneration;
    hideSelector();
    const bool loaded = doc.load_FILE(path);
    if (loaded && remember)
        recentFlows->add(path);
    m_selection->resetPair();
    // A load that failed before it began leaves the flow and its history.
    if (doc.loadGeneration != generation)
        startHistory();
    return loaded;
}

void MainWindow::fileRecent(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        recentFlows->remove(path);
        showMessage(tr("The flow %1 is no longer there; it has been taken off Recent Flows.")
                        .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!askSaveChanges())
        return;
    openFlow(path, true);
}

void MainWindow::fileExample(int item)
{
    const auto& examples = ExampleFlow::all();
    if (item < 0 || item >= int(examples.size()))
        return;
    if (!askSaveChanges())
        return;
    const QString path =
        programFolder() + QStringLiteral("Examples/") + QLatin1String(examples[item].fileName);
    if (!openFlow(path, false))
        showMessage(tr("Error loading example: ") + path);
}

void MainWindow::fileSave()
{
    DocumentContext& doc = m_context.doc;
    // An example of an installed program lies in a folder that belongs to
    // root: its user saves a copy of their own instead.
    if (doc.currentFile.isEmpty() || !CanWriteIn(GetFolder(doc.currentFile)))
        fileSaveAs();
    else if (doc.save_FILE(doc.currentFile)) {
        recentFlows->add(doc.currentFile);
        m_history->saved();
        emit changesSettled();
    }
    updateModifiedMark();
}

void MainWindow::fileSaveAs()
{
    const QString path = m_prompts->saveFlowPath(this, fileDialogFolder());
    if (path.isEmpty())
        return;
    DocumentContext& doc = m_context.doc;
    doc.currentFile = path;
    setDocumentTitle(GetFileName(path));
    doc.currentFolder = GetFolder(path);
    if (doc.save_FILE(path)) {
        recentFlows->add(path);
        m_history->saved();
        emit changesSettled();
    }
    updateModifiedMark();
}

bool MainWindow::openRecovered(const QString& copyPath, const QString& originalPath)
{
    if (!askSaveChanges())
        return false;
    DocumentContext& doc = m_context.doc;
    hideSelector();
    if (!doc.load_FILE(copyPath))
        return false;
    doc.currentFile = originalPath;
    doc.currentFolder = originalPath.isEmpty() ? fileDialogFolder() : GetFolder(originalPath);
    doc.selectedIndex = -1;
    doc.prevSelectedIndex = -1;
    // No step back makes it the original's text again.
    startHistory(true);
    setDocumentTitle(GetFileName(originalPath));
    return true;
}

QString MainWindow::fileDialogFolder() const
{
    const QString folder = programFolder();
    if (CanWriteIn(folder))
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents);
    return AddBackslash(documents);
}

void MainWindow::fileExportPicture()
{
    const DocumentContext& doc = m_context.doc;
    // Named after the flow, beside it; an untitled flow starts in the folder
    // the editor works in.
    const QString name =
        doc.currentFile.isEmpty() ? QStringLiteral("chart") : QFileInfo(doc.currentFile).completeBaseName();
    const QString folder = doc.currentFile.isEmpty() ? fileDialogFolder() : GetFolder(doc.currentFile);
    double pngScale = 1.0;
    const QString path = m_prompts->picturePath(this, folder + name + QStringLiteral(".png"), &pngScale);
    if (path.isEmpty())
        return;
    QString error;
    if (!ChartPicture(*canvas).save(path, pngScale, &error))
        showMessage(error);
    else
        reportExported(path);
}

void MainWindow::reportExported(const QString& path)
{
    // An export opens nothing; this line is the sign that it is done.
    statusBar()->showMessage(tr("Exported to %1").arg(QDir::toNativeSeparators(path)));
}

void MainWindow::fileExportPython()
{
    const DocumentContext& doc = m_context.doc;
    // The program is made from the flow files, so what is exported is what
    // is saved: an unsaved flow is saved first, or not exported.
    if (doc.currentFile.isEmpty() || doc.bModified) {
        if (m_prompts->askYesNoCancel(
                this, tr("Export Python"),
                tr("The Python program is made from the saved flow. Save the flow now?")) !=
            IProjectPrompts::Answer::Yes)
            return;
        fileSave();
        if (doc.currentFile.isEmpty() || doc.bModified)
            return; // the save was cancelled or failed, and said so
    }
    const QString path = m_prompts->pythonPath(this, GetFolder(doc.currentFile) +
                                                         QFileInfo(doc.currentFile).completeBaseName() +
                                                         QStringLiteral(".py"));
    QString error;
    if (path.isEmpty())
        return;
    if (!PythonExport::writeProgram(doc.currentFile, path, &error))
        showMessage(error);
    else
        reportExported(path);
}

void MainWindow::filePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_context.doc.title);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { ChartPicture(*canvas).print(*target); });
    preview.exec();
}
