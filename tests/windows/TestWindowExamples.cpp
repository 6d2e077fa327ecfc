// The window examples of the Examples menu, opened and run in the editor as
// a user does it, with the built program folder as the program's folder:
// clicks in their windows, what the Screen shows and what the pictures hold.
#include "DocumentContext.h"
#include "EditorRunHost.h"
#include "ExecutionEngine.h"
#include "GUI_Collection.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "ProgramWindow.h"
#include "ProgramWindowHost.h"
#include "RunBar.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"
#include "cBlock.h"
#include "cGUI_obj.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QLineF>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace {

// Drops the alpha byte, so 0xFF102030 becomes 0x00102030. Inverting a pixel with ~ flips its alpha
// too, and without the mask such a value would not match a drawn pixel of the same colour.
QRgb rgb(QRgb pixel)
{
    return pixel & 0x00FFFFFF;
}

} // namespace

// Each test, and each data row, gets a new context, main window and run host. The helpers reach
// the program by the object names of its widgets and the names in the example's window, so
// renaming either breaks them.
class TestWindowExamples : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuOpensTheWindowExamples_data();
    void menuOpensTheWindowExamples();
    void simpleWindowAndPrint();
    void imageMap();
    void pictureAndLineDrawing();

private:
    // Opens the example through the menu, presses Run with no delay and
    // waits for its window; nullptr when it does not come.
    ProgramWindow* runExample(int item);
    QWidget* object(const QString& name) const;
    void click(const QString& name);
    void pressOnPicture(const QString& name, Qt::MouseButton button, QPoint at);
    PictureBox* picture(const QString& name) const;
    QImage examplePicture(const QString& fileName) const;

    std::unique_ptr<ZentrelContext> m_context;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<EditorRunHost> m_runHost;
    // Holds the lines completed since init. Clearing the console does not empty it, so it can
    // still be read after a Clear.
    QStringList m_printed;
};

// The order matters: the main window is built on the context, and the run host on both.
void TestWindowExamples::init()
{
    m_context = std::make_unique<ZentrelContext>();
    // File names are appended to this folder directly, as in examplePicture, so it has to end in a
    // separator.
    m_context->programFolder = AddBackslash(QStringLiteral(ZENTREL_TEST_APP_DIR));
    m_context->doc.currentFolder = m_context->programFolder;
    m_window = std::make_unique<MainWindow>(*m_context);
    m_runHost = std::make_unique<EditorRunHost>(*m_window, *m_context);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // QTest uses one object for all tests of the class, so lines of the test before have to go.
    m_printed.clear();
    connect(&m_context->console, &Console::lineCompleted, this,
            [this](const QString& text) { m_printed << text; });
}

// Ends a run that a failed test may have left going, then takes things down against the order of
// init, so that nothing outlives what it refers to.
void TestWindowExamples::cleanup()
{
    if (m_runHost)
        m_runHost->engine().TerminateExecution();
    m_runHost.reset();
    m_window.reset();
    m_context.reset();
}

// The menu entry loads the example into the editor, and a delay of 0 lets the tests check results
// right after a click. A missing menu entry, slider or button gives nullptr, like a window that
// does not come.
ProgramWindow* TestWindowExamples::runExample(int item)
{
    QAction* entry = m_window->findChild<QAction*>(QStringLiteral("mnuExample_%1").arg(item));
    if (!entry)
        return nullptr;
    entry->trigger();
    auto* slider = m_runHost->runBar()->findChild<QScrollBar*>(QStringLiteral("scroll_ExecutionDelay"));
    auto* run = m_runHost->runBar()->findChild<QAbstractButton*>(QStringLiteral("cmdRun"));
    if (!slider || !run)
        return nullptr;
    slider->setValue(0);
    QTest::mouseClick(run, Qt::LeftButton);
    ExecutionEngine& engine = m_runHost->engine();
    // The window alone is not enough: it must be active and the run at rest on a Window block,
    // with no step due. Clicks made earlier could meet an on-load flow that is still at work.
    const bool waiting = QTest::qWaitFor([&] {
        return m_runHost->programWindows().window() && m_context->bWindowActive && engine.currentBlock() &&
               engine.currentBlock()->zAction == QLatin1String("WINDOW") && !engine.timerEnabled();
    });
    return waiting ? m_runHost->programWindows().window() : nullptr;
}

// Gives nullptr without a window or without an object of that name, so callers can report the name
// they missed.
QWidget* TestWindowExamples::object(const QString& name) const
{
    ProgramWindow* w = m_runHost->programWindows().window();
    cGUI_obj* o = w ? w->gui()->Item(name) : nullptr;
    return o ? o->objGUI.data() : nullptr;
}

void TestWindowExamples::click(const QString& name)
{
    QWidget* target = object(name);
    // A failed check leaves only this helper. The test is marked as failed, but the caller goes on
    // with its next line.
    QVERIFY2(target, qPrintable(name));
    QTest::mouseClick(target, Qt::LeftButton);
}

// Also nullptr when the object exists but is not a picture.
PictureBox* TestWindowExamples::picture(const QString& name) const
{
    return qobject_cast<PictureBox*>(object(name));
}

// Takes a position inside the picture, as the flows report it, and adds the frame to get the
// widget's own position.
void TestWindowExamples::pressOnPicture(const QString& name, Qt::MouseButton button, QPoint at)
{
    PictureBox* box = picture(name);
    QVERIFY2(box, qPrintable(name));
    const QPoint inWidget = at + box->contentsRect().topLeft();
    QTest::mousePress(box, button, {}, inWidget);
    QTest::mouseRelease(box, button, {}, inWidget);
}

// A file that cannot be read gives a null image, which callers check first. The fixed format lets
// the result be compared with a surface brought to the same format.
QImage TestWindowExamples::examplePicture(const QString& fileName) const
{
    return QImage(m_context->programFolder + QStringLiteral("Examples/") + fileName)
        .convertToFormat(QImage::Format_RGB32);
}

// The item number is the end of the menu entry's object name: 3 stands for mnuExample_3, which has
// to open b.ztp.
void TestWindowExamples::menuOpensTheWindowExamples_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::newRow("b") << 3 << "Simple Window and Print"
                       << "b.ztp";
    QTest::newRow("d") << 4 << "A basic Image-Map application for the Web"
                       << "d.ztp";
    QTest::newRow("e") << 5 << "Window with picture and line drawing"
                       << "e.ztp";
}

void TestWindowExamples::menuOpensTheWindowExamples()
{
    QFETCH(int, item);
    QFETCH(QString, caption);
    QFETCH(QString, file);
    QAction* entry = m_window->findChild<QAction*>(QStringLiteral("mnuExample_%1").arg(item));
    QVERIFY(entry);
    QCOMPARE(entry->text(), caption);
    QVERIFY(entry->isVisible());
    entry->trigger();
    QCOMPARE(GetFileName(m_context->doc.currentFile), file);
    QCOMPARE(m_context->messages.messages(), QStringList());
    // Exactly one Window block, and the flows its window calls lie beside it.
    int windows = 0;
    for (const auto& block : m_context->doc.theBlockCollection) {
        if (block->zAction != QLatin1String("WINDOW"))
            continue;
        ++windows;
        // Collects the flow names from two places: the window's own events in zParam3 and the
        // events of its objects in zParam2.
        QStringList called = block->zParam3.split(QLatin1Char('|'));
        const QStringList fields = block->zParam2.split(QLatin1Char('|'));
        // Each object takes nine fields, and the last two name its flows. With 18 fields the loop
        // reads 7 and 8, then 16 and 17; an incomplete record at the end is not read.
        for (qsizetype i = 0; i + 8 < fields.size(); i += 9)
            called << fields[i + 7] << fields[i + 8];
        for (const QString& name : called) {
            // Clear is carried out without a flow, in upper or lower case, so no file has to exist
            // for it.
            if (name.isEmpty() || name.compare(QLatin1String("Clear"), Qt::CaseInsensitive) == 0)
                continue;
            QVERIFY2(FileExists(m_context->doc.currentFolder + name + QStringLiteral(".ztp")),
                     qPrintable(name));
        }
    }
    QCOMPARE(windows, 1);
}

void TestWindowExamples::simpleWindowAndPrint()
{
    QPointer<ProgramWindow> w = runExample(3);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Window"));
    // The text area's lines come with real line breaks.
    QVERIFY(w->gui()->Item(QStringLiteral("Info"))->sText().contains(QLatin1String("\r\n")));

    auto* line = qobject_cast<QLineEdit*>(object(QStringLiteral("Line")));
    QVERIFY(line);
    // Empties the line first, so that the printed line can equal the typed text exactly.
    line->clear();
    QTest::keyClicks(line, QStringLiteral("Typed into the window"));
    click(QStringLiteral("Print"));
    // The value call gives an empty string for an index out of range, so a test in which nothing
    // was printed fails here in the comparison instead of stopping the program.
    QCOMPARE(m_printed.value(m_printed.size() - 1), QStringLiteral("Typed into the window"));
    QVERIFY(m_context->console.linesUsed() > 0);

    click(QStringLiteral("ClearScreen"));
    QCOMPARE(m_context->console.linesUsed(), 0);

    // Closing lets the run go on behind the Window block, where the example prints its last line.
    QVERIFY(w->close());
    QTRY_VERIFY(!m_runHost->engine().runInProgress());
    QCOMPARE(m_printed.value(m_printed.size() - 1), QStringLiteral("The window was closed."));
    QVERIFY(m_runHost->engine().lastRunCompleted());
    QCOMPARE(m_context->messages.messages(), QStringList());
}

void TestWindowExamples::imageMap()
{
    QPointer<ProgramWindow> w = runExample(4);
    QVERIFY(w);
    // The on-load flow put the menu picture into the picture object.
    const QImage menu = examplePicture(QStringLiteral("d_map.png"));
    QVERIFY(!menu.isNull());
    PictureBox* map = picture(QStringLiteral("Map"));
    QVERIFY(map);
    // Only the part as large as the menu picture is compared, as the surface may be larger.
    QCOMPARE(map->surface().copy(QRect(QPoint(0, 0), menu.size())).convertToFormat(QImage::Format_RGB32),
             menu);

    // Each area of the map the window lists as HTML leads to its page.
    const QString html = w->gui()->Item(QStringLiteral("Html"))->sText();
    // Captures the two corners of an area and its page, so the test follows the example's own map
    // and needs no copy of it.
    const QRegularExpression area(QStringLiteral("coords=\"(\\d+),(\\d+),(\\d+),(\\d+)\" href=\"([^\"]+)\""));
    const QString site = StripQuotes(m_context->vars.ifVarGetValue(QStringLiteral("site")));
    QVERIFY(site.startsWith(QLatin1String("http://")));
    int areas = 0;
    for (const QRegularExpressionMatch& m : area.globalMatch(html)) {
        // A QRect built from two points includes both. For "10,20,30,40" the presses below go to
        // (10, 20), (20, 30) and (30, 40), so the corners have to count as part of the area.
        const QRect rect(QPoint(m.captured(1).toInt(), m.captured(2).toInt()),
                         QPoint(m.captured(3).toInt(), m.captured(4).toInt()));
        for (const QPoint at : {rect.topLeft(), rect.center(), rect.bottomRight()}) {
            pressOnPicture(QStringLiteral("Map"), Qt::LeftButton, at);
            const QString link = site + m.captured(5);
            QCOMPARE(qobject_cast<QLineEdit*>(object(QStringLiteral("Address")))->text(), link);
            QCOMPARE(m_printed.value(m_printed.size() - 1), QStringLiteral("Link: ") + link);
        }
        ++areas;
    }
    // Without this count, a pattern that matched nothing would let the loop pass unseen.
    QCOMPARE(areas, 4);
    QVERIFY(w->close());
    QTRY_VERIFY(!m_runHost->engine().runInProgress());
    QCOMPARE(m_context->messages.messages(), QStringList());
}

void TestWindowExamples::pictureAndLineDrawing()
{
    // The house the on-load flow draws, read from that flow.
    DocumentContext onLoad;
    QVERIFY(onLoad.load_FILE(m_context->programFolder + QStringLiteral("Examples/e_load.ztp")));
    QList<QLineF> house;
    for (const auto& block : onLoad.theBlockCollection) {
        if (block->zAction == QLatin1String("DEFINITION") && block->zParam1 == QLatin1String("Canvas.LINE")) {
            // Each LINE statement holds x1,y1,x2,y2, which become the two ends of a line.
            const QStringList c = block->zParam2.split(QLatin1Char(','));
            house << QLineF(c[0].toDouble(), c[1].toDouble(), c[2].toDouble(), c[3].toDouble());
        }
    }
    QVERIFY(house.size() >= 3);

    QPointer<ProgramWindow> w = runExample(5);
    QVERIFY(w);
    const QImage paper = examplePicture(QStringLiteral("e_grid.png"));
    QVERIFY(!paper.isNull());
    PictureBox* canvas = picture(QStringLiteral("Canvas"));
    QVERIFY(canvas);
    // Reads the surface anew at each call, so it sees what was drawn since. The point is rounded
    // to the nearest pixel.
    auto at = [canvas](QPointF p) { return rgb(canvas->surface().pixel(p.toPoint())); };
    const QRgb black = rgb(PictureBox::kPenColor.rgb());
    for (const QLineF& line : house)
        QCOMPARE(at(line.center()), black);
    // The on-load flow leaves the end of its last line in the variable "last", from which the next
    // left click draws.
    const QPointF end = house.last().p2();
    QCOMPARE(m_runHost->engine().context().vars.ifVarGetValue(QStringLiteral("last")),
             QStringLiteral("%1,%2").arg(end.x()).arg(end.y()));

    // A left click draws from the last point to the click.
    const QPoint first(30, 30);
    pressOnPicture(QStringLiteral("Canvas"), Qt::LeftButton, first);
    QCOMPARE(m_context->vars.ifVarGetValue(QStringLiteral("last")), QStringLiteral("30,30"));
    QCOMPARE(at(QLineF(end, first).center()), black);

    // A right click only moves there.
    const QPoint moved(250, 20);
    pressOnPicture(QStringLiteral("Canvas"), Qt::RightButton, moved);
    QCOMPARE(m_context->vars.ifVarGetValue(QStringLiteral("last")), QStringLiteral("250,20"));
    // Halfway between (30, 30) and (250, 20), at (140, 25). The steps below draw along this same
    // line, so this one pixel shows in turn bare paper, inverted paper and black.
    const QPointF untouched = QLineF(first, moved).center();
    QCOMPARE(at(untouched), rgb(paper.pixel(untouched.toPoint())));

    // The invert pen turns the paper under the line into its opposite.
    click(QStringLiteral("Invert"));
    // Draws back from (250, 20) to (30, 30), which leaves "last" at (30, 30) for the line after
    // the clearing.
    pressOnPicture(QStringLiteral("Canvas"), Qt::LeftButton, first);
    QCOMPARE(at(untouched), rgb(~paper.pixel(untouched.toPoint())));

    // Clear brings back plain paper; the normal pen draws black again.
    click(QStringLiteral("Clear"));
    QCOMPARE(canvas->surface().copy(QRect(QPoint(0, 0), paper.size())), paper);
    click(QStringLiteral("Normal"));
    // Passes through (140, 25) only if Clear has left "last" at (30, 30), so this also checks that
    // clearing wipes the picture and not the position.
    pressOnPicture(QStringLiteral("Canvas"), Qt::LeftButton, moved);
    QCOMPARE(at(untouched), black);

    QVERIFY(w->close());
    QTRY_VERIFY(!m_runHost->engine().runInProgress());
    QCOMPARE(m_printed.value(m_printed.size() - 1), QStringLiteral("The drawing window was closed."));
    QCOMPARE(m_context->messages.messages(), QStringList());
}

QTEST_MAIN(TestWindowExamples)
#include "TestWindowExamples.moc"
