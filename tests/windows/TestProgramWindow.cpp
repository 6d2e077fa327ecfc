// Loading the run-time window from a Window block: its size, its objects and
// their tolerances, the window flags it shares with the engine, activation,
// closing and resizing. The run is a recorder here; real runs are in
// TestWindowEvents.
#include "GUI_Collection.h"
#include "GuiWidgetList.h"
#include "ProgramWindow.h"
#include "RecordingRun.h"
#include "WindowDefinitionText.h"
#include "ZentrelContext.h"
#include "cBlock.h"
#include "cGUI_obj.h"

#include <QCloseEvent>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {

// Turns stored sizes into pixels: the 4365 by 3585 used throughout becomes 291 by 239.
constexpr double kFactor = 15;
const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

// Each test loads a window through load() or loadShownAndActive(), then looks at three places: the
// window itself, the flags in the context and the calls noted by the recorder. All three are made
// anew for every data row.
class TestProgramWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionAndOwnerFile();
    void clientAreaIsTheStoredSize();
    void definitionRoundTrip();
    void tolerances_data();
    void tolerances();
    void onLoadCalledOnceLoaded();
    void activationSetsActiveFlag();
    void closingByUserContinuesUnlessTerminated_data();
    void closingByUserContinuesUnlessTerminated();
    void unloadByEngineDoesNotContinue();
    void resizeCallsOnlyForOwnerFlow_data();
    void resizeCallsOnlyForOwnerFlow();
    void resizeWhileMinimisedCallsNothing();

private:
    // Loads a window from the definition; the window stays owned here.
    ProgramWindow* load(const WindowDefinitionText& definition);
    // Gives null when the window does not become active in time, so callers check the result
    // before using it.
    ProgramWindow* loadShownAndActive(const WindowDefinitionText& definition);

    std::unique_ptr<ZentrelContext> m_context;
    std::unique_ptr<RecordingRun> m_run;
    // Becomes null by itself when the window deletes itself, which is how the closing test sees
    // that it is gone.
    QPointer<ProgramWindow> m_window;
};

void TestProgramWindow::init()
{
    m_context = std::make_unique<ZentrelContext>();
    // Has to be set before a window is loaded, because loading takes the current file as the
    // window's owner file.
    m_context->doc.currentFile = QStringLiteral("/flows/Main.ztp");
    m_run = std::make_unique<RecordingRun>(*m_context);
}

void TestProgramWindow::cleanup()
{
    // After a close by the user the window may be gone already; the pointer is then null and the
    // delete does nothing. Otherwise the window goes before the run and the context that it refers
    // to.
    delete m_window.data();
    m_run.reset();
    m_context.reset();
}

ProgramWindow* TestProgramWindow::load(const WindowDefinitionText& definition)
{
    cBlock block;
    definition.applyTo(block);
    // The member is set before load() runs, since load() may call the on-load function and a
    // test's hook then reaches the window through m_window.
    m_window = new ProgramWindow(*m_context, *m_run, nullptr, kFactor, kFactor);
    m_window->load(block);
    return m_window;
}

ProgramWindow* TestProgramWindow::loadShownAndActive(const WindowDefinitionText& definition)
{
    ProgramWindow* w = load(definition);
    // Loading alone neither shows nor activates the window, so tests of closing and resizing need
    // this step.
    w->present();
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    return w;
}

void TestProgramWindow::captionAndOwnerFile()
{
    // Set beforehand, so that the check further down proves that loading clears it.
    m_context->bRunTerminated = true;
    ProgramWindow* w = load(WindowDefinitionText(4365, 3585, {}));
    QCOMPARE(w->windowTitle(), QStringLiteral("Window"));
    QCOMPARE(w->objectName(), QStringLiteral("frmWindow"));
    QVERIFY(w->isWindow());
    QCOMPARE(w->sOwnerFile, m_context->doc.currentFile);
    QVERIFY(m_context->bWindowLoaded);
    QVERIFY(!m_context->bRunTerminated);
    QVERIFY(w->bReady);
    QVERIFY(!w->isModal());
}

void TestProgramWindow::clientAreaIsTheStoredSize()
{
    ProgramWindow* w = loadShownAndActive(WindowDefinitionText(4365, 3585, {}));
    QVERIFY(w);
    // width() and height() leave out the frame: the stored size is that of the inner area, 291 by
    // 239, and the frame comes on top.
    QCOMPARE(w->width(), qRound(4365 / kFactor));
    QCOMPARE(w->height(), qRound(3585 / kFactor));
    QVERIFY(w->frameGeometry().width() >= w->width());
}

// Builds records from the loaded objects and writes them out again. Comparing the text finds a
// field that was lost, changed or swapped, and also a changed order of the objects.
void TestProgramWindow::definitionRoundTrip()
{
    // Every field of every kind, a text with a line break and a record
    // without click functions.
    const QList<WindowDefinition::ObjectRecord> records = {
        guiRecord("BUTTON", "OkButton", "button", 705, 600, 1245, 480, "Greet", ""),
        guiRecord("TAREA", "Notes", "line one" + kLineBreak + "line two", 1950, 1380, 1590, 660, "", "Menu"),
        guiRecord("PIC", "Pic1", "", 2580, 240, 1020, 945, "Draw", "Move"),
        guiRecord("TBOX", "Name", "text box", 450, 1290, 1305, 360),
    };
    const WindowDefinitionText definition(4365, 3585, records, "OnLoad", "OnResize");
    ProgramWindow* w = load(definition);

    QString written;
    // Walks the objects in the order in which they were loaded. Item() counts from one, so Item(2)
    // below is Notes, the second record.
    for (const auto& object : *w->gui()) {
        WindowDefinition::ObjectRecord r;
        r.type = object->sTYPE();
        r.name = object->sID();
        r.text = object->sText();
        r.x = object->X();
        r.y = object->Y();
        r.w = object->w();
        r.h = object->h();
        r.function1 = object->sFunction1();
        r.function2 = object->sFunction2();
        written += WindowDefinition::writeObject(r);
    }
    QCOMPARE(written, definition.objects);
    QCOMPARE(w->sOnLoadFunction, QStringLiteral("OnLoad"));
    QCOMPARE(w->sOnResizeFunction, QStringLiteral("OnResize"));
    // Keyed by name, without regard to case.
    QCOMPARE(w->gui()->Item(QStringLiteral("notes")), w->gui()->Item(2));
}

// A record is nine fields, each closed by a bar: kind, name, text, x, y, width, height and two
// functions. A full record without functions therefore ends in three bars after the height.
void TestProgramWindow::tolerances_data()
{
    QTest::addColumn<QString>("objects");
    QTest::addColumn<QStringList>("names");    // the objects made, in order
    QTest::addColumn<QStringList>("messages"); // exactly these, in order
    QTest::addColumn<int>("firstWidthTwips");  // of the first object, -1 for none

    // Asked from the template instead of written as a number, so the row holds if the template's
    // size changes.
    const int buttonTemplateWidth = GuiKinds::templateTwips(GuiKind::Button).width();
    QTest::newRow("empty list") << QString() << QStringList{} << QStringList{} << -1;
    // The second TBOX has no closing bar, so it does not count as a field and starts no object.
    QTest::newRow("text after the last bar")
        << "BUTTON|B1|ok|0|0|600|300|||TBOX" << QStringList{"B1"} << QStringList{} << 600;
    // The missing width reads as 0, and an object with width 0 gets the width of its template.
    QTest::newRow("missing fields read as empty and 0")
        << "BUTTON|B1|" << QStringList{"B1"} << QStringList{} << buttonTemplateWidth;
    // The whole record of the unknown kind is passed over, not just its first field; otherwise the
    // next kind would be read from the middle of it.
    QTest::newRow("wrong kind skipped, reading goes on")
        << "LABEL|L1|x|0|0|10|10|||BUTTON|B1|ok|0|0|600|300|||" << QStringList{"B1"}
        << QStringList{"Trying to add wrong object: LABEL"} << 600;
    // Lower-case "button" is refused here, although object names do ignore case, as the next row
    // shows.
    QTest::newRow("kind codes compare exactly")
        << "button|b|x|0|0|10|10|||TBOX|T1|t|0|0|900|300|||" << QStringList{"T1"}
        << QStringList{"Trying to add wrong object: button"} << 900;
    // The first object wins: b1 counts as B1, so the width stays 600 and not 700, and the record
    // after the duplicate is still read.
    QTest::newRow("duplicate name skipped")
        << "BUTTON|B1|first|0|0|600|300|||BUTTON|b1|second|0|0|700|300|||TBOX|T1|t|0|0|800|300|||"
        << QStringList{"B1", "T1"} << QStringList{"Trying to add a second object with the name: b1"} << 600;
    // The fourth bar after 300 closes an empty tenth field, which stands where the next kind
    // should be. The TBOX behind it is never reached, and no message is given.
    QTest::newRow("reading stops at an empty kind")
        << "BUTTON|B1|ok|0|0|600|300||||TBOX|T1|t|0|0|10|10|||" << QStringList{"B1"} << QStringList{} << 600;
}

void TestProgramWindow::tolerances()
{
    QFETCH(QString, objects);
    QFETCH(QStringList, names);
    QFETCH(QStringList, messages);
    QFETCH(int, firstWidthTwips);

    WindowDefinitionText definition(4365, 3585, {});
    // The raw text replaces the list made from records, since guiRecord always gives a complete
    // record and could not produce these broken lists.
    definition.objects = objects;
    ProgramWindow* w = load(definition);

    QStringList made;
    for (const auto& object : *w->gui())
        made << object->sID();
    QCOMPARE(made, names);
    QCOMPARE(m_context->messages.messages(), messages);
    // Only the objects made have widgets besides the templates.
    int widgets = 0;
    // Every kind's list holds its template as well, hence the minus one. A skipped record that had
    // still made a widget would show up in this sum.
    for (GuiKind kind : GuiKinds::kAll)
        widgets += w->widgetList(kind).count() - 1;
    QCOMPARE(widgets, names.size());
    // The row with no objects has -1 here and must not ask for a first item.
    if (firstWidthTwips >= 0)
        QCOMPARE(int(w->gui()->Item(1)->w()), firstWidthTwips);
    // These definitions name no on-load function, so loading has nothing to call.
    QVERIFY(m_run->calls.isEmpty());
}

void TestProgramWindow::onLoadCalledOnceLoaded()
{
    const WindowDefinitionText definition(
        4365, 3585, {guiRecord("TBOX", "Name", "text box", 450, 1290, 1305, 360)}, "Greet", "Grow");
    // The on-load flow may use window statements: when it is called the
    // objects exist and the window counts as loaded, but not yet as ready.
    bool objectsThere = false;
    // Together with objectsThere, these start at the opposite of what is expected, so the test
    // also fails if the hook never runs.
    bool loadedFlag = false;
    bool ready = true;
    // The hook runs inside load(), before w has a value, so it goes through m_window. It copies
    // the state at that moment, because bReady has changed by the time load() returns.
    m_run->onCall = [&] {
        objectsThere = m_window->gui() && m_window->gui()->contains(QStringLiteral("name"));
        loadedFlag = m_context->bWindowLoaded;
        ready = m_window->bReady;
    };
    ProgramWindow* w = load(definition);

    // One call in all: the sizing done while loading must not have called Grow.
    QCOMPARE(m_run->calls.size(), 1);
    QCOMPARE(m_run->calls[0].name, QStringLiteral("Greet"));
    QCOMPARE(m_run->calls[0].argument, QStringLiteral("ONLOAD-NOPARAM"));
    QVERIFY(objectsThere);
    QVERIFY(loadedFlag);
    QVERIFY(!ready);
    QVERIFY(w->bReady);
    QCOMPARE(w->sOnResizeFunction, QStringLiteral("Grow"));
    // Sizing while loading is no resize of the user's.
    QVERIFY(!m_context->bWindowActive);
}

// Checks the flag on both sides of present(), so that a flag already set by loading would be
// noticed.
void TestProgramWindow::activationSetsActiveFlag()
{
    ProgramWindow* w = load(WindowDefinitionText(4365, 3585, {}));
    QVERIFY(!m_context->bWindowActive);
    w->present();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(m_context->bWindowActive);
}

// The run waits while the window is open, so closing must set it going once. If it has ended
// meanwhile, there is nothing to continue.
void TestProgramWindow::closingByUserContinuesUnlessTerminated_data()
{
    QTest::addColumn<bool>("terminated");
    QTest::addColumn<int>("continued");
    QTest::newRow("run waiting") << false << 1;
    QTest::newRow("run ended meanwhile") << true << 0;
}

void TestProgramWindow::closingByUserContinuesUnlessTerminated()
{
    QFETCH(bool, terminated);
    QFETCH(int, continued);
    ProgramWindow* w = loadShownAndActive(WindowDefinitionText(4365, 3585, {}));
    QVERIFY(w);
    // Set after loading, which would otherwise clear it again.
    m_context->bRunTerminated = terminated;
    // The close goes on after the flags are down: the rest of the run must
    // find no window.
    QVERIFY(w->close());
    QCOMPARE(m_run->continued, continued);
    QVERIFY(!m_context->bWindowLoaded);
    QVERIFY(!m_context->bWindowActive);
    // The window deletes itself later, from the event loop, so w may still be used here. Code that
    // lets events run has to come after the last use of w.
    QVERIFY(w->isUnloaded());
    QVERIFY(!w->isVisible());
    // The window and its objects go away with the next turn of the loop.
    QTRY_VERIFY(m_window.isNull());
}

// Differs from a close by the user in one point: the window is hidden and both flags go down, but
// the run is not told to continue, since here the engine itself takes the window away.
void TestProgramWindow::unloadByEngineDoesNotContinue()
{
    ProgramWindow* w = loadShownAndActive(WindowDefinitionText(4365, 3585, {}));
    QVERIFY(w);
    w->unload();
    QVERIFY(!w->isVisible());
    QVERIFY(!m_context->bWindowLoaded);
    QVERIFY(!m_context->bWindowActive);
    QCOMPARE(m_run->continued, 0);
}

// The resize function belongs to the flow that defined the window. It is called only while that
// flow is the current file, compared without regard to case.
void TestProgramWindow::resizeCallsOnlyForOwnerFlow_data()
{
    QTest::addColumn<QString>("currentFile");
    QTest::addColumn<QString>("onResize");
    QTest::addColumn<bool>("called");
    QTest::newRow("defining flow") << "/flows/Main.ztp"
                                   << "Grow" << true;
    QTest::newRow("same name in another case") << "/flows/MAIN.ZTP"
                                               << "Grow" << true;
    QTest::newRow("an event flow is loaded") << "/flows/Clicked.ztp"
                                             << "Grow" << false;
    QTest::newRow("no resize function") << "/flows/Main.ztp"
                                        << "" << false;
}

void TestProgramWindow::resizeCallsOnlyForOwnerFlow()
{
    QFETCH(QString, currentFile);
    QFETCH(QString, onResize);
    QFETCH(bool, called);
    ProgramWindow* w = loadShownAndActive(WindowDefinitionText(4365, 3585, {}, QString(), onResize));
    QVERIFY(w);
    // Changed after loading, so the window keeps Main.ztp as its owner while the context now names
    // the row's file.
    m_context->doc.currentFile = currentFile;
    w->resize(w->width() + 40, w->height() + 20);
    // Waits for the new size to take hold, 291 + 40 = 331, before the calls are counted.
    QTRY_COMPARE(w->width(), qRound(4365 / kFactor) + 40);

    // Counts from the start of the test, so a call made while the window was loaded or shown would
    // also break it.
    QCOMPARE(m_run->calls.size(), called ? 1 : 0);
    if (called) {
        QCOMPARE(m_run->calls[0].name, onResize);
        QCOMPARE(m_run->calls[0].argument, QStringLiteral("ONRESIZE-NOPARAM"));
        // The recorder copied the flag during the call. It must be up then and down again
        // afterwards, which the last line checks for the rows without a call too.
        QVERIFY(m_run->calls[0].inWindowResize);
    }
    QVERIFY(!m_context->bInWindowResize);
}

void TestProgramWindow::resizeWhileMinimisedCallsNothing()
{
    ProgramWindow* w = loadShownAndActive(WindowDefinitionText(4365, 3585, {}, QString(), "Grow"));
    QVERIFY(w);
    w->showMinimized();
    QTRY_VERIFY(w->isMinimized());
    // Drops whatever loading, showing or minimising may have recorded, so that the resize below is
    // judged alone.
    m_run->calls.clear();
    w->resize(w->width() + 40, w->height() + 20);
    // With no change to wait for, the pending events are handled once, so that a late resize event
    // would be seen before the check.
    QCoreApplication::processEvents();
    QVERIFY(m_run->calls.isEmpty());
    QVERIFY(!m_context->bInWindowResize);
}

QTEST_MAIN(TestProgramWindow)
#include "TestProgramWindow.moc"
