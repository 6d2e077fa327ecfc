/*
 * Checks how an action leads to a dialog, how the dialog is filled from a block and written back,
 * and when its holder keeps or unloads it. Two tables go through actions one by one, while other
 * tests open several dialogs in turn on one harness to follow what is carried over. An action for
 * ModalDriver has to be registered before the call that opens the dialog, since that call returns
 * only after the dialog has gone. Results are read from the block's fields, the modified flag, the
 * recent list and isLoaded().
 */
#include "ActionDialog.h"
#include "BlockDialog.h"
#include "CaptionFontMetrics.h"
#include "DialogTestCase.h"
#include "ModalDriver.h"
#include "NumberText.h"
#include "UserInput.h"
#include "cBlock.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

namespace {

// Joins the action and the three parameters in a fixed order, so one comparison covers the four
// fields and reports the index that differs.
QStringList fieldsOf(const cBlock& block)
{
    return {block.zAction, block.zParam1, block.zParam2, block.zParam3};
}

} // namespace

// Which dialog Edit opens and how it fills it, and when the dialogs are
// kept and when unloaded.
class TestBlockDialogs : public DialogTestCase {
    Q_OBJECT
private slots:
    void dialogForAction_data();
    void dialogForAction();
    void editFillsTheDialogAndSelectsTheListPosition_data();
    void editFillsTheDialogAndSelectsTheListPosition();
    void editKeepsTheFieldTextWhenTheListsAreMerged();
    void editWithOkWritesAndWidensWithTheRealFont();
    void editOfActionsWithoutDialogShowsNothing_data();
    void editOfActionsWithoutDialogShowsNothing();
    void placingKeepsTheEntriesUntilAnEdit();
    void closeBoxUnloadsWithoutWriting();
    void dialogsAreModalAndOwnedByTheOwnerWindow();
};

void TestBlockDialogs::dialogForAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("kind"); // -1: none

    using Kind = BlockDialogs::Kind;
    // The rows include near misses: "add" shows that case matters, and ARITHMETIC and STRINGS are
    // page keys of the action dialog, not actions of a block.
    const QList<QPair<const char*, int>> rows{
        {"START", int(Kind::GeneralOptions)},
        {"DEFINITION", int(Kind::Action)},
        {"ADD", int(Kind::Action)},
        {"SUBTRACT", int(Kind::Action)},
        {"MULTIPLY", int(Kind::Action)},
        {"DIVIDE", int(Kind::Action)},
        {"JOIN", int(Kind::Action)},
        {"COMP", int(Kind::Action)},
        {"SQL", int(Kind::Action)},
        {"INPUT", int(Kind::Input)},
        {"OUTPUT", int(Kind::Output)},
        {"IF_EQUAL", int(Kind::Equation)},
        {"IF_LESS", int(Kind::Equation)},
        {"IF_GREATER", int(Kind::Equation)},
        {"IF_GREATER_EQUAL", int(Kind::Equation)},
        {"IF_LESS_EQUAL", int(Kind::Equation)},
        {"FUNCTION", int(Kind::Function)},
        {"WINDOW", -1},
        {"STOP", -1},
        {"INTERSECTION", -1},
        {"", -1},
        {"add", -1},
        {"ARITHMETIC", -1},
        {"STRINGS", -1},
        {"END", -1},
    };
    // *action is the first character, which is zero for the empty string; that row is given a name
    // that can be seen in the output.
    for (const auto& [action, kind] : rows)
        QTest::newRow(*action ? action : "empty") << QString::fromLatin1(action) << kind;
}

void TestBlockDialogs::dialogForAction()
{
    QFETCH(QString, action);
    QFETCH(int, kind);
    const auto found = BlockDialogs::dialogForAction(action);
    // A missing result becomes -1, so both sides compare as plain int.
    QCOMPARE(found ? int(*found) : -1, kind);
}

// position is the index expected in the operator list, with -1 and an empty operationBox where
// there is none to check. page is filled only for the action dialog. controls follow the order of
// the parameters, so a row with two of them leaves zParam3 unchecked.
void TestBlockDialogs::editFillsTheDialogAndSelectsTheListPosition_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("operationBox");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("controls"); // filled from zParam1, zParam2, zParam3

    const QStringList arithmetic{"cboxOperand1", "cboxOperand2", "cboxResult"};
    const QStringList strings{"cboxString1", "cboxString2", "cboxStringResult"};
    const QStringList operands{"cboxOperand1", "cboxOperand2"};
    const QStringList message{"txtText", "cboxVarName"};

    // Each row is named after its action.
    const auto row = [](const char* action, const char* dialogName, const char* page,
                        const char* operationBox, int position, const char* operation,
                        const QStringList& controls) {
        QTest::newRow(action) << QString::fromLatin1(action) << QString::fromLatin1(dialogName)
                              << QString::fromLatin1(page) << QString::fromLatin1(operationBox) << position
                              << QString::fromLatin1(operation) << controls;
    };
    row("DEFINITION", "frmDlgAction", "DEFINITION", "", -1, "", {"cboxVarName", "txtVarValue"});
    row("ADD", "frmDlgAction", "ARITHMETIC", "cboxOperation", 0, "+", arithmetic);
    row("SUBTRACT", "frmDlgAction", "ARITHMETIC", "cboxOperation", 1, "-", arithmetic);
    row("MULTIPLY", "frmDlgAction", "ARITHMETIC", "cboxOperation", 2, "*", arithmetic);
    row("DIVIDE", "frmDlgAction", "ARITHMETIC", "cboxOperation", 3, "/", arithmetic);
    row("JOIN", "frmDlgAction", "STRINGS", "cboxStringOperation", 0, "&", strings);
    row("COMP", "frmDlgAction", "STRINGS", "cboxStringOperation", 1, "COMP", strings);
    row("SQL", "frmDlgAction", "SQL", "", -1, "", {"cboxDatabase", "txtSQL"});
    // The name cboxOperation occurs in the action dialog too. The two do not clash, as a control
    // is searched for only below the dialog that is open.
    row("IF_EQUAL", "frmDlgIf", "", "cboxOperation", 0, "=", operands);
    row("IF_LESS", "frmDlgIf", "", "cboxOperation", 1, "<", operands);
    row("IF_GREATER", "frmDlgIf", "", "cboxOperation", 2, ">", operands);
    row("IF_GREATER_EQUAL", "frmDlgIf", "", "cboxOperation", 3, ">=", operands);
    row("IF_LESS_EQUAL", "frmDlgIf", "", "cboxOperation", 4, "<=", operands);
    row("INPUT", "frmDlgInput", "", "", -1, "", message);
    row("OUTPUT", "frmDlgOutput", "", "", -1, "", message);
    row("FUNCTION", "frmDlgFunction", "", "", -1, "", {"cboxFunctionName", "cboxParam1", "cboxResult"});
    // Only zParam1 has a box to check here.
    row("START", "frmDlgGeneral", "", "", -1, "", {"txtLocalVars"});
}

// Fills the fields with texts that tell which parameter they came from, compares them with the
// controls, and closes without OK. The block must come out unchanged and the dialog unloaded.
void TestBlockDialogs::editFillsTheDialogAndSelectsTheListPosition()
{
    QFETCH(QString, action);
    QFETCH(QString, dialogName);
    QFETCH(QString, page);
    QFETCH(QString, operationBox);
    QFETCH(int, position);
    QFETCH(QString, operation);
    QFETCH(QStringList, controls);

    // The same figure serves each row, because Edit chooses the dialog by zAction.
    cBlock& block = h->addBlock(0, 70, 30);
    block.zAction = action;
    block.zParam1 = "first";
    block.zParam2 = "second";
    block.zParam3 = "third";
    // A caption that does not fit the fields, so one built anew from them would be noticed.
    block.setSCaption("shown");
    const QStringList before = fieldsOf(block);
    const QStringList params{"first", "second", "third"};

    ModalDriver::whenShown([&](QDialog& dialog) {
        QCOMPARE(dialog.objectName(), dialogName);
        if (!page.isEmpty()) {
            QCOMPARE(static_cast<ActionDialog&>(dialog).currentPageKey(), page);
            // The caret waits in the first field of the page Edit chose.
            const QWidget& first = child<QWidget>(dialog, controls.first().toLatin1().constData());
            // focusWidget() gives the focused child even when the window is not active. In an
            // editable combo box the focus may be on the line edit inside, hence the second
            // condition.
            QVERIFY(dialog.focusWidget() == &first || first.isAncestorOf(dialog.focusWidget()));
        }
        if (!operationBox.isEmpty()) {
            const auto& list = child<QComboBox>(dialog, operationBox.toLatin1().constData());
            // For IF_LESS this expects index 1 and the text "<"; together they show that a real
            // entry is selected and that the list has the expected order.
            QCOMPARE(list.currentIndex(), position);
            QCOMPARE(list.currentText(), operation);
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const auto& field = child<QWidget>(dialog, controls.at(i).toLatin1().constData());
            // A box on a hidden page could hold the right text too, so being visible is checked as
            // well.
            QVERIFY2(field.isVisible(), qPrintable(controls.at(i)));
            QCOMPARE(UserInput::textOf(field), params.at(i));
        }
        dialog.close();
    });
    QCOMPARE(h->dialogs.editBlock(block), BlockDialogs::EditResult::Closed);
    QCOMPARE(fieldsOf(block), before);
    QCOMPARE(block.sCaption(), QString("shown"));
    QVERIFY(!h->doc.bModified);
    // The result can be dereferenced because each action in this table has a dialog.
    QVERIFY(!h->dialogs.isLoaded(*BlockDialogs::dialogForAction(action)));
}

// Covers both cases of a field's text meeting the recent list: "count" is not in it and "limit"
// is.
void TestBlockDialogs::editKeepsTheFieldTextWhenTheListsAreMerged()
{
    h->recent.addRecentVarVal("i");
    h->recent.addRecentVarVal("limit");
    cBlock& block = h->addBlock(92, 112, 50);
    block.zAction = "IF_LESS";
    block.zParam1 = "count";
    block.zParam2 = "limit";
    ModalDriver::whenShown([](QDialog& dialog) {
        const auto& left = child<QComboBox>(dialog, "cboxOperand1");
        const auto& right = child<QComboBox>(dialog, "cboxOperand2");
        // The entries are "i" and "limit". Filling the list must neither add "count" nor replace
        // the shown text with the first entry.
        QCOMPARE(left.count(), 2);
        QCOMPARE(left.currentText(), QString("count"));
        QCOMPARE(right.count(), 2);
        QCOMPARE(right.currentText(), QString("limit"));
        dialog.close();
    });
    QCOMPARE(h->dialogs.editBlock(block), BlockDialogs::EditResult::Closed);
}

// Replaces the fixed metrics with real font metrics, so the width is checked against the text as
// it is measured for captions.
void TestBlockDialogs::editWithOkWritesAndWidensWithTheRealFont()
{
    const CaptionFontMetrics font;
    // The document keeps only the address, so font has to stay alive while captions are measured
    // in this test.
    h->doc.metrics = &font;
    cBlock& block = h->addBlock(91, 90, 40);
    block.zAction = "OUTPUT";
    block.zParam1 = "Hi";
    block.zParam2 = "x";
    ModalDriver::whenShown([](QDialog& dialog) {
        UserInput::type(child<QLineEdit>(dialog, "txtText"), "The factorial of the number is");
        UserInput::type(child<QComboBox>(dialog, "cboxVarName"), "result");
        UserInput::clickOk(dialog);
    });
    QCOMPARE(h->dialogs.editBlock(block), BlockDialogs::EditResult::Confirmed);
    const QString caption("\"The factorial of the number is\", result");
    QCOMPARE(fieldsOf(block), QStringList({"OUTPUT", "The factorial of the number is", "result", ""}));
    QCOMPARE(block.sCaption(), caption);
    // The expected width is computed from the same font, since a fixed number would depend on the
    // fonts installed.
    QCOMPARE(double(block.shapeWidth()), NumberText::roundHalfEven(font.textWidth(caption) + 20));
    // Shows that the caption really needed more than the starting width of 90.
    QVERIFY(block.shapeWidth() > 90);
    QVERIFY(h->doc.bModified);
    // The variable is recorded, the message text is not.
    QCOMPARE(h->recent.varsVals(), QStringList({"result"}));
    // After an edit the dialog is unloaded even when OK was pressed, unlike after a placement.
    QVERIFY(!h->dialogs.isLoaded(BlockDialogs::Kind::Output));
}

void TestBlockDialogs::editOfActionsWithoutDialogShowsNothing_data()
{
    QTest::addColumn<QString>("action");
    for (const char* action : {"STOP", "INTERSECTION", "WINDOW", "", "if_equal"})
        QTest::newRow(*action ? action : "empty") << QString::fromLatin1(action);
}

// No ModalDriver action is registered, because no dialog may open; one that did would wait in
// exec() with nobody to close it.
void TestBlockDialogs::editOfActionsWithoutDialogShowsNothing()
{
    QFETCH(QString, action);
    cBlock& block = h->addBlock(0, 70, 30);
    block.zAction = action;
    QCOMPARE(h->dialogs.editBlock(block), BlockDialogs::EditResult::NoDialog);
    QCOMPARE(fieldsOf(block), QStringList({action, "", "", ""}));
    QVERIFY(!h->doc.bModified);
    // Walks through the numeric values from 0, so GeneralOptions has to stay the highest Kind for
    // the loop to reach them all.
    for (int kind = 0; kind <= int(BlockDialogs::Kind::GeneralOptions); ++kind)
        QVERIFY(!h->dialogs.isLoaded(BlockDialogs::Kind(kind)));
}

// Runs two placements, an edit and a third placement on one harness. Each step checks what the one
// before left behind, so their order matters.
void TestBlockDialogs::placingKeepsTheEntriesUntilAnEdit()
{
    cBlock& first = h->addBlock(0, 70, 30);
    ModalDriver::whenShown([](QDialog& dialog) {
        UserInput::chooseTab(child<QTabWidget>(dialog, "tabActions"), "Arithmetic Operation");
        UserInput::type(child<QComboBox>(dialog, "cboxOperand1"), "x");
        UserInput::pick(child<QComboBox>(dialog, "cboxOperation"), "*");
        UserInput::type(child<QComboBox>(dialog, "cboxOperand2"), "2");
        UserInput::type(child<QComboBox>(dialog, "cboxResult"), "y");
        UserInput::clickOk(dialog);
    });
    QVERIFY(h->dialogs.placeAction(first));
    QVERIFY(h->dialogs.isLoaded(BlockDialogs::Kind::Action));

    // The second placement opens with the entries made for the first.
    cBlock& second = h->addBlock(0, 70, 30);
    // Nothing is typed before OK, so what the second block receives can only come from the entries
    // that were kept.
    ModalDriver::whenShown([](QDialog& dialog) {
        QCOMPARE(static_cast<ActionDialog&>(dialog).currentPageKey(), QString("ARITHMETIC"));
        QCOMPARE(child<QComboBox>(dialog, "cboxOperation").currentText(), QString("*"));
        UserInput::clickOk(dialog);
    });
    QVERIFY(h->dialogs.placeAction(second));
    QCOMPARE(fieldsOf(second), fieldsOf(first));
    QCOMPARE(fieldsOf(second), QStringList({"MULTIPLY", "x", "2", "y"}));

    // Edit uses the loaded dialog, so pages it does not fill keep their
    // entries, and unloads it afterwards.
    cBlock& definition = h->addBlock(0, 70, 30);
    // An action from another page than the one used last, so the edit has to switch pages while
    // the arithmetic entries remain.
    definition.zAction = "DEFINITION";
    definition.zParam1 = "a";
    definition.zParam2 = "5";
    ModalDriver::whenShown([](QDialog& dialog) {
        QCOMPARE(static_cast<ActionDialog&>(dialog).currentPageKey(), QString("DEFINITION"));
        QCOMPARE(child<QComboBox>(dialog, "cboxVarName").currentText(), QString("a"));
        QCOMPARE(child<QComboBox>(dialog, "cboxOperand1").currentText(), QString("x"));
        QCOMPARE(child<QComboBox>(dialog, "cboxOperation").currentText(), QString("*"));
        UserInput::clickOk(dialog);
    });
    QCOMPARE(h->dialogs.editBlock(definition), BlockDialogs::EditResult::Confirmed);
    QVERIFY(!h->dialogs.isLoaded(BlockDialogs::Kind::Action));

    // So the next placement starts from the start-up settings.
    cBlock& third = h->addBlock(0, 70, 30);
    ModalDriver::whenShown([](QDialog& dialog) {
        QCOMPARE(static_cast<ActionDialog&>(dialog).currentPageKey(), QString("DEFINITION"));
        QCOMPARE(child<QComboBox>(dialog, "cboxVarName").currentText(), QString());
        QCOMPARE(child<QComboBox>(dialog, "cboxOperand1").currentText(), QString());
        QCOMPARE(child<QComboBox>(dialog, "cboxOperation").currentText(), QString("+"));
        QCOMPARE(child<QComboBox>(dialog, "cboxResult").currentText(), QString());
        dialog.close();
    });
    // Closed without OK, so the third block is not placed.
    QVERIFY(!h->dialogs.placeAction(third));
}

// Leaves the input dialog in two ways, first with close() after typing and then with Escape. Both
// must make placeInput return false and unload the dialog.
void TestBlockDialogs::closeBoxUnloadsWithoutWriting()
{
    cBlock& block = h->addBlock(91, 90, 40);
    ModalDriver::whenShown([](QDialog& dialog) {
        UserInput::type(child<QLineEdit>(dialog, "txtText"), "Age?");
        UserInput::type(child<QComboBox>(dialog, "cboxVarName"), "age");
        dialog.close();
    });
    QVERIFY(!h->dialogs.placeInput(block));
    QCOMPARE(fieldsOf(block), QStringList({"", "", "", ""}));
    QCOMPARE(block.sCaption(), QString());
    QVERIFY(!h->doc.bModified);
    // The typed "age" must not reach the recent list, as only OK records names.
    QVERIFY(h->recent.varsVals().isEmpty());
    QVERIFY(!h->dialogs.isLoaded(BlockDialogs::Kind::Input));

    ModalDriver::whenShown([](QDialog& dialog) {
        // Empty boxes show that the dialog was built anew; a kept one would still hold "Age?" and
        // "age".
        QCOMPARE(child<QLineEdit>(dialog, "txtText").text(), QString());
        QCOMPARE(child<QComboBox>(dialog, "cboxVarName").currentText(), QString());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QVERIFY(!h->dialogs.placeInput(block));
    QVERIFY(!h->dialogs.isLoaded(BlockDialogs::Kind::Input));
}

void TestBlockDialogs::dialogsAreModalAndOwnedByTheOwnerWindow()
{
    // Declared before the holder, as locals are destroyed in reverse order and the dialogs must go
    // before the window that is their parent.
    QWidget owner;
    // A second holder on the same document and recent list, because the harness gives its own a
    // null owner.
    BlockDialogs dialogs(h->doc, h->recent, &owner);
    cBlock& block = h->addBlock(93, 90, 40);
    ModalDriver::whenShown([&owner](QDialog& dialog) {
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.parentWidget(), &owner);
        // Having a parent does not embed the dialog: it must still be a window of its own.
        QVERIFY(dialog.isWindow());
        dialog.close();
    });
    QVERIFY(!dialogs.placeFunction(block));
}

QTEST_MAIN(TestBlockDialogs)
#include "tst_BlockDialogs.moc"
