// Edit, and the pair that Connect and the caption of a connection act on.
#include "MainWindow.h"

#include "ActionCode.h"
#include "BlockWidget.h"
#include "Canvas.h"
#include "CanvasSelection.h"
#include "EditBlockCommand.h"
#include "IBlockDialogs.h"
#include "IShapeWidget.h"
#include "ZentrelContext.h"

bool MainWindow::selectedPair(cBlock*& previous, cBlock*& current)
{
    current = m_selection->current();
    previous = m_selection->previous();
    if (current && previous)
        return true;
    showMessage(tr("Two objects should be selected!"));
    return false;
}

void MainWindow::Edit()
{
    DocumentContext& doc = m_context.doc;
    if (doc.selectedIndex == -1) {
        showMessage(tr("Block not selected!"));
        return;
    }
    cBlock* const block = blockAt(doc.selectedIndex);
    if (!block)
        return;
    const QString action = block->zAction;
    const ActionCode code = actionCodeOf(action);
    if (code == ActionCode::Intersection || code == ActionCode::Stop) {
        showMessage(action + tr(" can not be edited!"));
    } else if (m_dialogs->hasDialogFor(*block)) {
        const QString tag = block->TagID();
        const EditBlockCommand::State before = EditBlockCommand::stateOf(*block);
        // The dialog fills the block as the user leaves it with OK.
        if (m_dialogs->editExisting(*block))
            recordConfirmed(new EditBlockCommand(doc, tag, before, EditBlockCommand::stateOf(*block)));
    } else
        showMessage(tr("Edit not supported yet for function: ") + action + tr(". sorry"));

    // However the dialog was left, the block is refreshed.
    doc.theLineCollection.updateAllLines();
    setSelector(block);
    if (block->theObjectShape)
        block->theObjectShape->repaintBlock();
}
