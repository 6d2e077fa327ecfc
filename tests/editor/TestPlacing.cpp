// Placing blocks from the palette, pressing, dragging and releasing them.
#include "BlockWidget.h"
#include "Canvas.h"
#include "ConnectionView.h"
#include "EditorFixture.h"
#include "GShape.h"
#include "LineRouter.h"
#include "MainWindow.h"
#include "PaletteFrame.h"
#include "PlaceBlockMode.h"
#include "SelectDragMode.h"
#include "SelectionFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QObject>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

// Drives the editor as a user would: arm a tool on the palette, click the canvas to place a block,
// then press, drag and release it. The tests follow one gesture through several objects, from the
// pending tool in the placing mode to the document's block collection and selected pair, the
// block's widget, the selection frame and the connection lines. Indexes start at 1 and a placement
// that leaves no block yields -1. Most gestures go through the fixture's helpers, but some tests
// emit the control's own signals to use fractional or negative pointer places.
class TestPlacing : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void placesStartBlockAtClickedPoint();
    void eachToolPlacesItsBlock_data();
    void eachToolPlacesItsBlock();
    void unconfirmedDialogRemovesBlockAgain();
    void clickWithNothingArmedChangesNothing();
    void armingAndDisarming();
    void noToolArmsWithoutWidgets();
    void pressSelectsAndKeepsPair();
    void pressWhileArmedKeepsTool();
    void dragMovesBlockAndReroutesItsConnections();
    void dragSkipsRedrawBelowWholePixel();
    void dragToNegativePlaces();

private:
    MainWindow& w() { return *m_f->window; }
    std::unique_ptr<EditorFixture> m_f;
};

// Runs before each test function and each data row, so every row of a data-driven test also starts
// with an empty document and index 1 free.
void TestPlacing::init()
{
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
}

// The prompt check comes before the reset because the record belongs to the fixture. A prompt that
// no test planned for fails the test here, with the prompts listed in the message.
void TestPlacing::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(", ")));
    m_f.reset();
}

void TestPlacing::placesStartBlockAtClickedPoint()
{
    // The point is where the block's unsnapped top-left corner should fall, not the click itself:
    // for a 70 by 30 block the click lands at its middle, (100 + 35, 50 + 15).
    const int index = m_f->place(w().cmdStart, QPoint(100, 50));

    QCOMPARE(index, 1);
    QCOMPARE(m_f->doc().shapeCount, qint16(1));
    // Nothing was selected before, so the first block has no partner and the pair stays
    // incomplete.
    QCOMPARE(m_f->doc().prevSelectedIndex, -1);
    QVERIFY(m_f->doc().bModified);
    cBlock* block = m_f->blockAt(1);
    QVERIFY(block);
    QCOMPARE(block->TagID(), QStringLiteral("id1"));
    QCOMPARE(block->zAction, QStringLiteral("START"));
    QVERIFY(!block->sCaption().isEmpty());
    QCOMPARE(block->Shape(), qint16(2));
    // Clicked at (135, 65): the centre line goes to the grid's 140, the top
    // to its 50.
    QCOMPARE(block->shapeLeft(), 105.0f);
    QCOMPARE(block->shapeTop(), 50.0f);
    QCOMPARE(block->shapeWidth(), qint16(70));
    QCOMPARE(block->shapeHeight(), qint16(30));
    QVERIFY(w().canvas->shp().at(1)->isVisible());
    QCOMPARE(w().canvas->shp().at(1)->geometry(), QRect(105, 50, 70, 30));
    // Framed with 2 px of margin at the left and top, 3 at the right and
    // bottom.
    QVERIFY(w().shp_Selector->isVisible());
    QCOMPARE(w().shp_Selector->geometry(), QRect(103, 48, 75, 35));
    // One arming places one block.
    QCOMPARE(w().placing->pendingTool, QString());
    QVERIFY(!w().cmdStart->isChecked());
    // Qt sets this attribute while a widget has a cursor of its own, so a cleared attribute shows
    // that the placing cursor was taken off again.
    QVERIFY(!w().canvas->testAttribute(Qt::WA_SetCursor));
    QVERIFY(m_f->messages().isEmpty());
}

void TestPlacing::eachToolPlacesItsBlock_data()
{
    // The button column holds object names, which the test looks up with findChild. The action
    // column holds what the block stores, which can differ from the tool's own name: the junction
    // button arms JUNCTION, but its block carries IF_EQUAL.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Start") << "cmdStart" << 2 << 70 << 30 << "START"
                           << "";
    QTest::newRow("Action") << "cmdAction" << 0 << 70 << 30 << "DEFINITION"
                            << "Action";
    QTest::newRow("Input") << "cmdInput" << 91 << 90 << 40 << "INPUT"
                           << "Input";
    QTest::newRow("Output") << "cmdOutput" << 91 << 90 << 40 << "OUTPUT"
                            << "Output";
    QTest::newRow("Junction") << "cmdJunction" << 92 << 112 << 50 << "IF_EQUAL"
                              << "Equation";
    QTest::newRow("Intersection") << "cmdIntersection" << 3 << 10 << 10 << "INTERSECTION"
                                  << "";
    QTest::newRow("Function") << "cmdFunction" << 93 << 90 << 40 << "FUNCTION"
                              << "Function";
    QTest::newRow("Window") << "cmdWindow" << 0 << 90 << 40 << "WINDOW"
                            << "Window";
    QTest::newRow("Stop") << "cmdEnd" << 2 << 70 << 30 << "STOP"
                          << "";
}

void TestPlacing::eachToolPlacesItsBlock()
{
    QFETCH(QString, button);
    QFETCH(int, shape);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, action);
    QFETCH(QString, dialog);

    // findChild returns null for an unknown name, so the check after it must come before the tool
    // is used.
    auto* tool = w().findChild<QToolButton*>(button);
    QVERIFY(tool);
    const int index = m_f->place(tool, QPoint(200, 120));
    QCOMPARE(index, 1);
    cBlock* block = m_f->blockAt(index);
    QVERIFY(block);
    QCOMPARE(block->zAction, action);
    QCOMPARE(int(block->Shape()), shape);
    // A caption may widen a block, never narrow it.
    QVERIFY(block->shapeWidth() >= width);
    QCOMPARE(int(block->shapeHeight()), height);
    // A row without a dialog name must compare with an empty list, since a list holding one empty
    // string would not be equal to it.
    QCOMPARE(m_f->dialogs.opened, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    if (action == u"INTERSECTION") {
        // An intersection has no caption that could widen it, so its width must match exactly and
        // not just reach the minimum.
        QCOMPARE(block->shapeWidth(), qint16(10));
        QCOMPARE(block->sCaption(), QString());
    }
    // Centred where it was clicked, on the grid: its centre line (of the
    // block as placed, before a caption widened it to the right) within
    // half a grid step, its top on the grid.
    const double centre = block->shapeLeft() + width / 2.0;
    // The grid applies to the centre line, not the left edge. A junction 112 wide is clicked at x
    // 256, snaps to 260 and so starts at 204, which is no multiple of 10.
    QCOMPARE(std::fmod(centre, 10.0), 0.0);
    // Snapping to the nearest step of 10 moves the centre by 5 at most. The bound includes 5
    // because a 70 wide block is clicked at 235, exactly between two steps.
    QVERIFY(std::abs(centre - (200 + width / 2.0)) <= 5);
    QCOMPARE(block->shapeTop(), 120.0f);
    // The frame follows the block's real width, caption included, unlike the centre check above,
    // which needs the nominal one.
    QCOMPARE(w().shp_Selector->geometry(),
             QRect(int(block->shapeLeft()) - 2, 120 - 2, block->shapeWidth() + 5, block->shapeHeight() + 5));
}

void TestPlacing::unconfirmedDialogRemovesBlockAgain()
{
    // Start opens no dialog, so this block stays and gives the later counts a known base of one.
    m_f->place(w().cmdStart, QPoint(20, 20));
    m_f->dialogs.confirm = false;

    const int index = m_f->place(w().cmdAction, QPoint(200, 120));

    // The block had already been created with widget index 2 when its dialog went unconfirmed; the
    // placement then reports -1 and the collection is back to one block.
    QCOMPARE(index, -1);
    QCOMPARE(m_f->dialogs.opened, QStringList{QStringLiteral("Action")});
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 1);
    // The widget stays in the list at index 2 and is only not visible, so indexes of other widgets
    // do not shift.
    QVERIFY(!w().canvas->shp().at(2)->isVisible());
    QVERIFY(!w().shp_Selector->isVisible());
    QCOMPARE(w().placing->pendingTool, QString());
    QVERIFY(m_f->messages().isEmpty());

    // The freed widget index is not reused; the identifier is.
    m_f->dialogs.confirm = true;
    // Index 2 is still taken by the removed block's widget, so the new one gets 3, while the
    // identifier goes on from the one remaining block to id2. Index and identifier number
    // therefore need not agree.
    QCOMPARE(m_f->place(w().cmdAction, QPoint(200, 120)), 3);
    QCOMPARE(m_f->blockAt(3)->TagID(), QStringLiteral("id2"));

    // Without any dialogs installed nothing is confirmed either.
    w().setBlockDialogs(nullptr);
    // Output needs a dialog, so a null dialogs pointer counts as unconfirmed and the block is
    // removed; the count stays at the Start and Action blocks.
    QCOMPARE(m_f->place(w().cmdOutput, QPoint(300, 300)), -1);
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 2);
}

void TestPlacing::clickWithNothingArmedChangesNothing()
{
    m_f->place(w().cmdStart, QPoint(100, 50));
    // Selecting the block first gives the frame and the label definite values that a stray click
    // could disturb.
    m_f->click(1);
    const QRect frame = w().shp_Selector->geometry();
    const QString id = w().lblID->text();

    QTest::mouseClick(w().canvas, Qt::LeftButton, Qt::NoModifier, QPoint(400, 400));
    QTest::mouseClick(w().canvas, Qt::RightButton, Qt::NoModifier, QPoint(420, 400));

    QCOMPARE(m_f->doc().theBlockCollection.Count(), 1);
    QCOMPARE(m_f->doc().selectedIndex, 1);
    QVERIFY(w().shp_Selector->isVisible());
    QCOMPARE(w().shp_Selector->geometry(), frame);
    QCOMPARE(w().lblID->text(), id);
}

void TestPlacing::armingAndDisarming()
{
    QTest::mouseClick(w().cmdInput, Qt::LeftButton);
    QCOMPARE(w().placing->pendingTool, QStringLiteral("INPUT"));
    QVERIFY(w().cmdInput->isChecked());
    QVERIFY(w().canvas->testAttribute(Qt::WA_SetCursor));

    // Another button re-arms with its tool.
    QTest::mouseClick(w().cmdJunction, Qt::LeftButton);
    // The second tool replaces the first; there is no queue, and the buttons' checked states
    // follow the pending tool.
    QCOMPARE(w().placing->pendingTool, QStringLiteral("JUNCTION"));
    QVERIFY(w().cmdJunction->isChecked());
    QVERIFY(!w().cmdInput->isChecked());

    // A press on the palette's background disarms.
    QTest::mouseClick(w().fraToolBar1, Qt::LeftButton, Qt::NoModifier,
                      QPoint(3, w().fraToolBar1->height() - 3));
    // Disarming has to undo three things together: the pending tool, the button's checked state
    // and the canvas cursor. The click that follows proves that nothing is left to place.
    QCOMPARE(w().placing->pendingTool, QString());
    QVERIFY(!w().cmdJunction->isChecked());
    QVERIFY(!w().canvas->testAttribute(Qt::WA_SetCursor));
    QTest::mouseClick(w().canvas, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 0);
}

void TestPlacing::noToolArmsWithoutWidgets()
{
    // The check box drives the document's bLoadGUI. While it is off, a palette click is ignored
    // and the button does not stay checked either.
    w().chk_LOAD_GUI->setChecked(false);
    QVERIFY(!m_f->doc().bLoadGUI);
    QTest::mouseClick(w().cmdStart, Qt::LeftButton);
    QCOMPARE(w().placing->pendingTool, QString());
    QVERIFY(!w().cmdStart->isChecked());
    QTest::mouseClick(w().canvas, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 0);

    w().chk_LOAD_GUI->setChecked(true);
    QVERIFY(m_f->doc().bLoadGUI);
    QCOMPARE(m_f->place(w().cmdStart, QPoint(50, 50)), 1);
}

void TestPlacing::pressSelectsAndKeepsPair()
{
    m_f->place(w().cmdStart, QPoint(100, 50));
    m_f->place(w().cmdEnd, QPoint(100, 200));
    QCOMPARE(m_f->doc().selectedIndex, 2);
    // Placing a block selects it and moves the former selection to prevSelectedIndex. This pair is
    // what Connect joins.
    QCOMPARE(m_f->doc().prevSelectedIndex, 1);

    m_f->press(1, QPoint(5, 5));
    QCOMPARE(w().dragging->dragIndex, 1);
    QCOMPARE(m_f->doc().selectedIndex, 1);
    QCOMPARE(m_f->doc().prevSelectedIndex, 2);
    QCOMPARE(w().lblID->text(), QStringLiteral("id1"));
    // The grab point is relative to the block's own corner, not to the canvas; dragging subtracts
    // it to keep the block under the pointer.
    QCOMPARE(w().dragging->grabX, 5.0f);
    QCOMPARE(w().dragging->grabY, 5.0f);
    // The frame is hidden from press to release and only then put round the block at its final
    // place.
    QVERIFY(!w().shp_Selector->isVisible());
    m_f->release(1);
    QCOMPARE(w().dragging->dragIndex, -1);
    QVERIFY(w().shp_Selector->isVisible());
    QCOMPARE(w().shp_Selector->geometry(), QRect(103, 48, 75, 35));

    // Pressing the current block again leaves the pair as it was.
    m_f->click(1);
    // If pressing the current block shifted the pair, both indexes would be 1 and the partner,
    // block 2, would be lost.
    QCOMPARE(m_f->doc().selectedIndex, 1);
    QCOMPARE(m_f->doc().prevSelectedIndex, 2);
}

void TestPlacing::pressWhileArmedKeepsTool()
{
    m_f->place(w().cmdStart, QPoint(100, 50));
    m_f->place(w().cmdEnd, QPoint(100, 200));
    QTest::mouseClick(w().cmdAction, Qt::LeftButton);
    m_f->click(1);
    QCOMPARE(m_f->doc().selectedIndex, 1);
    // A press on a block is a selection and does not use up the armed tool; only the canvas click
    // below does.
    QCOMPARE(w().placing->pendingTool, QStringLiteral("ACTION"));
    QTest::mouseClick(w().canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QCOMPARE(m_f->doc().selectedIndex, 3);
    // The partner is block 1, which was pressed last, and not block 2, which was placed last.
    QCOMPARE(m_f->doc().prevSelectedIndex, 1);
}

void TestPlacing::dragMovesBlockAndReroutesItsConnections()
{
    // A above B, connected; C and D connected apart from them.
    m_f->place(w().cmdStart, QPoint(100, 40));
    m_f->place(w().cmdEnd, QPoint(100, 200));
    // Connects the pair left by the two placements, so it must come before the next block is
    // placed.
    w().Connect();
    m_f->place(w().cmdStart, QPoint(500, 40));
    m_f->place(w().cmdEnd, QPoint(500, 200));
    w().Connect();
    ConnectionView* ab = w().canvas->connection(1);
    ConnectionView* cd = w().canvas->connection(2);
    // Both blocks snap to left 105, so their centre lines are at 105 + 35 = 140; the line runs
    // from A's bottom at 40 + 30 to B's top at 200.
    QCOMPARE(ab->line(), QLineF(140, 70, 140, 200));
    const QLineF untouched = cd->line();
    // Placing and connecting have already modified the document, so the mark is cleared for the
    // drag to set it again.
    m_f->markSaved();

    // Grab A at (10, 10) and carry it to the right of B, in two moves.
    m_f->press(1, QPoint(10, 10));
    m_f->moveTo(1, QPoint(200, 100));
    QVERIFY(m_f->doc().bModified);
    // The target is a canvas point, and the grab offset is taken off it: 200 - 10 = 190 and 100 -
    // 10 = 90.
    QCOMPARE(m_f->block(1)->left(), 190.0f);
    QCOMPARE(m_f->block(1)->top(), 90.0f);
    m_f->moveTo(1, QPoint(310, 210));
    QCOMPARE(m_f->block(1)->left(), 300.0f);
    QCOMPARE(m_f->block(1)->top(), 200.0f);
    QCOMPARE(w().canvas->shp().at(1)->pos(), QPoint(300, 200));
    // B now lies wholly to the left of A: left-middle to right-middle.
    QCOMPARE(ab->line(), QLineF(300, 215, 175, 215));
    // The expected wings are computed from the line as drawn, so this checks that the arrow head
    // was moved along with the line.
    const ArrowHead expected = LineRouter::arrowHead(ab->line(), ab->arrowHead().dot.size());
    QCOMPARE(ab->arrowHead().up, expected.up);
    QCOMPARE(ab->arrowHead().down, expected.down);
    QVERIFY(ab->areDecorationsShown());
    QCOMPARE(cd->line(), untouched);
    // Only the pressed block moved.
    QCOMPARE(m_f->block(2)->left(), 105.0f);

    m_f->release(1);
    // The drag ends at (300, 200) without a second snap to the grid; the frame is set from there.
    QCOMPARE(w().shp_Selector->geometry(), QRect(298, 198, 75, 35));
    QVERIFY(w().shp_Selector->isVisible());

    // A move after the release drags nothing.
    emit w().canvas->shp().at(1)->MouseMove(0, 0, 30, 30);
    QCOMPARE(m_f->block(1)->left(), 300.0f);
}

void TestPlacing::dragSkipsRedrawBelowWholePixel()
{
    m_f->place(w().cmdStart, QPoint(100, 40));
    m_f->place(w().cmdEnd, QPoint(100, 200));
    w().Connect();
    ConnectionView* line = w().canvas->connection(1);
    QCOMPARE(line->line(), QLineF(140, 70, 140, 200));
    GShape* control = w().canvas->shp().at(1);

    // The control reports fractional pointer places; the block follows
    // them, but the line's ends keep their whole pixels and stay as drawn.
    emit control->MouseDown(1, 0, 10.0f, 10.0f);
    emit control->MouseMove(1, 0, 10.5f, 10.25f);
    // Signal places are relative to the control, so each move adds its distance from the grab
    // point to the block's current place: 105 + 0.5.
    QCOMPARE(m_f->block(1)->left(), 105.5f);
    // The new end would be (140.5, 70.25), which has the same whole pixels as (140, 70), so the
    // redraw is skipped.
    QCOMPARE(line->line(), QLineF(140, 70, 140, 200));
    emit control->MouseMove(1, 0, 10.75f, 10.0f);
    QCOMPARE(m_f->block(1)->left(), 106.25f);
    // The second move adds 0.75 to x and nothing to y. The end is now at 106.25 + 35 = 141.25, a
    // new pixel, and the line takes the block's exact place, including the 0.25 in y that the
    // skipped redraw left out.
    QCOMPARE(line->line(), QLineF(141.25, 70.25, 140, 200));
    emit control->MouseUp(1, 0, 10.75f, 10.0f);
}

void TestPlacing::dragToNegativePlaces()
{
    m_f->place(w().cmdStart, QPoint(30, 30));
    emit w().canvas->shp().at(1)->MouseDown(1, 0, 5, 5);
    emit w().canvas->shp().at(1)->MouseMove(1, 0, -45, -55);
    emit w().canvas->shp().at(1)->MouseUp(1, 0, -45, -55);
    // Places are not clamped at the canvas edge. The block starts at (35, 30) after snapping and
    // moves by -45 - 5 = -50 and -55 - 5 = -60.
    QCOMPARE(m_f->block(1)->left(), -15.0f);
    QCOMPARE(m_f->block(1)->top(), -30.0f);
    // The margins are the same left of and above zero: -15 - 2 = -17 and -30 - 2 = -32.
    QCOMPARE(w().shp_Selector->geometry(), QRect(-17, -32, 75, 35));
}

QTEST_MAIN(TestPlacing)
#include "TestPlacing.moc"
