// Connect, Automatic Connect, the YES and NO branches of a junction, Edit.
#include "Canvas.h"
#include "CaptionLinesCommand.h"
#include "ConnectionView.h"
#include "DeleteLinesCommand.h"
#include "EditorFixture.h"
#include "GShape.h"
#include "MainWindow.h"
#include "SelectionFrame.h"

#include <QCheckBox>
#include <QObject>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <memory>
#include <utility>

// Checks how connections arise from the order of selection: placing or clicking a block makes it
// current and the one before it previous, and Connect() runs from previous to current. place()
// returns an index counted from 1, which click(), blockAt() and the canvas controls use too, and
// the tags id1, id2 and so on follow the same numbers. Refusals show up either in the message
// window or in the status bar, and the tests check which. Outcomes are compared through the text
// list that connections() makes.
class TestConnect : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void needsTwoBlocks();
    void connectsPreviousToCurrent();
    void refusesSecondConnectionEitherWay();
    void automaticConnectChainsBlocks();
    void junctionBranchesAreYesThenNo();
    void refusesWhatTheCheckerCallsAMistake_data();
    void refusesWhatTheCheckerCallsAMistake();
    void captionLabelFollowsTheLine();
    void editWithoutSelection();
    void editReportsAndRefreshes_data();
    void editReportsAndRefreshes();
    void doubleClickEdits();

private:
    MainWindow& w() { return *m_f->window; }
    QStringList connections() const;
    std::unique_ptr<EditorFixture> m_f;
};

// Runs for each test function and for each data row, so block numbers start again at 1.
void TestConnect::init()
{
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
}

// A prompt nobody planned for fails the test here, even when its own checks passed.
void TestConnect::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(", ")));
    m_f.reset();
}

// Lists the connections in collection order as from>to, with the caption added only when there is
// one, for example id1>id2:YES. One comparison thus covers ends, direction, captions and order.
QStringList TestConnect::connections() const
{
    QStringList out;
    for (const auto& line : m_f->doc().theLineCollection)
        out << line->sFrom() + QStringLiteral(">") + line->sTo() +
                   (line->sCaption().isEmpty() ? QString() : QStringLiteral(":") + line->sCaption());
    return out;
}

// Makes three attempts with too few blocks: none placed, one placed, and one placed with the
// warning for connected pairs switched off. Each adds the same message, hence the list of three.
void TestConnect::needsTwoBlocks()
{
    QTest::mouseClick(w().cmdConnect, Qt::LeftButton);
    m_f->place(w().cmdStart, QPoint(100, 40));
    QTest::mouseClick(w().cmdConnect, Qt::LeftButton);
    // Shown whether or not "Already connected!" would be.
    w().bWarnConnected = false;
    w().Connect();
    QCOMPARE(m_f->messages(), QStringList(3, QStringLiteral("Two objects should be selected!")));
    QCOMPARE(m_f->doc().theLineCollection.Count(), 0);
}

void TestConnect::connectsPreviousToCurrent()
{
    // A Stop placed first, then a Start: the connection runs against the
    // order of placing.
    m_f->place(w().cmdEnd, QPoint(100, 40));
    m_f->place(w().cmdStart, QPoint(300, 200));
    m_f->click(1); // now B is previous, A current
    // Placing blocks is a change too, so the flag is reset to let Connect alone account for it.
    m_f->markSaved();

    QTest::mouseClick(w().cmdConnect, Qt::LeftButton);

    QCOMPARE(connections(), QStringList{QStringLiteral("id2>id1")});
    QVERIFY(m_f->doc().bModified);
    QCOMPARE(m_f->doc().lineCount, qint16(1));
    ConnectionView* view = w().canvas->connection(1);
    QVERIFY(view->isLineShown());
    QVERIFY(view->areDecorationsShown());
    QVERIFY(!view->isLabelShown());
    // A lies wholly to the left of B: the line leaves B at its left-middle
    // and ends on A's right-middle.
    QCOMPARE(view->line(), QLineF(305, 215, 175, 55));
    QVERIFY(m_f->messages().isEmpty());
}

void TestConnect::refusesSecondConnectionEitherWay()
{
    m_f->place(w().cmdStart, QPoint(100, 40));
    m_f->place(w().cmdEnd, QPoint(100, 200));
    w().Connect();
    // The refused attempts come after this, so a flag still unset shows that they left the
    // document alone.
    m_f->markSaved();

    w().Connect();
    m_f->click(1); // B previous, A current: the other direction
    w().Connect();

    QCOMPARE(m_f->messages(), QStringList(2, QStringLiteral("Already connected!")));
    QCOMPARE(connections(), QStringList{QStringLiteral("id1>id2")});
    QVERIFY(!m_f->doc().bModified);
}

void TestConnect::automaticConnectChainsBlocks()
{
    // From here on, placing or clicking a block tries a connection without the button.
    w().chkCONTINUED_CONNECTION->setChecked(true);
    // The very first block has no partner yet.
    m_f->place(w().cmdStart, QPoint(100, 40));
    QCOMPARE(m_f->messages(), QStringList{QStringLiteral("Two objects should be selected!")});
    m_f->place(w().cmdAction, QPoint(100, 120));
    m_f->place(w().cmdEnd, QPoint(100, 200));
    QCOMPARE(connections(), (QStringList{QStringLiteral("id1>id2"), QStringLiteral("id2>id3")}));

    // Clicking an already connected pair is skipped without a word; Stop
    // then Start is refused in the status bar, not in the message window.
    m_f->click(2);
    m_f->click(3);
    m_f->click(1);
    QCOMPARE(connections(), (QStringList{QStringLiteral("id1>id2"), QStringLiteral("id2>id3")}));
    // The clicks on 2 and 3 only retrace a connected pair, once in each direction. The click on 1
    // makes Stop previous and Start current, which breaks a rule at both ends; the one about Start
    // is reported.
    QCOMPARE(w().statusBar()->currentMessage(), QStringLiteral("No connection may lead into START (id1)."));
    QCOMPARE(m_f->messages().size(), 1);
    // Skipping connected pairs silently must not leave the warning switched off afterwards.
    QVERIFY(w().bWarnConnected);

    // A cancelled placement leaves no partner: reported again.
    m_f->dialogs.confirm = false;
    m_f->place(w().cmdAction, QPoint(300, 120));
    QCOMPARE(m_f->messages().size(), 2);
    QCOMPARE(m_f->messages().last(), QStringLiteral("Two objects should be selected!"));
}

void TestConnect::junctionBranchesAreYesThenNo()
{
    const int junction = m_f->place(w().cmdJunction, QPoint(100, 100));
    const int a = m_f->place(w().cmdEnd, QPoint(300, 100));
    const int b = m_f->place(w().cmdEnd, QPoint(100, 300));
    const int c = m_f->place(w().cmdEnd, QPoint(0, 100));
    // The junction is clicked first, so it is previous when the target becomes current and the
    // connection starts from it.
    const auto connectFromJunction = [&](int target) {
        m_f->click(junction);
        m_f->click(target);
        w().Connect();
    };
    connectFromJunction(a);
    connectFromJunction(b);
    QCOMPARE(connections(), (QStringList{QStringLiteral("id1>id2:YES"), QStringLiteral("id1>id3:NO")}));
    QVERIFY(w().canvas->connection(1)->isLabelShown());
    QCOMPARE(w().canvas->connection(1)->labelText(), QStringLiteral("YES"));
    QVERIFY(w().hasYesBranch(*m_f->blockAt(junction)));
    // The YES connection ends at this block, which does not give it a YES branch of its own.
    QVERIFY(!w().hasYesBranch(*m_f->blockAt(a)));

    // Without its YES branch the next connection is YES again.
    const auto between = [&](int x, int y) {
        return FlowPieces::between(m_f->doc(), m_f->blockAt(x)->TagID(), m_f->blockAt(y)->TagID()).lines;
    };
    const auto disconnect = [&](int x, int y) {
        // QUndoStack::push() executes the command at once, so the connection is gone when this
        // returns.
        w().history()->push(new DeleteLinesCommand(m_f->doc(), between(x, y)));
    };
    disconnect(junction, a);
    QVERIFY(!w().hasYesBranch(*m_f->blockAt(junction)));
    // The NO branch to b still stands, so the junction has one connection out, as it had before
    // its NO was made. The missing YES decides the caption, not the number of connections.
    connectFromJunction(c);
    QCOMPARE(connections().last(), QStringLiteral("id1>id4:YES"));
    disconnect(junction, c);
    QVERIFY(!w().hasYesBranch(*m_f->blockAt(junction)));
    connectFromJunction(a);
    QCOMPARE(connections().last(), QStringLiteral("id1>id2:YES"));

    // A caption typed in lower case also counts as the YES branch.
    disconnect(junction, a);
    const QList<FlowPieces::Line> toB = between(junction, b);
    QCOMPARE(toB.size(), 1);
    w().history()->push(new CaptionLinesCommand(m_f->doc(), {toB[0].position}, {toB[0].record.caption},
                                                QStringLiteral("yes")));
    // The branch to b was NO until the caption changed. Now YES is taken, so the next connection
    // becomes NO.
    QVERIFY(w().hasYesBranch(*m_f->blockAt(junction)));
    connectFromJunction(a);
    QCOMPARE(connections().last(), QStringLiteral("id1>id2:NO"));
}

void TestConnect::refusesWhatTheCheckerCallsAMistake_data()
{
    // Blocks: id1 Start, id2 and id3 actions, id4 a junction, id5 to id7
    // Stop; id2 leads to id3 and the junction to id5 (YES) and id6 (NO).
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("status");
    const struct {
        const char* name;
        int from;
        int to;
        const char* status;
    } cases[] = {
        {"into Start", 3, 1, "No connection may lead into START (id1)."},
        {"out of Stop", 5, 3, "No connection may lead out of STOP (id5)."},
        {"second way out", 2, 7, "id2 already has its connection out."},
        {"third way out of a junction", 4, 7, "id4 already has its YES and NO connections."},
    };
    // Each case runs once through the button and once automatically, with the same expected text;
    // four cases give eight rows.
    for (const auto& c : cases)
        for (const bool automatic : {false, true})
            QTest::addRow("%s, %s", c.name, automatic ? "Automatic Connect" : "Connect")
                << c.from << c.to << automatic << QString::fromLatin1(c.status);
}

void TestConnect::refusesWhatTheCheckerCallsAMistake()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, automatic);
    QFETCH(QString, status);

    // Seven blocks stand in one row, 130 apart from x = 40 to 820, placed in the order that gives
    // them the numbers used in the data rows.
    int x = 40;
    for (QToolButton* tool :
         {w().cmdStart, w().cmdAction, w().cmdAction, w().cmdJunction, w().cmdEnd, w().cmdEnd, w().cmdEnd}) {
        m_f->place(tool, QPoint(x, 100));
        x += 130;
    }
    for (const auto& [a, b] : {std::pair{2, 3}, std::pair{4, 5}, std::pair{4, 6}}) {
        m_f->click(a);
        m_f->click(b);
        w().Connect();
    }
    const QStringList before = connections();
    QCOMPARE(before.size(), 3);
    // Placing and connecting have already filled the history, so the later count is compared with
    // this value and not with 0.
    const int steps = w().history()->count();
    m_f->markSaved();
    // Cleared so that the text read below cannot be left over from the setup.
    w().statusBar()->clearMessage();

    // Switched on only now, because during the setup it would have connected blocks by itself.
    w().chkCONTINUED_CONNECTION->setChecked(automatic);
    // In automatic mode this click already tries a connection from id6, the last block clicked in
    // the setup. id6 is a Stop, and with id4 it is already connected, so nothing is added; the
    // status checked below comes from the next click.
    m_f->click(from);
    m_f->click(to);
    if (!automatic)
        QTest::mouseClick(w().cmdConnect, Qt::LeftButton);

    QCOMPARE(connections(), before);
    QCOMPARE(w().statusBar()->currentMessage(), status);
    QCOMPARE(w().history()->count(), steps);
    QVERIFY(!m_f->doc().bModified);
    QVERIFY(m_f->messages().isEmpty());
}

void TestConnect::captionLabelFollowsTheLine()
{
    m_f->place(w().cmdJunction, QPoint(100, 40));
    const int target = m_f->place(w().cmdEnd, QPoint(121, 200));
    w().Connect();
    ConnectionView* view = w().canvas->connection(1);
    // The label is centred on the line's midpoint.
    const QLineF line = view->line();
    const QPointF centre = view->labelRect().center();
    QCOMPARE(centre, (line.p1() + line.p2()) / 2);

    // Dragging the target moves the label along with the line.
    GShape* control = w().canvas->shp().at(target);
    // Emits the control's signals directly in place of real mouse events: pressed at 5, 5 and
    // released at 105, 45, a way of 100 across and 40 down.
    emit control->MouseDown(1, 0, 5, 5);
    emit control->MouseMove(1, 0, 105, 45);
    emit control->MouseUp(1, 0, 105, 45);
    const QLineF moved = view->line();
    // If the line had not moved, the midpoint check below would prove nothing.
    QVERIFY(moved != line);
    QCOMPARE(view->labelRect().center(), (moved.p1() + moved.p2()) / 2);
}

void TestConnect::editWithoutSelection()
{
    QTest::mouseClick(w().cmdEdit, Qt::LeftButton);
    QCOMPARE(m_f->messages(), QStringList{QStringLiteral("Block not selected!")});
    QVERIFY(!w().shp_Selector->isVisible());
}

void TestConnect::editReportsAndRefreshes_data()
{
    // Qt Test runs the data function before init(), when there is no window yet, so a row holds
    // the button's name and the test looks the button up later.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("editable");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("dialog");
    // STOP is listed as editable and still refused, so the refusal does not come from a missing
    // dialog.
    QTest::newRow("Stop") << "cmdEnd" << QStringList{"STOP"} << "STOP can not be edited!"
                          << "";
    QTest::newRow("Intersection") << "cmdIntersection" << QStringList{"INTERSECTION"}
                                  << "INTERSECTION can not be edited!"
                                  << "";
    QTest::newRow("no dialog yet") << "cmdAction" << QStringList{}
                                   << "Edit not supported yet for function: DEFINITION. sorry"
                                   << "";
    // The same block as in the row above; only the dialog available for DEFINITION makes the
    // difference.
    QTest::newRow("with a dialog") << "cmdAction" << QStringList{"DEFINITION"} << ""
                                   << "Edit DEFINITION";
}

void TestConnect::editReportsAndRefreshes()
{
    QFETCH(QString, button);
    QFETCH(QStringList, editable);
    QFETCH(QString, message);
    QFETCH(QString, dialog);
    m_f->dialogs.editable = editable;
    const int index = m_f->place(w().findChild<QToolButton*>(button), QPoint(100, 40));
    // Forgets any dialog opened while placing, so the list holds only what Edit opens.
    m_f->dialogs.opened.clear();
    // Hidden here, so that a visible frame at the end shows that Edit brought it back.
    w().hideSelector();

    QTest::mouseClick(w().cmdEdit, Qt::LeftButton);

    // An empty text in the row means that no message is expected, which has to become an empty
    // list and not a list holding one empty string.
    QCOMPARE(m_f->messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(m_f->dialogs.opened, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    // However it went, the block is framed again.
    QVERIFY(w().shp_Selector->isVisible());
    QCOMPARE(w().shp_Selector->geometry().topLeft(), QPoint(103, 38));
    QCOMPARE(m_f->doc().selectedIndex, index);
}

void TestConnect::doubleClickEdits()
{
    m_f->place(w().cmdStart, QPoint(100, 40));
    m_f->place(w().cmdEnd, QPoint(100, 200));
    m_f->click(1);
    QTest::mouseDClick(w().canvas->shp().at(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The message names START, so Edit ran for the double-clicked block and not for the Stop
    // placed last.
    QCOMPARE(m_f->messages(),
             QStringList{QStringLiteral("Edit not supported yet for function: START. sorry")});
}

QTEST_MAIN(TestConnect)
#include "TestConnect.moc"
