// The starts with a flow, in the program's own windows on the offscreen
// platform: a made executable's run and the editor opened with a file.
#include "EditorRunHost.h"
#include "ExecutionEngine.h"
#include "FlowText.h"
#include "MainWindow.h"
#include "MessageWindow.h"
#include "ProgramStart.h"
#include "ScreenWindow.h"
#include "SelectionFrame.h"
#include "ZentrelContext.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Only a run that never ends comes near it.
constexpr int kRunEndWaitMs = 60000;

// A close as the window system delivers it when the user clicks the close box.
void userClose(QWidget& window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify, unlike sendEvent, keeps the event spontaneous.
    QApplication::instance()->notify(&window, &event);
}

} // namespace

class TestProgramStart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUpFlowRunsHiddenWithoutWidgetsAndNoDelay();
    void closingTheConsoleStopsARunThatWouldNotEnd_data();
    void closingTheConsoleStopsARunThatWouldNotEnd();
    void editorOpensWithTheFlowAndNothingSelected();

private:
    // Waits, handling events, until the run has ended.
    bool runEnds();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZentrelContext> m_context;
    std::unique_ptr<MainWindow> m_window;
    EditorRunHost* m_host = nullptr;
};

void TestProgramStart::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_context = std::make_unique<ZentrelContext>();
    m_context->programFolder = m_dir->path() + '/';
    m_window = std::make_unique<MainWindow>(*m_context);
    m_host = new EditorRunHost(*m_window, *m_context);
}

void TestProgramStart::cleanup()
{
    m_window.reset(); // the host goes with it
    m_host = nullptr;
    m_context.reset();
    m_dir.reset();
}

bool TestProgramStart::runEnds()
{
    QTest::qWait(0);
    return QTest::qWaitFor([this] { return !m_host->engine().runInProgress(); }, kRunEndWaitMs);
}

void TestProgramStart::startUpFlowRunsHiddenWithoutWidgetsAndNoDelay()
{
    const QString flow =
        FlowText::straight({{"START"}, {"DEFINITION", "x", "5"}, {"DEFINITION", "y", "x"}, {"STOP"}})
            .writeTo(m_dir->path(), "hello.ztp");
    runStartUpFlow(*m_window, *m_host, *m_context, flow);

    QVERIFY(m_context->bRunAsExecutable);
    QVERIFY(!m_window->chk_LOAD_GUI->isChecked());
    QVERIFY(!m_context->doc.bLoadGUI);
    QCOMPARE(m_host->engine().interval(), 0);
    QCOMPARE(m_context->doc.theBlockCollection.Count(), 4);
    for (const auto& block : m_context->doc.theBlockCollection)
        QVERIFY(!block->theObjectShape);

    QVERIFY(runEnds());
    QVERIFY(m_host->engine().lastRunCompleted());
    QCOMPARE(m_context->vars.ifVarGetValue("y"), QString("5"));
    QVERIFY(!m_window->isVisible());
    // Nothing was shown, so nothing waits for the user.
    QVERIFY(!m_context->bScreenShown);
    QVERIFY(!m_context->bMessageShown);
}

void TestProgramStart::closingTheConsoleStopsARunThatWouldNotEnd_data()
{
    QTest::addColumn<bool>("withMessage");
    QTest::newRow("console only") << false;
    QTest::newRow("console and message") << true;
}

void TestProgramStart::closingTheConsoleStopsARunThatWouldNotEnd()
{
    QFETCH(bool, withMessage);
    // Prints for ever. With a message first, the message window is open too.
    FlowText flow;
    flow.block("id1", "START").block("id2", "OUTPUT", "again").block("id3", "INTERSECTION");
    flow.line("id1", "id2").line("id2", "id3").line("id3", "id2");
    const QString path = flow.writeTo(m_dir->path(), "endless.ztp");
    if (withMessage)
        m_context->messages.ShowMessage("shown before the run");

    // The user closes the console while the flow runs; a stop after a long
    // while only keeps a broken program from holding the test for ever.
    bool closed = false;
    QTimer::singleShot(200, m_host, [&] {
        closed = m_context->bScreenShown;
        userClose(*m_host->screenWindow());
    });
    bool forced = false;
    QTimer::singleShot(kRunEndWaitMs, m_host, [&] {
        forced = m_host->engine().runInProgress();
        m_host->engine().cmdStop_Click();
    });
    runStartUpFlow(*m_window, *m_host, *m_context, path);
    QVERIFY(runEnds());
    QVERIFY2(closed, "the console was not shown when the user closed it");
    QVERIFY(!forced);
    QVERIFY(!m_context->bScreenShown);
    QVERIFY(!m_host->engine().lastRunCompleted());
}

void TestProgramStart::editorOpensWithTheFlowAndNothingSelected()
{
    const QString flow =
        FlowText::straight({{"START"}, {"OUTPUT", "hi"}, {"STOP"}}).writeTo(m_dir->path(), "a.ztp");
    m_context->doc.selectedIndex = 2;
    m_context->doc.prevSelectedIndex = 1;
    openEditorWithFile(*m_window, *m_context, flow);

    QVERIFY(m_window->isVisible());
    QVERIFY(!m_context->bRunAsExecutable);
    QVERIFY(m_context->doc.bLoadGUI);
    QCOMPARE(m_context->doc.currentFile, flow);
    QCOMPARE(m_context->doc.theBlockCollection.Count(), 3);
    QCOMPARE(m_context->doc.selectedIndex, -1);
    QCOMPARE(m_context->doc.prevSelectedIndex, -1);
    QVERIFY(!m_window->shp_Selector->isVisible());
}

QTEST_MAIN(TestProgramStart)
#include "tst_ProgramStart.moc"
