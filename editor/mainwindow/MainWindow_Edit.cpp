// The Edit menu and the history behind it: every change to the flow is a
// step that Undo takes back and Redo makes again.
#include "MainWindow.h"

#include "BlockWidget.h"
#include "Canvas.h"
#include "CanvasSelection.h"
#include "ConnectionPickMode.h"
#include "FlowFileWriter.h"
#include "IShapeWidget.h"
#include "ZentrelContext.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QUndoCommand>
#include <QUndoStack>
#include <QWindow>

namespace {

QAction* addEntry(QMenu* menu, const QString& caption, const char* name, const QList<QKeySequence>& keys)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    return action;
}

} // namespace

void MainWindow::buildEditMenu()
{
    m_history = new QUndoStack(this);
    mnuEdit = menuBar()->addMenu(tr("Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuUndo = addEntry(mnuEdit, tr("Undo"), "mnuUndo", QKeySequence::keyBindings(QKeySequence::Undo));
    mnuRedo = addEntry(mnuEdit, tr("Redo"), "mnuRedo",
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    mnuEdit->addSeparator();
    mnuCut = addEntry(mnuEdit, tr("Cut"), "mnuCut", QKeySequence::keyBindings(QKeySequence::Cut));
    mnuCopy = addEntry(mnuEdit, tr("Copy"), "mnuCopy", QKeySequence::keyBindings(QKeySequence::Copy));
    mnuPaste = addEntry(mnuEdit, tr("Paste"), "mnuPaste", QKeySequence::keyBindings(QKeySequence::Paste));
    mnuDuplicate = addEntry(mnuEdit, tr("Duplicate"), "mnuDuplicate", {QKeySequence(Qt::CTRL | Qt::Key_D)});
    mnuDeleteSelection =
        addEntry(mnuEdit, tr("Delete"), "mnuDeleteSelection", {QKeySequence(Qt::Key_Delete)});
    mnuEdit->addSeparator();
    mnuSelectAll = addEntry(mnuEdit, tr("Select All"), "mnuSelectAll",
                            QKeySequence::keyBindings(QKeySequence::SelectAll));
    // Not in the menu: the edit bar's Edit button. Enter reaches it from the
    // canvas alone (see eventFilter), never as a window-wide shortcut, which
    // would take Enter from the zoom box too.
    mnuEditBlock = new QAction(tr("Edit"), this);
    mnuEditBlock->setObjectName(QStringLiteral("mnuEditBlock"));
    // The key is shown in the block's menu; as a shortcut it acts only while
    // the window itself has the focus, with no field in it.
    mnuEditBlock->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    mnuEditBlock->setShortcutContext(Qt::WidgetShortcut);
    addAction(mnuEditBlock);

    connect(mnuUndo, &QAction::triggered, m_history, &QUndoStack::undo);
    connect(mnuRedo, &QAction::triggered, m_history, &QUndoStack::redo);
    connect(mnuCut, &QAction::triggered, this, [this] { cutSelection(); });
    connect(mnuCopy, &QAction::triggered, this, [this] { copySelection(); });
    connect(mnuPaste, &QAction::triggered, this, [this] { paste(); });
    connect(mnuDuplicate, &QAction::triggered, this, [this] { duplicateSelection(); });
    connect(mnuDeleteSelection, &QAction::triggered, this, [this] { deleteSelection(); });
    connect(mnuSelectAll, &QAction::triggered, this, [this] { selectAll(); });
    connect(mnuEditBlock, &QAction::triggered, this, [this] { Edit(); });

    connect(m_history, &QUndoStack::indexChanged, this, [this] { historyStepped(); });
    // Back at the state last saved or loaded, the flow is the file's again.
    connect(m_history, &QUndoStack::cleanChanged, this, [this](bool clean) {
        m_context.doc.bModified = !clean;
        updateModifiedMark();
    });
    updateHistoryActions();
}

void MainWindow::record(QUndoCommand* step)
{
    // A step that changed nothing is dropped by the stack.
    m_history->push(step);
    updateModifiedMark();
}

void MainWindow::startHistory()
{
    // Clearing makes the stack clean; whether the flow differs from its file
    // is the load's to say.
    const bool modified = m_context.doc.bModified;
    m_history->clear();
    m_context.doc.bModified = modified;
    m_selection->clear();
    updateHistoryActions();
    updateModifiedMark();
}

void MainWindow::updateHistoryActions()
{
    const bool undo = m_editingEnabled && m_history->canUndo();
    const bool redo = m_editingEnabled && m_history->canRedo();
    mnuUndo->setEnabled(undo);
    mnuRedo->setEnabled(redo);
    mnuUndo->setText(undo ? tr("Undo %1").arg(m_history->undoText()) : tr("Undo"));
    mnuRedo->setText(redo ? tr("Redo %1").arg(m_history->redoText()) : tr("Redo"));
}

void MainWindow::historyStepped()
{
    // The selection names blocks that may have gone or come back.
    if (cBlock* current = m_selection->keepWhatIsThere()) {
        lblID->setText(current->TagID());
        setSelector(current);
    } else {
        hideSelector();
    }
    m_selection->mark();
    // So may the selected connection, or it stands at another place now.
    if (connectionPick)
        connectionPick->keepWhatIsThere();
    m_shapes->beginSizeSeries();
    updateHistoryActions();
    updateModifiedMark();
}

void MainWindow::updateModifiedMark()
{
    // The shown title gains the star that "[*]" in the title would give,
    // while windowTitle() stays the flow's name as the rest of the program
    // knows it (which is why Qt's own windowModified cannot mark it).
    const bool modified = m_context.doc.bModified;
    if (QWindow* shown = windowHandle()) {
        const QString title =
            windowTitle().isEmpty() ? QGuiApplication::applicationDisplayName() : windowTitle();
        shown->setTitle(modified ? title + QLatin1Char('*') : title);
    }
}
