// The window's controls and menus as users know them, and the switches
// around a run.
#include "Canvas.h"
#include "EditorFixture.h"
#include "GShape.h"
#include "MainWindow.h"
#include "PaletteFrame.h"
#include "PlaceBlockMode.h"
#include "SelectDragMode.h"
#include "SelectionFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The entries of a menu as captions, "-" for a separator.
QStringList entries(const QMenu* menu)
{
    QStringList out;
    // A submenu appears in its parent's actions as its menuAction, so it adds one entry with its
    // title and is not expanded; that is why "Examples" is a plain caption in the File list.
    for (const QAction* action : menu->actions())
        out << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return out;
}

} // namespace

// Checks the main window from the outside: its state just after construction, the order and
// captions of its menus and palette, and how it changes around a run. Each test gets a fresh
// EditorFixture from init, reaches the window through w(), and loses both in cleanup, so no test
// depends on another's blocks or switches. Menus are flattened to caption lists and compared
// whole, which makes a missing, extra or moved entry fail. The later tests place blocks through
// the fixture and then watch the selection frame or the editingEnabled signal.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void menusInOrder();
    void paletteInOrder();
    void enableEditingAroundRun();
    void selectorFollowsOnlyShownMode();

private:
    // Dereferences the fixture without a check, so it may be used only between init and cleanup.
    MainWindow& w() { return *m_f->window; }
    std::unique_ptr<EditorFixture> m_f;
};

// Qt Test calls this before each test function, and a failed check here makes it skip that
// function, so the tests can rely on an exposed window.
void TestMainWindow::init()
{
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
}

void TestMainWindow::cleanup()
{
    m_f.reset();
}

void TestMainWindow::startState()
{
    QCOMPARE(w().windowTitle(), QStringLiteral("Zentrel"));
    QCOMPARE(w().placing->pendingTool, QString());
    QVERIFY(w().bWarnConnected);
    QCOMPARE(w().dragging->dragIndex, -1);
    QCOMPARE(m_f->doc().selectedIndex, -1);
    QCOMPARE(m_f->doc().prevSelectedIndex, -1);
    QVERIFY(m_f->doc().bLoadGUI);
    // QCOMPARE needs both sides to have the same type, so the canvas is cast to the interface
    // pointer that the document holds.
    QCOMPARE(m_f->doc().host, static_cast<IDocumentHost*>(w().canvas));
    QVERIFY(!w().shp_Selector->isVisible());
    QCOMPARE(w().lblID->text(), QStringLiteral("id#"));
    QVERIFY(w().chk_LOAD_GUI->isChecked());
    // The check box is hidden yet checked: it still serves as the switch behind bLoadGUI, and
    // tests flip it with setChecked.
    QVERIFY(w().chk_LOAD_GUI->isHidden());
    QCOMPARE(w().chk_LOAD_GUI->text(), QStringLiteral("Load GUI"));
    QCOMPARE(w().chkCONTINUED_CONNECTION->text(), QStringLiteral("Automatic Connect"));
    QVERIFY(!w().chkCONTINUED_CONNECTION->isChecked());
    QCOMPARE(w().cmdConnect->text(), QStringLiteral("Connect"));
    QCOMPARE(w().cmdEdit->text(), QStringLiteral("Edit"));
    QVERIFY(w().fraDebug);
    QVERIFY(w().fraDebug->isVisible());
    // The template block exists and is never shown.
    QCOMPARE(w().canvas->shp().size(), 1);
    // The template takes index 0 of shp(), which is why the first placed block has index 1.
    QVERIFY(w().canvas->shp().first()->isHidden());
}

void TestMainWindow::menusInOrder()
{
    QStringList bar;
    for (const QAction* action : w().menuBar()->actions())
        bar << action->text();
    QCOMPARE(bar, (QStringList{"File", "Edit", "Change Shape", "Delete", "View", "Run", "Help"}));
    QCOMPARE(entries(w().mnuEdit), (QStringList{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "Duplicate",
                                                "Delete", "-", "Select All", "-", "Tidy Up"}));
    QCOMPARE(entries(w().mnuFile), (QStringList{"New", "-", "Load...", "-", "Examples", "Recent Flows", "-",
                                                "Make Executable...", "Export Picture...", "Export Python...",
                                                "Print...", "-", "Save", "Save As...", "-", "Exit"}));
    // The caption comparison alone would also pass for a plain action named "Examples"; this ties
    // the entry to the real submenu.
    QVERIFY(w().mnuFile->actions().contains(w().mnuExamples->menuAction()));
    QCOMPARE(entries(w().mnuChangeShape),
             (QStringList{"Change Back Color", "Change Text Color", "Change Border Color", "-", "Change Size",
                          "-", "Add Caption To Line"}));
    QCOMPARE(entries(w().mnuDelete), (QStringList{"Delete Line", "Delete Block"}));
    QCOMPARE(entries(w().mnuView),
             (QStringList{"Zoom In", "Zoom Out", "Actual Size (100%)", "-", "Fit to Window", "-",
                          "Connections", "Show Block Identifiers", "Snap to Grid"}));
    QCOMPARE(entries(w().mnuHelp), (QStringList{"Help Topics", "About", "Language"}));
    QCOMPARE(w().mnuHelpTopics->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(entries(w().mnuExamples).size(), 15);
}

void TestMainWindow::paletteInOrder()
{
    // Buttons and tips are parallel lists, so an entry added to one needs its partner at the same
    // position in the other.
    const QList<QToolButton*> buttons{w().cmdStart,    w().cmdAction,   w().cmdInput,
                                      w().cmdOutput,   w().cmdJunction, w().cmdIntersection,
                                      w().cmdFunction, w().cmdWindow,   w().cmdEnd};
    const QStringList tips{"Start",        "Action",   "Input",  "Output", "Conditional Junction",
                           "Intersection", "Function", "Window", "Stop"};
    // Starting at -1 lets the first button sit at y 0. The y values can be compared because the
    // loop also checks that the buttons share one parent.
    int previousY = -1;
    for (int i = 0; i < buttons.size(); ++i) {
        QToolButton* button = buttons.at(i);
        QVERIFY(button);
        QCOMPARE(button->toolTip(), tips.at(i));
        QCOMPARE(button->parentWidget(), static_cast<QWidget*>(w().fraToolBar1));
        QVERIFY(!button->icon().isNull());
        QVERIFY2(button->y() > previousY, qPrintable(tips.at(i)));
        previousY = button->y();
    }
    // The palette is down the left side, beside the canvas.
    QVERIFY(w().fraToolBar1->mapTo(&w(), QPoint(0, 0)).x() < w().canvasArea->mapTo(&w(), QPoint(0, 0)).x());
}

void TestMainWindow::enableEditingAroundRun()
{
    // The spy must exist before the first switch, or that emission would be missed.
    QSignalSpy spy(&w(), &MainWindow::editingEnabled);
    w().EnableEditing(false);
    // isHidden tests the widget's own hidden state, whereas isVisible would also depend on its
    // parents being shown.
    QVERIFY(w().fraToolBar1->isHidden());
    QVERIFY(w().fraToolBar2->isHidden());
    QVERIFY(!w().mnuFile->menuAction()->isEnabled());
    QVERIFY(!w().mnuChangeShape->menuAction()->isEnabled());
    QVERIFY(!w().mnuDelete->menuAction()->isEnabled());
    QVERIFY(!w().mnuAddCaptionToLine->isEnabled());
    QVERIFY(w().mnuHelp->menuAction()->isEnabled());
    // Blocks still react during a run.
    m_f->place(w().cmdStart, QPoint(10, 10));
    w().EnableEditing(true);
    QVERIFY(!w().fraToolBar1->isHidden());
    QVERIFY(!w().fraToolBar2->isHidden());
    QVERIFY(w().mnuFile->menuAction()->isEnabled());
    QVERIFY(w().mnuAddCaptionToLine->isEnabled());
    // One emission for each EnableEditing call, in call order; the placement between them adds
    // none.
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
}

void TestMainWindow::selectorFollowsOnlyShownMode()
{
    m_f->place(w().cmdStart, QPoint(100, 40));
    m_f->place(w().cmdEnd, QPoint(100, 200));
    w().setSelector(m_f->blockAt(1));
    // The block lies at (105, 40) after snapping to the grid and measures 70 by 30. The frame
    // starts 2 px up and left of it and is 5 px larger each way: 103, 38, 75, 35.
    QCOMPARE(w().shp_Selector->geometry(), QRect(103, 38, 75, 35));
    w().setSelector(nullptr);
    // A null block is accepted and leaves the frame both in place and visible, so it is no way to
    // hide the selector.
    QCOMPARE(w().shp_Selector->geometry(), QRect(103, 38, 75, 35));
    QVERIFY(w().shp_Selector->isVisible());
    w().chk_LOAD_GUI->setChecked(false);
    w().setSelector(m_f->blockAt(2));
    // With the switch off the call has no effect on the frame. Block 2 has its top at 200, so a
    // frame that followed it would have moved down to y 198.
    QCOMPARE(w().shp_Selector->geometry(), QRect(103, 38, 75, 35));
}

// QTEST_MAIN creates the application object that widgets need before the tests run.
QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
