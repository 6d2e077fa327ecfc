// The block palette: arming a tool and placing a block with it.
#include "MainWindow.h"

#include "BlockPictures.h"
#include "BlockWidget.h"
#include "Canvas.h"
#include "IBlockDialogs.h"
#include "InsertBlocksCommand.h"
#include "PaletteFrame.h"
#include "PaletteTool.h"
#include "ZentrelContext.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QToolButton>
#include <QVBoxLayout>

// Makes one checkable button per palette tool and stores it twice: in its named member and in
// m_paletteButtons, which syncPaletteButtons walks through.
void MainWindow::buildPalette()
{
    fraToolBar1 = new PaletteFrame;
    fraToolBar1->setObjectName(QStringLiteral("fraToolBar1"));
    fraToolBar1->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(fraToolBar1);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);

    // Matched with PaletteTool::all() by position alone. The order here must be the table's order,
    // and a tool added to the table needs a member added here, or the loop writes past the end of
    // this array.
    QToolButton** const members[] = {&cmdStart,        &cmdAction,   &cmdInput,  &cmdOutput, &cmdJunction,
                                     &cmdIntersection, &cmdFunction, &cmdWindow, &cmdEnd};
    int i = 0;
    for (const PaletteTool& tool : PaletteTool::all()) {
        auto* button = new QToolButton(fraToolBar1);
        button->setObjectName(QLatin1String(tool.buttonName));
        button->setToolTip(QCoreApplication::translate("PaletteTool", tool.toolTip));
        button->setIcon(
            BlockPictures::icon(tool.picture, QCoreApplication::translate("PaletteTool", tool.iconText)));
        button->setIconSize(QSize(48, 28));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        // syncPaletteButtons compares this property with pendingTool, so both must hold the same
        // tool name.
        button->setProperty("tool", QLatin1String(tool.tool));
        // The lambda keeps this pointer for as long as the button lives, so the table entries must
        // outlive the buttons.
        const PaletteTool* armed = &tool;
        connect(button, &QToolButton::clicked, this, [this, armed] { armTool(*armed); });
        column->addWidget(button);
        *members[i++] = button;
        m_paletteButtons.append(button);
    }
    column->addStretch(1);
    connect(fraToolBar1, &PaletteFrame::backgroundPressed, this, [this] { disarmTool(); });
}

void MainWindow::armTool(const PaletteTool& tool)
{
    // Without widgets no block can be placed, so nothing is armed.
    if (m_context.doc.bLoadGUI) {
        pendingTool = QLatin1String(tool.tool);
        canvas->setCursor(BlockPictures::cursor(tool.picture));
    }
    // Needed even when nothing was armed: the click has already toggled the checkable button, and
    // this sets it back to match pendingTool.
    syncPaletteButtons();
}

void MainWindow::disarmTool()
{
    pendingTool.clear();
    canvas->unsetCursor();
    syncPaletteButtons();
}

void MainWindow::syncPaletteButtons()
{
    // The armed tool's button stays pressed in.
    for (QToolButton* button : std::as_const(m_paletteButtons))
        button->setChecked(!pendingTool.isEmpty() && button->property("tool").toString() == pendingTool);
}

// Adds the block first and then lets the placement step fill it in. Whether it stays depends on
// its action: a block left without one is deleted again. Each path past the tool lookup disarms
// the tool, so one arming places at most one block.
void MainWindow::placeBlock(QPointF at)
{
    const PaletteTool* tool = PaletteTool::find(pendingTool);
    if (!tool)
        return;
    DocumentContext& doc = m_context.doc;
    // Covers a switch to the no-GUI mode after the tool was armed.
    if (!doc.bLoadGUI) {
        disarmTool();
        return;
    }
    const Block_Collection::BlockPtr block =
        doc.edits.addBlock(tool->shape, float(at.x()), float(at.y()), tool->width, tool->height);
    if (!block || !block->theObjectShape) {
        // The canvas holds as many blocks as it can.
        disarmTool();
        return;
    }
    runPlacementStep(*tool, *block);
    disarmTool();

    // An empty action means the step was cancelled or had nothing to set. The command is recorded
    // only here, after the step, so that the pieces it takes from the document include the
    // finished action and a cancelled placement leaves no command behind.
    if (!block->zAction.isEmpty()) {
        block->theObjectShape->repaintBlock();
        setSelector(block.get());
        selectOnly({block->TagID()});
        record(new InsertBlocksCommand(doc, tr("Place Block"), FlowPieces::of(doc, {block->TagID()})));
    } else {
        doc.edits.deleteBlock(block->theObjectShape->index());
    }
    if (chkCONTINUED_CONNECTION->isChecked())
        autoConnect();
}

// Reports no result of its own; placeBlock reads the outcome from the block's zAction.
void MainWindow::runPlacementStep(const PaletteTool& tool, cBlock& block)
{
    switch (tool.dialog) {
    case BlockDialogKind::None: {
        // Start, Stop and Intersection need no dialog; a new Start block
        // declares no local variables.
        BlockAction action = BlockAction::of(block);
        // Works on a copy of the block's current action, so the fields not changed here keep their
        // values when setBlockAction writes it back.
        action.zAction = actionText(tool.action);
        action.zParam1.clear();
        m_context.doc.edits.setBlockAction(block, action);
        break;
    }
    case BlockDialogKind::Action:
        m_dialogs->placeAction(block);
        break;
    case BlockDialogKind::Input:
        m_dialogs->placeInput(block);
        break;
    case BlockDialogKind::Output:
        m_dialogs->placeOutput(block);
        break;
    case BlockDialogKind::Equation:
        m_dialogs->placeEquation(block);
        break;
    case BlockDialogKind::Function:
        m_dialogs->placeFunction(block);
        break;
    case BlockDialogKind::Window:
        m_dialogs->placeWindow(block);
        break;
    // Leaves the action as it is, so placeBlock would remove a new block that came this way.
    case BlockDialogKind::GeneralOptions:
        // No palette tool opens the Start block's options.
        break;
    }
}
