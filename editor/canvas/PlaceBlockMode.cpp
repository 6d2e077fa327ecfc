/*
 * Holds the armed palette tool and carries out the placing of its block. arm() stores the tool's
 * name, and place() looks the tool up again, records an insert step, finds the new block by its
 * tag and has fill() give it contents. An empty action afterwards means the block is withdrawn
 * together with its step. The tool is disarmed after the attempt, so one arming places at most one
 * block.
 */
#include "PlaceBlockMode.h"

#include "BlockPictures.h"
#include "BlockWidget.h"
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
    // Runs even when nothing was armed, so the buttons are set back to match pendingTool.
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

FlowBlockRecord PlaceBlockMode::newBlock(const PaletteTool& tool, const QString& tag, QPointF topLeft)
{
    FlowBlockRecord r;
    r.tagId = tag;
    r.shape = tool.shape;
    r.left = float(topLeft.x());
    r.top = float(topLeft.y());
    r.width = tool.width;
    r.height = tool.height;
    // The colours of the canvas's block template.
    r.bgColor = BlockWidget::kTemplateBackColor;
    return r;
}

bool PlaceBlockMode::place(QPointF at)
{
    const PaletteTool* tool = PaletteTool::find(pendingTool);
    // Nothing is armed, or the stored name matches no tool, so there is nothing to undo or disarm.
    if (!tool)
        return false;
    DocumentContext& doc = m_editor.document();
    if (!doc.bLoadGUI) {
        disarm();
        return false;
    }
    FlowPieces pieces;
    const QString tag = doc.theBlockCollection.getFreeTagID();
    // The block is numbered one past the present count: with four blocks on the canvas it gets 5.
    pieces.blocks.append({doc.theBlockCollection.Count() + 1,
                          newBlock(*tool, tag, centredOnGrid(at, QSizeF(tool->width, tool->height)))});
    auto* step =
        new InsertBlocksCommand(doc, QCoreApplication::translate("MainWindow", "Place Block"), pieces);
    // The push puts the block on the canvas, where its dialog fills it.
    m_editor.record(step);
    const Block_Collection::BlockPtr block = doc.theBlockCollection.findByTag(tag);
    // The step is already recorded at this point, so it has to be withdrawn, or the history would
    // keep a step for a block that never came to be.
    if (!block || !block->theObjectShape) {
        // The canvas holds as many blocks as it can.
        m_editor.withdraw(step);
        disarm();
        return false;
    }
    // The block's action is read right after this call, so a dialog must have been answered by the
    // time fill() returns.
    fill(*tool, *block);
    disarm();

    // An empty action is how a cancelled dialog shows here. The result is still true, so callers
    // that care must compare the block count, as PaletteDropMode does.
    if (block->zAction.isEmpty()) {
        m_editor.withdraw(step);
        return true;
    }
    // The step was built from the bare record, before the dialog changed the block, so it has to
    // take over the block's present contents.
    step->keepBlocksAsTheyStand();
    block->theObjectShape->repaintBlock();
    m_editor.frameBlock(block.get());
    m_editor.selection().selectOnly({tag});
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
        // Starts from the block's current action and changes two fields, so the other fields keep
        // their values. This text also keeps place() from taking the block for a cancelled one.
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
