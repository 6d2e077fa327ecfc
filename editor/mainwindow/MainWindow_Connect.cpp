// Connect and Edit: the commands of the edit bar.
#include "MainWindow.h"

#include "ActionCode.h"
#include "BlockWidget.h"
#include "Canvas.h"
#include "ConnectCommand.h"
#include "EditBlockCommand.h"
#include "IBlockDialogs.h"
#include "IShapeWidget.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"

bool MainWindow::selectedPair(cBlock*& previous, cBlock*& current)
{
    const DocumentContext& doc = m_context.doc;
    current = doc.selectedIndex == -1 ? nullptr : blockAt(doc.selectedIndex);
    previous = doc.prevSelectedIndex == -1 ? nullptr : blockAt(doc.prevSelectedIndex);
    if (current && previous)
        return true;
    showMessage(tr("Two objects should be selected!"));
    return false;
}

void MainWindow::Connect()
{
    DocumentContext& doc = m_context.doc;
    cBlock* current = nullptr;
    cBlock* previous = nullptr;
    if (!selectedPair(previous, current))
        return;
    const QString to = current->TagID();
    const QString from = previous->TagID();
    // Either direction counts as connected.
    if (doc.theLineCollection.connects(from, to)) {
        if (bWarnConnected)
            showMessage(tr("Already connected!"));
        return;
    }

    // Out of a conditional junction the first connection is its YES branch
    // and every later one a NO branch.
    QString caption;
    if (hasConditionPrefix(previous->zAction)) {
        // Written as YES and NO in every language; the canvas shows them translated.
        caption = hasYesBranch(*previous) ? QStringLiteral("NO") : QStringLiteral("YES");
    }
    if (doc.edits.connect(from, to, caption))
        record(new ConnectCommand(doc, doc.theLineCollection.Count(), {from, to, caption, 0}));
}

bool MainWindow::hasYesBranch(const cBlock& block) const
{
    const QString tag = block.theObjectShape ? block.theObjectShape->tag() : block.TagID();
    for (const cLine* line : m_context.doc.theLineCollection.linesFrom(tag)) {
        if (CaptionSelects(line->sCaption(), QStringLiteral("YES")))
            return true;
    }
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
        m_dialogs->editExisting(*block);
        record(new EditBlockCommand(doc, tag, before, EditBlockCommand::stateOf(*block)));
    } else
        showMessage(tr("Edit not supported yet for function: ") + action + tr(". sorry"));

    // However the dialog was left, the block is refreshed.
    doc.theLineCollection.updateAllLines();
    setSelector(block);
    if (block->theObjectShape)
        block->theObjectShape->repaintBlock();
}
