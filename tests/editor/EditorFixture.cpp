#include "EditorFixture.h"

#include "BlockWidget.h"
#include "Canvas.h"
#include "ConnectionStyle.h"
#include "GShape.h"
#include "MainWindow.h"
#include "PaletteTool.h"

#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

EditorFixture::EditorFixture() : dialogs(context.doc)
{
    // What the editor remembers goes to a store of the tests' own.
    QStandardPaths::setTestModeEnabled(true);
    context.programFolder = programFolder();
    window = std::make_unique<MainWindow>(context);
    window->setBlockDialogs(&dialogs);
    window->setEditorPrompts(&prompts);
    // The tests of connecting, dragging and painting measure the straight
    // lines; TestConnectionStyles draws the right-angle routes.
    window->canvas->setConnectionStyle(ConnectionStyle::Straight);
    window->show();
    exposed = QTest::qWaitForWindowExposed(window.get());
}

EditorFixture::~EditorFixture()
{
    window.reset();
}

void EditorFixture::markSaved()
{
    window->history()->saved();
}

QStringList EditorFixture::messages() const
{
    return context.messages.messages();
}

int EditorFixture::place(QToolButton* tool, QPoint at)
{
    QTest::mouseClick(tool, Qt::LeftButton);
    const PaletteTool* armed = PaletteTool::find(tool->property("tool").toString());
    const QPointF centre = armed ? QPointF(armed->width / 2.0, armed->height / 2.0) : QPointF();
    const QPointF widgetAt = QPointF(at) + centre * window->canvas->scale();
    QTest::mouseClick(window->canvas, Qt::LeftButton, Qt::NoModifier, widgetAt.toPoint());
    return context.doc.selectedIndex;
}

BlockWidget* EditorFixture::block(int index) const
{
    return window->canvas->block(index);
}

cBlock* EditorFixture::blockAt(int index) const
{
    return window->blockAt(index);
}

void EditorFixture::press(int index, QPoint inBlock)
{
    QTest::mousePress(window->canvas->shp().at(index), Qt::LeftButton, Qt::NoModifier, inBlock);
}

void EditorFixture::moveTo(int index, QPoint canvasPoint)
{
    // The event goes to the pressed block, in its own coordinates, as the
    // mouse grab delivers it while the block moves under the pointer.
    GShape* control = window->canvas->shp().at(index);
    QTest::mouseMove(control, canvasPoint - control->pos());
}

void EditorFixture::release(int index)
{
    GShape* control = window->canvas->shp().at(index);
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
}

void EditorFixture::click(int index)
{
    press(index, QPoint(2, 2));
    release(index);
}
