/*
 * Runs the console and its window together: text enters through the console or through simulated
 * keys and clicks, and the result is read both from the window's surface image and from the
 * console's own lines. A window becomes the console's surface when it is built and detaches when
 * it is destroyed. The context is therefore declared before the window, so that it outlives it.
 * Tests probe the surface anew after each change.
 */
#include "TestScreenWindow.h"

#include "ConsoleImage.h"
#include "ScreenWindow.h"
#include "SurfaceProbe.h"
#include "ZentrelContext.h"

#include "GShape.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <cmath>
#include <memory>

namespace {

SurfaceProbe probe(const ScreenWindow& window)
{
    return SurfaceProbe(window.surfaceImage(), GShape::captionFont());
}

// Rounds the line height to whole pixels, so 15.6 would give 16. The tests use it only to choose
// window heights.
int pitchOf(const ScreenWindow& window)
{
    return int(std::lround(window.lineHeight()));
}

// A close as the window system delivers it when the user clicks the close box.
void userClose(QWidget& window)
{
    QCloseEvent event;
    // Qt marks events from outside the application as spontaneous, and one built in code is not.
    // Without this flag the close would look the same as a call to close().
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify, unlike sendEvent, keeps the event spontaneous.
    QApplication::instance()->notify(&window, &event);
}

} // namespace

void TestScreenWindow::printedLinesAppearOnSurface()
{
    ZentrelContext context;
    ScreenWindow window(context);
    context.console.printLine(QStringLiteral("Hello"));
    context.console.printLine(QStringLiteral("Result 5"));

    const SurfaceProbe surface = probe(window);
    QVERIFY(surface.lineShows(0, QStringLiteral("Hello")));
    QVERIFY(surface.lineShows(1, QStringLiteral("Result 5")));
    // Expecting an empty text here checks that nothing is drawn below the last printed line.
    QVERIFY(surface.lineShows(2, QString()));
    QCOMPARE(window.surfaceImage().size(), window.size());
}

void TestScreenWindow::lineLongerThanTheWindowShowsItsStart()
{
    // Only the part that can show is drawn, so a line of a million
    // characters does not cost a second at every repaint; what the window
    // shows is the same.
    ZentrelContext context;
    ScreenWindow window(context);
    QString digits;
    // Ten digits 100000 times over make the million characters.
    for (int i = 0; i < 100000; ++i)
        digits += QStringLiteral("0123456789");
    context.console.printLine(digits);
    context.console.printLine(QStringLiteral("next"));

    const SurfaceProbe surface = probe(window);
    // Four characters for each pixel of width is far more than fits, so the expected text also
    // runs past the right edge without having to be the whole line.
    QVERIFY(surface.lineShows(0, digits.left(4 * window.width())));
    QVERIFY(surface.lineShows(1, QStringLiteral("next")));
    // Only the drawing is cut short; the console keeps the full line.
    QCOMPARE(context.console.line(0), digits);
}

// The rows fix the rule as room + 1 UTF-16 units, with at least one kept: room 3 turns "abcdef"
// into "abcd", and 0 or -40 both leave "a". In the last row room 2 would cut after three units, in
// the middle of the surrogate pair, so the fourth unit is kept as well.
void TestScreenWindow::visiblePartKeepsWhatCanShow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("kept");
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    QTest::newRow("fits") << QStringLiteral("abc") << 10 << QStringLiteral("abc");
    QTest::newRow("one more than the pixels") << QStringLiteral("abcdef") << 3 << QStringLiteral("abcd");
    QTest::newRow("no room left") << QStringLiteral("abc") << 0 << QStringLiteral("a");
    QTest::newRow("starts past the edge") << QStringLiteral("abc") << -40 << QStringLiteral("a");
    QTest::newRow("a pair at the cut stays whole")
        << (QStringLiteral("ab") + face + QStringLiteral("cd")) << 2 << (QStringLiteral("ab") + face);
}

void TestScreenWindow::visiblePartKeepsWhatCanShow()
{
    QFETCH(QString, text);
    QFETCH(int, room);
    QFETCH(QString, kept);
    QCOMPARE(ConsoleImage::visiblePart(text, room), kept);
}

void TestScreenWindow::fiveLineWindowScrollsFromSixthLine()
{
    ZentrelContext context;
    ScreenWindow window(context);
    const int pitch = pitchOf(window);
    // Five and a half lines high: the spare half absorbs the rounding of the pitch, yet is too
    // small for a sixth line.
    window.resize(300, 5 * pitch + pitch / 2);
    context.console.clearScreen();

    for (int n = 1; n <= 9; ++n) {
        context.console.printLine(QStringLiteral("L%1").arg(n));
        // Up to five lines fit; from the sixth on, every print drops the
        // oldest line first, so line n is always at the bottom.
        const int first = std::max(1, n - 4);
        const SurfaceProbe surface = probe(window);
        for (int row = 0; row <= n - first; ++row)
            QVERIFY2(surface.lineShows(row, QStringLiteral("L%1").arg(first + row)),
                     qPrintable(QStringLiteral("after L%1, row %2").arg(n).arg(row)));
        QVERIFY(surface.lineShows(n - first + 1, QString()));
        QCOMPARE(context.console.line(0), QStringLiteral("L%1").arg(first));
        QCOMPARE(context.console.linesUsed(), n - first + 1);
    }
}

void TestScreenWindow::surfaceSurvivesResizeAndHiding()
{
    ZentrelContext context;
    ScreenWindow window(context);
    window.resize(200, 10 * pitchOf(window));
    window.show();
    for (int n = 1; n <= 3; ++n)
        context.console.printLine(QStringLiteral("line %1").arg(n));
    // QImage shares its pixels until one side is written to, so this copy keeps the picture as it
    // is now while the window goes on drawing.
    const QImage drawn = window.surfaceImage();

    window.resize(120, 2 * pitchOf(window));
    // Making the window smaller must not cut the surface, or the third line would be lost once the
    // window grows again.
    QVERIFY(window.surfaceImage().size().width() >= drawn.width());
    QCOMPARE(window.surfaceImage().copy(drawn.rect()), drawn);

    window.resize(500, 30 * pitchOf(window));
    QVERIFY(window.surfaceImage().width() >= 500);
    QVERIFY(window.surfaceImage().height() >= 30 * pitchOf(window));
    QCOMPARE(window.surfaceImage().copy(drawn.rect()), drawn);
    QVERIFY(probe(window).lineShows(3, QString()));

    window.hide();
    // Printing while hidden still has to reach the surface. The three earlier lines fill rows 0 to
    // 2, so this one lands in row 3.
    context.console.printLine(QStringLiteral("while hidden"));
    window.show();
    QVERIFY(probe(window).lineShows(3, QStringLiteral("while hidden")));
}

void TestScreenWindow::paintShowsSurface()
{
    ZentrelContext context;
    ScreenWindow window(context);
    window.resize(240, 6 * pitchOf(window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    context.console.printLine(QStringLiteral("painted"));

    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The surface may be larger than the window, so only the window's part is compared. Both sides
    // are brought to one format because images of different formats do not compare equal.
    QCOMPARE(shown, window.surfaceImage().copy(window.rect()).convertToFormat(QImage::Format_RGB32));
    QVERIFY(SurfaceProbe(shown, GShape::captionFont()).lineShows(0, QStringLiteral("painted")));
}

void TestScreenWindow::typedKeysReachPendingInput()
{
    ZentrelContext context;
    ScreenWindow window(context);
    context.console.printLine(QStringLiteral("Hello"));
    context.console.beginInputLine(QStringLiteral("Name"));

    // "Box" loses its x to Backspace and gains a b, since Key_B without Shift types a lowercase
    // letter. While input is pending, the line reads prompt, " >", typed text and the caret "_".
    QTest::keyClicks(&window, QStringLiteral("Box"));
    QTest::keyClick(&window, Qt::Key_Backspace);
    QTest::keyClick(&window, Qt::Key_B);
    QCOMPARE(context.console.inputText(), QStringLiteral("Bob"));
    QVERIFY(probe(window).lineShows(1, QStringLiteral("Name >Bob_")));

    QTest::keyClick(&window, Qt::Key_Return);
    QVERIFY(!context.console.inputPending());
    // Return only ends the pending state; the typed text is collected afterwards by endInputLine.
    QCOMPARE(context.console.endInputLine(), QStringLiteral("Bob"));

    // The caret is gone from the surface, not overdrawn with grey remains.
    QVERIFY(probe(window).lineShows(1, QStringLiteral("Name >Bob")));
    QCOMPARE(context.console.line(1), QStringLiteral("Name >Bob"));
    QCOMPARE(context.console.linesUsed(), 2);
}

void TestScreenWindow::caretBlinksWhileInputPending()
{
    ZentrelContext context;
    ScreenWindow window(context);
    context.console.beginInputLine(QStringLiteral("Age"));
    // beginInputLine draws nothing itself. This holds because no events have been processed since
    // the call, so the timer cannot have fired yet.
    QVERIFY(probe(window).isBlank());

    // The console's input timer draws the line; the ticks alternate the caret.
    QTRY_VERIFY(probe(window).lineShows(0, QStringLiteral("Age >_")));
    // QTRY_VERIFY runs the event loop between attempts and probes again each time, which lets the
    // timer tick until the caret is in its off phase.
    QTRY_VERIFY(probe(window).lineShows(0, QStringLiteral("Age > ")));

    context.console.cancelInput();
    context.console.endInputLine();
    QVERIFY(probe(window).lineShows(0, QStringLiteral("Age >")));
}

void TestScreenWindow::keysWithoutPendingInputDrawNothing()
{
    ZentrelContext context;
    ScreenWindow window(context);
    QTest::keyClicks(&window, QStringLiteral("abc"));
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Backspace);
    QVERIFY(probe(window).isBlank());
    QCOMPARE(context.console.linesUsed(), 0);
}

void TestScreenWindow::rightButtonOffersClearScreen()
{
    ZentrelContext context;
    ScreenWindow window(context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    context.console.printLine(QStringLiteral("one"));
    context.console.printLine(QStringLiteral("two"));
    QVERIFY(!probe(window).isBlank());

    QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    QMenu* menu = window.contextMenu();
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Clear Screen"));

    // trigger() runs the action without a click on the menu, so the popup would stay open if it
    // were not hidden next.
    menu->actions().first()->trigger();
    menu->hide();
    QVERIFY(probe(window).isBlank());
    QCOMPARE(context.console.linesUsed(), 0);
    QCOMPARE(context.console.line(0), QString());

    // Printing starts again at the top.
    context.console.printLine(QStringLiteral("three"));
    QVERIFY(probe(window).lineShows(0, QStringLiteral("three")));
}

// The first three columns set up the case and the last two give the outcome. Just one combination
// asks for the program to end: a close by the user, run as an executable, with no program window
// loaded.
void TestScreenWindow::closing_data()
{
    QTest::addColumn<bool>("byUser");
    QTest::addColumn<bool>("runAsExecutable");
    QTest::addColumn<bool>("windowLoaded");
    QTest::addColumn<bool>("staysAlive");
    QTest::addColumn<bool>("endRequested");

    QTest::newRow("editor, user: hides") << true << false << false << true << false;
    QTest::newRow("editor, program: closes") << false << false << false << true << false;
    QTest::newRow("executable, user, program window: destroyed") << true << true << true << false << false;
    QTest::newRow("executable, user, no program window: ends program")
        << true << true << false << true << true;
    QTest::newRow("executable, program: closes") << false << true << false << true << false;
}

void TestScreenWindow::closing()
{
    QFETCH(bool, byUser);
    QFETCH(bool, runAsExecutable);
    QFETCH(bool, windowLoaded);
    QFETCH(bool, staysAlive);
    QFETCH(bool, endRequested);

    ZentrelContext context;
    context.bRunAsExecutable = runAsExecutable;
    context.bWindowLoaded = windowLoaded;
    // Two handles on one window: the QPointer turns null if the window gets deleted during the
    // close, and the unique_ptr deletes it in the rows where it stays alive.
    QPointer<ScreenWindow> window = new ScreenWindow(context);
    std::unique_ptr<ScreenWindow> owner(window.data());
    QSignalSpy ends(window.data(), &ScreenWindow::endProgramRequested);
    window->show();
    context.console.printLine(QStringLiteral("kept"));
    QVERIFY(context.bScreenShown);

    if (byUser)
        userClose(*window);
    else
        window->close();
    // A deletion scheduled with deleteLater waits for the event loop. Delivering its event here
    // makes the outcome visible to the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(context.bScreenShown, false);
    QCOMPARE(ends.size(), endRequested ? 1 : 0);
    QCOMPARE(!window.isNull(), staysAlive);
    if (!staysAlive) {
        // The window is already gone, so the owner must let go of its pointer or it would delete
        // it a second time.
        owner.release();
        QCOMPARE(context.console.surface(), nullptr);
        return;
    }
    if (byUser && !runAsExecutable) {
        QVERIFY(!window->isVisible());
        // Shown again, it still has the old lines.
        window->present();
        QVERIFY(window->isVisible());
        QVERIFY(probe(*window).lineShows(0, QStringLiteral("kept")));
        QCOMPARE(context.console.line(0), QStringLiteral("kept"));
    }
}

void TestScreenWindow::showingMarksScreenShown()
{
    ZentrelContext context;
    ScreenWindow window(context);
    QVERIFY(!context.bScreenShown);
    window.present();
    QVERIFY(context.bScreenShown);

    // Cleared by hand, so that only the activation that follows can set it again.
    context.bScreenShown = false;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(context.bScreenShown);
}

void TestScreenWindow::destroyedWindowDetachesFromConsole()
{
    ZentrelContext context;
    {
        // The inner scope destroys the window while the console lives on.
        ScreenWindow window(context);
        QCOMPARE(context.console.surface(), &window);
        context.console.printLine(QStringLiteral("gone"));
    }
    QCOMPARE(context.console.surface(), nullptr);
    // The console goes on without a screen, and a new window starts empty.
    context.console.printLine(QStringLiteral("buffered"));
    ScreenWindow again(context);
    QVERIFY(probe(again).isBlank());
    QCOMPARE(context.console.linesUsed(), 0);
}
