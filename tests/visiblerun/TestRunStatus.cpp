// What the editor shows of a run outside the chart: the status bar's texts
// through runs that finish, wait, pause and fail, the console owned by the
// editor and brought up by Input and the Screen button, and where the run
// windows open.
#include "Canvas.h"
#include "EditorRunHost.h"
#include "ExecutionEngine.h"
#include "FlowText.h"
#include "GShape.h"
#include "IShapeWidget.h"
#include "Language.h"
#include "MainWindow.h"
#include "RunWindowPlaces.h"
#include "ScreenWindow.h"
#include "StackWindow.h"
#include "StatusReport.h"
#include "VariablesWindow.h"
#include "VisibleRunFixture.h"
#include "cBlock.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QObject>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

FlowText inputFlow()
{
    return FlowText::straight({{QStringLiteral("START")},
                               {QStringLiteral("INPUT"), QStringLiteral("Name"), QStringLiteral("v")},
                               {QStringLiteral("OUTPUT"), QStringLiteral("v ="), QStringLiteral("v")},
                               {QStringLiteral("STOP")}});
}

FlowText outputFlow()
{
    return FlowText::straight({{QStringLiteral("START")},
                               {QStringLiteral("OUTPUT"), QStringLiteral("one")},
                               {QStringLiteral("OUTPUT"), QStringLiteral("two")},
                               {QStringLiteral("STOP")}});
}

// The width the editor opens with where the screen has room for it.
constexpr int kEditorWidth = 1100;

} // namespace

class TestRunStatus : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statusFollowsARunWithInput();
    void statusShowsPauseAndHowARunEnded();
    void statusNamesTheBlockWithNoRun();
    void expressionActionsAreNamedInWords_data();
    void expressionActionsAreNamedInWords();
    void refusedConnectionStaysInTheStatusBar();
    void consoleIsOwnedAndBroughtUp();
    void runWindowsOpenBesideTheEditor();
    void placeBesideEditor_data();
    void placeBesideEditor();
    void rememberedPlaceComesBackOnScreen_data();
    void rememberedPlaceComesBackOnScreen();
    void barsKeepToOneRowInEveryLanguage_data();
    void barsKeepToOneRowInEveryLanguage();

private:
    VisibleRunFixture& f() { return *m_f; }
    QString status() const { return m_f->window->statusBar()->currentMessage(); }
    // Every text the status bar showed, one after the other, from now on.
    void recordStatus();
    std::unique_ptr<VisibleRunFixture> m_f;
    QStringList m_shown;
};

void TestRunStatus::init()
{
    m_f = std::make_unique<VisibleRunFixture>();
    QVERIFY(m_f->exposed);
    m_shown.clear();
}

void TestRunStatus::cleanup()
{
    m_f.reset();
}

void TestRunStatus::recordStatus()
{
    connect(f().window->statusBar(), &QStatusBar::messageChanged, this, [this](const QString& text) {
        if (m_shown.isEmpty() || m_shown.last() != text)
            m_shown << text;
    });
}

void TestRunStatus::statusFollowsARunWithInput()
{
    QVERIFY(f().open(inputFlow(), QStringLiteral("input.ztp")));
    f().setDelay(0);
    recordStatus();
    QString whileWaiting;
    // While the input waits, every menu key but Stop's belongs to the input.
    const auto* stop = f().window->findChild<QAction*>(QStringLiteral("mnuStop"));
    QVERIFY(stop);
    bool zoomWhileWaiting = true;
    bool stopWhileWaiting = false;
    f().duringRun([&] { return f().context.console.inputPending(); },
                  [&] {
                      whileWaiting = status();
                      zoomWhileWaiting = f().window->mnuZoomIn->isEnabled();
                      stopWhileWaiting = stop->isEnabled();
                      f().typeLine(QStringLiteral("Ada"));
                  });
    QVERIFY(f().runWith());
    QTRY_VERIFY(!f().runHost->engine().runInProgress());
    QCOMPARE(whileWaiting, QStringLiteral("Waiting for input"));
    QVERIFY(!zoomWhileWaiting);
    QVERIFY(stopWhileWaiting);
    QVERIFY(f().window->mnuZoomIn->isEnabled());
    QCOMPARE(m_shown, (QStringList{QStringLiteral("Running"), QStringLiteral("Waiting for input"),
                                   QStringLiteral("Running"), QStringLiteral("Finished: reached Stop")}));
}

void TestRunStatus::statusShowsPauseAndHowARunEnded()
{
    // Paused before each block at the slider's end.
    QVERIFY(f().open(outputFlow(), QStringLiteral("output.ztp")));
    f().setDelay(f().delaySlider()->maximum());
    QVERIFY(f().runWith());
    QTRY_VERIFY(f().button(QStringLiteral("cmdNextStep"))->isEnabled());
    QCOMPARE(status(), QStringLiteral("Paused at id2 (\"one\")"));
    f().press(QStringLiteral("cmdNextStep"));
    QTRY_COMPARE(status(), QStringLiteral("Paused at id3 (\"two\")"));
    f().press(QStringLiteral("cmdStop"));
    QTRY_VERIFY(!f().runHost->engine().runInProgress());
    QCOMPARE(status(), QStringLiteral("Ended: stopped"));

    // A block with no way on ends the run with a message: its first line.
    FlowText open;
    open.block(QStringLiteral("id1"), QStringLiteral("START"), {}, {}, {}, 2, 100, 40)
        .block(QStringLiteral("id2"), QStringLiteral("OUTPUT"), QStringLiteral("x"), {}, {}, 91, 100, 140, 90,
               40)
        .line(QStringLiteral("id1"), QStringLiteral("id2"));
    QVERIFY(f().open(open, QStringLiteral("open.ztp")));
    f().setDelay(0);
    QVERIFY(f().runWith());
    QTRY_VERIFY(!f().runHost->engine().runInProgress());
    QVERIFY(!f().messages().isEmpty());
    QCOMPARE(status(),
             QStringLiteral("Ended: ") + f().messages().last().section(QLatin1Char('\n'), 0, 0).trimmed());
    QCOMPARE(status(), QStringLiteral("Ended: Block: id2 (\"x\") - NOT CONNECTED!"));
}

void TestRunStatus::statusNamesTheBlockWithNoRun()
{
    QVERIFY(f().open(inputFlow(), QStringLiteral("input.ztp")));
    MainWindow& window = *f().window;
    QVERIFY(window.selectBlock(QStringLiteral("id2")));
    window.statusBar()->clearMessage();
    const cBlock* input = f().block(QStringLiteral("id2"));
    const cBlock* output = f().block(QStringLiteral("id3"));
    // Named by identifier and caption; the action code never shows.
    QCOMPARE(StatusReport::describe(*input), QStringLiteral("id2 (\"Name\", v)"));

    // The block under the pointer, then the selected one again when the
    // pointer leaves it.
    QWidget* control = window.canvas->shp().at(output->theObjectShape->index());
    QTest::mouseMove(control, QPoint(5, 5));
    QCOMPARE(status(), StatusReport::describe(*output));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window.canvas, &leave);
    QCOMPARE(status(), StatusReport::describe(*input));
}

void TestRunStatus::expressionActionsAreNamedInWords_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QString>("described");
    QTest::newRow("LET") << "LET" << QStringList{"a[i]", "a[i] * 2"} << "id7 (a[i] = a[i] * 2)";
    QTest::newRow("ARRAY") << "ARRAY" << QStringList{"list", "n + 1"} << "id7 (list = array of n + 1)";
    QTest::newRow("IF_EXPRESSION") << "IF_EXPRESSION" << QStringList{"x MOD 2 = 0"} << "id7 (x MOD 2 = 0)";
    // A "%" in a field is the user's text, never a place holder.
    QTest::newRow("percent") << "LET" << QStringList{"p", "\"%1\" & q"} << "id7 (p = \"%1\" & q)";
    // The older actions are named by their captions too, never by their codes.
    QTest::newRow("ADD") << "ADD" << QStringList{"a", "1", "b"} << "id7 (b = a + 1)";
}

void TestRunStatus::expressionActionsAreNamedInWords()
{
    QFETCH(QString, action);
    QFETCH(QStringList, params);
    QFETCH(QString, described);
    cBlock block;
    block.setTagID(QStringLiteral("id7"));
    block.zAction = action;
    block.zParam1 = params.value(0);
    block.zParam2 = params.value(1);
    block.zParam3 = params.value(2);
    QCOMPARE(StatusReport::describe(block), described);
}

void TestRunStatus::refusedConnectionStaysInTheStatusBar()
{
    QVERIFY(f().open(inputFlow(), QStringLiteral("input.ztp")));
    MainWindow& window = *f().window;
    window.chkCONTINUED_CONNECTION->setChecked(true);
    const auto clickOn = [&](const QString& tag) {
        QWidget* control = window.canvas->shp().at(f().block(tag)->theObjectShape->index());
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    };
    // Stop, then Start: Automatic Connect refuses the arrow into Start, and
    // the line outlives the release that asked for it and the pointer's
    // moves over the same block.
    clickOn(QStringLiteral("id4"));
    clickOn(QStringLiteral("id1"));
    const QString refusal = QStringLiteral("No connection may lead into START (id1).");
    QCOMPARE(status(), refusal);
    QWidget* start = window.canvas->shp().at(f().block(QStringLiteral("id1"))->theObjectShape->index());
    QTest::mouseMove(start, QPoint(8, 8));
    QCOMPARE(status(), refusal);
    QCOMPARE(f().context.doc.theLineCollection.Count(), 3);
    // Pointing at another block says what it is again.
    const cBlock* output = f().block(QStringLiteral("id3"));
    QTest::mouseMove(window.canvas->shp().at(output->theObjectShape->index()), QPoint(5, 5));
    QCOMPARE(status(), StatusReport::describe(*output));
}

void TestRunStatus::consoleIsOwnedAndBroughtUp()
{
    ScreenWindow* screen = f().runHost->screenWindow();
    // Owned by the editor as the grids are, so it stays above it.
    QCOMPARE(screen->parentWidget(), f().window.get());
    QCOMPARE(screen->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(f().runHost->stackWindow()->windowFlags() & Qt::WindowType_Mask, Qt::Tool);

    // An Output shows a hidden console, an Input too, the Screen button too.
    struct Case {
        const char* what;
        FlowText flow;
    };
    const Case cases[] = {{"output", outputFlow()}, {"input", inputFlow()}};
    for (const Case& c : cases) {
        screen->hide();
        QVERIFY(f().open(c.flow, QStringLiteral("%1.ztp").arg(QLatin1String(c.what))));
        f().setDelay(0);
        bool shownWhileWaiting = false;
        f().duringRun(
            [&] { return f().context.console.inputPending() || !f().runHost->engine().runInProgress(); },
            [&] {
                shownWhileWaiting = screen->isVisible();
                if (f().context.console.inputPending())
                    f().typeLine(QStringLiteral("x"));
            });
        QVERIFY(f().runWith());
        QVERIFY2(shownWhileWaiting || screen->isVisible(), c.what);
        QVERIFY2(screen->isVisible(), c.what);
    }
    screen->hide();
    f().press(QStringLiteral("cmdScreen"));
    QTRY_VERIFY(screen->isVisible());
}

void TestRunStatus::runWindowsOpenBesideTheEditor()
{
    MainWindow& window = *f().window;
    window.move(0, 0);
    window.resize(700, 600);
    QTest::qWait(20);
    const int barsBottom = window.canvasArea->mapToGlobal(QPoint(0, 0)).y();
    QWidget* windows[] = {f().runHost->screenWindow(), f().runHost->variablesWindow(),
                          f().runHost->stackWindow()};
    f().press(QStringLiteral("cmdScreen"));
    f().press(QStringLiteral("cmdVars"));
    f().press(QStringLiteral("cmdStack"));
    for (QWidget* shown : windows) {
        QTRY_VERIFY(shown->isVisible());
        // Not at the screen's corner, not over the editor's bars.
        QVERIFY2(shown->pos() != QPoint(0, 0), qPrintable(shown->windowTitle()));
        QVERIFY2(shown->y() >= barsBottom, qPrintable(shown->windowTitle()));
        // And wholly on the screen.
        QVERIFY2(window.screen()->availableGeometry().contains(shown->frameGeometry()),
                 qPrintable(shown->windowTitle()));
    }
    // The Variables grid shows ten variables at their narrowest.
    QVERIFY(windows[1]->width() >=
            VariablesWindow::kHeadingColumnWidth + 10 * VariablesWindow::kMinimumColumnWidth);
}

void TestRunStatus::placeBesideEditor_data()
{
    QTest::addColumn<QRect>("editor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRect>>("taken");
    QTest::addColumn<QPoint>("expected");
    const QRect editor(0, 0, 1100, 760);
    const QSize size(500, 300);
    const QRect first(QPoint(1108, 100), size);
    const QRect second(QPoint(1108, 408), size);
    const QRect third(QPoint(1108, 716), size);
    QTest::newRow("room on the right") << editor << size << QList<QRect>{} << QPoint(1108, 100);
    QTest::newRow("second window below the first")
        << editor << size << QList<QRect>{first} << QPoint(1108, 408);
    QTest::newRow("third below the second")
        << editor << size << QList<QRect>{first, second} << QPoint(1108, 716);
    QTest::newRow("column full: beside it, over the editor")
        << editor << size << QList<QRect>{first, second, third} << QPoint(600, 100);
    QTest::newRow("a window the user moved is kept clear of")
        << editor << size << QList<QRect>{QRect(1300, 50, 400, 200)} << QPoint(1108, 258);
    QTest::newRow("no room: over the canvas's right part")
        << QRect(0, 0, 1900, 1000) << size << QList<QRect>{} << QPoint(1420, 100);
    QTest::newRow("too low: up onto the screen")
        << editor << QSize(500, 1000) << QList<QRect>{} << QPoint(1108, 80);
    QTest::newRow("no room at all: cascaded, on the screen")
        << editor << QSize(1900, 1000) << QList<QRect>{QRect(0, 0, 1920, 1080)} << QPoint(20, 80);
}

void TestRunStatus::placeBesideEditor()
{
    QFETCH(QRect, editor);
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, taken);
    QFETCH(QPoint, expected);
    const QRect screen(0, 0, 1920, 1080);
    const QPoint at = RunWindowPlaces::besideEditor(editor, 100, size, screen, taken);
    QCOMPARE(at, expected);
    QVERIFY(screen.contains(QRect(at, size)));
}

void TestRunStatus::rememberedPlaceComesBackOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("on the screen: kept") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
    QTest::newRow("on a monitor to the right") << QRect(2500, 100, 400, 300) << QRect(1520, 100, 400, 300);
    QTest::newRow("partly below the bottom") << QRect(100, 900, 400, 300) << QRect(100, 780, 400, 300);
    QTest::newRow("above and left") << QRect(-50, -20, 400, 300) << QRect(0, 0, 400, 300);
    QTest::newRow("larger than the screen") << QRect(10, 10, 2500, 1200) << QRect(0, 0, 1920, 1080);
}

void TestRunStatus::rememberedPlaceComesBackOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, expected);
    QCOMPARE(RunWindowPlaces::onScreen(frame, QRect(0, 0, 1920, 1080)), expected);
}

void TestRunStatus::barsKeepToOneRowInEveryLanguage_data()
{
    QTest::addColumn<Language::Choice>("language");
    QTest::newRow("German") << Language::Choice::German;
    QTest::newRow("Spanish") << Language::Choice::Spanish;
}

void TestRunStatus::barsKeepToOneRowInEveryLanguage()
{
    QFETCH(Language::Choice, language);
    // The edit bar and the run bar share one row where the window is wide
    // enough, and the window opens as wide as the English bars need where
    // the screen has room. A language that needs more moves the run bar
    // below the edit bar, and the canvas down, on a screen where English
    // does not.
    const auto barsOf = [](MainWindow& window) { return window.fraToolBar2->parentWidget()->parentWidget(); };
    const int englishWidth = std::max(kEditorWidth, barsOf(*f().window)->sizeHint().width());
    // The texts are set as the windows are made: a fresh editor in the
    // language. The translations lie in the program's folder.
    const QString programFolder = f().context.programFolder;
    m_f.reset();
    const auto english = qScopeGuard([] {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    });
    QVERIFY(Language::install(language, programFolder));
    m_f = std::make_unique<VisibleRunFixture>();
    QVERIFY(m_f->exposed);
    MainWindow& window = *f().window;
    window.resize(englishWidth, 700);
    QTRY_COMPARE(window.width(), englishWidth);
    QCoreApplication::processEvents();
    const int editRow = window.fraToolBar2->mapTo(&window, QPoint(0, 0)).y();
    const int runRow = window.fraDebug->mapTo(&window, QPoint(0, 0)).y();
    QVERIFY2(runRow <= editRow + window.fraToolBar2->height(),
             qPrintable(QStringLiteral("the bars need %1 pixels, in English %2")
                            .arg(barsOf(window)->sizeHint().width())
                            .arg(englishWidth)));
}

QTEST_MAIN(TestRunStatus)
#include "TestRunStatus.moc"
