#include "PlaceBlockMode.h"

#include "BlockPictures.h"
#include "Canvas.h"
#include "CanvasSelection.h"
#include "DocumentContext.h"
#include "GridSnap.h"
#include "IBlockDialogs.h"
#include "ICanvasEditor.h"
#include "IShapeWidget.h"
#include "InsertBlocksCommand.h"
#include "PaletteTool.h"

#include <QCoreApplication>
#include <QToolButton>

void PlaceBlockMode::arm(const PaletteTool& tool)
{
    // Without widgets no block can be placed, so nothing is armed.
    if (m_editor.document().bLoadGUI) {
        pendingTool = QLatin1String(tool.tool);
        m_editor.canvasView().setCursor(BlockPictures::cursor(tool.picture));
    }
    syncButtons();
}

void PlaceBlockMode::disarm()
{
    pendingTool.clear();
    m_editor.canvasView().unsetCursor();
    syncButtons();
}

bool PlaceBlockMode::armed() const
{
    return PaletteTool::find(pendingTool) != nullptr;
}

void PlaceBlockMode::syncButtons()
{
    // The armed tool's button stays pressed in.
    for (QToolButton* button : std::as_const(m_buttons))
        button->setChecked(!pendingTool.isEmpty() && button->property("tool").toString() == pendingTool);
}

QPointF PlaceBlockMode::centredOnGrid(QPointF at, QSizeF size)
{
    return GridSnap::cornerOnCanvas(at, size);
}

bool PlaceBlockMode::place(QPointF at)
{
    const PaletteTool* tool = PaletteTool::find(pendingTool);
    if (!tool)
        return false;
    DocumentContext& doc = m_editor.document();
    if (!doc.bLoadGUI) {
        disarm();
        return false;
    }
    // The block stands on the canvas while its dialog fills it; its step
    // is pushed when the dialog is left with OK.
    const QPointF topLeft = centredOnGrid(at, QSizeF(tool->width, tool->height));
    const Block_Collection::BlockPtr block =
        doc.edits.addBlock(tool->shape, float(topLeft.x()), float(topLeft.y()), tool->width, tool->height);
    if (!block || !block->theObjectShape) {
        // The canvas holds as many blocks as it can.
        disarm();
        return false;
    }
    fill(*tool, *block);
    disarm();

    if (block->zAction.isEmpty()) {
        doc.edits.deleteBlock(block->theObjectShape->index());
        return true;
    }
    block->theObjectShape->repaintBlock();
    m_editor.frameBlock(block.get());
    m_editor.selection().selectOnly({block->TagID()});
    m_editor.record(new InsertBlocksCommand(doc, QCoreApplication::translate("MainWindow", "Place Block"),
                                            FlowPieces::of(doc, {block->TagID()})));
    return true;
}

void PlaceBlockMode::fill(const PaletteTool& tool, cBlock& block)
{
    IBlockDialogs& dialogs = m_editor.blockDialogs();
    switch (tool.dialog) {
    case BlockDialogKind::None: {
        // Start, Stop and Intersection need no dialog; a new Start block
        // declares no local variables.
        BlockAction action = BlockAction::of(block);
        action.zAction = actionText(tool.action);
        action.zParam1.clear();
        m_editor.document().edits.setBlockAction(block, action);
        break;
    }
    case BlockDialogKind::Action:
        dialogs.placeAction(block);
        break;
    case BlockDialogKind::Input:
        dialogs.placeInput(block);
        break;
    case BlockDialogKind::Output:
        dialogs.placeOutput(block);
        break;
    case BlockDialogKind::Equation:
        dialogs.placeEquation(block);
        break;
    case BlockDialogKind::Function:
        dialogs.placeFunction(block);
        break;
    case BlockDialogKind::Window:
        dialogs.placeWindow(block);
        break;
    case BlockDialogKind::GeneralOptions:
        // No palette tool opens the Start block's options.
        break;
    }
}
