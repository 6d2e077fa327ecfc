// The menu bar, in the order and with the captions users know.
#include "MainWindow.h"

#include "AboutDialog.h"
#include "ExampleFlow.h"
#include "HelpTopics.h"
#include "MakeExecutableDialog.h"
#include "ZentrelContext.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

// The menu owns the new action, so callers may keep the plain pointer as long as the menu lives.
// The object name is what findChild looks an action up by, and it stays the same whatever the
// caption says.
QAction* addEntry(QMenu* menu, const QString& caption, const char* name)
{
    QAction* action = menu->addAction(caption);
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
    // A platform may bind several key sequences to one command; all of them are kept, and the
    // fallback is used only when there are none. For Save As that fallback is Ctrl+Shift+S.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys << QKeySequence(fallback);
    return keys;
}

} // namespace

// Menus stand on the bar in the order they are added, so the order of the calls here is the order
// the user sees. The File menu is built first for that reason, and Help is added last.
void MainWindow::buildMenus()
{
    buildFileMenu();
    buildEditMenu();

    // menuBar() creates the bar on its first call and returns the same one afterwards, so these
    // menus join the File menu that buildFileMenu already put there.
    QMenuBar* bar = menuBar();
    mnuChangeShape = addMenu(bar, QStringLiteral("Change Shape"), "mnuChangeShape");
    mnuChangeBackColor = addEntry(mnuChangeShape, QStringLiteral("Change Back Color"), "mnuChangeBackColor");
    mnuChangeTextColor = addEntry(mnuChangeShape, QStringLiteral("Change Text Color"), "mnuChangeTextColor");
    mnuChangeBorderColor =
        addEntry(mnuChangeShape, QStringLiteral("Change Border Color"), "mnuChangeBorderColor");
    mnuChangeShape->addSeparator();
    mnuChangeSize = addEntry(mnuChangeShape, QStringLiteral("Change Size"), "mnuChangeSize");
    mnuChangeShape->addSeparator();
    mnuAddCaptionToLine =
        addEntry(mnuChangeShape, QStringLiteral("Add Caption To Line"), "mnuAddCaptionToLine");

    mnuDelete = addMenu(bar, QStringLiteral("Delete"), "mnuDelete");
    mnuDeleteLine = addEntry(mnuDelete, QStringLiteral("Delete Line"), "mnuDeleteLine");
    mnuDeleteBlock = addEntry(mnuDelete, QStringLiteral("Delete Block"), "mnuDeleteBlock");

    // The lambdas drop the checked flag that triggered carries. Passing this as the context object
    // ends each connection when the window is destroyed, so no lambda runs with a dangling this.
    connect(mnuChangeBackColor, &QAction::triggered, this, [this] { changeBackColor(); });
    connect(mnuChangeTextColor, &QAction::triggered, this, [this] { changeTextColor(); });
    connect(mnuChangeBorderColor, &QAction::triggered, this, [this] { changeBorderColor(); });
    connect(mnuChangeSize, &QAction::triggered, this, [this] { changeSize(); });
    connect(mnuAddCaptionToLine, &QAction::triggered, this, [this] { addCaptionToLine(); });
    connect(mnuDeleteLine, &QAction::triggered, this, [this] { deleteLine(); });
    connect(mnuDeleteBlock, &QAction::triggered, this, [this] { deleteBlock(); });

    // Filled by the run's side, which owns what its commands act on.
    mnuRun = addMenu(bar, QStringLiteral("Run"), "mnuRun");

    mnuHelp = addMenu(bar, QStringLiteral("Help"), "mnuHelp");
    mnuHelpTopics = addEntry(mnuHelp, QStringLiteral("Help Topics"), "mnuHelpTopics");
    mnuHelpTopics->setShortcut(QKeySequence(Qt::Key_F1));
    mnuAbout = addEntry(mnuHelp, QStringLiteral("About"), "mnuAbout");
    // The folder is asked for at each click and not when the menu is built, so a later change of
    // the program folder is followed.
    connect(mnuHelpTopics, &QAction::triggered, this, [this] { HelpTopics().show(programFolder(), this); });
    connect(mnuAbout, &QAction::triggered, this, [this] {
        // OK only hides the box, so the box made the first time is shown again.
        auto* about = findChild<AboutDialog*>(QString(), Qt::FindDirectChildrenOnly);
        // The search covers direct children only, so it finds the box just because it is created
        // with this window as its parent. The parent also deletes it. The program folder is set
        // once, on creation, and is not refreshed when the box is shown again.
        if (!about) {
            about = new AboutDialog(this);
            about->setProgramFolder(programFolder());
        }
        about->exec();
    });
}

// Fills the File menu from top to bottom, then sets the shortcuts and connects the commands. The
// example actions are connected inside their loop, because each one needs its own item number.
void MainWindow::buildFileMenu()
{
    mnuFile = addMenu(menuBar(), QStringLiteral("File"), "mnuFile");
    mnuNew = addEntry(mnuFile, QStringLiteral("New"), "mnuNew");
    mnuFile->addSeparator();
    mnuLoad = addEntry(mnuFile, QStringLiteral("Load..."), "mnuLoad");
    mnuFile->addSeparator();
    mnuExamples = mnuFile->addMenu(QStringLiteral("Examples"));
    mnuExamples->setObjectName(QStringLiteral("mnuExamples"));
    // Counts along with the table, so mnuExample[item], the object name and the argument of
    // fileExample all mean the same entry. The third example is mnuExample_2 and calls
    // fileExample(2).
    int item = 0;
    for (const ExampleFlow& example : ExampleFlow::all()) {
        QAction* action = mnuExamples->addAction(QLatin1String(example.caption));
        action->setObjectName(QStringLiteral("mnuExample_%1").arg(item));
        // A hidden example is still created and appended; leaving it out would shift the index of
        // any entry after it.
        action->setVisible(example.shown);
        // item is captured by value. By reference, the actions would refer to a local variable
        // that is gone once this method returns.
        connect(action, &QAction::triggered, this, [this, item] { fileExample(item); });
        mnuExample.append(action);
        ++item;
    }
    mnuFile->addSeparator();
    mnuMakeExecutable = addEntry(mnuFile, QStringLiteral("Make Executable..."), "mnuMakeExecutable");
    mnuExportPicture = addEntry(mnuFile, QStringLiteral("Export Picture..."), "mnuExportPicture");
    mnuExportPython = addEntry(mnuFile, QStringLiteral("Export Python..."), "mnuExportPython");
    mnuPrint = addEntry(mnuFile, QStringLiteral("Print..."), "mnuPrint");
    mnuFile->addSeparator();
    mnuSave = addEntry(mnuFile, QStringLiteral("Save"), "mnuSave");
    mnuSaveAs = addEntry(mnuFile, QStringLiteral("Save As..."), "mnuSaveAs");
    mnuFile->addSeparator();
    mnuExit = addEntry(mnuFile, QStringLiteral("Exit"), "mnuExit");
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
        // The field belongs to the dialog, which outlives this call, so text from an earlier
        // opening can still be in it.
        QLineEdit* flow = dialog->txtStartUpFlow;
        // Text equal to the last remembered flow counts as filled in by the program and may be
        // replaced. With a.ztp remembered and in the box, opening b.ztp changes the box to b.ztp;
        // if the user had typed c.ztp, it stays. The comparison needs the old m_filledStartUpFlow,
        // so that is updated only afterwards.
        if (!open.isEmpty() && (flow->text().isEmpty() || flow->text() == m_filledStartUpFlow))
            flow->setText(open);
        m_filledStartUpFlow = open;
        dialog->exec();
    });
    connect(mnuExportPicture, &QAction::triggered, this, [this] { fileExportPicture(); });
    connect(mnuExportPython, &QAction::triggered, this, [this] { fileExportPython(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { filePrint(); });
    connect(mnuSave, &QAction::triggered, this, [this] { fileSave(); });
    connect(mnuSaveAs, &QAction::triggered, this, [this] { fileSaveAs(); });
    // close() sends a close event, so Exit takes the same path through closeEvent as the window's
    // own close button.
    connect(mnuExit, &QAction::triggered, this, [this] { close(); });
}
