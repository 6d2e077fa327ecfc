// Runs through the engine with a real program window: clicks, right clicks
// and mouse presses on its objects call flows written into a temporary
// folder, the on-load and on-resize flows, closing the window, and the end
// of a run while the window is open.
#include "CallStack.h"
#include "FlowText.h"
#include "GUI_Collection.h"
#include "PictureBox.h"
#include "ProgramWindow.h"
#include "TextHelpers.h"
#include "WindowDefinitionText.h"
#include "WindowRunHarness.h"
#include "cGUI_obj.h"

#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
const QString kUndefined = QStringLiteral("<undefined>");
const QString kNoParameters = QStringLiteral("NO_PARAMETERS");
// Text boxes and text areas report a press in pixels multiplied by this, so a press at x 10 is
// expected back as 10 * kFactor. Pictures report plain pixels and do not use it.
constexpr int kFactor = int(WindowRunHarness::kTwipsPerPixel);

// Builds the window that startMain uses by default. The last two names of a record are the flows
// for a left and a right press, and a name stands for the .ztp file of that name, so "left" runs
// left.ztp. "nosuchflow" has no file and is there to fail; "Clear" empties the console instead of
// calling a flow.
WindowDefinitionText mainWindow(const QString& onResize = QStringLiteral("resized"))
{
    return WindowDefinitionText(
        6000, 4000,
        {
            guiRecord("BUTTON", "Go", "Go", 300, 300, 1500, 450, "left", "right"),
            guiRecord("BUTTON", "ClearIt", "Clear", 2000, 300, 1500, 450, "Clear"),
            guiRecord("BUTTON", "Broken", "Broken", 300, 900, 1500, 450, "nosuchflow"),
            guiRecord("BUTTON", "Again", "Again", 2000, 900, 1500, 450, "again"),
            guiRecord("BUTTON", "Bad", "Bad", 300, 1500, 1500, 450, "badstatement"),
            guiRecord("PIC", "Pic1", "", 300, 2100, 3000, 1500, "left", "right"),
            guiRecord("TBOX", "Text1", "text", 3600, 300, 1500, 360, "left", "right"),
            guiRecord("TAREA", "Area1", "area", 3600, 900, 1500, 900, "left", "right"),
        },
        QStringLiteral("onload"), onResize);
}

} // namespace

// QTest calls init and cleanup around each test function and each data row, so no test sees the
// variables, files or window of another. After a click in a run without delay the checks follow at
// once, because the called flow is expected to finish inside the click. Where work may finish
// later, the tests poll with the QTRY macros.
class TestWindowEvents : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void onLoadRunsBeforeTheWindowWaits();
    void onLoadThatCannotLoadLeavesNoWindow();
    void buttonClickCallsFunction1();
    void rightClickOnButtonCallsOnlyFunction2();
    void clearOnButtonClearsConsoleWithoutCall();
    void mouseDownPassesPosition_data();
    void mouseDownPassesPosition();
    void otherMouseButtonsCallNothing();
    void closeContinuesAtSuccessor();
    void closeAfterStopStartsNothing();
    void functionThatCannotLoadEndsRunAndUnloads();
    void statementRefusedInEventFlowEndsRun();
    void decimalSourceWithoutWindowEndsRun();
    void windowBlockInEventFlowShowsSameWindow();
    void resizeOnlyWhileDefiningFlowIsLoaded();
    void minimisingNeverCallsResize();
    void windowLeftOpenAfterEndInResize();
    void newRunDropsWindowLeftOpen();

private:
    // Writes main.ztp with the window and the flows its events call, starts
    // it and waits for the active window.
    ProgramWindow* startMain(int delay = 0, const WindowDefinitionText& definition = mainWindow());
    QWidget* widget(const QString& name) const;
    // The run stands on a Window block with the steps stopped.
    bool waitingAtWindow() const;

    // Replaced for each test. A window can be deleted while the harness lives on, so tests that
    // expect this hold the window in a QPointer, which turns null with it.
    std::unique_ptr<WindowRunHarness> m_h;
};

// Writes the flows that the window's events call. Those that take an argument store PARAM in a
// variable of their own: a variable still at kUndefined shows that its flow did not run, and
// otherwise its value shows what the event passed on.
void TestWindowEvents::init()
{
    m_h = std::make_unique<WindowRunHarness>();
    const QString s = QStringLiteral("START");
    const QString e = QStringLiteral("STOP");
    const QString d = QStringLiteral("DEFINITION");
    // Counts its calls in lefts, which has no value at first: one call has to give 1, two calls 2.
    // The value of RETURN comes back to the caller in SUB_RETURN.
    m_h->write(
        QStringLiteral("left.ztp"),
        FlowText::straight(
            {{s}, {d, "leftArg", "PARAM"}, {"ADD", "lefts", "1", "lefts"}, {d, "RETURN", "left-done"}, {e}}));
    m_h->write(QStringLiteral("right.ztp"), FlowText::straight({{s}, {d, "rightArg", "PARAM"}, {e}}));
    // Changes Text1 from the "text" of its definition to "loaded". A window built afresh from the
    // definition would show "text" again, so this also tells a kept window from a new one.
    m_h->write(QStringLiteral("onload.ztp"),
               FlowText::straight({{s}, {d, "loadArg", "PARAM"}, {d, "Text1.TEXT", "loaded"}, {e}}));
    m_h->write(QStringLiteral("resized.ztp"),
               FlowText::straight({{s}, {d, "resizeArg", "PARAM"}, {"ADD", "resizes", "1", "resizes"}, {e}}));
    // Differs from the main window in size and has one button, Other, that the main window lacks,
    // so a window built from this definition could not be mistaken for the first.
    const WindowDefinitionText other(3000, 2000, {guiRecord("BUTTON", "Other", "Other", 0, 0, 900, 450)});
    m_h->write(QStringLiteral("again.ztp"), FlowText::straight({{s}, other.step(), {e}}));
    // The source 3.5 is taken as something that belongs to an object named 3, not as a number, so
    // this statement is refused both with and without a window, each time with its own message.
    m_h->write(QStringLiteral("badstatement.ztp"), FlowText::straight({{s}, {d, "x", "3.5"}, {e}}));
}

void TestWindowEvents::cleanup()
{
    m_h.reset();
}

// Gives nullptr when the run does not start or does not come to rest at the Window block in time,
// so callers check the result before they use the window. The two OUTPUT blocks around the window
// show in printed how far the run got.
ProgramWindow* TestWindowEvents::startMain(int delay, const WindowDefinitionText& definition)
{
    m_h->write(QStringLiteral("main.ztp"), FlowText::straight({{"START"},
                                                               {"OUTPUT", "before window"},
                                                               definition.step(),
                                                               {"OUTPUT", "after window"},
                                                               {"STOP"}}));
    if (!m_h->start(QStringLiteral("main.ztp"), delay))
        return nullptr;
    ProgramWindow* w = m_h->activeWindow();
    // The on-load flow has run and the run waits at the Window block.
    if (!QTest::qWaitFor([this] { return waitingAtWindow(); }))
        return nullptr;
    return w;
}

bool TestWindowEvents::waitingAtWindow() const
{
    // Both halves are needed. The action alone would also hold while the timer still has a step to
    // do, and a timer at rest alone says nothing about the block the run stands on.
    return m_h->currentAction() == QLatin1String("WINDOW") && !m_h->engine.timerEnabled();
}

// Needs a loaded window that has an object of this name, so call it after startMain has succeeded
// and before the window goes.
QWidget* TestWindowEvents::widget(const QString& name) const
{
    return m_h->window()->gui()->Item(name)->objGUI;
}

void TestWindowEvents::onLoadRunsBeforeTheWindowWaits()
{
    ProgramWindow* w = startMain();
    QVERIFY(w);
    // The on-load event passes a text of its own as PARAM, not the NO_PARAMETERS of a button.
    // Together with the changed Text1 and main.ztp as the current file it shows that the flow was
    // called, did its work and returned.
    QCOMPARE(m_h->var("loadArg"), QStringLiteral("ONLOAD-NOPARAM"));
    QCOMPARE(w->gui()->Item(QStringLiteral("Text1"))->sText(), QStringLiteral("loaded"));
    QCOMPARE(GetFileName(m_h->context.doc.currentFile), QStringLiteral("main.ztp"));
    QVERIFY(w->isVisible());
    QVERIFY(m_h->engine.runInProgress());
    QCOMPARE(m_h->printed, QStringList{"before window"});
    // Loading the window while the run started it is no resize.
    QCOMPARE(m_h->var("resizes"), kUndefined);
    QCOMPARE(m_h->messages(), QStringList());
}

// Calls start itself, because startMain would wait for a window that must not appear here.
void TestWindowEvents::onLoadThatCannotLoadLeavesNoWindow()
{
    WindowDefinitionText definition = mainWindow();
    // The first entry names the on-load flow, the second the on-resize flow.
    definition.events = WindowDefinition::writeEvents({QStringLiteral("noloadflow"), QString()});
    m_h->write(QStringLiteral("main.ztp"),
               FlowText::straight({{"START"}, definition.step(), {"OUTPUT", "after window"}, {"STOP"}}));
    // The start counts as successful although the run is over by the next line: main.ztp itself
    // could be loaded, and the run ended later, at the flow its window asked for.
    QVERIFY(m_h->start(QStringLiteral("main.ztp")));
    QCOMPARE(m_h->messages(), QStringList{"Cannot load function: noloadflow"});
    QVERIFY(!m_h->engine.runInProgress());
    // The window of a run that ended while it loaded is never shown.
    QCOMPARE(m_h->window(), nullptr);
    QVERIFY(!m_h->context.bWindowLoaded);
    // Lets waiting events through first, so that a step still queued after the failure would show
    // up as printed text.
    QCoreApplication::processEvents();
    QCOMPARE(m_h->printed, QStringList());
}

void TestWindowEvents::buttonClickCallsFunction1()
{
    QPointer<ProgramWindow> w = startMain();
    QVERIFY(w);
    QTest::mouseClick(widget("Go"), Qt::LeftButton);

    // A button passes no position, unlike the pictures and text objects in
    // mouseDownPassesPosition.
    QCOMPARE(m_h->var("leftArg"), kNoParameters);
    QCOMPARE(m_h->var("lefts"), QStringLiteral("1"));
    QCOMPARE(m_h->var("SUB_RETURN"), QStringLiteral("left-done"));
    QCOMPARE(m_h->var("rightArg"), kUndefined);
    // Back at the Window block of the defining flow, same window.
    QCOMPARE(GetFileName(m_h->context.doc.currentFile), QStringLiteral("main.ztp"));
    QCOMPARE(m_h->currentAction(), QStringLiteral("WINDOW"));
    QCOMPARE(m_h->window(), w.data());
    QVERIFY(m_h->engine.runInProgress());

    // A second click in the same run shows that the first return left the window ready for more
    // events: lefts goes on from 1 to 2.
    QTest::mouseClick(widget("Go"), Qt::LeftButton);
    QCOMPARE(m_h->var("lefts"), QStringLiteral("2"));
    QCOMPARE(m_h->messages(), QStringList());
}

// Both traces of left.ztp have to stay undefined, so a right click is not also taken as an
// ordinary click on the button.
void TestWindowEvents::rightClickOnButtonCallsOnlyFunction2()
{
    QVERIFY(startMain());
    QTest::mouseClick(widget("Go"), Qt::RightButton);
    QCOMPARE(m_h->var("rightArg"), kNoParameters);
    QCOMPARE(m_h->var("leftArg"), kUndefined);
    QCOMPARE(m_h->var("lefts"), kUndefined);
}

// Compares the stack pointer before and after: an equal value means that nothing was left on the
// stack for a return, and the current file shows that no flow was loaded.
void TestWindowEvents::clearOnButtonClearsConsoleWithoutCall()
{
    QVERIFY(startMain());
    // The output before the window has filled the console. Without this check the 0 after the
    // click would prove nothing.
    QVERIFY(m_h->context.console.linesUsed() > 0);
    const int sp = m_h->context.stack.SP();
    const int shown = m_h->host.consoleShown;
    QTest::mouseClick(widget("ClearIt"), Qt::LeftButton);
    QCOMPARE(m_h->context.console.linesUsed(), 0);
    QCOMPARE(m_h->host.consoleShown, shown + 1);
    QCOMPARE(m_h->context.stack.SP(), sp);
    QCOMPARE(m_h->currentAction(), QStringLiteral("WINDOW"));
    QCOMPARE(GetFileName(m_h->context.doc.currentFile), QStringLiteral("main.ztp"));
}

// Tries both mouse buttons on each kind of object that reports a position. The twips column picks
// the unit: Pic1 pressed at (12, 7) must give "12,7", Text1 pressed at (10, 4) both numbers times
// kFactor. The mouse button travels as an int and is cast back for the press.
void TestWindowEvents::mouseDownPassesPosition_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("at"); // in the object's own pixels
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("twips");
    QTest::newRow("picture, left") << "Pic1" << int(Qt::LeftButton) << QPoint(12, 7) << "leftArg" << false;
    QTest::newRow("picture, right") << "Pic1" << int(Qt::RightButton) << QPoint(30, 2) << "rightArg" << false;
    QTest::newRow("text box, left") << "Text1" << int(Qt::LeftButton) << QPoint(10, 4) << "leftArg" << true;
    QTest::newRow("text box, right") << "Text1" << int(Qt::RightButton) << QPoint(3, 9) << "rightArg" << true;
    QTest::newRow("text area, left") << "Area1" << int(Qt::LeftButton) << QPoint(20, 15) << "leftArg" << true;
    QTest::newRow("text area, right")
        << "Area1" << int(Qt::RightButton) << QPoint(8, 30) << "rightArg" << true;
}

void TestWindowEvents::mouseDownPassesPosition()
{
    QFETCH(QString, object);
    QFETCH(int, button);
    QFETCH(QPoint, at);
    QFETCH(QString, variable);
    QFETCH(bool, twips);
    QVERIFY(startMain());
    QWidget* target = widget(object);
    // Two positions are kept apart: "at" is what the flow has to report, pressAt the same spot as
    // seen by the widget that gets the press. With a frame 2 pixels wide, (12, 7) in a picture
    // would be pressed at (14, 9).
    QPoint pressAt = at;
    if (auto* picture = qobject_cast<PictureBox*>(target)) {
        // The picture counts from the inside of its frame.
        pressAt += picture->contentsRect().topLeft();
        target = picture;
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(target)) {
        // The text of an area takes the presses; the position still counts
        // from the area's top left corner.
        target = area->viewport();
        // Takes the point from the area to its viewport. If the viewport began at (1, 1), (20, 15)
        // would be pressed at (19, 14), yet the flow still has to report 20 and 15 times the
        // factor.
        pressAt = area->viewport()->mapFrom(area, at);
    }
    QTest::mousePress(target, Qt::MouseButton(button), {}, pressAt);
    QTest::mouseRelease(target, Qt::MouseButton(button), {}, pressAt);

    const int factor = twips ? kFactor : 1;
    QCOMPARE(m_h->var(variable), QStringLiteral("%1,%2").arg(at.x() * factor).arg(at.y() * factor));
    // The flow of the other mouse button must not have run as well.
    const QString other =
        variable == QLatin1String("leftArg") ? QStringLiteral("rightArg") : QStringLiteral("leftArg");
    QCOMPARE(m_h->var(other), kUndefined);
    QCOMPARE(m_h->currentAction(), QStringLiteral("WINDOW"));
}

// Uses three objects that have flows for both the left and the right button, so silence here
// cannot come from an empty function name.
void TestWindowEvents::otherMouseButtonsCallNothing()
{
    QVERIFY(startMain());
    QTest::mouseClick(widget("Go"), Qt::MiddleButton);
    QTest::mouseClick(widget("Pic1"), Qt::MiddleButton, {}, QPoint(10, 10));
    QTest::mouseClick(widget("Text1"), Qt::MiddleButton, {}, QPoint(5, 5));
    QCOMPARE(m_h->var("leftArg"), kUndefined);
    QCOMPARE(m_h->var("rightArg"), kUndefined);
}

void TestWindowEvents::closeContinuesAtSuccessor()
{
    QPointer<ProgramWindow> w = startMain();
    QVERIFY(w);
    // The window counts as unloaded as soon as close returns, while the rest of the run follows
    // afterwards and has to be waited for.
    QVERIFY(w->close());
    QVERIFY(!m_h->context.bWindowLoaded);
    QTRY_VERIFY(!m_h->engine.runInProgress());
    QCOMPARE(m_h->printed, (QStringList{"before window", "after window"}));
    QVERIFY(m_h->engine.lastRunCompleted());
    QTRY_VERIFY(w.isNull());
    QCOMPARE(m_h->messages(), QStringList());
}

// The window object has to outlive the stop: it is asked and closed once more right after it, and
// its deletion is waited for only then. This late close must not continue the run at the block
// after the window.
void TestWindowEvents::closeAfterStopStartsNothing()
{
    QPointer<ProgramWindow> w = startMain();
    QVERIFY(w);
    m_h->engine.cmdStop_Click();
    // The end of the run takes the window along.
    QVERIFY(!m_h->context.bWindowLoaded);
    QVERIFY(m_h->context.bRunTerminated);
    QVERIFY(!w->isVisible());
    w->close();
    QTRY_VERIFY(w.isNull());
    QVERIFY(!m_h->engine.runInProgress());
    QCOMPARE(m_h->printed, QStringList{"before window"});
}

// A failed call ends the whole run, not just the event, and takes the open window with it. An end
// during a resize is different, see windowLeftOpenAfterEndInResize.
void TestWindowEvents::functionThatCannotLoadEndsRunAndUnloads()
{
    QPointer<ProgramWindow> w = startMain();
    QVERIFY(w);
    QTest::mouseClick(widget("Broken"), Qt::LeftButton);
    QCOMPARE(m_h->messages(), QStringList{"Cannot load function: nosuchflow"});
    QVERIFY(!m_h->engine.runInProgress());
    QVERIFY(!m_h->context.bWindowLoaded);
    QTRY_VERIFY(w.isNull());
    QCOMPARE(m_h->printed, QStringList{"before window"});
}

void TestWindowEvents::statementRefusedInEventFlowEndsRun()
{
    QPointer<ProgramWindow> w = startMain();
    QVERIFY(w);
    QTest::mouseClick(widget("Bad"), Qt::LeftButton);
    // The part before the dot is looked up as an object of the window. A window is loaded here, so
    // the lookup takes place and the message names object 3.
    const QString refused = QStringLiteral("Cannot do: x = 3.5") + kLineBreak +
                            QStringLiteral("Object with name: 3") + kLineBreak +
                            QStringLiteral("not found on current window.");
    QCOMPARE(m_h->messages(), QStringList{refused});
    QVERIFY(!m_h->engine.runInProgress());
    QTRY_VERIFY(w.isNull());
}

// The same statement as in badstatement.ztp, but no window is loaded, so the message asks for a
// window and does not name object 3. The empty printed list shows that the next block was not
// reached.
void TestWindowEvents::decimalSourceWithoutWindowEndsRun()
{
    m_h->write(QStringLiteral("nowindow.ztp"),
               FlowText::straight({{"START"}, {"DEFINITION", "x", "3.5"}, {"OUTPUT", "after"}, {"STOP"}}));
    QVERIFY(m_h->start(QStringLiteral("nowindow.ztp")));
    const QString needsWindow =
        QStringLiteral("This operation requires") + kLineBreak + QStringLiteral("window to be loaded!");
    QCOMPARE(m_h->messages(), QStringList{needsWindow});
    QVERIFY(!m_h->engine.runInProgress());
    QCOMPARE(m_h->printed, QStringList());
}

void TestWindowEvents::windowBlockInEventFlowShowsSameWindow()
{
    QPointer<ProgramWindow> w = startMain();
    QVERIFY(w);
    // Three things would give away a rebuilt window: another number of objects, a button Other, or
    // Text1 without the text the on-load flow gave it.
    const int objects = w->gui()->Count();
    QTest::mouseClick(widget("Again"), Qt::LeftButton);
    // The event flow stands on its own Window block, showing the window
    // that is loaded; its definition is not read.
    QCOMPARE(GetFileName(m_h->context.doc.currentFile), QStringLiteral("again.ztp"));
    QCOMPARE(m_h->currentAction(), QStringLiteral("WINDOW"));
    QCOMPARE(m_h->window(), w.data());
    QCOMPARE(w->gui()->Count(), objects);
    QVERIFY(!w->gui()->contains(QStringLiteral("Other")));
    QCOMPARE(w->gui()->Item(QStringLiteral("Text1"))->sText(), QStringLiteral("loaded"));
    QVERIFY(w->isVisible());
}

void TestWindowEvents::resizeOnlyWhileDefiningFlowIsLoaded()
{
    // With a delay the event flow is still loaded after the click.
    ProgramWindow* w = startMain(20);
    QVERIFY(w);
    QTest::mouseClick(widget("Go"), Qt::LeftButton);
    // The test depends on this: the resize below has to arrive while left.ztp, and not the flow
    // that defines the window, is the current file.
    QCOMPARE(GetFileName(m_h->context.doc.currentFile), QStringLiteral("left.ztp"));
    w->resize(w->width() + 30, w->height());
    QTRY_COMPARE(m_h->var("SUB_RETURN"), QStringLiteral("left-done"));
    QTRY_VERIFY(waitingAtWindow());
    // The resize made during left.ztp is dropped and not kept for later, as the run is back at its
    // window and the flow has still not been called.
    QCOMPARE(m_h->var("resizes"), kUndefined);

    // The defining flow is loaded again: a resize calls the flow.
    w->resize(w->width() + 30, w->height());
    QTRY_COMPARE(m_h->var("resizes"), QStringLiteral("1"));
    QCOMPARE(m_h->var("resizeArg"), QStringLiteral("ONRESIZE-NOPARAM"));
    QTRY_VERIFY(waitingAtWindow());
    QCOMPARE(m_h->messages(), QStringList());
}

void TestWindowEvents::minimisingNeverCallsResize()
{
    ProgramWindow* w = startMain();
    QVERIFY(w);
    w->showMinimized();
    QTRY_VERIFY(w->isMinimized());
    // Changes the size while the window is known to be minimised, so a real change of size is on
    // offer and still must not reach the on-resize flow.
    w->resize(w->width() + 30, w->height() + 10);
    QCoreApplication::processEvents();
    QCOMPARE(m_h->var("resizes"), kUndefined);
    // An ignored resize must not leave the flag for a running resize set.
    QVERIFY(!m_h->context.bInWindowResize);
}

// The on-resize flow has no file, so the run ends from within the window's own resize. Unlike an
// end during a click, this leaves a window without a run, and the test then takes it through a
// click and a close.
void TestWindowEvents::windowLeftOpenAfterEndInResize()
{
    QPointer<ProgramWindow> w = startMain(0, mainWindow(QStringLiteral("missing")));
    QVERIFY(w);
    w->resize(w->width() + 30, w->height());
    QTRY_COMPARE(m_h->messages(), QStringList{"Cannot load function: missing"});
    // The run ended while the window was resizing: the window stays open.
    QVERIFY(!m_h->engine.runInProgress());
    QVERIFY(m_h->context.bRunTerminated);
    QVERIFY(m_h->context.bWindowLoaded);
    // The flag is down again although the call made during the resize failed.
    QVERIFY(!m_h->context.bInWindowResize);
    QCOMPARE(m_h->window(), w.data());
    // Its events now call nothing.
    QTest::mouseClick(widget("Go"), Qt::LeftButton);
    QCOMPARE(m_h->var("leftArg"), kUndefined);
    // Closing it lets go of the window and starts nothing.
    QVERIFY(w->close());
    QTRY_VERIFY(w.isNull());
    QVERIFY(!m_h->context.bWindowLoaded);
    QVERIFY(!m_h->engine.runInProgress());
    QCOMPARE(m_h->printed, QStringList{"before window"});
}

// Reaches a window without a run in the same way as the test before and then starts again from the
// same main.ztp.
void TestWindowEvents::newRunDropsWindowLeftOpen()
{
    QPointer<ProgramWindow> old = startMain(0, mainWindow(QStringLiteral("missing")));
    QVERIFY(old);
    old->resize(old->width() + 30, old->height());
    QTRY_VERIFY(!m_h->engine.runInProgress());
    QVERIFY(m_h->window());

    // The next run has a window of its own, read from its Window block.
    QVERIFY(m_h->start(QStringLiteral("main.ztp")));
    // Waits for the old object to be deleted and does not compare addresses, since a new window
    // could be given the address of the old one.
    QTRY_VERIFY(old.isNull());
    QVERIFY(m_h->activeWindow());
    QVERIFY(m_h->window() != nullptr);
    QCOMPARE(m_h->currentAction(), QStringLiteral("WINDOW"));
    // The mark that the end of the first run left behind is taken back by the new start.
    QVERIFY(!m_h->context.bRunTerminated);
}

// Makes a main function with a QApplication, which widgets need. The moc file is included below it
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestWindowEvents)
#include "TestWindowEvents.moc"
