// The history behind the Edit menu: every change to the flow is a step
// that Undo takes back and Redo makes again, and the mark of a flow that
// differs from its file follows it.
#include "MainWindow.h"

#include "BlockWidget.h"
#include "Canvas.h"
#include "CanvasSelection.h"
#include "ConnectionPickMode.h"
#include "IShapeWidget.h"
#include "ZentrelContext.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QUndoCommand>
#include <QUndoStack>
#include <QWindow>

void MainWindow::buildEditMenu()
{
    m_history = new FlowHistory(m_context.doc, this);
    MainMenus::buildEditMenu(*this);
    connect(m_history, &QUndoStack::indexChanged, this, [this] { historyStepped(); });
    // The history has said whether the flow differs from its file.
    connect(m_history, &FlowHistory::modifiedSaid, this, [this] { updateModifiedMark(); });
    updateHistoryActions();
}

void MainWindow::record(QUndoCommand* step)
{
    // A step that changed nothing is dropped by the stack.
    m_history->push(step);
}

void MainWindow::recordConfirmed(QUndoCommand* step)
{
    m_history->pushConfirmed(step);
}

void MainWindow::withdraw(FlowCommand* step)
{
    m_history->withdraw(step);
}

void MainWindow::startHistory(bool unsaved)
{
    m_history->restart(unsaved);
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
