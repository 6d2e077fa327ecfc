/*
 * Builds the window's menu bar and its two context menus, storing the actions in the window's
 * public members and wiring them to its commands. The actions hold no logic of their own beyond a
 * few dialogs; the work is done by the window, its undo history and its navigator. The history
 * must therefore exist before the Edit menu is built, and the navigator before the View menu. The
 * context menus are made from the actions of the Edit and Change Shape menus, so those have to be
 * built before a context menu is shown.
 */
#include "MainMenus.h"

#include "AboutDialog.h"
#include "CanvasNavigator.h"
#include "ExampleFlow.h"
#include "HelpTopics.h"
#include "Language.h"
#include "MainWindow.h"
#include "MakeExecutableDialog.h"
#include "RecentFlows.h"
#include "ZentrelContext.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace {

QAction* addEntry(QMenu* menu, const QString& caption, const char* name)
{
    QAction* action = menu->addAction(caption);
    // The object name is independent of the translated caption, so code can look the action up in
    // any language.
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu* addMenu(QMenuBar* bar, const QString& caption, const char* name)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// The platform's keys for the command; some platforms name none for Save As.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, QKeyCombination fallback)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    // The fallback steps in just when the platform names no key at all; otherwise the platform's
    // list is taken whole, which may hold several keys for one command.
    if (keys.isEmpty())
        keys << QKeySequence(fallback);
    return keys;
}

// Stores the choice for the next start and leaves the texts on screen as they are. The user is
// told the outcome either way, and a failed write names the settings file so that its permissions
// can be checked.
void chooseLanguage(MainWindow& window, Language::Choice choice)
{
    const QString path = window.settingsPath();
    if (Language::writeTo(path, choice))
        window.context().messages.ShowMessage(
            QCoreApplication::translate("MainWindow", "The language changes the next time Zentrel starts."));
    else
        window.context().messages.ShowMessage(
            QCoreApplication::translate("MainWindow", "Cannot write the settings file:") + QLatin1Char(' ') +
            path);
}

} // namespace

// Fills the File menu from top to bottom; entries appear in the order they are added, so the
// separators belong to their places between the calls. Shortcuts and most connections follow once
// the actions exist.
void MainMenus::buildFileMenu(MainWindow& w)
{
    w.mnuFile = addMenu(w.menuBar(), QCoreApplication::translate("MainWindow", "File"), "mnuFile");
    w.mnuNew = addEntry(w.mnuFile, QCoreApplication::translate("MainWindow", "New"), "mnuNew");
    w.mnuFile->addSeparator();
    w.mnuLoad = addEntry(w.mnuFile, QCoreApplication::translate("MainWindow", "Load..."), "mnuLoad");
    w.mnuFile->addSeparator();
    w.mnuExamples = w.mnuFile->addMenu(QCoreApplication::translate("MainWindow", "Examples"));
    w.mnuExamples->setObjectName(QStringLiteral("mnuExamples"));
    // Counts along with the table, since the range loop gives no index. The number names the
    // action, is passed to fileExample and is the action's position in mnuExample, so the three
    // must stay in step.
    int item = 0;
    for (const ExampleFlow& example : ExampleFlow::all()) {
        QAction* action =
            w.mnuExamples->addAction(QCoreApplication::translate("ExampleFlow", example.caption));
        action->setObjectName(QStringLiteral("mnuExample_%1").arg(item));
        // A hidden example still gets its action and its number, so the positions in mnuExample
        // match those in ExampleFlow::all().
        action->setVisible(example.shown);
        // item is captured by value; a reference would dangle once the loop's function has
        // returned.
        QObject::connect(action, &QAction::triggered, &w, [&w, item] { w.fileExample(item); });
        w.mnuExample.append(action);
        ++item;
    }
    w.mnuRecentFlows = w.mnuFile->addMenu(QCoreApplication::translate("MainWindow", "Recent Flows"));
    w.mnuRecentFlows->setObjectName(QStringLiteral("mnuRecentFlows"));
    // Gets the submenu to work on and the window as second argument; the flow picked there comes
    // back through the chosen signal.
    w.recentFlows = new RecentFlows(*w.mnuRecentFlows, &w);
    QObject::connect(w.recentFlows, &RecentFlows::chosen, &w, &MainWindow::fileRecent);
    w.mnuFile->addSeparator();
    w.mnuMakeExecutable = addEntry(w.mnuFile, QCoreApplication::translate("MainWindow", "Make Executable..."),
                                   "mnuMakeExecutable");
    w.mnuExportPicture = addEntry(w.mnuFile, QCoreApplication::translate("MainWindow", "Export Picture..."),
                                  "mnuExportPicture");
    w.mnuExportPython =
        addEntry(w.mnuFile, QCoreApplication::translate("MainWindow", "Export Python..."), "mnuExportPython");
    w.mnuPrint = addEntry(w.mnuFile, QCoreApplication::translate("MainWindow", "Print..."), "mnuPrint");
    w.mnuFile->addSeparator();
    w.mnuSave = addEntry(w.mnuFile, QCoreApplication::translate("MainWindow", "Save"), "mnuSave");
    w.mnuSaveAs = addEntry(w.mnuFile, QCoreApplication::translate("MainWindow", "Save As..."), "mnuSaveAs");
    w.mnuFile->addSeparator();
    w.mnuExit = addEntry(w.mnuFile, QCoreApplication::translate("MainWindow", "Exit"), "mnuExit");
    // These four go through standardKeys and so have a key on each platform, for example
    // Ctrl+Shift+S for Save As where the platform defines none.
    w.mnuNew->setShortcuts(standardKeys(QKeySequence::New, Qt::CTRL | Qt::Key_N));
    w.mnuLoad->setShortcuts(standardKeys(QKeySequence::Open, Qt::CTRL | Qt::Key_O));
    w.mnuSave->setShortcuts(standardKeys(QKeySequence::Save, Qt::CTRL | Qt::Key_S));
    w.mnuSaveAs->setShortcuts(standardKeys(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    QObject::connect(w.mnuNew, &QAction::triggered, &w, [&w] { w.fileNew(); });
    QObject::connect(w.mnuLoad, &QAction::triggered, &w, [&w] { w.fileLoad(); });
    QObject::connect(w.mnuMakeExecutable, &QAction::triggered, &w, [&w] {
        // Created on first use and kept, so the flow typed last is still there.
        auto* dialog = w.findChild<MakeExecutableDialog*>(QString(), Qt::FindDirectChildrenOnly);
        // The window is the dialog's parent, which is what lets findChild find it again next time
        // and what deletes it in the end.
        if (!dialog)
            dialog = new MakeExecutableDialog(&w.context().messages, &w);
        // The open flow is the likely start-up flow, unless the user typed
        // another one.
        const QString open = w.context().doc.currentFile;
        // m_filledStartUpFlow remembers the flow that was open at the last showing, to tell a
        // filled-in text from a typed one. With a.ztp open the empty field becomes a.ztp; if b.ztp
        // is open next time, the field still equals the remembered a.ztp and changes to b.ztp. Had
        // the user typed c.ztp, it would match neither test and stay.
        QLineEdit* flow = dialog->txtStartUpFlow;
        if (!open.isEmpty() && (flow->text().isEmpty() || flow->text() == w.m_filledStartUpFlow))
            flow->setText(open);
        // Updated after the comparison above, which needs the value from the previous showing.
        w.m_filledStartUpFlow = open;
        dialog->exec();
    });
    QObject::connect(w.mnuExportPicture, &QAction::triggered, &w, [&w] { w.fileExportPicture(); });
    QObject::connect(w.mnuExportPython, &QAction::triggered, &w, [&w] { w.fileExportPython(); });
    QObject::connect(w.mnuPrint, &QAction::triggered, &w, [&w] { w.filePrint(); });
    QObject::connect(w.mnuSave, &QAction::triggered, &w, [&w] { w.fileSave(); });
    QObject::connect(w.mnuSaveAs, &QAction::triggered, &w, [&w] { w.fileSaveAs(); });
    // close() sends the window a close event, so leaving by the menu takes the same path as the
    // window's own close button.
    QObject::connect(w.mnuExit, &QAction::triggered, &w, [&w] { w.close(); });
}

// Builds the Edit menu and the separate Edit action for a block. Undo and redo go straight to the
// history's slots; the other commands go through the window.
void MainMenus::buildEditMenu(MainWindow& w)
{
    w.mnuEdit = addMenu(w.menuBar(), QCoreApplication::translate("MainWindow", "Edit"), "mnuEdit");
    w.mnuUndo = addEntry(w.mnuEdit, QCoreApplication::translate("MainWindow", "Undo"), "mnuUndo");
    w.mnuUndo->setShortcuts(QKeySequence::keyBindings(QKeySequence::Undo));
    w.mnuRedo = addEntry(w.mnuEdit, QCoreApplication::translate("MainWindow", "Redo"), "mnuRedo");
    // Both common redo keys are set by hand, so Ctrl+Shift+Z and Ctrl+Y work regardless of which
    // one the platform prefers.
    w.mnuRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    w.mnuEdit->addSeparator();
    w.mnuCut = addEntry(w.mnuEdit, QCoreApplication::translate("MainWindow", "Cut"), "mnuCut");
    w.mnuCut->setShortcuts(QKeySequence::keyBindings(QKeySequence::Cut));
    w.mnuCopy = addEntry(w.mnuEdit, QCoreApplication::translate("MainWindow", "Copy"), "mnuCopy");
    w.mnuCopy->setShortcuts(QKeySequence::keyBindings(QKeySequence::Copy));
    w.mnuPaste = addEntry(w.mnuEdit, QCoreApplication::translate("MainWindow", "Paste"), "mnuPaste");
    w.mnuPaste->setShortcuts(QKeySequence::keyBindings(QKeySequence::Paste));
    w.mnuDuplicate =
        addEntry(w.mnuEdit, QCoreApplication::translate("MainWindow", "Duplicate"), "mnuDuplicate");
    w.mnuDuplicate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // Acts on the whole selection, unlike Delete Block in the Delete menu, which calls
    // deleteBlock.
    w.mnuDeleteSelection =
        addEntry(w.mnuEdit, QCoreApplication::translate("MainWindow", "Delete"), "mnuDeleteSelection");
    w.mnuDeleteSelection->setShortcut(QKeySequence(Qt::Key_Delete));
    w.mnuEdit->addSeparator();
    w.mnuSelectAll =
        addEntry(w.mnuEdit, QCoreApplication::translate("MainWindow", "Select All"), "mnuSelectAll");
    w.mnuSelectAll->setShortcuts(QKeySequence::keyBindings(QKeySequence::SelectAll));
    // Not in the menu: the edit bar's Edit button. Enter reaches it from the
    // canvas alone (see MainWindow::eventFilter), never as a window-wide
    // shortcut, which would take Enter from the zoom box too.
    w.mnuEditBlock = new QAction(QCoreApplication::translate("MainWindow", "Edit"), &w);
    w.mnuEditBlock->setObjectName(QStringLiteral("mnuEditBlock"));
    // The key is shown in the block's menu; as a shortcut it acts only while
    // the window itself has the focus, with no field in it.
    w.mnuEditBlock->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // With the default context the keys would act throughout the window; this one limits them to
    // the widget the action is added to.
    w.mnuEditBlock->setShortcutContext(Qt::WidgetShortcut);
    // A shortcut works only for an action that belongs to a widget; being the window's child is
    // not enough.
    w.addAction(w.mnuEditBlock);

    // The receiver is the undo stack itself, so history() must already return a valid object here.
    QObject::connect(w.mnuUndo, &QAction::triggered, w.history(), &QUndoStack::undo);
    QObject::connect(w.mnuRedo, &QAction::triggered, w.history(), &QUndoStack::redo);
    QObject::connect(w.mnuCut, &QAction::triggered, &w, [&w] { w.cutSelection(); });
    QObject::connect(w.mnuCopy, &QAction::triggered, &w, [&w] { w.copySelection(); });
    // Calls paste without a position; the canvas menu has its own entry that passes the point
    // clicked.
    QObject::connect(w.mnuPaste, &QAction::triggered, &w, [&w] { w.paste(); });
    QObject::connect(w.mnuDuplicate, &QAction::triggered, &w, [&w] { w.duplicateSelection(); });
    QObject::connect(w.mnuDeleteSelection, &QAction::triggered, &w, [&w] { w.deleteSelection(); });
    QObject::connect(w.mnuSelectAll, &QAction::triggered, &w, [&w] { w.selectAll(); });
    // The same command as the edit bar's Edit button, so both ways open the same dialog.
    QObject::connect(w.mnuEditBlock, &QAction::triggered, &w, [&w] { w.Edit(); });
}

// Adds the remaining menus. The bar shows menus in the order they are added, so the calls to
// buildViewMenu and buildHelpMenu stand where View and Help are to appear: Change Shape, Delete,
// View, Run, Help.
void MainMenus::buildOtherMenus(MainWindow& w)
{
    QMenuBar* bar = w.menuBar();
    w.mnuChangeShape =
        addMenu(bar, QCoreApplication::translate("MainWindow", "Change Shape"), "mnuChangeShape");
    w.mnuChangeBackColor =
        addEntry(w.mnuChangeShape, QCoreApplication::translate("MainWindow", "Change Back Color"),
                 "mnuChangeBackColor");
    w.mnuChangeTextColor =
        addEntry(w.mnuChangeShape, QCoreApplication::translate("MainWindow", "Change Text Color"),
                 "mnuChangeTextColor");
    w.mnuChangeBorderColor =
        addEntry(w.mnuChangeShape, QCoreApplication::translate("MainWindow", "Change Border Color"),
                 "mnuChangeBorderColor");
    w.mnuChangeShape->addSeparator();
    w.mnuChangeSize =
        addEntry(w.mnuChangeShape, QCoreApplication::translate("MainWindow", "Change Size"), "mnuChangeSize");
    w.mnuChangeShape->addSeparator();
    w.mnuAddCaptionToLine =
        addEntry(w.mnuChangeShape, QCoreApplication::translate("MainWindow", "Add Caption To Line"),
                 "mnuAddCaptionToLine");

    w.mnuDelete = addMenu(bar, QCoreApplication::translate("MainWindow", "Delete"), "mnuDelete");
    w.mnuDeleteLine =
        addEntry(w.mnuDelete, QCoreApplication::translate("MainWindow", "Delete Line"), "mnuDeleteLine");
    w.mnuDeleteBlock =
        addEntry(w.mnuDelete, QCoreApplication::translate("MainWindow", "Delete Block"), "mnuDeleteBlock");

    // The window is given as context object in these connections, so Qt drops them when the window
    // is destroyed and the captured reference is not used afterwards.
    QObject::connect(w.mnuChangeBackColor, &QAction::triggered, &w, [&w] { w.changeBackColor(); });
    QObject::connect(w.mnuChangeTextColor, &QAction::triggered, &w, [&w] { w.changeTextColor(); });
    QObject::connect(w.mnuChangeBorderColor, &QAction::triggered, &w, [&w] { w.changeBorderColor(); });
    QObject::connect(w.mnuChangeSize, &QAction::triggered, &w, [&w] { w.changeSize(); });
    QObject::connect(w.mnuAddCaptionToLine, &QAction::triggered, &w, [&w] { w.addCaptionToLine(); });
    QObject::connect(w.mnuDeleteLine, &QAction::triggered, &w, [&w] { w.deleteLine(); });
    QObject::connect(w.mnuDeleteBlock, &QAction::triggered, &w, [&w] { w.deleteBlock(); });

    buildViewMenu(w);
    // Filled by the run's side, which owns what its commands act on.
    w.mnuRun = addMenu(bar, QCoreApplication::translate("MainWindow", "Run"), "mnuRun");
    // Added after Run, which keeps Help at the end of the menus built here.
    buildHelpMenu(w);
}

// Needs w.navigator, which MainLayout::build creates: connecting to a null receiver makes no
// connection, and the zoom entries would do nothing.
void MainMenus::buildViewMenu(MainWindow& w)
{
    w.mnuView = addMenu(w.menuBar(), QCoreApplication::translate("MainWindow", "View"), "mnuView");
    w.mnuZoomIn = addEntry(w.mnuView, QCoreApplication::translate("MainWindow", "Zoom In"), "mnuZoomIn");
    // Ctrl+= as well: on many keyboards + is a shifted =.
    w.mnuZoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    w.mnuZoomOut = addEntry(w.mnuView, QCoreApplication::translate("MainWindow", "Zoom Out"), "mnuZoomOut");
    w.mnuZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    w.mnuZoomReset =
        addEntry(w.mnuView, QCoreApplication::translate("MainWindow", "Actual Size (100%)"), "mnuZoomReset");
    w.mnuZoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    w.mnuView->addSeparator();
    w.mnuFitToWindow =
        addEntry(w.mnuView, QCoreApplication::translate("MainWindow", "Fit to Window"), "mnuFitToWindow");
    // The navigator is the receiver, so zooming bypasses the window and needs no command of its
    // own there.
    QObject::connect(w.mnuZoomIn, &QAction::triggered, w.navigator, &CanvasNavigator::zoomIn);
    QObject::connect(w.mnuZoomOut, &QAction::triggered, w.navigator, &CanvasNavigator::zoomOut);
    QObject::connect(w.mnuZoomReset, &QAction::triggered, w.navigator, &CanvasNavigator::resetZoom);
    QObject::connect(w.mnuFitToWindow, &QAction::triggered, w.navigator, &CanvasNavigator::fitToWindow);
}

// Builds Help with its two dialogs and hangs the Language submenu below them.
void MainMenus::buildHelpMenu(MainWindow& w)
{
    w.mnuHelp = addMenu(w.menuBar(), QCoreApplication::translate("MainWindow", "Help"), "mnuHelp");
    w.mnuHelpTopics =
        addEntry(w.mnuHelp, QCoreApplication::translate("MainWindow", "Help Topics"), "mnuHelpTopics");
    w.mnuHelpTopics->setShortcut(QKeySequence(Qt::Key_F1));
    w.mnuAbout = addEntry(w.mnuHelp, QCoreApplication::translate("MainWindow", "About"), "mnuAbout");
    // The HelpTopics object is a temporary that lasts for this one call; the program folder is
    // asked for at each click.
    QObject::connect(w.mnuHelpTopics, &QAction::triggered, &w,
                     [&w] { HelpTopics().show(w.programFolder(), &w); });
    QObject::connect(w.mnuAbout, &QAction::triggered, &w, [&w] {
        // OK only hides the box, so the box made the first time is shown again.
        auto* about = w.findChild<AboutDialog*>(QString(), Qt::FindDirectChildrenOnly);
        // The program folder is set just once, when the box is made; later showings reuse what it
        // was given then.
        if (!about) {
            about = new AboutDialog(&w);
            about->setProgramFolder(w.programFolder());
        }
        about->exec();
    });
    buildLanguageMenu(w);
}

// Builds one checkable entry per language. The group makes them exclusive, and a click hands the
// choice to chooseLanguage.
void MainMenus::buildLanguageMenu(MainWindow& w)
{
    w.mnuLanguage = w.mnuHelp->addMenu(QCoreApplication::translate("MainWindow", "Language"));
    w.mnuLanguage->setObjectName(QStringLiteral("mnuLanguage"));
    // Each language under its own name, so that a user who cannot read the
    // current one still finds theirs.
    auto* group = new QActionGroup(w.mnuLanguage);
    for (const Language::Choice choice :
         {Language::Choice::English, Language::Choice::German, Language::Choice::Spanish}) {
        QAction* entry = w.mnuLanguage->addAction(Language::nativeName(choice));
        // The language's settings text is the end of the object name, which keeps the names
        // distinct and free of translation.
        entry->setObjectName(QStringLiteral("mnuLanguage") + Language::settingOf(choice));
        entry->setCheckable(true);
        group->addAction(entry);
        // choice is copied into the handler because the loop variable is gone by the time the user
        // clicks.
        QObject::connect(entry, &QAction::triggered, &w, [&w, choice] { chooseLanguage(w, choice); });
    }
    w.mnuLanguage->setEnabled(false);
}

// Puts the window's own actions into the menu instead of new ones, so caption, shortcut, enabled
// state and handler are the same as in the menu bar. QMenu does not take ownership of actions
// added this way, so they outlive a menu that is thrown away after use.
void MainMenus::fillBlockMenu(MainWindow& w, QMenu& menu)
{
    // The one action here that the menu bar does not show; its Enter key is displayed beside it.
    menu.addAction(w.mnuEditBlock);
    menu.addSeparator();
    menu.addAction(w.mnuCut);
    menu.addAction(w.mnuCopy);
    menu.addAction(w.mnuDuplicate);
    menu.addAction(w.mnuDeleteSelection);
    menu.addSeparator();
    menu.addAction(w.mnuChangeBackColor);
    menu.addAction(w.mnuChangeTextColor);
    menu.addAction(w.mnuChangeBorderColor);
    menu.addAction(w.mnuChangeSize);
}

// Shows a one-entry menu for a spot on the canvas. `at` is the place handed to paste, while
// globalPos is where on the screen the menu opens; the two are in different coordinates and must
// not be swapped.
void MainMenus::showCanvasMenu(MainWindow& w, QPointF at, const QPoint& globalPos)
{
    QMenu menu;
    // A fresh action rather than mnuPaste itself, whose handler knows no position. It borrows the
    // caption and the first shortcut so that both read alike.
    QAction* pasteHere = menu.addAction(w.mnuPaste->text());
    pasteHere->setObjectName(QStringLiteral("mnuPasteHere"));
    pasteHere->setShortcut(w.mnuPaste->shortcut());
    // The key works in the window, not in the menu.
    pasteHere->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(pasteHere, &QAction::triggered, &w, [&w, at] { w.paste(at); });
    // Blocks until the menu closes, and the handler runs before it returns. The menu and the
    // action it owns can therefore live on the stack of this call.
    menu.exec(globalPos);
}
