// Check Flow in the assembled editor: the problems in the message window,
// a click on one leading to its block, and the check before a run.
#include "EditorRunHost.h"
#include "ExecutionEngine.h"
#include "FlowCheckCommand.h"
#include "FlowText.h"
#include "IShapeWidget.h"
#include "MainWindow.h"
#include "MessageWindow.h"
#include "VisibleRunFixture.h"
#include "cBlock.h"

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <memory>

namespace {

// Start, an output, Stop; an output that nothing leads to.
FlowText flowWithAnUnreachedBlock()
{
    // id4 has a way on to id3, so the missing way in is what is wrong with it.
    return FlowText()
        .block(QStringLiteral("id1"), QStringLiteral("START"), {}, {}, {}, 2, 100, 40)
        .block(QStringLiteral("id2"), QStringLiteral("OUTPUT"), QStringLiteral("ran"), {}, {}, 91, 100, 120)
        .block(QStringLiteral("id3"), QStringLiteral("STOP"), {}, {}, {}, 2, 100, 200)
        .block(QStringLiteral("id4"), QStringLiteral("OUTPUT"), QStringLiteral("lost"), {}, {}, 91, 300, 120)
        .line(QStringLiteral("id1"), QStringLiteral("id2"))
        .line(QStringLiteral("id2"), QStringLiteral("id3"))
        .line(QStringLiteral("id4"), QStringLiteral("id3"));
}

// The same three blocks without id4, so the two flows differ only in the unreached block and its
// connection.
FlowText soundFlow()
{
    return FlowText()
        .block(QStringLiteral("id1"), QStringLiteral("START"), {}, {}, {}, 2, 100, 40)
        .block(QStringLiteral("id2"), QStringLiteral("OUTPUT"), QStringLiteral("ran"), {}, {}, 91, 100, 120)
        .block(QStringLiteral("id3"), QStringLiteral("STOP"), {}, {}, {}, 2, 100, 200)
        .line(QStringLiteral("id1"), QStringLiteral("id2"))
        .line(QStringLiteral("id2"), QStringLiteral("id3"));
}

} // namespace

class TestFlowCheck : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsTheProblemsAndAClickSelectsTheBlock();
    void saysSoWhenThereIsNone();
    void checkBeforeRunHoldsBackOnlyAFlowWithProblems_data();
    void checkBeforeRunHoldsBackOnlyAFlowWithProblems();

private:
    // Valid only between init() and cleanup(), while the fixture exists.
    VisibleRunFixture& f() { return *m_f; }
    QAction* menuEntry(const char* name) const;
    std::unique_ptr<VisibleRunFixture> m_f;
};

void TestFlowCheck::init()
{
    // QtTest calls init() before each test function and each data row, so every case starts with a
    // new editor and no messages or settings left from the one before.
    m_f = std::make_unique<VisibleRunFixture>();
    // The click on the message needs a window that is really showing; a failure here skips the
    // test function.
    QVERIFY(m_f->exposed);
}

void TestFlowCheck::cleanup()
{
    m_f.reset();
}

QAction* TestFlowCheck::menuEntry(const char* name) const
{
    // Looks by object name, which does not change with the language as the entry's text may, and
    // only among the Run menu's direct entries. nullptr when there is none.
    for (QAction* action : m_f->window->mnuRun->actions())
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

void TestFlowCheck::listsTheProblemsAndAClickSelectsTheBlock()
{
    QVERIFY(f().open(flowWithAnUnreachedBlock(), QStringLiteral("flow.ztp")));
    QAction* check = menuEntry("mnuCheckFlow");
    QVERIFY(check);
    // Triggers the entry without opening the menu, which would bring a popup loop into the test.
    check->trigger();
    // The block is named with its caption, as the canvas shows it.
    QCOMPARE(f().messages(), QStringList{QStringLiteral("Block: id4 (\"lost\") - never reached from START")});
    // Checking is not editing.
    QVERIFY(!f().context.doc.bModified);

    MessageWindow* window = f().runHost->messageWindow();
    QTRY_VERIFY(window->isVisible());
    QPlainTextEdit* text = window->textArea();
    const QTextBlock line = text->document()->firstBlock();
    QVERIFY(line.text().startsWith(QStringLiteral("Block: id4")));
    QTextCursor cursor(line);
    // cursorRect() is in the viewport's coordinates, as the click is. The cursor stands at the
    // start of the line, so 20 pixels to the right falls on the text itself.
    const QPoint onLine = text->cursorRect(cursor).center() + QPoint(20, 0);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, onLine);

    const cBlock* lost = f().block(QStringLiteral("id4"));
    // The selection is kept in the document and the frame is drawn on the canvas; the click has to
    // move both to id4.
    QCOMPARE(f().context.doc.selectedIndex, lost->theObjectShape->index());
    QCOMPARE(f().framePlace(), f().frameAround(*lost));
}

void TestFlowCheck::saysSoWhenThereIsNone()
{
    QVERIFY(f().open(soundFlow(), QStringLiteral("flow.ztp")));
    menuEntry("mnuCheckFlow")->trigger();
    // Compares the whole list, so a sound flow must give this one message and no other.
    QCOMPARE(f().messages(), QStringList{QStringLiteral("Check Flow: no problems found.")});
}

void TestFlowCheck::checkBeforeRunHoldsBackOnlyAFlowWithProblems_data()
{
    QTest::addColumn<bool>("checkFirst");
    QTest::addColumn<bool>("problems");
    QTest::addColumn<bool>("runs");
    // The unreached block does not stop a run by itself: with the check off the flow reaches Stop.
    QTest::newRow("off, problems") << false << true << true;
    // The only row where the run is held back, as it takes both the setting and a problem.
    QTest::newRow("on, problems") << true << true << false;
    QTest::newRow("on, sound") << true << false << true;
}

void TestFlowCheck::checkBeforeRunHoldsBackOnlyAFlowWithProblems()
{
    QFETCH(bool, checkFirst);
    QFETCH(bool, problems);
    QFETCH(bool, runs);
    QVERIFY(f().open(problems ? flowWithAnUnreachedBlock() : soundFlow(), QStringLiteral("flow.ztp")));
    QAction* beforeRun = menuEntry("mnuCheckBeforeRun");
    QVERIFY(beforeRun && beforeRun->isCheckable());
    QVERIFY(!beforeRun->isChecked()); // off unless asked for
    // Set before Run is pressed, because the press is what consults it.
    beforeRun->setChecked(checkFirst);
    f().setDelay(0);
    f().press(QStringLiteral("cmdRun"));

    // Nothing is waited for here, so these checks rely on a run at delay 0 being over when press()
    // returns.
    QCOMPARE(f().runHost->engine().lastRunCompleted(), runs);
    // Only id2 prints. "lost" must not appear even when the flow with id4 runs, and a run held
    // back must leave the screen empty.
    QCOMPARE(f().screenLines(), runs ? QStringList{QStringLiteral("ran")} : QStringList());
    const bool listed =
        f().messages().contains(QStringLiteral("Block: id4 (\"lost\") - never reached from START"));
    // With the check off the problem must stay unlisted, although it is there: false && true
    // expects no line.
    QCOMPARE(listed, checkFirst && problems);
}

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(TestFlowCheck)
#include "TestFlowCheck.moc"
