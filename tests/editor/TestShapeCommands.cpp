// The "Change Shape" and "Delete" menus, and Edit with the real block
// dialogs: what a user sees and what each command leaves in the flow.
#include "BlockDialogs.h"
#include "BlockWidget.h"
#include "Canvas.h"
#include "ConnectionView.h"
#include "EditorBlockDialogs.h"
#include "EditorFixture.h"
#include "GShape.h"
#include "LineRouter.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "SelectionFrame.h"
#include "cBlock.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// What a control shows: a combo box's or line edit's text, a tab widget's
// current tab caption.
QString shownText(const QWidget* control)
{
    // qobject_cast gives null both for another type and for a null pointer, so a control that
    // findChild() did not find falls through to the last line. The test then fails with a readable
    // text instead of crashing.
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return text->toPlainText();
    // The caption of the current tab tells which page a dialog opened on.
    if (const auto* tabs = qobject_cast<const QTabWidget*>(control))
        return tabs->tabText(tabs->currentIndex());
    return QStringLiteral("<no such control>");
}

QRect frameAround(const BlockWidget& block)
{
    // The frame starts 2 pixels outside the block and is 5 larger each way, so it reaches 3 pixels
    // past the right and bottom edges. A 70x30 block at (100, 40) gives a 75x35 frame at (98, 38).
    return QRect(int(block.left()) - 2, int(block.top()) - 2, int(block.width()) + 5,
                 int(block.height()) + 5);
}

} // namespace

// Each test places blocks, marks the flow as saved, triggers one command and then compares the
// document, the widgets and the modified flag. Two kinds of dialogs can stand behind the commands.
// The fixture's scripted ones note which dialog was opened and answer from queued colours and
// captions. After useRealDialogs() the real windows open, and a ModalDriver callback set up
// beforehand works them while the command waits.
class TestShapeCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandsWithoutSelection_data();
    void commandsWithoutSelection();
    void colourCommands_data();
    void colourCommands();
    void colourWithTheRealChooser();
    void whichCommandsSetModified_data();
    void whichCommandsSetModified();
    void sizeWindowResizes_data();
    void sizeWindowResizes();
    void sizeWindowFollowsTheSelection();
    void deleteBlock_data();
    void deleteBlock();
    void deleteLineEitherWay_data();
    void deleteLineEitherWay();
    void addCaptionToLine_data();
    void addCaptionToLine();
    void captionWithTheRealInputBox();
    void editOpensTheDialogOfTheAction_data();
    void editOpensTheDialogOfTheAction();
    void editWithOkWritesAndUnloads();
    void doubleClickOutputAndClose();

private:
    MainWindow& w() { return *m_f->window; }
    // Looks the action up by object name, so that a data row can name a menu as text. A name that
    // matches nothing gives null.
    QAction* command(const QString& name) { return w().findChild<QAction*>(name); }
    EditorBlockDialogs& useRealDialogs();
    // A above B with A>B, B>A captioned "back", and C to the right of A with
    // A>C; B is current and A previous afterwards.
    void placeTriangle();
    void select(const QList<int>& indices);
    // Every block and connection in a line each: enough to see whether a
    // command changed anything.
    QString snapshot() const;
    QStringList connections() const;
    cBlock* placeWithAction(QToolButton* tool, QPoint at, const QString& action, const QStringList& params);

    std::unique_ptr<EditorFixture> m_f;
    // Declared after the fixture and so destroyed before it, because the dialogs are built on the
    // fixture's document and window.
    std::unique_ptr<EditorBlockDialogs> m_real;
};

void TestShapeCommands::init()
{
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
}

void TestShapeCommands::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(", ")));
    // The window holds a plain pointer to the dialogs, so it is detached before they are
    // destroyed. The dialogs in turn go before the fixture whose document and window they were
    // given.
    w().setBlockDialogs(nullptr);
    m_real.reset();
    m_f.reset();
}

EditorBlockDialogs& TestShapeCommands::useRealDialogs()
{
    // To be called after the blocks are placed and before the command under test. From then on the
    // scripted answers and the list of opened dialogs play no part.
    m_real = std::make_unique<EditorBlockDialogs>(m_f->doc(), &w());
    w().setBlockDialogs(m_real.get());
    return *m_real;
}

void TestShapeCommands::placeTriangle()
{
    m_f->place(w().cmdStart, QPoint(100, 40)); // A, 1
    m_f->place(w().cmdEnd, QPoint(100, 200));  // B, 2
    w().Connect();                             // A>B
    // Added to the collection directly, because the caption can be given in the same call.
    QVERIFY(m_f->doc().theLineCollection.AddLine(QStringLiteral("id2"), QStringLiteral("id1"),
                                                 QStringLiteral("back")));
    m_f->place(w().cmdEnd, QPoint(400, 40)); // C, 3
    // A second way out of Start, which Connect refuses, written as a file
    // may hold it.
    QVERIFY(m_f->doc().theLineCollection.AddLine(QStringLiteral("id1"), QStringLiteral("id3"), QString()));
    // Placing C made it the current block. Clicking A and then B brings back the pair that the
    // connection commands work on.
    select({1, 2});
    // The order matters too: tests fetch these connections from the canvas by the numbers 1 to 3.
    QCOMPARE(connections(), (QStringList{"id1>id2", "id2>id1:back", "id1>id3"}));
    // Building the flow has modified it; from here on a set flag can only come from the test's own
    // commands.
    m_f->markSaved();
}

void TestShapeCommands::select(const QList<int>& indices)
{
    // The order counts: the last index becomes the current block and the one before it the
    // previous block.
    for (int index : indices)
        m_f->click(index);
}

QString TestShapeCommands::snapshot() const
{
    // Positions, parameters and captions of the blocks are not part of it. A test that cares about
    // those has to compare them itself.
    QStringList out;
    for (const auto& block : m_f->doc().theBlockCollection)
        out << QStringLiteral("%1 %2 %3x%4 colours %5/%6/%7")
                   .arg(block->TagID(), block->zAction)
                   .arg(block->shapeWidth())
                   .arg(block->shapeHeight())
                   .arg(block->BGColor())
                   .arg(block->TextColor())
                   .arg(block->BorderColor());
    out << connections();
    return out.join(QLatin1Char('\n'));
}

QStringList TestShapeCommands::connections() const
{
    // One text for each connection in the order of the collection, such as "id1>id2", or
    // "id2>id1:back" when it has a caption.
    QStringList out;
    for (const auto& line : m_f->doc().theLineCollection)
        out << line->sFrom() + QStringLiteral(">") + line->sTo() +
                   (line->sCaption().isEmpty() ? QString() : QStringLiteral(":") + line->sCaption());
    return out;
}

cBlock* TestShapeCommands::placeWithAction(QToolButton* tool, QPoint at, const QString& action,
                                           const QStringList& params)
{
    // As a flow loaded from a file would hold it.
    cBlock* block = m_f->blockAt(m_f->place(tool, at));
    block->zAction = action;
    // value() gives an empty string past the end of the list, so an action with one or two
    // parameters can leave out the rest.
    block->zParam1 = params.value(0);
    block->zParam2 = params.value(1);
    block->zParam3 = params.value(2);
    // The fields were written directly, so the caption has to be rebuilt from them; otherwise the
    // block would still show the text of the tool that placed it.
    block->setCaptionToAction(m_f->doc().metrics);
    return block;
}

void TestShapeCommands::commandsWithoutSelection_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("message");
    QTest::newRow("back colour") << "mnuChangeBackColor"
                                 << "";
    QTest::newRow("text colour") << "mnuChangeTextColor"
                                 << "";
    QTest::newRow("border colour") << "mnuChangeBorderColor"
                                   << "";
    QTest::newRow("size") << "mnuChangeSize"
                          << "";
    // The two commands that work on a connection explain why nothing happened; the rows with an
    // empty message expect silence.
    QTest::newRow("caption") << "mnuAddCaptionToLine"
                             << "Two objects should be selected!";
    QTest::newRow("delete line") << "mnuDeleteLine"
                                 << "Cannot determine which arrow to delete.";
    QTest::newRow("delete block") << "mnuDeleteBlock"
                                  << "";
}

void TestShapeCommands::commandsWithoutSelection()
{
    QFETCH(QString, menu);
    QFETCH(QString, message);
    // A, B and C; C deleted again, so nothing is current and B is previous.
    m_f->place(w().cmdStart, QPoint(100, 40));
    m_f->place(w().cmdEnd, QPoint(100, 200));
    // Joins the two blocks placed last, so that a connection exists which the commands could
    // wrongly act on.
    w().Connect();
    m_f->place(w().cmdEnd, QPoint(300, 200));
    w().mnuDeleteBlock->trigger();
    // Deleting the current block leaves none current, while the previous one stays B. Half a pair
    // like this is the state the commands must cope with.
    QCOMPARE(m_f->doc().selectedIndex, -1);
    QCOMPARE(m_f->doc().prevSelectedIndex, 2);
    m_f->markSaved();
    m_f->dialogs.opened.clear();
    // Answers are ready although no dialog should ask. A command that went ahead by mistake would
    // then change the flow and show up in the snapshot.
    m_f->dialogs.colors = {255};
    m_f->dialogs.captions = {QStringLiteral("lost")};
    const QString before = snapshot();

    command(menu)->trigger();

    QCOMPARE(m_f->dialogs.opened, QStringList());
    QCOMPARE(m_f->messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(snapshot(), before);
    QVERIFY(!m_f->doc().bModified);
    // The frame went with the deleted block, and a refused command must not bring it back.
    QVERIFY(!w().shp_Selector->isVisible());
}

// In the first row 0x00FFFF has the red and green bytes full and blue at zero, which is yellow.
// The three chosen colours all differ from the defaults, so a set colour is always a visible
// change.
void TestShapeCommands::colourCommands_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<qint32>("chosen"); // -1 cancels
    QTest::addColumn<QString>("dialog");
    // Red in the low byte: 0x0000FF is red, 0xFF0000 blue.
    QTest::newRow("back") << "mnuChangeBackColor" << qint32(0x00FFFF) << "Color Back";
    QTest::newRow("text") << "mnuChangeTextColor" << qint32(0x0000FF) << "Color Text";
    QTest::newRow("border") << "mnuChangeBorderColor" << qint32(0xFF0000) << "Color Border";
    QTest::newRow("back cancelled") << "mnuChangeBackColor" << qint32(-1) << "Color Back";
    QTest::newRow("text cancelled") << "mnuChangeTextColor" << qint32(-1) << "Color Text";
    QTest::newRow("border cancelled") << "mnuChangeBorderColor" << qint32(-1) << "Color Border";
}

void TestShapeCommands::colourCommands()
{
    QFETCH(QString, menu);
    QFETCH(qint32, chosen);
    QFETCH(QString, dialog);
    // A second block, so that the command has one it could wrongly colour.
    m_f->place(w().cmdStart, QPoint(100, 40));
    const int index = m_f->place(w().cmdEnd, QPoint(100, 200));
    const cBlock* block = m_f->blockAt(index);
    const BlockWidget* widget = m_f->block(index);
    const QList<qint32> before{block->BGColor(), block->TextColor(), block->BorderColor()};
    // A new block has the template's background with black text and border. The order back, text,
    // border is the one the index below relies on.
    QCOMPARE(before, (QList<qint32>{BlockWidget::kTemplateBackColor, 0, 0}));
    m_f->markSaved();
    m_f->dialogs.opened.clear();
    m_f->dialogs.colors = {chosen};

    command(menu)->trigger();

    QCOMPARE(m_f->dialogs.opened, QStringList{dialog});
    QList<qint32> expected = before;
    // Only the entry for the chosen menu is replaced, so the comparison also catches a command
    // that sets one of the other two colours.
    if (chosen != -1)
        expected[menu == u"mnuChangeBackColor" ? 0 : menu == u"mnuChangeTextColor" ? 1 : 2] = chosen;
    QCOMPARE((QList<qint32>{block->BGColor(), block->TextColor(), block->BorderColor()}), expected);
    // The widget draws what the block holds.
    QCOMPARE((QList<qint32>{widget->bgColor(), widget->textColor(), widget->borderColor()}), expected);
    // Cancelling is no change to save.
    QCOMPARE(m_f->doc().bModified, chosen != -1);
    // The coloured block stays the current one, so several colours can be set in a row.
    QCOMPARE(m_f->doc().selectedIndex, index);
    QVERIFY(m_f->messages().isEmpty());
}

void TestShapeCommands::colourWithTheRealChooser()
{
    const int index = m_f->place(w().cmdAction, QPoint(100, 40));
    const cBlock* block = m_f->blockAt(index);
    useRealDialogs();
    m_f->markSaved();

    // The chooser starts from the block's border colour; red is picked.
    QColor offered;
    // The callback is registered before the trigger, because the chooser is modal and trigger()
    // returns only after it has closed.
    ModalDriver::whenShown([&](QWidget& shown) {
        auto* chooser = qobject_cast<QColorDialog*>(&shown);
        QVERIFY(chooser);
        offered = chooser->currentColor();
        chooser->setCurrentColor(QColor(255, 0, 0));
        QTest::mouseClick(chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    w().mnuChangeBorderColor->trigger();
    // Black is the default border, so the chooser was filled from the block.
    QCOMPARE(offered, QColor(0, 0, 0));
    // QColor(255, 0, 0) is stored as 0x0000FF, with red in the low byte.
    QCOMPARE(block->BorderColor(), qint32(0x0000FF));
    QCOMPARE(m_f->block(index)->borderColor(), qint32(0x0000FF));
    QVERIFY(m_f->doc().bModified);

    // Cancelled: the white background stays and the flow is not marked.
    m_f->markSaved();
    ModalDriver::whenShown([](QWidget& shown) {
        auto* chooser = qobject_cast<QColorDialog*>(&shown);
        QVERIFY(chooser);
        // A colour is picked before Cancel, to show that what was chosen in the window is dropped
        // and not written.
        chooser->setCurrentColor(QColor(0, 0, 255));
        QTest::mouseClick(chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    w().mnuChangeBackColor->trigger();
    QCOMPARE(block->BGColor(), BlockWidget::kTemplateBackColor);
    QVERIFY(!m_f->doc().bModified);
}

void TestShapeCommands::whichCommandsSetModified_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("modified");
    QTest::newRow("back colour") << "mnuChangeBackColor" << QList<int>{3} << true;
    QTest::newRow("text colour") << "mnuChangeTextColor" << QList<int>{3} << true;
    QTest::newRow("border colour") << "mnuChangeBorderColor" << QList<int>{3} << true;
    QTest::newRow("caption") << "mnuAddCaptionToLine" << QList<int>{1, 2} << true;
    QTest::newRow("delete line") << "mnuDeleteLine" << QList<int>{1, 2} << true;
    // D is current here because it has no connections; a connected block would be refused and the
    // row would show no change.
    QTest::newRow("delete block") << "mnuDeleteBlock" << QList<int>{2, 4} << true;
}

void TestShapeCommands::whichCommandsSetModified()
{
    QFETCH(QString, menu);
    QFETCH(QList<int>, clicks);
    QFETCH(bool, modified);
    placeTriangle();
    m_f->place(w().cmdEnd, QPoint(400, 200)); // D, unconnected
    select(clicks);
    m_f->markSaved();
    // Both answers are queued for every row, and each command takes the one it asks for, if any.
    m_f->dialogs.colors = {0x123456};
    m_f->dialogs.captions = {QStringLiteral("x")};
    const QString before = snapshot();

    command(menu)->trigger();

    // Each command did what it is for ...
    QVERIFY(snapshot() != before);
    QVERIFY(m_f->messages().isEmpty());
    // ... and counts as a change to save.
    QCOMPARE(m_f->doc().bModified, modified);
}

void TestShapeCommands::sizeWindowResizes_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<int>("value");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("spins");
    // A circle stays round whichever spin turns; other blocks change one side.
    QTest::newRow("circle, width") << "cmdIntersection"
                                   << "UpDownWidth" << 40 << QSize(40, 40) << QSize(40, 40);
    // The spin that was not turned has to follow: 25 in the height also makes the width 25, in the
    // block and in the window.
    QTest::newRow("circle, height") << "cmdIntersection"
                                    << "UpDownHeight" << 25 << QSize(25, 25) << QSize(25, 25);
    // A new action block is 70x30, so the side that is not turned keeps its 30 here and its 70 in
    // the next row.
    QTest::newRow("action, width") << "cmdAction"
                                   << "UpDownWidth" << 120 << QSize(120, 30) << QSize(120, 30);
    QTest::newRow("action, height") << "cmdAction"
                                    << "UpDownHeight" << 60 << QSize(70, 60) << QSize(70, 60);
}

void TestShapeCommands::sizeWindowResizes()
{
    QFETCH(QString, tool);
    QFETCH(QString, spin);
    QFETCH(int, value);
    QFETCH(QSize, size);
    QFETCH(QSize, spins);
    const int block = m_f->place(w().findChild<QToolButton*>(tool), QPoint(100, 40));
    const int end = m_f->place(w().cmdEnd, QPoint(300, 200));
    w().Connect(); // block > end
    // The end block was placed last and is current, so the block to be resized has to be clicked
    // first.
    m_f->click(block);
    ConnectionView* line = w().canvas->connection(1);
    // A copy, as the connection is routed again by the resize and the old line is needed for
    // comparison.
    const QLineF before = line->line();
    useRealDialogs();
    m_f->markSaved();

    // Returns while the size window is still open, since it is not modal; that is why no
    // ModalDriver is needed here.
    w().mnuChangeSize->trigger();

    auto* sizeWindow = w().findChild<QDialog*>(QStringLiteral("frmSize"));
    QVERIFY(sizeWindow);
    QVERIFY(sizeWindow->isVisible());
    QVERIFY(!sizeWindow->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    auto* width = sizeWindow->findChild<QSpinBox*>(QStringLiteral("UpDownWidth"));
    auto* height = sizeWindow->findChild<QSpinBox*>(QStringLiteral("UpDownHeight"));
    const BlockWidget* widget = m_f->block(block);
    // The spins start from the size of the current block.
    QCOMPARE(QSize(width->value(), height->value()), QSize(int(widget->width()), int(widget->height())));
    QVERIFY2(!m_f->doc().bModified, "taking the size is no change");

    // Setting the value from code emits the same change signal as a user's step, so the block is
    // resized before this call returns.
    sizeWindow->findChild<QSpinBox*>(spin)->setValue(value);

    // The size is held in several places: the widget, the block in the document, the window's
    // spins and the control on the canvas. All of them have to agree.
    QCOMPARE(QSize(int(widget->width()), int(widget->height())), size);
    QCOMPARE(QSize(int(m_f->blockAt(block)->shapeWidth()), int(m_f->blockAt(block)->shapeHeight())), size);
    QCOMPARE(QSize(width->value(), height->value()), spins);
    QCOMPARE(w().canvas->shp().at(block)->size(), size);
    // Re-routed to the new outline and re-framed.
    QCOMPARE(line->line(), LineRouter::route(widget->rect(), m_f->block(end)->rect()));
    // Without this, a route that never changed could pass the check above.
    QVERIFY(line->line() != before);
    QVERIFY(w().shp_Selector->isVisible());
    QCOMPARE(w().shp_Selector->geometry(), frameAround(*widget));
    QVERIFY(m_f->doc().bModified);
    sizeWindow->close();
}

void TestShapeCommands::sizeWindowFollowsTheSelection()
{
    const int a = m_f->place(w().cmdAction, QPoint(100, 40));
    // The block placed last is current, so the size window opens for b.
    const int b = m_f->place(w().cmdAction, QPoint(300, 40));
    useRealDialogs();
    w().mnuChangeSize->trigger();
    auto* sizeWindow = w().findChild<QDialog*>(QStringLiteral("frmSize"));
    QVERIFY(sizeWindow && sizeWindow->isVisible());
    auto* width = sizeWindow->findChild<QSpinBox*>(QStringLiteral("UpDownWidth"));

    // While it stays open the user picks the other block; the next step of
    // the spin applies to that one.
    m_f->click(a);
    // One step of the spin. Both blocks start 70 wide, so a becomes 71 while b, for which the
    // window was opened, keeps its 70.
    QTest::keyClick(width, Qt::Key_Up);
    QCOMPARE(m_f->block(a)->width(), 71.0f);
    QCOMPARE(m_f->block(b)->width(), 70.0f);
    QCOMPARE(w().shp_Selector->geometry(), frameAround(*m_f->block(a)));

    // Menu again: the same window, still not modal.
    w().mnuChangeSize->trigger();
    // The second trigger must use the open window again and not add another one of the same name.
    QCOMPARE(w().findChildren<QDialog*>(QStringLiteral("frmSize")).size(), 1);
    sizeWindow->close();
}

void TestShapeCommands::deleteBlock_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("deleteLinesFirst");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("lines");
    // Refused as a whole: the block, its connections, the frame and the flag all stay as they
    // were.
    QTest::newRow("connected") << 2 << false << false << "Cannot delete connected object."
                               << QStringList{"id1>id2", "id2>id1:back", "id1>id3"};
    // Deleting the connection between A and B removes both directions, which leaves B free. The
    // one from A to C does not touch B and remains.
    QTest::newRow("connections deleted first") << 2 << true << true << "" << QStringList{"id1>id3"};
    QTest::newRow("unconnected") << 4 << false << true << ""
                                 << QStringList{"id1>id2", "id2>id1:back", "id1>id3"};
}

void TestShapeCommands::deleteBlock()
{
    QFETCH(int, target);
    QFETCH(bool, deleteLinesFirst);
    QFETCH(bool, deleted);
    QFETCH(QString, message);
    QFETCH(QStringList, lines);
    placeTriangle();
    m_f->place(w().cmdEnd, QPoint(400, 200)); // D, 4, unconnected
    // A is clicked first in both cases, so the previous block is 1 whichever block is the target.
    select(target == 2 ? QList<int>{1, 2} : QList<int>{1, 4});
    if (deleteLinesFirst)
        w().mnuDeleteLine->trigger();
    QVERIFY(w().shp_Selector->isVisible());
    // After the connections are deleted, so that the flag tells only about the block.
    m_f->markSaved();
    const QString tag = QStringLiteral("id%1").arg(target);

    w().mnuDeleteBlock->trigger();

    QCOMPARE(m_f->messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(m_f->doc().theBlockCollection.Item(tag) == nullptr, deleted);
    QCOMPARE(m_f->doc().theBlockCollection.Count(), deleted ? 3 : 4);
    // The control is still found under its old number after the deletion; it is hidden, and the
    // numbers of the other blocks do not move up.
    QCOMPARE(w().canvas->shp().at(target)->isVisible(), !deleted);
    QCOMPARE(w().shp_Selector->isVisible(), !deleted);
    QCOMPARE(m_f->doc().selectedIndex, deleted ? -1 : target);
    // Only the current block is given up; the previous one stays as the clicks left it.
    QCOMPARE(m_f->doc().prevSelectedIndex, 1);
    QCOMPARE(connections(), lines);
    QCOMPARE(m_f->doc().bModified, deleted);
}

void TestShapeCommands::deleteLineEitherWay_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::newRow("A, then B") << QList<int>{1, 2};
    QTest::newRow("B, then A") << QList<int>{2, 1};
}

void TestShapeCommands::deleteLineEitherWay()
{
    QFETCH(QList<int>, clicks);
    placeTriangle();
    // Fetched by the numbers from placeTriangle() while the connections still exist. The same
    // pointers are read again after the deletion, where the views have to be hidden.
    ConnectionView* ab = w().canvas->connection(1);
    ConnectionView* ba = w().canvas->connection(2);
    ConnectionView* ac = w().canvas->connection(3);
    // The caption "back" must be visible first, or the check that its label has gone would prove
    // nothing.
    QVERIFY(ba->isLabelShown());
    select(clicks);

    w().mnuDeleteLine->trigger();

    QCOMPARE(connections(), QStringList{"id1>id3"});
    for (ConnectionView* gone : {ab, ba}) {
        // Line, decorations and label are shown and hidden separately, so each of them is checked.
        QVERIFY(!gone->isLineShown());
        QVERIFY(!gone->areDecorationsShown());
        QVERIFY(!gone->isLabelShown());
    }
    // A also belongs to this connection, but C was not clicked, so it has to stay.
    QVERIFY(ac->isLineShown());
    QVERIFY(m_f->messages().isEmpty());
    QVERIFY(m_f->doc().bModified);
    // Both blocks stay, and so does the selection.
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 3);
    QCOMPARE(m_f->doc().selectedIndex, clicks.last());
}

void TestShapeCommands::addCaptionToLine_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("typed"); // none: cancelled
    QTest::addColumn<QStringList>("lines");
    // The caption goes to both directions between the pair, and the "back" that one of them had is
    // replaced.
    QTest::newRow("A, then B") << QList<int>{1, 2} << QStringList{"loop"}
                               << QStringList{"id1>id2:loop", "id2>id1:loop", "id1>id3"};
    QTest::newRow("B, then A") << QList<int>{2, 1} << QStringList{"loop"}
                               << QStringList{"id1>id2:loop", "id2>id1:loop", "id1>id3"};
    // The blanks around the text are kept, and clicking C before A still finds the connection that
    // runs from A to C.
    QTest::newRow("typed as is") << QList<int>{3, 1} << QStringList{"  odd "}
                                 << QStringList{"id1>id2", "id2>id1:back", "id1>id3:  odd "};
    // B and C are not connected, so the typed text goes nowhere and the flow stays as it was.
    QTest::newRow("no connection") << QList<int>{2, 3} << QStringList{"loop"}
                                   << QStringList{"id1>id2", "id2>id1:back", "id1>id3"};
    // Cancelling changes nothing; the existing caption stays.
    QTest::newRow("cancelled") << QList<int>{1, 2} << QStringList{}
                               << QStringList{"id1>id2", "id2>id1:back", "id1>id3"};
}

void TestShapeCommands::addCaptionToLine()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, lines);
    placeTriangle();
    select(clicks);
    m_f->dialogs.opened.clear();
    m_f->dialogs.captions = typed;
    m_f->markSaved();
    const QStringList before = connections();

    w().mnuAddCaptionToLine->trigger();

    // The text is asked for in every row, even when the two blocks turn out to have no connection.
    QCOMPARE(m_f->dialogs.opened, QStringList{"Caption"});
    QCOMPARE(connections(), lines);
    // Each label shows its caption, centred on its line.
    for (int i = 1; i <= 3; ++i) {
        const ConnectionView* view = w().canvas->connection(i);
        const QString caption = m_f->doc().theLineCollection.Item(i)->sCaption();
        QCOMPARE(view->isLabelShown(), !caption.isEmpty());
        // A label that is not shown has no text or place to compare.
        if (caption.isEmpty())
            continue;
        QCOMPARE(view->labelText(), caption);
        // The centre is halfway between the ends of the line, so a label left behind at another
        // place would fail.
        QCOMPARE(view->labelRect().center(), (view->line().p1() + view->line().p2()) / 2);
    }
    QVERIFY(m_f->messages().isEmpty());
    // The flag follows the result: the cancelled row and the one without a connection leave it
    // unset.
    QCOMPARE(m_f->doc().bModified, lines != before);
}

void TestShapeCommands::captionWithTheRealInputBox()
{
    placeTriangle();
    useRealDialogs();

    QString prompt;
    // The box blocks the trigger below, so the typing has to be set up first. Return accepts the
    // box and lets the command go on.
    ModalDriver::whenShown([&](QWidget& shown) {
        auto* box = qobject_cast<QInputDialog*>(&shown);
        QVERIFY(box);
        prompt = box->labelText();
        QLineEdit* edit = box->findChild<QLineEdit*>();
        QTest::keyClicks(edit, QStringLiteral("again"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    w().mnuAddCaptionToLine->trigger();
    QCOMPARE(prompt, QStringLiteral("Enter the caption"));
    QCOMPARE(connections(), (QStringList{"id1>id2:again", "id2>id1:again", "id1>id3"}));

    ModalDriver::whenShown([](QWidget& shown) {
        QLineEdit* edit = shown.findChild<QLineEdit*>();
        QTest::keyClicks(edit, QStringLiteral("never"));
        // The text has already been typed when Escape is pressed, so this shows that it is thrown
        // away.
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    w().mnuAddCaptionToLine->trigger();
    // Escape cancels: the captions stay as they were.
    QCOMPARE(connections(), (QStringList{"id1>id2:again", "id2>id1:again", "id1>id3"}));
}

void TestShapeCommands::editOpensTheDialogOfTheAction_data()
{
    QTest::addColumn<QString>("action");
    // Parameters in the order zParam1 to zParam3; a row may give fewer.
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QString>("dialog");
    // The controls are read in the order given here, so the two lists can be compared as a whole.
    QTest::addColumn<QStringList>("shown"); // control=text
    QTest::newRow("DIVIDE") << "DIVIDE" << QStringList{"a", "b", "c"} << "frmDlgAction"
                            << QStringList{"tabActions=Arithmetic Operation", "cboxOperation=/",
                                           "cboxOperand1=a", "cboxOperand2=b", "cboxResult=c"};
    QTest::newRow("SUBTRACT") << "SUBTRACT" << QStringList{"x", "1", "x"} << "frmDlgAction"
                              << QStringList{"tabActions=Arithmetic Operation", "cboxOperation=-"};
    QTest::newRow("COMP") << "COMP" << QStringList{"s", "t", "r"} << "frmDlgAction"
                          << QStringList{"tabActions=String Operations", "cboxStringOperation=COMP",
                                         "cboxString1=s", "cboxString2=t", "cboxStringResult=r"};
    QTest::newRow("DEFINITION") << "DEFINITION" << QStringList{"n", "5"} << "frmDlgAction"
                                << QStringList{"tabActions=Definition", "cboxVarName=n", "txtVarValue=5"};
    QTest::newRow("SQL") << "SQL" << QStringList{"Project1.db", "SELECT 1"} << "frmDlgAction"
                         << QStringList{"tabActions=SQL operation", "cboxDatabase=Project1.db",
                                        "txtSQL=SELECT 1"};
    // The pair is cut at its first equals sign only to get the name, so an operator such as >= on
    // the right does no harm.
    QTest::newRow("IF_GREATER_EQUAL") << "IF_GREATER_EQUAL" << QStringList{"a", "10"} << "frmDlgIf"
                                      << QStringList{"cboxOperation=>=", "cboxOperand1=a", "cboxOperand2=10"};
    QTest::newRow("IF_LESS") << "IF_LESS" << QStringList{"i", "n"} << "frmDlgIf"
                             << QStringList{"cboxOperation=<"};
    QTest::newRow("INPUT") << "INPUT" << QStringList{"Your name?", "n"} << "frmDlgInput"
                           << QStringList{"txtText=Your name?", "cboxVarName=n"};
    QTest::newRow("FUNCTION") << "FUNCTION" << QStringList{"factorial", "5", "r"} << "frmDlgFunction"
                              << QStringList{"cboxFunctionName=factorial", "cboxParam1=5", "cboxResult=r"};
    // The block is placed with the action tool as in the other rows; the dialog is chosen by the
    // action it holds, not by the tool that made it.
    QTest::newRow("START") << "START" << QStringList{"a,b"} << "frmDlgGeneral"
                           << QStringList{"txtLocalVars=a,b"};
}

void TestShapeCommands::editOpensTheDialogOfTheAction()
{
    QFETCH(QString, action);
    QFETCH(QStringList, params);
    QFETCH(QString, dialog);
    QFETCH(QStringList, shown);
    cBlock* block = placeWithAction(w().cmdAction, QPoint(100, 40), action, params);
    const QString before = snapshot();
    const QString caption = m_f->block(1)->caption();
    EditorBlockDialogs& real = useRealDialogs();
    // The frame is hidden so that its being visible at the end can only be the work of Edit.
    w().hideSelector();
    m_f->markSaved();

    QString opened;
    QStringList seen;
    ModalDriver::whenShown([&](QWidget& shownDialog) {
        opened = shownDialog.objectName();
        for (const QString& pair : shown) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            // A control that is missing gives "<no such control>", and the comparison with the row
            // then names it.
            seen << name + QLatin1Char('=') + shownText(shownDialog.findChild<QWidget*>(name));
        }
        shownDialog.close();
    });
    // Edit opens a modal dialog, so this click returns only after the callback has read and closed
    // it.
    QTest::mouseClick(w().cmdEdit, Qt::LeftButton);

    QCOMPARE(opened, dialog);
    QCOMPARE(seen, shown);
    // Closed without OK: nothing written, nothing marked, the dialog
    // unloaded; the block is framed again all the same.
    QCOMPARE(snapshot(), before);
    QCOMPARE(block->zAction, action);
    QCOMPARE(m_f->block(1)->caption(), caption);
    QVERIFY(!m_f->doc().bModified);
    const auto kind = BlockDialogs::dialogForAction(action);
    // An action without a dialog would give no kind, and the next line dereferences it.
    QVERIFY(kind);
    // Edit unloads the dialog after it closes, even without OK, so no old contents can be carried
    // into the next use.
    QVERIFY(!real.dialogs().isLoaded(*kind));
    QVERIFY(w().shp_Selector->isVisible());
    QCOMPARE(w().shp_Selector->geometry(), frameAround(*m_f->block(1)));
    QVERIFY(m_f->messages().isEmpty());
}

void TestShapeCommands::editWithOkWritesAndUnloads()
{
    cBlock* block = placeWithAction(w().cmdAction, QPoint(100, 40), QStringLiteral("DIVIDE"),
                                    {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    m_f->place(w().cmdEnd, QPoint(100, 200));
    w().Connect(); // block > end
    // The end block is current after being placed, so the block to edit is clicked first.
    m_f->click(1);
    EditorBlockDialogs& real = useRealDialogs();
    m_f->markSaved();

    ModalDriver::whenShown([](QWidget& shown) {
        auto* operation = shown.findChild<QComboBox*>(QStringLiteral("cboxOperation"));
        operation->setCurrentIndex(operation->findText(QStringLiteral("*")));
        auto* result = shown.findChild<QComboBox*>(QStringLiteral("cboxResult"));
        // The field already holds the c from the block; with all of it selected, the typing
        // replaces it instead of adding to it.
        result->lineEdit()->selectAll();
        QTest::keyClicks(result, QStringLiteral("a much longer result name"));
        QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    QTest::mouseClick(w().cmdEdit, Qt::LeftButton);

    // The operator chosen in the dialog is written back as an action name, here from DIVIDE to
    // MULTIPLY.
    QCOMPARE(block->zAction, QStringLiteral("MULTIPLY"));
    QCOMPARE(block->zParam3, QStringLiteral("a much longer result name"));
    QVERIFY(m_f->block(1)->caption().contains(QStringLiteral("a much longer result name")));
    QVERIFY(m_f->doc().bModified);
    QVERIFY(!real.dialogs().isLoaded(BlockDialogs::Kind::Action));
    // A caption that widened the block re-routes its connection and the
    // frame fits the new width.
    const BlockWidget* widget = m_f->block(1);
    QCOMPARE(w().canvas->connection(1)->line(), LineRouter::route(widget->rect(), m_f->block(2)->rect()));
    QCOMPARE(w().shp_Selector->geometry(), frameAround(*widget));

    // The next Edit starts from a freshly loaded dialog, filled again.
    QString operation;
    // A second callback is needed for the second dialog; it only reads the operator and closes
    // without OK.
    ModalDriver::whenShown([&](QWidget& shown) {
        operation = shown.findChild<QComboBox*>(QStringLiteral("cboxOperation"))->currentText();
        shown.close();
    });
    QTest::mouseClick(w().cmdEdit, Qt::LeftButton);
    // The sign comes from the block, which now holds MULTIPLY, and not from the / the first dialog
    // began with.
    QCOMPARE(operation, QStringLiteral("*"));
}

void TestShapeCommands::doubleClickOutputAndClose()
{
    const cBlock* block = placeWithAction(w().cmdOutput, QPoint(100, 40), QStringLiteral("OUTPUT"),
                                          {QStringLiteral("Result: "), QStringLiteral("r")});
    // Placed second, so the end block is current and the OUTPUT block only becomes so through the
    // clicks below.
    m_f->place(w().cmdEnd, QPoint(300, 200));
    useRealDialogs();
    m_f->markSaved();
    const QString before = snapshot();

    QStringList seen;
    ModalDriver::whenShown([&](QWidget& shown) {
        seen << shown.objectName() << shown.windowTitle()
             << shownText(shown.findChild<QWidget*>(QStringLiteral("txtText")))
             << shownText(shown.findChild<QWidget*>(QStringLiteral("cboxVarName")));
        // The field is changed before closing, so that a dialog which writes without OK would be
        // noticed.
        shown.findChild<QLineEdit*>(QStringLiteral("txtText"))->setText(QStringLiteral("not kept"));
        shown.close(); // the close box
    });
    // A double-click's first press and release, then the double-click,
    // which QTest delivers on its own.
    m_f->click(1);
    QTest::mouseDClick(w().canvas->shp().at(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    QCOMPARE(seen, (QStringList{"frmDlgOutput", "Output", "Result: ", "r"}));
    QCOMPARE(m_f->doc().selectedIndex, 1);
    // The second press on the same block does not make it its own predecessor: the pair is still
    // block 1 and, before it, block 2.
    QCOMPARE(m_f->doc().prevSelectedIndex, 2);
    QCOMPARE(snapshot(), before);
    // Compared separately, because the snapshot does not contain the parameters.
    QCOMPARE(block->zParam1, QStringLiteral("Result: "));
    QVERIFY(!m_f->doc().bModified);
    QVERIFY(w().shp_Selector->isVisible());
    QCOMPARE(w().shp_Selector->geometry(), frameAround(*m_f->block(1)));
}

// The include after this line brings in the code moc generates for the class, which is needed
// because Q_OBJECT stands in a .cpp file.
QTEST_MAIN(TestShapeCommands)
#include "TestShapeCommands.moc"
