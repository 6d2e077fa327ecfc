/*
 * Checks that mouse events on the control come out as its own signals, with button bits, modifier
 * bits and a position counted from the control's corner. Some cases send events straight to the
 * control, while others go through the host's window so that Qt itself picks the widget and shifts
 * the coordinates. The signals are recorded by spies, which must be connected before the events
 * are sent.
 */
#include "GShape.h"
#include "ShapeCanvas.h"
#include "TestGShape.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

// Button bits are 1 for left, 2 for right and 4 for middle. Modifier bits are 1 for Shift, 2 for
// Ctrl and 4 for Alt, so Ctrl with Alt gives 2 + 4 = 6.
void TestGShape::mouseButtonsAndShiftPassedThrough_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("buttonBits");
    QTest::addColumn<int>("shiftBits");
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << 1 << 0;
    QTest::newRow("right with Shift")
        << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2 << 1;
    QTest::newRow("middle with Ctrl+Alt")
        << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << 4 << 6;
}

void TestGShape::mouseButtonsAndShiftPassedThrough()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, buttonBits);
    QFETCH(int, shiftBits);

    ShapeCanvas canvas(QSize(70, 30), QPoint(30, 40));
    QSignalSpy down(canvas.shape, &GShape::MouseDown);
    QSignalSpy up(canvas.shape, &GShape::MouseUp);
    // Press and release use different points, so a position kept from the press would show up in
    // the release.
    QTest::mousePress(canvas.shape, button, modifiers, QPoint(5, 7));
    QTest::mouseRelease(canvas.shape, button, modifiers, QPoint(6, 8));

    QCOMPARE(down.count(), 1);
    QCOMPARE(down.at(0), QVariantList({short(buttonBits), short(shiftBits), 5.0f, 7.0f}));
    QCOMPARE(up.count(), 1);
    // The bits name the button that went up, although it is no longer held by then.
    QCOMPARE(up.at(0), QVariantList({short(buttonBits), short(shiftBits), 6.0f, 8.0f}));
}

void TestGShape::dragReportsPositionsRelativeToControl()
{
    // Real window events, delivered by the platform to whatever lies under
    // the pointer: the control at (30, 40) on the canvas gets its own
    // coordinates, and keeps getting the moves once the pointer leaves it.
    ShapeCanvas canvas(QSize(70, 30), QPoint(30, 40));
    canvas.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(canvas.widget.get()));
    QWindow* window = canvas.widget->windowHandle();
    QSignalSpy down(canvas.shape, &GShape::MouseDown);
    QSignalSpy move(canvas.shape, &GShape::MouseMove);
    QSignalSpy up(canvas.shape, &GShape::MouseUp);

    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(35, 47));
    // In the control's coordinates this is (120 - 30, 95 - 40) = (90, 55), outside its 70x30 area.
    // It still receives the move because the press gave it the mouse.
    QTest::mouseMove(window, QPoint(120, 95));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(120, 95));

    QCOMPARE(down.count(), 1);
    QCOMPARE(down.at(0), QVariantList({short(1), short(0), 5.0f, 7.0f}));
    QVERIFY(!move.isEmpty());
    // The last move is compared and not the count, since the platform may deliver more than one.
    // During a move the bits tell which buttons are held.
    QCOMPARE(move.last(), QVariantList({short(1), short(0), 90.0f, 55.0f}));
    QCOMPARE(up.count(), 1);
    QCOMPARE(up.at(0), QVariantList({short(1), short(0), 90.0f, 55.0f}));
}

void TestGShape::hoverMoveReported()
{
    ShapeCanvas canvas(QSize(70, 30), QPoint(30, 40));
    QSignalSpy move(canvas.shape, &GShape::MouseMove);
    QMouseEvent hover(QEvent::MouseMove, QPointF(3, 4), canvas.shape->mapToGlobal(QPointF(3, 4)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas.shape, &hover);
    // sendEvent reaches the control even without tracking, but real moves with no button held
    // arrive only when tracking is on, so that is checked separately.
    QVERIFY(canvas.shape->hasMouseTracking());
    QCOMPARE(move.count(), 1);
    QCOMPARE(move.at(0), QVariantList({short(0), short(0), 3.0f, 4.0f}));
}

void TestGShape::doubleClickRaisesDblClick()
{
    ShapeCanvas canvas(QSize(70, 30), QPoint(30, 40));
    canvas.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(canvas.widget.get()));
    QSignalSpy dbl(canvas.shape, &GShape::DblClick);
    QSignalSpy down(canvas.shape, &GShape::MouseDown);
    QTest::mouseDClick(canvas.widget->windowHandle(), Qt::LeftButton, {}, QPoint(35, 47));
    QCOMPARE(dbl.count(), 1);
    // The second press arrives as a double-click event and raises DblClick alone. QWidget's own
    // handler for it calls mousePressEvent, so passing the event on would make a second MouseDown.
    QCOMPARE(down.count(), 1);
}
