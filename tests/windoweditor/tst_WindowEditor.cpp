// The window editor on its own: adding, selecting, dragging and sizing
// objects, the properties and events boxes, Delete, the name check, OK and
// the editor's own size.
#include "EditorHarness.h"
#include "GuiWidgetList.h"
#include "SelectionHandle.h"
#include "WindowEditor.h"
#include "cBlock.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Positions in cmdAdd and arguments for cmdAdd_Click(). They have to follow the order of the add
// buttons, cmdAdd(0) to cmdAdd(3).
enum AddIndex { kButton = 0, kTextArea = 1, kPicture = 2, kTextBox = 3 };

// The rectangle holds twips, not pixels. QRect's right() and bottom() are one less than left plus
// width and top plus height, so the tests calculate far edges from the width and height.
QRect geometryOf(const cGUI_obj& object)
{
    return {object.X(), object.Y(), object.w(), object.h()};
}

// Deleted objects are listed too, under their deleted mark, because they keep their place in the
// collection.
QStringList namesOf(const GUI_Collection& gui)
{
    QStringList names;
    for (const auto& object : gui)
        names << object->sID();
    return names;
}

QStringList itemsOf(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

} // namespace

// Each test drives an editor on a document of its own: it adds objects through the buttons or
// cmdAdd_Click(), acts on them with simulated mouse and keyboard, and reads the result from the
// collection, the widgets or the block that OK writes to. Positions are compared in twips, while
// mouse movements are in pixels of 15 twips.
class TestWindowEditor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshEditorIsLaidOut_data();
    void freshEditorIsLaidOut();
    void addingTakesTheTemplateAndACountingName_data();
    void addingTakesTheTemplateAndACountingName();
    void aSecondButtonGoesOverTheFirst();
    void deletedObjectsStillCountForNames();
    void deleteClearsTheSelection();
    void duplicateNamesAreRefused_data();
    void duplicateNamesAreRefused();
    void duplicateNamesShowAPlainMessageBox();
    void pressingAnObjectSelectsIt();
    void draggingMovesTheObject_data();
    void draggingMovesTheObject();
    void handlesSitAroundTheSelection_data();
    void handlesSitAroundTheSelection();
    void sizingWithAHandle_data();
    void sizingWithAHandle();
    void captionTakesLineBreaksAsBackslashN_data();
    void captionTakesLineBreaksAsBackslashN();
    void boxesEditTheSelectedObject();
    void functionBoxesOfferTheRecentFunctions();
    void okWritesTheDefinition();
    void okWritesOnlyLiveObjectsInCreationOrder();
    void resizingKeepsTheMargins();
    void narrowingSnapsBackToTheStartingSize();
    void windowParamsSizeTheCanvas_data();
    void windowParamsSizeTheCanvas();

private:
    // Works only between init() and cleanup(), as it goes through the harness. initTestCase() runs
    // before the first init() and opens an editor of its own.
    WindowEditor& e() { return *h->editor; }
    // Indexes 0 to 7 run clockwise from the top left corner, as the rows of
    // handlesSitAroundTheSelection_data() show.
    SelectionHandle* handle(int index) { return e().pSel[static_cast<std::size_t>(index)]; }
    // The widget a mouse press on the object reaches first.
    static QWidget* mouseTarget(const cGUI_obj& object);

    std::unique_ptr<EditorHarness> h;
    // Not owned here. init() sets it anew for every test, and cleanup() leaves it as it is, so it
    // must not be used once the harness is gone.
    cBlock* block = nullptr;
};

// Qt Test calls this once before the other tests and skips them if it fails, so a screen with
// another resolution gives one clear failure instead of many wrong figures.
void TestWindowEditor::initTestCase()
{
    // Every twips figure below assumes the offscreen screen's 96 DPI.
    EditorHarness probe;
    WindowEditor& editor = probe.open();
    // There are 1440 twips to an inch, and 1440 / 96 = 15.
    QCOMPARE(editor.twipsPerPixelX(), 15.0);
    QCOMPARE(editor.twipsPerPixelY(), 15.0);
}

// Runs before every test and before each data row, so no row sees objects or names left by
// another.
void TestWindowEditor::init()
{
    h = std::make_unique<EditorHarness>();
    // Added before the editor opens, so that OK has a block to write its definition to.
    block = &h->addBlock();
    h->open();
}

void TestWindowEditor::cleanup()
{
    h.reset();
}

// A QPlainTextEdit is a scroll area, and the mouse events inside it go to its viewport. Sent to
// the outer widget, a press would miss the path a real click takes.
QWidget* TestWindowEditor::mouseTarget(const cGUI_obj& object)
{
    if (auto* area = qobject_cast<QPlainTextEdit*>(object.objGUI.data()))
        return area->viewport();
    return object.objGUI.data();
}

void TestWindowEditor::freshEditorIsLaidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("properties") << "fraProperties"
                                << " Properties ";
    QTest::newRow("events") << "fraEvents"
                            << " Events ";
    QTest::newRow("add button") << "cmdAdd(0)"
                                << "Button";
    QTest::newRow("add text area") << "cmdAdd(1)"
                                   << "Text Area";
    QTest::newRow("add picture") << "cmdAdd(2)"
                                 << "Picture";
    QTest::newRow("add text box") << "cmdAdd(3)"
                                  << "Text Box";
    QTest::newRow("delete") << "cmdDelete"
                            << "Delete";
    QTest::newRow("java export") << "cmdJavaExport"
                                 << "Java Export...";
    QTest::newRow("ok") << "cmdOK"
                        << "OK";
}

// The checks on the window itself are repeated for each row; only the part that is looked up
// changes. A new row has to name a group box or a push button, since those are the two kinds whose
// text is read.
void TestWindowEditor::freshEditorIsLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(e().objectName(), QStringLiteral("frmDlgWindow"));
    QCOMPARE(e().windowTitle(), QStringLiteral("Window Editor"));
    QVERIFY(!(e().windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // 7095 x 5055 twips, which is also the smallest it gets.
    QCOMPARE(e().size(), QSize(473, 337));
    QCOMPARE(e().minimumSize(), QSize(473, 337));
    // The canvas starts at 4365 x 3585 twips, which is 291 x 239 pixels; the rest of the window is
    // margin.
    QCOMPARE(e().canvasWidthTwips(), 4365.0);
    QCOMPARE(e().canvasHeightTwips(), 3585.0);
    QCOMPARE(e().theGUI.Count(), 0);
    QVERIFY(!e().selectedGUI);
    for (const SelectionHandle* shown : e().pSel)
        QVERIFY(!shown->isVisible());

    // findChild() searches all levels, so a part is found inside a frame as well as directly on
    // the window.
    QWidget* part = e().findChild<QWidget*>(name);
    QVERIFY2(part, qPrintable(name));
    QVERIFY(part->isVisible());
    if (auto* frame = qobject_cast<QGroupBox*>(part))
        QCOMPARE(frame->title(), text);
    else
        QCOMPARE(qobject_cast<QPushButton*>(part)->text(), text);
}

// The expected rectangles are left, top, width and height in twips. A picture starts without text.
void TestWindowEditor::addingTakesTheTemplateAndACountingName_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("button") << int(kButton) << "BUTTON"
                            << "Button1"
                            << "button" << QRect(705, 600, 1245, 480);
    QTest::newRow("text area") << int(kTextArea) << "TAREA"
                               << "TextArea1"
                               << "text area" << QRect(1950, 1380, 1590, 660);
    QTest::newRow("picture") << int(kPicture) << "PIC"
                             << "Picture1"
                             << "" << QRect(2580, 240, 1020, 945);
    QTest::newRow("text box") << int(kTextBox) << "TBOX"
                              << "TextBox1"
                              << "text box" << QRect(450, 1290, 1305, 360);
}

void TestWindowEditor::addingTakesTheTemplateAndACountingName()
{
    QFETCH(int, index);
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    QTest::mouseClick(e().cmdAdd[static_cast<std::size_t>(index)], Qt::LeftButton);

    QCOMPARE(e().theGUI.Count(), 1);
    // Items are counted from 1.
    const cGUI_obj* added = e().theGUI.Item(1);
    QCOMPARE(added->sTYPE(), type);
    QCOMPARE(added->sID(), name);
    QCOMPARE(added->sText(), text);
    QCOMPARE(geometryOf(*added), twips);
    QVERIFY(added->objGUI->isVisible());
    // As a child of the canvas, the widget has its position measured from the canvas corner, as
    // the object's twips are.
    QCOMPARE(added->objGUI->parentWidget(), e().picWin);
    // Selected, shown in the boxes, handles around it.
    QCOMPARE(e().selectedGUI, added);
    QCOMPARE(e().txtName->text(), name);
    QCOMPARE(e().txtCaption->text(), text);
    // Handle 0 lies wholly outside the corner, one handle size of 110 twips away: for the button
    // 705 - 110 = 595 and 600 - 110 = 490.
    QCOMPARE(handle(0)->leftTwips(), twips.x() - 110);
    QCOMPARE(handle(0)->topTwips(), twips.y() - 110);
    for (const SelectionHandle* shown : e().pSel)
        QVERIFY(shown->isVisible());
}

void TestWindowEditor::aSecondButtonGoesOverTheFirst()
{
    QTest::mouseClick(e().cmdAdd[kButton], Qt::LeftButton);
    QTest::mouseClick(e().cmdAdd[kButton], Qt::LeftButton);

    QCOMPARE(namesOf(e().theGUI), (QStringList{"Button1", "Button2"}));
    const cGUI_obj* first = e().theGUI.Item(1);
    const cGUI_obj* second = e().theGUI.Item(2);
    QCOMPARE(geometryOf(*second), geometryOf(*first));
    QCOMPARE(e().selectedGUI, second);
    // In front: the middle of the two is the second button.
    const QPoint middle = second->objGUI->geometry().center();
    // childAt() returns the topmost child at a point. The handles lie around the edges, so at the
    // middle only the two buttons compete.
    QCOMPARE(e().picWin->childAt(middle), second->objGUI.data());
}

void TestWindowEditor::deletedObjectsStillCountForNames()
{
    QTest::mouseClick(e().cmdAdd[kButton], Qt::LeftButton);
    // The pointer stays usable after Delete, because the object is only marked and hidden, not
    // removed from the collection.
    cGUI_obj* first = e().theGUI.Item(1);
    QTest::mouseClick(e().cmdDelete, Qt::LeftButton);
    QTest::mouseClick(e().cmdAdd[kButton], Qt::LeftButton);

    // The new number counts the deleted button as well. If it did not, the second button would be
    // called Button1 again.
    QCOMPARE(namesOf(e().theGUI), (QStringList{"<DELETED>", "Button2"}));
    QVERIFY(!first->objGUI->isVisible());
    // Deleting does not close the gap in the widget list either: the first button keeps index 1
    // and the new one gets 2.
    QCOMPARE(e().widgetList(GuiKind::Button).indexOf(first->objGUI), 1);
    QCOMPARE(e().widgetList(GuiKind::Button).indexOf(e().theGUI.Item(2)->objGUI), 2);
}

// Delete has to cut the link between the boxes and the object. The name box is emptied in the
// process, and if that change still reached the object it would overwrite the deleted mark.
void TestWindowEditor::deleteClearsTheSelection()
{
    QTest::mouseClick(e().cmdAdd[kTextBox], Qt::LeftButton);
    cGUI_obj* deleted = e().theGUI.Item(1);
    QTest::mouseClick(e().cmdDelete, Qt::LeftButton);

    QVERIFY(!e().selectedGUI);
    QCOMPARE(e().txtName->text(), QString());
    for (const SelectionHandle* shown : e().pSel)
        QVERIFY(!shown->isVisible());
    // Nothing typed afterwards reaches the deleted object, so it cannot come
    // back under a new name.
    QTest::keyClicks(e().txtName, QStringLiteral("Revived"));
    QTest::keyClicks(e().txtCaption, QStringLiteral("new text"));
    QCOMPARE(deleted->sID(), cGUI_obj::kDeleted);
    QCOMPARE(deleted->sText(), QStringLiteral("text box"));
    // Delete with nothing selected does nothing.
    QTest::mouseClick(e().cmdDelete, Qt::LeftButton);
    // The count was 1 before and stays 1, since deleted objects are never taken out and a second
    // Delete finds nothing to mark.
    QCOMPARE(e().theGUI.Count(), 1);

    QVERIFY(e().cmdOK_Click());
    // A window whose only object is deleted is written as an empty definition, without any trace
    // of the deleted mark.
    QCOMPARE(block->zParam2, QString());
}

void TestWindowEditor::duplicateNamesAreRefused_data()
{
    QTest::addColumn<QStringList>("names");
    // Positions (1-based) of objects deleted right after they were added.
    QTest::addColumn<QList<int>>("deleted");
    QTest::addColumn<QString>("message");
    // Names are compared without regard to case, and the message uses the spelling of the first
    // object that has the name.
    QTest::newRow("OK and ok") << QStringList{"OK", "ok"} << QList<int>{}
                               << "There are 2 components with name: OK\r\nAll components should have unique "
                                  "names!";
    // Empty names count as equal to each other, so three of them are a duplicate like any other.
    QTest::newRow("three empty") << QStringList{"", "x", "", ""} << QList<int>{}
                                 << "There are 3 components with name: \r\nAll components should have unique "
                                    "names!";
    // Both a and B occur twice. The search goes by creation order, so a is reported, and B is left
    // for the next attempt.
    QTest::newRow("first duplicate reported")
        << QStringList{"a", "B", "b", "A"} << QList<int>{}
        << "There are 2 components with name: a\r\nAll components should "
           "have unique names!";
    QTest::newRow("one empty name is fine") << QStringList{"", "x"} << QList<int>{} << "";
    // Two deleted objects share the deleted mark, which is no name.
    QTest::newRow("deleted ones do not count") << QStringList{"a", "b", "c"} << QList<int>{1, 2} << "";
}

void TestWindowEditor::duplicateNamesAreRefused()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, deleted);
    QFETCH(QString, message);
    // A marker value: it is still there afterwards only if OK wrote nothing.
    block->zParam2 = QStringLiteral("before");
    for (const QString& name : names) {
        QTest::mouseClick(e().cmdAdd[kButton], Qt::LeftButton);
        // A newly added object is selected, so the name box writes to that one.
        e().txtName->setText(name);
        // Just after an add, the count is the new object's position. Deleting does not lower it,
        // so positions 1 and 2 are still met in turn when both are to be deleted.
        if (deleted.contains(e().theGUI.Count()))
            QTest::mouseClick(e().cmdDelete, Qt::LeftButton);
    }

    const bool written = e().cmdOK_Click();
    if (message.isEmpty()) {
        QVERIFY(written);
        // The harness collects the messages in a list, so no dialog has to be closed here.
        QVERIFY(h->nameMessages.isEmpty());
        QVERIFY(block->zParam2.startsWith(QStringLiteral("BUTTON|")));
        return;
    }
    QVERIFY(!written);
    QCOMPARE(h->nameMessages, QStringList{message});
    // Nothing written, the editor still open for the user to rename.
    QCOMPARE(block->zParam2, QStringLiteral("before"));
    QCOMPARE(block->zAction, QString());
    QVERIFY(!h->doc.bModified);
    QVERIFY(e().isVisible());
}

// Builds the editor directly rather than through the harness's open(), so that the refusal appears
// as a real message box. The two names clash across types and in spite of their case.
void TestWindowEditor::duplicateNamesShowAPlainMessageBox()
{
    EditorHarness plain;
    plain.addBlock();
    // Declared after the harness, so it is destroyed first, while the document and the recent list
    // it was given still exist.
    WindowEditor editor(plain.doc, plain.recent);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTest::mouseClick(editor.cmdAdd[kButton], Qt::LeftButton);
    QTest::mouseClick(editor.cmdAdd[kTextBox], Qt::LeftButton);
    editor.txtName->setText(QStringLiteral("button1"));

    QString shown;
    QList<QMessageBox::StandardButton> buttons;
    // Has to be set up before cmdOK_Click(), which does not return while the box is open. The
    // timer fires inside the box's own event loop and reads the box there.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed check in here leaves only the lambda, not the test function, and the box would
        // then stay open.
        QVERIFY(box);
        shown = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons << box->standardButton(button);
        // Closes the box, which lets cmdOK_Click() return its refusal.
        box->accept();
    });
    QVERIFY(!editor.cmdOK_Click());
    // The text box was named button1, yet the message says Button1, the spelling of the object
    // created first.
    QCOMPARE(shown, QStringLiteral("There are 2 components with name: Button1\r\nAll components should have "
                                   "unique names!"));
    QCOMPARE(buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(editor.isVisible());
}

void TestWindowEditor::pressingAnObjectSelectsIt()
{
    QTest::mouseClick(e().cmdAdd[kTextBox], Qt::LeftButton);
    cGUI_obj* box = e().theGUI.Item(1);
    // Written to the text box, which is selected at this point. The button added next has no
    // function, so the box must go empty and later bring OnBox back.
    e().cmbFunction1->setEditText(QStringLiteral("OnBox"));
    QTest::mouseClick(e().cmdAdd[kButton], Qt::LeftButton);
    QCOMPARE(e().cmbFunction1->currentText(), QString());

    EditorHarness::press(mouseTarget(*box), QPoint(4, 4));
    QCOMPARE(e().selectedGUI, box);
    QCOMPARE(e().txtName->text(), QStringLiteral("TextBox1"));
    QCOMPARE(e().txtCaption->text(), QStringLiteral("text box"));
    QCOMPARE(e().cmbFunction1->currentText(), QStringLiteral("OnBox"));
    // Handle 4 starts exactly at the bottom right corner: 450 + 1305 = 1755 and 1290 + 360 = 1650.
    QCOMPARE(handle(4)->leftTwips(), 450 + 1305);
    QCOMPARE(handle(4)->topTwips(), 1290 + 360);
    // A release without any movement ends the drag and must not cost the object its selection.
    EditorHarness::release(mouseTarget(*box), QPoint(4, 4));
    QCOMPARE(e().selectedGUI, box);
    QVERIFY(!e().bDragObject);
    // The text box is live: it took the focus, and typing is its text.
    QTest::keyClicks(box->objGUI, QStringLiteral("!"));
    // Only the presence of the character is checked, because the press decides where the cursor
    // stands in the text.
    QVERIFY(box->sText().contains(QLatin1Char('!')));
}

// The grab point and the distance are pixels in the pressed widget. The objects start from their
// template places, so the negative distances try the way up and left.
void TestWindowEditor::draggingMovesTheObject_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("delta");
    QTest::newRow("button right and down") << int(kButton) << QPoint(5, 5) << QPoint(20, 10);
    QTest::newRow("button up and left") << int(kButton) << QPoint(30, 12) << QPoint(-40, -30);
    QTest::newRow("text area by its inside") << int(kTextArea) << QPoint(10, 10) << QPoint(-7, 13);
    QTest::newRow("text box") << int(kTextBox) << QPoint(6, 6) << QPoint(3, -4);
    QTest::newRow("picture") << int(kPicture) << QPoint(20, 20) << QPoint(-100, 50);
}

void TestWindowEditor::draggingMovesTheObject()
{
    QFETCH(int, index);
    QFETCH(QPoint, grab);
    QFETCH(QPoint, delta);
    cGUI_obj* object = e().cmdAdd_Click(index);
    // Another object is selected, away from this one.
    e().cmdAdd_Click(index == kTextBox ? kButton : kTextBox);
    const QRect before = geometryOf(*object);
    QWidget* target = mouseTarget(*object);

    EditorHarness::press(target, grab);
    QCOMPARE(e().selectedGUI, object);
    QVERIFY(e().bDragObject);
    EditorHarness::moveTo(target, grab + delta);
    // Whole pixels of 15 twips each; the size stays.
    QCOMPARE(geometryOf(*object), before.translated(delta.x() * 15, delta.y() * 15));
    // The handles are hidden during the drag and are placed again around the new position on
    // release.
    for (const SelectionHandle* hidden : e().pSel)
        QVERIFY(!hidden->isVisible());
    EditorHarness::release(target, grab + delta);
    QVERIFY(!e().bDragObject);
    QCOMPARE(handle(0)->leftTwips(), object->X() - 110);
    QCOMPARE(handle(0)->topTwips(), object->Y() - 110);
    QVERIFY(handle(0)->isVisible());
    // Moving the pointer with no button down moves nothing.
    EditorHarness::moveTo(target, grab + delta + QPoint(5, 5));
    QCOMPARE(geometryOf(*object), before.translated(delta.x() * 15, delta.y() * 15));
}

// Corner handles touch the object from outside. Those on the sides are centred: handle 1 is at 705
// + (1245 - 110) / 2 = 1272.5, and handle 3 at 600 + (480 - 110) / 2 = 785.
void TestWindowEditor::handlesSitAroundTheSelection_data()
{
    // Around Button1 (705, 600, 1245 x 480), handles of 110 twips.
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<int>("cursor");
    QTest::newRow("0 top left") << 0 << QPoint(595, 490) << int(Qt::SizeFDiagCursor);
    QTest::newRow("1 top") << 1 << QPoint(1272, 490) << int(Qt::SizeVerCursor); // 1272.5 to even
    QTest::newRow("2 top right") << 2 << QPoint(1950, 490) << int(Qt::SizeBDiagCursor);
    QTest::newRow("3 right") << 3 << QPoint(1950, 785) << int(Qt::SizeHorCursor);
    QTest::newRow("4 bottom right") << 4 << QPoint(1950, 1080) << int(Qt::SizeFDiagCursor);
    QTest::newRow("5 bottom") << 5 << QPoint(1272, 1080) << int(Qt::SizeVerCursor);
    QTest::newRow("6 bottom left") << 6 << QPoint(595, 1080) << int(Qt::SizeBDiagCursor);
    QTest::newRow("7 left") << 7 << QPoint(595, 785) << int(Qt::SizeHorCursor);
}

void TestWindowEditor::handlesSitAroundTheSelection()
{
    QFETCH(int, index);
    QFETCH(QPoint, twips);
    QFETCH(int, cursor);
    QTest::mouseClick(e().cmdAdd[kButton], Qt::LeftButton);
    SelectionHandle* placed = handle(index);
    QCOMPARE(QPoint(placed->leftTwips(), placed->topTwips()), twips);
    QCOMPARE(placed->objectName(), QStringLiteral("pSel(%1)").arg(index));
    // 110 twips are 7.33 pixels, rounded to 7.
    QCOMPARE(placed->size(), QSize(7, 7));
    // The pixel position is rounded from the twips: 1272 / 15 = 84.8 becomes 85, and 490 / 15 =
    // 32.67 becomes 33.
    QCOMPARE(placed->pos(), QPoint(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0)));
    QCOMPARE(int(placed->cursor().shape()), cursor);
    QVERIFY(placed->isVisible());
    // In front of the object it frames.
    QCOMPARE(e().picWin->childAt(placed->geometry().center()), placed);
}

void TestWindowEditor::sizingWithAHandle_data()
{
    // Button1 at 705, 600, 1245 x 480; pixels of 15 twips.
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("after");
    // A handle on the left or top moves that edge and leaves the opposite one in place: 705 - 150
    // = 555 while the width grows to 1395, so the right edge stays at 1950.
    QTest::newRow("0 up and left by 150") << 0 << QPoint(-10, -10) << QRect(555, 450, 1395, 630);
    QTest::newRow("1 follows only vertically") << 1 << QPoint(10, -10) << QRect(705, 450, 1245, 630);
    QTest::newRow("2 right and top") << 2 << QPoint(10, -10) << QRect(705, 450, 1395, 630);
    QTest::newRow("3 follows only horizontally") << 3 << QPoint(10, 10) << QRect(705, 600, 1395, 480);
    QTest::newRow("4 right and bottom") << 4 << QPoint(10, 5) << QRect(705, 600, 1395, 555);
    QTest::newRow("6 left and bottom") << 6 << QPoint(-10, 10) << QRect(555, 600, 1395, 630);
    // 20 pixels are 300 twips: the left edge goes to 1005 and the width falls to 945.
    QTest::newRow("7 shrinks from the left") << 7 << QPoint(20, 0) << QRect(1005, 600, 945, 480);
    // The width would not be positive: the object moves, its width stays.
    QTest::newRow("7 past the right edge") << 7 << QPoint(100, 0) << QRect(2205, 600, 1245, 480);
    // The height would be 480 - 750, so it is kept. A bottom handle never sets the top edge, and
    // nothing changes at all.
    QTest::newRow("5 above the top edge") << 5 << QPoint(0, -50) << QRect(705, 600, 1245, 480);
}

void TestWindowEditor::sizingWithAHandle()
{
    QFETCH(int, index);
    QFETCH(QPoint, delta);
    QFETCH(QRect, after);
    cGUI_obj* button = e().cmdAdd_Click(kButton);
    SelectionHandle* dragged = handle(index);
    // About the middle of the 7 pixel handle. The object must change by the distance moved from
    // here, not by the pointer's position within the handle.
    const QPoint grab(3, 3);

    EditorHarness::press(dragged, grab);
    QVERIFY(e().bDragHandle);
    EditorHarness::moveTo(dragged, grab + delta);
    // Checked before the release: the object follows while the handle is being dragged.
    QCOMPARE(geometryOf(*button), after);
    // The widget shows the same, in pixels.
    QCOMPARE(button->objGUI->geometry(), QRect(qRound(after.x() / 15.0), qRound(after.y() / 15.0),
                                               qRound(after.width() / 15.0), qRound(after.height() / 15.0)));
    EditorHarness::release(dragged, grab + delta);
    QVERIFY(!e().bDragHandle);
    // After the release the handles fit the new rectangle; handles 0 and 4 fix both of its
    // corners.
    QCOMPARE(QPoint(handle(0)->leftTwips(), handle(0)->topTwips()), after.topLeft() - QPoint(110, 110));
    // Calculated from the width and height because QRect's bottomRight() would be one twip short
    // each way.
    QCOMPARE(QPoint(handle(4)->leftTwips(), handle(4)->topTwips()),
             after.topLeft() + QPoint(after.width(), after.height()));
}

// The typed text holds a backslash and a letter, two characters. The object stores a real CR LF
// for them, and the box turns it back into the lower case form, so an upper case N is not shown
// again as typed.
void TestWindowEditor::captionTakesLineBreaksAsBackslashN_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sText");
    QTest::addColumn<QString>("shownAgain");
    QTest::newRow("one break") << "line one\\nline two"
                               << "line one\r\nline two"
                               << "line one\\nline two";
    QTest::newRow("upper case N") << "a\\Nb"
                                  << "a\r\nb"
                                  << "a\\nb";
    QTest::newRow("two in a row") << "a\\n\\nb"
                                  << "a\r\n\r\nb"
                                  << "a\\n\\nb";
    QTest::newRow("no break") << "plain"
                              << "plain"
                              << "plain";
}

void TestWindowEditor::captionTakesLineBreaksAsBackslashN()
{
    QFETCH(QString, typed);
    QFETCH(QString, sText);
    QFETCH(QString, shownAgain);
    cGUI_obj* area = e().cmdAdd_Click(kTextArea);
    e().txtCaption->selectAll();
    // Sent key by key, so the caption is read at each stage, including the one where the backslash
    // stands there without its letter.
    QTest::keyClicks(e().txtCaption, typed);

    QCOMPARE(area->sText(), sText);
    const auto* widget = qobject_cast<QPlainTextEdit*>(area->objGUI.data());
    // The widget must show real lines, and a plain text edit has one block more than it has
    // breaks.
    QCOMPARE(widget->blockCount(), int(sText.count(QStringLiteral("\r\n"))) + 1);
    // Showing the object again shows the breaks as typed.
    e().cmdAdd_Click(kButton);
    EditorHarness::press(mouseTarget(*area), QPoint(10, 10));
    EditorHarness::release(mouseTarget(*area), QPoint(10, 10));
    QCOMPARE(e().selectedGUI, area);
    QCOMPARE(e().txtCaption->text(), shownAgain);
}

void TestWindowEditor::boxesEditTheSelectedObject()
{
    cGUI_obj* first = e().cmdAdd_Click(kButton);
    // Added last and therefore selected, so the edits below belong to this object and the first
    // one must stay as it was.
    cGUI_obj* second = e().cmdAdd_Click(kTextBox);

    e().txtName->selectAll();
    QTest::keyClicks(e().txtName, QStringLiteral("Name2"));
    e().txtCaption->selectAll();
    QTest::keyClicks(e().txtCaption, QStringLiteral("typed"));
    QTest::keyClicks(e().cmbFunction1, QStringLiteral("Left"));
    // A pick from the list counts as a change.
    QVERIFY(e().cmbFunction2->findText(QStringLiteral("Fix")) >= 0);
    e().cmbFunction2->setCurrentIndex(e().cmbFunction2->findText(QStringLiteral("Fix")));
    // This box belongs to the window and not to an object, so its text must not turn up in the
    // selected object's functions.
    QTest::keyClicks(e().cmbFuncOnLoad, QStringLiteral("NotAnObjects"));

    QCOMPARE(second->sID(), QStringLiteral("Name2"));
    QCOMPARE(second->sText(), QStringLiteral("typed"));
    QCOMPARE(second->sFunction1(), QStringLiteral("Left"));
    QCOMPARE(second->sFunction2(), QStringLiteral("Fix"));
    QCOMPARE(first->sID(), QStringLiteral("Button1"));
    QCOMPARE(first->sText(), QStringLiteral("button"));
    QCOMPARE(first->sFunction1(), QString());
    QCOMPARE(first->sFunction2(), QString());
}

void TestWindowEditor::functionBoxesOfferTheRecentFunctions()
{
    EditorHarness other;
    // Added before the editor is built, so the entry is there when the boxes are filled.
    other.recent.addRecentFunc(QStringLiteral("Greet"));
    WindowEditor editor(other.doc, other.recent);
    editor.setWindowPARAMS(QStringLiteral("4365|3585|"), QStringLiteral("Loaded|Resized|"));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    // The first four are offered without having been added here; the added name follows them.
    const QStringList expected{"Fix", "FileDialog", "Clear", "ExtractFileName", "Greet"};
    for (const QComboBox* box :
         {editor.cmbFunction1, editor.cmbFunction2, editor.cmbFuncOnLoad, editor.cmbFuncOnResize})
        QCOMPARE(itemsOf(*box), expected);
    // Each box keeps the text it shows.
    QCOMPARE(editor.cmbFuncOnLoad->currentText(), QStringLiteral("Loaded"));
    QCOMPARE(editor.cmbFuncOnResize->currentText(), QStringLiteral("Resized"));
    // With no object selected this box stays empty. A combo box would otherwise take its first
    // entry as the current one when it is filled.
    QCOMPARE(editor.cmbFunction1->currentText(), QString());
}

void TestWindowEditor::okWritesTheDefinition()
{
    h->recent.addRecentFunc(QStringLiteral("Greet"));
    QTest::mouseClick(e().cmdAdd[kButton], Qt::LeftButton);
    e().txtName->selectAll();
    QTest::keyClicks(e().txtName, QStringLiteral("OkButton"));
    QTest::keyClicks(e().cmbFunction1, QStringLiteral("Greet"));
    QTest::keyClicks(e().cmbFunction2, QStringLiteral("Other"));
    // The text typed before is gone again, so the second function is written as an empty field,
    // and Other must not appear among the recent functions below.
    e().cmbFunction2->clearEditText();

    QTest::mouseClick(e().cmdOK, Qt::LeftButton);

    QCOMPARE(block->zAction, QStringLiteral("WINDOW"));
    QCOMPARE(block->zParam1, QStringLiteral("4365|3585|"));
    // The fields are type, name, text, left, top, width, height and the two functions, which is
    // also the form the Java export reads.
    QCOMPARE(block->zParam2, QStringLiteral("BUTTON|OkButton|button|705|600|1245|480|Greet||"));
    // Both window functions are empty, but each still has its closing bar.
    QCOMPARE(block->zParam3, QStringLiteral("||"));
    QCOMPARE(block->sCaption(), QStringLiteral("window"));
    QVERIFY(h->doc.bModified);
    QVERIFY(!e().isVisible());
    // OK closes the dialog as accepted, so a caller waiting for the result can tell that the block
    // was changed.
    QCOMPARE(e().result(), int(QDialog::Accepted));
    // Greet was listed already; empty texts are never added.
    QCOMPARE(h->recent.functions(), (QStringList{"Fix", "FileDialog", "Clear", "ExtractFileName", "Greet"}));
}

// Covers what the simpler test leaves out: a deleted object between live ones, a line break in a
// text, a negative position and functions for the window.
void TestWindowEditor::okWritesOnlyLiveObjectsInCreationOrder()
{
    e().cmdAdd_Click(kPicture);
    e().cmdAdd_Click(kTextBox);
    // Deletes the text box, the object selected at this point.
    e().cmdDelete_Click();
    cGUI_obj* area = e().cmdAdd_Click(kTextArea);
    e().txtCaption->setText(QStringLiteral("one\\ntwo"));
    e().cmbFunction2->setEditText(QStringLiteral("RightFlow"));
    e().cmdAdd_Click(kButton);
    e().cmbFuncOnLoad->setEditText(QStringLiteral("Loaded"));
    e().cmbFuncOnResize->setEditText(QStringLiteral("Resized"));
    // Set on the object itself, to show that a position left of the canvas is written with its
    // sign and not raised to 0.
    area->setX(-20);

    QVERIFY(e().cmdOK_Click());
    // The records follow each other without a separator. The text area's break is a real CR LF
    // inside its field, so a reader has to split at the bars and not at line ends.
    QCOMPARE(block->zParam2, QStringLiteral("PIC|Picture1||2580|240|1020|945|||"
                                            "TAREA|TextArea1|one\r\ntwo|-20|1380|1590|660||RightFlow|"
                                            "BUTTON|Button1|button|705|600|1245|480|||"));
    QCOMPARE(block->zParam3, QStringLiteral("Loaded|Resized|"));
    // Skips the four names that are there from the start. The window's two functions have been
    // added, load before resize; RightFlow, an object's function, has not.
    QCOMPARE(h->recent.functions().mid(4), (QStringList{"Loaded", "Resized"}));
}

void TestWindowEditor::resizingKeepsTheMargins()
{
    const QPoint properties = e().fraProperties->pos();
    const QPoint events = e().fraEvents->pos();
    const QPoint ok = e().cmdOK->pos();
    const QPoint toolBar = e().fraToolBar->pos();
    const QPoint canvas = e().picWin->pos();

    e().resize(e().width() + 60, e().height() + 30);
    // Retries for a while, because the layout may follow the resize only once its event has been
    // handled. 60 pixels are 900 twips, and 30 are 450.
    QTRY_COMPARE(e().canvasWidthTwips(), 4365.0 + 900);
    QCOMPARE(e().canvasHeightTwips(), 3585.0 + 450);
    // The frames on the right follow the width only, the tool bar at the bottom follows the height
    // only, and OK in the corner follows both. The canvas stays where it is and takes up the
    // growth.
    QCOMPARE(e().fraProperties->pos(), properties + QPoint(60, 0));
    QCOMPARE(e().fraEvents->pos(), events + QPoint(60, 0));
    QCOMPARE(e().cmdOK->pos(), ok + QPoint(60, 30));
    QCOMPARE(e().fraToolBar->pos(), toolBar + QPoint(0, 30));
    QCOMPARE(e().picWin->pos(), canvas);

    // The new size is the program window's.
    QVERIFY(e().cmdOK_Click());
    QCOMPARE(block->zParam1, QStringLiteral("5265|4035|"));
}

void TestWindowEditor::narrowingSnapsBackToTheStartingSize()
{
    // Made wider first, so that the return to the starting width is a real change and not just the
    // state it began with.
    e().resize(e().width() + 30, e().height());
    QTRY_COMPARE(e().canvasWidthTwips(), 4365.0 + 450);
    // Three pixels (45 twips) short of the starting width.
    e().resize(e().minWidth - 3, e().height());
    QTRY_COMPARE(e().width(), e().minWidth);
    QCOMPARE(e().canvasWidthTwips(), 4365.0);
    // Far below the smallest height. The two directions are tried one after the other, each with
    // its own limit.
    e().resize(e().width(), 100);
    QTRY_COMPARE(e().height(), e().minHeight);
    QCOMPARE(e().canvasHeightTwips(), 3585.0);
}

void TestWindowEditor::windowParamsSizeTheCanvas_data()
{
    QTest::addColumn<QString>("sSIZE");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("written");
    QTest::newRow("as laid out") << "4365|3585|" << 4365.0 << 3585.0 << "4365|3585|";
    QTest::newRow("larger") << "6000|4500|" << 6000.0 << 4500.0 << "6000|4500|";
    // 6007 / 15 is 400.47 pixels, which no widget can have. The size must be kept in twips, as
    // working it out from the widget would write 6000 and change the window each time it is opened
    // and saved.
    QTest::newRow("between two pixels") << "6007|4501|" << 6007.0 << 4501.0 << "6007|4501|";
    // A size below the layout's is raised to it, and OK then writes the raised size, not the one
    // that was read.
    QTest::newRow("smaller is raised") << "3000|2000|" << 4365.0 << 3585.0 << "4365|3585|";
    QTest::newRow("empty is raised") << "" << 4365.0 << 3585.0 << "4365|3585|";
}

void TestWindowEditor::windowParamsSizeTheCanvas()
{
    QFETCH(QString, sSIZE);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, written);
    EditorHarness fresh;
    cBlock& target = fresh.addBlock();
    // Its own editor instead of the one from init(), because the parameters have to be set before
    // it is shown.
    WindowEditor editor(fresh.doc, fresh.recent);
    editor.setWindowPARAMS(sSIZE, QStringLiteral("OnLoad|OnResize|"));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    QCOMPARE(editor.canvasWidthTwips(), width);
    QCOMPARE(editor.canvasHeightTwips(), height);
    // The editor is the canvas plus the margins as laid out.
    QCOMPARE(editor.width() - editor.picWin->width(), 473 - 291);
    QCOMPARE(editor.height() - editor.picWin->height(), 337 - 239);
    QCOMPARE(editor.cmbFuncOnLoad->currentText(), QStringLiteral("OnLoad"));
    QCOMPARE(editor.cmbFuncOnResize->currentText(), QStringLiteral("OnResize"));
    QVERIFY(editor.cmdOK_Click());
    QCOMPARE(target.zParam1, written);
    QCOMPARE(target.zParam3, QStringLiteral("OnLoad|OnResize|"));
}

// Creates a QApplication first, which the widgets in these tests need.
QTEST_MAIN(TestWindowEditor)
#include "tst_WindowEditor.moc"
