// The block palette: a button for each tool, which arms the placing mode.
#include "MainWindow.h"

#include "BlockPictures.h"
#include "PaletteDrag.h"
#include "PaletteFrame.h"
#include "PaletteTool.h"
#include "PlaceBlockMode.h"
#include "ZentrelContext.h"

#include <QCoreApplication>
#include <QToolButton>
#include <QVBoxLayout>

// placing must already exist when this runs, because setButtons is called on it at the end; the
// button handlers read the member again at each click.
void MainWindow::buildPalette()
{
    fraToolBar1 = new PaletteFrame;
    fraToolBar1->setObjectName(QStringLiteral("fraToolBar1"));
    fraToolBar1->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(fraToolBar1);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);

    // Buttons are stored here by position, so PaletteTool::all() must list the tools in this order
    // and yield no more than these nine entries; a tenth would write past the array.
    QToolButton** const members[] = {&cmdStart,        &cmdAction,   &cmdInput,  &cmdOutput, &cmdJunction,
                                     &cmdIntersection, &cmdFunction, &cmdWindow, &cmdEnd};
    QList<QToolButton*> buttons;
    // A button dragged onto the canvas places its block there.
    paletteDrag = new PaletteDrag(this);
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
        button->setProperty("tool", QLatin1String(tool.tool));
        // The click handler keeps this pointer for as long as the button lives, so the entries of
        // PaletteTool::all() must outlive the palette.
        const PaletteTool* armed = &tool;
        connect(button, &QToolButton::clicked, this, [this, armed] { placing->arm(*armed); });
        paletteDrag->watch(button);
        column->addWidget(button);
        *members[i++] = button;
        buttons.append(button);
    }
    column->addStretch(1);
    placing->setButtons(buttons);
    // Pressing the palette between its buttons gives the armed tool up, without a trip to the
    // canvas.
    connect(fraToolBar1, &PaletteFrame::backgroundPressed, this, [this] { placing->disarm(); });
}
