// The block palette: arming a tool and placing a block with it.
#include "MainWindow.h"

#include "BlockPictures.h"
#include "BlockWidget.h"
#include "Canvas.h"
#include "IBlockDialogs.h"
#include "PaletteFrame.h"
#include "PaletteTool.h"
#include "ZentrelContext.h"

#include <QCheckBox>
#include <QToolButton>
#include <QVBoxLayout>

void MainWindow::buildPalette()
{
    fraToolBar1 = new PaletteFrame;
    fraToolBar1->setObjectName(QStringLiteral("fraToolBar1"));
    fraToolBar1->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(fraToolBar1);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);

    QToolButton** const members[] = {&cmdStart,        &cmdAction,   &cmdInput,  &cmdOutput, &cmdJunction,
                                     &cmdIntersection, &cmdFunction, &cmdWindow, &cmdEnd};
    int i = 0;
    for (const PaletteTool& tool : PaletteTool::all()) {
        auto* button = new QToolButton(fraToolBar1);
        button->setObjectName(QLatin1String(tool.buttonName));
        button->setToolTip(QLatin1String(tool.toolTip));
        button->setIcon(BlockPictures::icon(tool.picture, QLatin1String(tool.iconText)));
        button->setIconSize(QSize(48, 28));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setProperty("tool", QLatin1String(tool.tool));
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

void MainWindow::placeBlock(QPointF at)
{
    const PaletteTool* tool = PaletteTool::find(pendingTool);
    if (!tool)
        return;
    DocumentContext& doc = m_context.doc;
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

    if (!block->zAction.isEmpty()) {
        block->theObjectShape->repaintBlock();
        setSelector(block.get());
    } else {
        doc.edits.deleteBlock(block->theObjectShape->index());
    }
    if (chkCONTINUED_CONNECTION->isChecked())
        autoConnect();
}

void MainWindow::runPlacementStep(const PaletteTool& tool, cBlock& block)
{
    const QString kind = QLatin1String(tool.tool);
    DocumentEdits& edits = m_context.doc.edits;
    BlockAction action = BlockAction::of(block);
    if (kind == u"START") {
        action.zAction = QStringLiteral("START");
        action.zParam1.clear();
        edits.setBlockAction(block, action);
    } else if (kind == u"ACTION") {
        m_dialogs->editAction(block);
    } else if (kind == u"INPUT") {
        m_dialogs->editInput(block);
    } else if (kind == u"OUTPUT") {
        m_dialogs->editOutput(block);
    } else if (kind == u"JUNCTION") {
        m_dialogs->editEquation(block);
    } else if (kind == u"INTERSECTION") {
        action.zAction = QStringLiteral("INTERSECTION");
        edits.setBlockAction(block, action);
    } else if (kind == u"FUNCTION") {
        m_dialogs->editFunction(block);
    } else if (kind == u"WINDOW") {
        m_dialogs->editWindow(block);
    } else if (kind == u"END") {
        action.zAction = QStringLiteral("STOP");
        edits.setBlockAction(block, action);
    }
}
