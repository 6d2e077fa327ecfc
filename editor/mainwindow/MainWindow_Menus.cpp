// The menu bar, in the order and with the captions users know.
#include "MainWindow.h"

#include "AboutDialog.h"
#include "CanvasNavigator.h"
#include "ExampleFlow.h"
#include "HelpTopics.h"
#include "Language.h"
#include "MakeExecutableDialog.h"
#include "RecentFlows.h"
#include "ZentrelContext.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

// The object name is fixed while the caption is translated, so code that looks an entry up by name
// works in every language. The menu owns the action.
QAction* addEntry(QMenu* menu, const QString& caption, const char* name)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

// The bar adds each menu at its end, so the order of these calls is the order the user sees from
// left to right.
QMenu* addMenu(QMenuBar* bar, const QString& caption, const char* name)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// The platform's keys for the command; some platforms name none for Save As.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, QKeyCombination fallback)
{
    // The fallback counts only when the platform names no key at all; otherwise its whole list is
    // kept, since one command may have several keys.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys << QKeySequence(fallback);
    return keys;
}

} // namespace

void MainWindow::buildMenus()
{
    // File comes first because it has to stand first in the bar. buildEditMenu also creates
    // m_history, which the recording, saving and loading methods use without a null check, so the
    // menus must be built before any of those run.
    buildFileMenu();
    buildEditMenu();

    QMenuBar* bar = menuBar();
    mnuChangeShape = addMenu(bar, tr("Change Shape"), "mnuChangeShape");
    mnuChangeBackColor = addEntry(mnuChangeShape, tr("Change Back Color"), "mnuChangeBackColor");
    mnuChangeTextColor = addEntry(mnuChangeShape, tr("Change Text Color"), "mnuChangeTextColor");
    mnuChangeBorderColor = addEntry(mnuChangeShape, tr("Change Border Color"), "mnuChangeBorderColor");
    mnuChangeShape->addSeparator();
    mnuChangeSize = addEntry(mnuChangeShape, tr("Change Size"), "mnuChangeSize");
    mnuChangeShape->addSeparator();
    mnuAddCaptionToLine = addEntry(mnuChangeShape, tr("Add Caption To Line"), "mnuAddCaptionToLine");

    mnuDelete = addMenu(bar, tr("Delete"), "mnuDelete");
    mnuDeleteLine = addEntry(mnuDelete, tr("Delete Line"), "mnuDeleteLine");
    mnuDeleteBlock = addEntry(mnuDelete, tr("Delete Block"), "mnuDeleteBlock");

    // The entries are kept in members because the block menu offers some of these same actions;
    // connected once here, they work from both places.
    connect(mnuChangeBackColor, &QAction::triggered, this, [this] { changeBackColor(); });
    connect(mnuChangeTextColor, &QAction::triggered, this, [this] { changeTextColor(); });
    connect(mnuChangeBorderColor, &QAction::triggered, this, [this] { changeBorderColor(); });
    connect(mnuChangeSize, &QAction::triggered, this, [this] { changeSize(); });
    connect(mnuAddCaptionToLine, &QAction::triggered, this, [this] { addCaptionToLine(); });
    connect(mnuDeleteLine, &QAction::triggered, this, [this] { deleteLine(); });
    connect(mnuDeleteBlock, &QAction::triggered, this, [this] { deleteBlock(); });

    // Called at this point, and not beside the File menu, so that View lands between Delete and
    // Run.
    buildViewMenu();

    // Filled by the run's side, which owns what its commands act on.
    mnuRun = addMenu(bar, tr("Run"), "mnuRun");

    mnuHelp = addMenu(bar, tr("Help"), "mnuHelp");
    mnuHelpTopics = addEntry(mnuHelp, tr("Help Topics"), "mnuHelpTopics");
    mnuHelpTopics->setShortcut(QKeySequence(Qt::Key_F1));
    mnuAbout = addEntry(mnuHelp, tr("About"), "mnuAbout");
    connect(mnuHelpTopics, &QAction::triggered, this, [this] { HelpTopics().show(programFolder(), this); });
    connect(mnuAbout, &QAction::triggered, this, [this] {
        // OK only hides the box, so the box made the first time is shown again.
        auto* about = findChild<AboutDialog*>(QString(), Qt::FindDirectChildrenOnly);
        // The window is the parent of the box, which is how findChild meets it the next time. The
        // program folder is therefore set only once, when the box is made.
        if (!about) {
            about = new AboutDialog(this);
            about->setProgramFolder(programFolder());
        }
        about->exec();
    });
    // Needs mnuHelp, since the languages hang below the Help menu.
    buildLanguageMenu();
}

void MainWindow::buildLanguageMenu()
{
    mnuLanguage = mnuHelp->addMenu(tr("Language"));
    mnuLanguage->setObjectName(QStringLiteral("mnuLanguage"));
    // Each language under its own name, so that a user who cannot read the
    // current one still finds theirs.
    auto* group = new QActionGroup(mnuLanguage);
    for (const Language::Choice choice :
         {Language::Choice::English, Language::Choice::German, Language::Choice::Spanish}) {
        QAction* entry = mnuLanguage->addAction(Language::nativeName(choice));
        entry->setObjectName(QStringLiteral("mnuLanguage") + Language::settingOf(choice));
        entry->setCheckable(true);
        // A group is exclusive unless told otherwise, so checking one language clears the others.
        // No entry is checked here.
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, choice] { chooseLanguage(int(choice)); });
    }
    mnuLanguage->setEnabled(false);
}

// The number must be that of a Language::Choice, as the language entries pass it; it is cast back
// without a range check. Only the setting is written: captions were translated when the menus were
// built, so the running window keeps its language.
void MainWindow::chooseLanguage(int choice)
{
    if (Language::writeTo(m_settingsPath, Language::Choice(choice)))
        showMessage(tr("The language changes the next time Zentrel starts."));
    else
        showMessage(tr("Cannot write the settings file:") + QLatin1Char(' ') + m_settingsPath);
}

void MainWindow::buildFileMenu()
{
    mnuFile = addMenu(menuBar(), tr("File"), "mnuFile");
    mnuNew = addEntry(mnuFile, tr("New"), "mnuNew");
    mnuFile->addSeparator();
    mnuLoad = addEntry(mnuFile, tr("Load..."), "mnuLoad");
    mnuFile->addSeparator();
    mnuExamples = mnuFile->addMenu(tr("Examples"));
    mnuExamples->setObjectName(QStringLiteral("mnuExamples"));
    // Counts every example, hidden ones too, because fileExample uses the number as an index into
    // the same list. If the second example is hidden, the third still sends 2.
    int item = 0;
    for (const ExampleFlow& example : ExampleFlow::all()) {
        // The captions lie in a table as plain strings, so they are translated here, under the
        // context "ExampleFlow", and not by tr(), which would look under the window's own.
        QAction* action = mnuExamples->addAction(QCoreApplication::translate("ExampleFlow", example.caption));
        action->setObjectName(QStringLiteral("mnuExample_%1").arg(item));
        action->setVisible(example.shown);
        // The number is captured by value: each entry keeps its own, while item goes on counting
        // and is gone when the method returns.
        connect(action, &QAction::triggered, this, [this, item] { fileExample(item); });
        mnuExample.append(action);
        ++item;
    }
    mnuRecentFlows = mnuFile->addMenu(tr("Recent Flows"));
    mnuRecentFlows->setObjectName(QStringLiteral("mnuRecentFlows"));
    // Made along with the menu it is given, and needed by openFlow and both save methods, which
    // add to it without a null check.
    recentFlows = new RecentFlows(*mnuRecentFlows, this);
    connect(recentFlows, &RecentFlows::chosen, this, &MainWindow::fileRecent);
    mnuFile->addSeparator();
    mnuMakeExecutable = addEntry(mnuFile, tr("Make Executable..."), "mnuMakeExecutable");
    mnuExportPicture = addEntry(mnuFile, tr("Export Picture..."), "mnuExportPicture");
    mnuExportPython = addEntry(mnuFile, tr("Export Python..."), "mnuExportPython");
    mnuPrint = addEntry(mnuFile, tr("Print..."), "mnuPrint");
    mnuFile->addSeparator();
    mnuSave = addEntry(mnuFile, tr("Save"), "mnuSave");
    mnuSaveAs = addEntry(mnuFile, tr("Save As..."), "mnuSaveAs");
    mnuFile->addSeparator();
    mnuExit = addEntry(mnuFile, tr("Exit"), "mnuExit");
    // Set as lists, so that every key the platform names for a command works, not just the first.
    mnuNew->setShortcuts(standardKeys(QKeySequence::New, Qt::CTRL | Qt::Key_N));
    mnuLoad->setShortcuts(standardKeys(QKeySequence::Open, Qt::CTRL | Qt::Key_O));
    mnuSave->setShortcuts(standardKeys(QKeySequence::Save, Qt::CTRL | Qt::Key_S));
    mnuSaveAs->setShortcuts(standardKeys(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    connect(mnuNew, &QAction::triggered, this, [this] { fileNew(); });
    connect(mnuLoad, &QAction::triggered, this, [this] { fileLoad(); });
    connect(mnuMakeExecutable, &QAction::triggered, this, [this] {
        // Created on first use and kept, so the flow typed last is still there.
        auto* dialog = findChild<MakeExecutableDialog*>(QString(), Qt::FindDirectChildrenOnly);
        if (!dialog)
            dialog = new MakeExecutableDialog(&m_context.messages, this);
        // The open flow is the likely start-up flow, unless the user typed
        // another one.
        const QString open = m_context.doc.currentFile;
        QLineEdit* flow = dialog->txtStartUpFlow;
        // Text that is still what was filled in last time counts as untouched. Open a.ztp and the
        // empty field gets a.ztp; open b.ztp later and the field, still a.ztp, becomes b.ztp. Had
        // the user typed c.ztp in between, it would stay.
        if (!open.isEmpty() && (flow->text().isEmpty() || flow->text() == m_filledStartUpFlow))
            flow->setText(open);
        // Remembered after the comparison, which needs the value from the time before.
        m_filledStartUpFlow = open;
        dialog->exec();
    });
    connect(mnuExportPicture, &QAction::triggered, this, [this] { fileExportPicture(); });
    connect(mnuExportPython, &QAction::triggered, this, [this] { fileExportPython(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { filePrint(); });
    connect(mnuSave, &QAction::triggered, this, [this] { fileSave(); });
    connect(mnuSaveAs, &QAction::triggered, this, [this] { fileSaveAs(); });
    // Goes through close(), so leaving by the menu meets the same close event as the window's own
    // button.
    connect(mnuExit, &QAction::triggered, this, [this] { close(); });
}

// The navigator must exist before this runs, as the four entries are connected straight to it and
// not through a method of the window.
void MainWindow::buildViewMenu()
{
    mnuView = addMenu(menuBar(), tr("View"), "mnuView");
    mnuZoomIn = addEntry(mnuView, tr("Zoom In"), "mnuZoomIn");
    // Ctrl+= as well: on many keyboards + is a shifted =.
    mnuZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    mnuZoomOut = addEntry(mnuView, tr("Zoom Out"), "mnuZoomOut");
    mnuZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    mnuZoomReset = addEntry(mnuView, tr("Actual Size (100%)"), "mnuZoomReset");
    mnuZoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    mnuView->addSeparator();
    mnuFitToWindow = addEntry(mnuView, tr("Fit to Window"), "mnuFitToWindow");
    connect(mnuZoomIn, &QAction::triggered, navigator, &CanvasNavigator::zoomIn);
    connect(mnuZoomOut, &QAction::triggered, navigator, &CanvasNavigator::zoomOut);
    connect(mnuZoomReset, &QAction::triggered, navigator, &CanvasNavigator::resetZoom);
    connect(mnuFitToWindow, &QAction::triggered, navigator, &CanvasNavigator::fitToWindow);
}

// Adds the window's own actions, not copies: their enabled state, keys and connections are shared
// with the menu bar, and they outlive the menu passed in. With editing off the menu is left as it
// came.
void MainWindow::fillBlockMenu(QMenu& menu)
{
    if (!m_editingEnabled)
        return;
    menu.addAction(mnuEditBlock);
    menu.addSeparator();
    menu.addAction(mnuCut);
    menu.addAction(mnuCopy);
    menu.addAction(mnuDuplicate);
    menu.addAction(mnuDeleteSelection);
    menu.addSeparator();
    menu.addAction(mnuChangeBackColor);
    menu.addAction(mnuChangeTextColor);
    menu.addAction(mnuChangeBorderColor);
    menu.addAction(mnuChangeSize);
}

void MainWindow::showCanvasMenu(QPointF at, const QPoint& globalPos)
{
    if (!m_editingEnabled)
        return;
    QMenu menu;
    // A separate action, because this one has to carry the clicked place. It borrows the caption
    // and the key from mnuPaste so that both read alike.
    QAction* pasteHere = menu.addAction(mnuPaste->text());
    pasteHere->setObjectName(QStringLiteral("mnuPasteHere"));
    pasteHere->setShortcut(mnuPaste->shortcut());
    // The key works in the window, not in the menu.
    pasteHere->setShortcutContext(Qt::WidgetShortcut);
    // The place is captured by value and becomes the top left corner of what is pasted, where a
    // paste without a place uses the fixed offset.
    connect(pasteHere, &QAction::triggered, this, [this, at] { paste(at); });
    // Blocks until the menu closes, so the menu can live on the stack; its paste action goes with
    // it.
    menu.exec(globalPos);
}
