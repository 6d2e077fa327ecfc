/*
 * Opens the small block dialogs of the harness h and checks what they show, how the keyboard moves
 * through them and what OK writes into a block. A test that runs a dialog first queues a lambda
 * with ModalDriver::whenShown and only then calls a place or edit function, because the lambda has
 * to fill in and close the dialog while that call is still running. The checks after the call read
 * the block's action, parameters, caption and width, the document's modified flag and the recent
 * lists. The list checks depend on the harness starting with fresh recent lists.
 */
#include "BlockDialog.h"
#include "DialogTestCase.h"
#include "ModalDriver.h"
#include "UserInput.h"
#include "cBlock.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The function names a new dialog offers before anything is remembered. The order counts, because
// the lists are compared item by item and a newly remembered name is expected after these four.
const QStringList kBuiltIns{"Fix", "FileDialog", "Clear", "ExtractFileName"};

} // namespace

// The Equation, Input, Output, Function and General Options dialogs.
class TestSmallDialogs : public DialogTestCase {
    Q_OBJECT
private slots:
    // Qt Test runs private slots as tests. A slot ending in _data is not a test of its own: it
    // fills the table for the slot of the same name, which then runs once per row.
    void titlesLabelsAndDefaultButton_data();
    void titlesLabelsAndDefaultButton();
    void tabOrderRunsDownTheDialog_data();
    void tabOrderRunsDownTheDialog();
    void equationGivesTheCodeOfEachOperator_data();
    void equationGivesTheCodeOfEachOperator();
    void enterPressesOkWithTheFirstOperator();
    void inputWritesMessageAndVariableAndRemembersItOnce();
    void outputWritesEmptyFieldsAsEmpty();
    void functionRemembersOnlyTheFunctionName();
    void generalOptionsWritesOnlyStartBlocks();
};

// The column names and types here must match the QFETCH lines of the test, since values are
// fetched by name and checked by type. Values streamed into a row fill the columns in the order
// they were added.
void TestSmallDialogs::titlesLabelsAndDefaultButton_data()
{
    QTest::addColumn<BlockDialogs::Kind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("okIsDefault");

    using Kind = BlockDialogs::Kind;
    // This row lists the labels in one flat list. The test also finds labels that are hidden at
    // the moment, so it need not switch the dialog to another state first.
    QTest::newRow("action")
        << Kind::Action << "Action"
        << QStringList{"Variable name:",   "Value:",      "Operand 1",          "operation",  "Operand 2",
                       "Store result in:", "String 1",    "String 2",           "data base:", "SQL code:",
                       "Expression:",      "Array name:", "Number of elements:"}
        << true;
    // With an empty label list the label loop does nothing, so this row checks the title and the
    // OK button alone.
    QTest::newRow("equation") << Kind::Equation << "Equation" << QStringList{} << true;
    QTest::newRow("input") << Kind::Input << "Input" << QStringList{"Message:", "Variable Name:"} << true;
    QTest::newRow("output") << Kind::Output << "Output" << QStringList{"Message:", "Variable Name:"} << true;
    QTest::newRow("function") << Kind::Function << "Function"
                              << QStringList{"Function name:", "Parameters:", "Store result in:"} << true;
    // The blanks inside and after the example text belong to the expected label, because labels
    // are compared as whole strings.
    QTest::newRow("general")
        << Kind::GeneralOptions << "General Options"
        << QStringList{"Local Variables:", "Example:   a,b,c ",
                       "Local variables are stored in stack before running current flow, "
                       "and restored when flow ends."}
        << true;
}

// Inspects a dialog without running it, so no ModalDriver lambda is needed and no block is
// touched.
void TestSmallDialogs::titlesLabelsAndDefaultButton()
{
    QFETCH(BlockDialogs::Kind, kind);
    QFETCH(QString, title);
    QFETCH(QStringList, labels);
    QFETCH(bool, okIsDefault);

    BlockDialog& dialog = h->dialogs.dialog(kind);
    QCOMPARE(dialog.windowTitle(), title);
    // findChildren searches the whole tree below the dialog, so labels nested in frames or pages
    // are collected too.
    QStringList shown;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        shown << label->text();
    // The check goes one way: an expected label must be present, while extra labels in the dialog
    // do not fail the test. The label text is the failure message, which tells which one is
    // absent.
    for (const QString& label : labels)
        QVERIFY2(shown.contains(label), qPrintable(label));
    const auto& ok = child<QPushButton>(dialog, "cmdOK");
    QCOMPARE(ok.text(), QString("OK"));
    QCOMPARE(ok.isDefault(), okIsDefault);
}

// Each order starts with the field that has focus on opening and ends with the same field, so the
// wrap from Cancel back to the top is covered. For Input that is txtText, cboxVarName, cmdOK,
// cmdCancel and txtText again.
void TestSmallDialogs::tabOrderRunsDownTheDialog_data()
{
    QTest::addColumn<BlockDialogs::Kind>("kind");
    QTest::addColumn<QStringList>("order");

    using Kind = BlockDialogs::Kind;
    QTest::newRow("equation") << Kind::Equation
                              << QStringList{"cboxOperand1", "cboxOperation", "cboxOperand2", "cboxCondition",
                                             "cmdOK",        "cmdCancel",     "cboxOperand1"};
    QTest::newRow("input") << Kind::Input
                           << QStringList{"txtText", "cboxVarName", "cmdOK", "cmdCancel", "txtText"};
    QTest::newRow("output") << Kind::Output
                            << QStringList{"txtText", "cboxVarName", "cmdOK", "cmdCancel", "txtText"};
    QTest::newRow("function") << Kind::Function
                              << QStringList{"cboxFunctionName", "cboxParam1",      "cboxResult", "cmdOK",
                                             "cmdCancel",        "cboxFunctionName"};
    QTest::newRow("general") << Kind::GeneralOptions
                             << QStringList{"txtLocalVars", "cmdOK", "cmdCancel", "txtLocalVars"};
}

// Runs the dialog for real, since focus can only be tested in a shown window, and leaves it
// without confirming.
void TestSmallDialogs::tabOrderRunsDownTheDialog()
{
    QFETCH(BlockDialogs::Kind, kind);
    QFETCH(QStringList, order);

    cBlock& block = h->addBlock(0, 70, 30);
    ModalDriver::whenShown([&](QDialog& dialog) {
        // A widget reports focus only while its window is the active one. Activation is
        // asynchronous, so without the wait the focus check below could run too early.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The dialog opens with its first field ready for typing.
        QVERIFY2(child<QWidget>(dialog, order.first().toLatin1().constData()).hasFocus(),
                 qPrintable(order.first()));
        // The first name was checked as the initial focus, so only the names after it are left to
        // be reached with Tab.
        tabThrough(dialog, order.mid(1));
        dialog.close();
    });
    // Closing the window counts as cancelling, so place must return false here. OK makes it return
    // true in the tests below.
    QVERIFY(!h->dialogs.place(kind, block));
}

// The rows pair an operator as shown in the list with the action code it is stored as. The
// captions repeat the operator, not the code.
void TestSmallDialogs::equationGivesTheCodeOfEachOperator_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");

    // Streams the values in the order of the columns above; swapping two of them would still
    // compile, because all five are strings.
    const auto row = [](const char* name, const char* left, const char* operation, const char* right,
                        const char* action, const char* caption) {
        QTest::newRow(name) << QString::fromLatin1(left) << QString::fromLatin1(operation)
                            << QString::fromLatin1(right) << QString::fromLatin1(action)
                            << QString::fromLatin1(caption);
    };
    row("=", "a", "=", "b", "IF_EQUAL", "a = b");
    row("<", "a", "<", "b", "IF_LESS", "a < b");
    row(">", "a", ">", "b", "IF_GREATER", "a > b");
    row(">=", "a", ">=", "10", "IF_GREATER_EQUAL", "a >= 10");
    // The one row whose caption outgrows the block: "counter <= limit_value" has 22 characters, so
    // 22 * 8 + 40 = 216 px. "a = b" would need 5 * 8 + 40 = 80 px and leaves the width at 112.
    row("<= widens", "counter", "<=", "limit_value", "IF_LESS_EQUAL", "counter <= limit_value");
}

// Fills in both operands and picks the operator, then checks that code, operands, caption and
// width all follow from that one OK.
void TestSmallDialogs::equationGivesTheCodeOfEachOperator()
{
    QFETCH(QString, left);
    QFETCH(QString, operation);
    QFETCH(QString, right);
    QFETCH(QString, action);
    QFETCH(QString, caption);

    // The block starts 112 px wide, which is the lower bound in the width check below.
    cBlock& block = h->addBlock(92, 112, 50);
    ModalDriver::whenShown([&](QDialog& dialog) {
        // Compares content and order. The first entry matters most, because it is what a user gets
        // without picking anything.
        QCOMPARE(itemsOf(child<QComboBox>(dialog, "cboxOperation")),
                 QStringList({"=", "<", ">", ">=", "<="}));
        UserInput::type(child<QComboBox>(dialog, "cboxOperand1"), left);
        UserInput::pick(child<QComboBox>(dialog, "cboxOperation"), operation);
        UserInput::type(child<QComboBox>(dialog, "cboxOperand2"), right);
        UserInput::clickOk(dialog);
    });
    QVERIFY(h->dialogs.placeEquation(block));
    QCOMPARE(block.zAction, action);
    QCOMPARE(block.zParam1, left);
    QCOMPARE(block.zParam2, right);
    QCOMPARE(block.sCaption(), caption);
    // A diamond needs 40 px beside its caption.
    QCOMPARE(int(block.shapeWidth()), qMax(112, int(caption.size()) * 8 + 40));
    QVERIFY(h->doc.bModified);
    // Operands of a condition are not remembered, unlike the variable name of the Input dialog.
    QVERIFY(h->recent.varsVals().isEmpty());
}

// Covers the shortest way through the dialog: no operator is picked and the mouse is not used.
void TestSmallDialogs::enterPressesOkWithTheFirstOperator()
{
    cBlock& block = h->addBlock(92, 112, 50);
    ModalDriver::whenShown([](QDialog& dialog) {
        QCOMPARE(child<QComboBox>(dialog, "cboxOperation").currentText(), QString("="));
        UserInput::type(child<QComboBox>(dialog, "cboxOperand1"), "x");
        auto& right = child<QComboBox>(dialog, "cboxOperand2");
        UserInput::type(right, "0");
        // Enter in a field reaches OK because OK is the default button. Were it not, the dialog
        // would stay open and placeEquation would not return true.
        UserInput::pressEnter(right);
    });
    QVERIFY(h->dialogs.placeEquation(block));
    QCOMPARE(block.zAction, QString("IF_EQUAL"));
    QCOMPARE(block.sCaption(), QString("x = 0"));
}

// Confirms the same entries for two blocks in a row, to show that the dialog keeps its text and
// that the recent list does not collect duplicates.
void TestSmallDialogs::inputWritesMessageAndVariableAndRemembersItOnce()
{
    cBlock& first = h->addBlock(91, 90, 40);
    ModalDriver::whenShown([](QDialog& dialog) {
        UserInput::type(child<QLineEdit>(dialog, "txtText"), "Your name?");
        UserInput::type(child<QComboBox>(dialog, "cboxVarName"), "n");
        UserInput::clickOk(dialog);
    });
    QVERIFY(h->dialogs.placeInput(first));
    QCOMPARE(first.zAction, QString("INPUT"));
    QCOMPARE(first.zParam1, QString("Your name?"));
    QCOMPARE(first.zParam2, QString("n"));
    QCOMPARE(first.sCaptionUp(), QString("input"));
    QCOMPARE(first.sCaption(), QString("\"Your name?\", n"));
    // The caption counts with its quotes: 12 characters for the quoted message, 2 for the comma
    // and blank, 1 for n. That gives 15 * 8 + 20 = 140 px, more than the initial 90.
    QCOMPARE(int(first.shapeWidth()), 15 * 8 + 20);

    // The kept dialog still holds both entries; Enter confirms them again.
    cBlock& second = h->addBlock(91, 90, 40);
    ModalDriver::whenShown([](QDialog& dialog) {
        QCOMPARE(child<QLineEdit>(dialog, "txtText").text(), QString("Your name?"));
        auto& name = child<QComboBox>(dialog, "cboxVarName");
        QCOMPARE(name.currentText(), QString("n"));
        // The name confirmed for the first block is now offered in the list, once.
        QCOMPARE(itemsOf(name), QStringList({"n"}));
        UserInput::pressEnter(name);
    });
    QVERIFY(h->dialogs.placeInput(second));
    QCOMPARE(second.zParam2, QString("n"));
    // Confirming "n" a second time must leave one entry, not two.
    QCOMPARE(h->recent.varsVals(), QStringList({"n"}));
}

// The block starts with old parameters, so the test can tell empty fields written over them from
// fields that were skipped.
void TestSmallDialogs::outputWritesEmptyFieldsAsEmpty()
{
    cBlock& block = h->addBlock(91, 90, 40);
    block.zParam1 = "old";
    block.zParam2 = "older";
    ModalDriver::whenShown([](QDialog& dialog) {
        const QFont font = child<QLineEdit>(dialog, "txtText").font();
        QCOMPARE(font.family(), QString("Arial"));
        QCOMPARE(font.pointSize(), 9);
        // OK is pressed with nothing typed, so both parameters are written from empty fields.
        UserInput::clickOk(dialog);
    });
    QVERIFY(h->dialogs.placeOutput(block));
    QCOMPARE(block.zAction, QString("OUTPUT"));
    QCOMPARE(block.zParam1, QString());
    QCOMPARE(block.zParam2, QString());
    QCOMPARE(block.sCaptionUp(), QString("output"));
    // With neither message nor variable the caption is a pair of quotes, so the block still shows
    // something.
    QCOMPARE(block.sCaption(), QString("\"\""));
    QVERIFY(h->doc.bModified);
    // An empty variable name must not become an entry in the recent list.
    QVERIFY(h->recent.varsVals().isEmpty());
}

// A function name goes to its own recent list, while the parameter and the result variable are not
// kept.
void TestSmallDialogs::functionRemembersOnlyTheFunctionName()
{
    cBlock& block = h->addBlock(93, 90, 40);
    ModalDriver::whenShown([](QDialog& dialog) {
        auto& name = child<QComboBox>(dialog, "cboxFunctionName");
        // Before the first use the list holds the built-in names, yet nothing is preselected: the
        // edit field is empty.
        QCOMPARE(itemsOf(name), kBuiltIns);
        QCOMPARE(name.currentText(), QString());
        QCOMPARE(child<QComboBox>(dialog, "cboxParam1").count(), 0);
        QCOMPARE(child<QComboBox>(dialog, "cboxResult").count(), 0);
        UserInput::type(name, "factorial");
        UserInput::type(child<QComboBox>(dialog, "cboxParam1"), "5");
        UserInput::type(child<QComboBox>(dialog, "cboxResult"), "r");
        UserInput::clickOk(dialog);
    });
    QVERIFY(h->dialogs.placeFunction(block));
    QCOMPARE(block.zAction, QString("FUNCTION"));
    QCOMPARE(QStringList({block.zParam1, block.zParam2, block.zParam3}),
             QStringList({"factorial", "5", "r"}));
    QCOMPARE(block.sCaption(), QString("r = factorial(5)"));
    // "r = factorial(5)" has 16 characters, so the width grows from 90 to 16 * 8 + 20 = 148 px.
    QCOMPARE(int(block.shapeWidth()), 16 * 8 + 20);
    // The new name is added behind the built-in ones, so their positions in the list do not move.
    QCOMPARE(h->recent.functions(), kBuiltIns + QStringList{"factorial"});
    QVERIFY(h->recent.varsVals().isEmpty());
}

// Edits a start block first and then points the same dialog at an output block, to show that the
// local variables are written to the former only.
void TestSmallDialogs::generalOptionsWritesOnlyStartBlocks()
{
    cBlock& start = h->addBlock(2, 70, 30);
    // editBlock is given no dialog kind, unlike place below, so the block itself has to lead to
    // the General Options dialog.
    start.zAction = "START";
    start.zParam1 = "x";
    ModalDriver::whenShown([](QDialog& dialog) {
        auto& vars = child<QLineEdit>(dialog, "txtLocalVars");
        // The field opens with the block's present value. The text typed next replaces it, as the
        // result is "a,b,c" and not "xa,b,c".
        QCOMPARE(vars.text(), QString("x"));
        UserInput::type(vars, "a,b,c");
        UserInput::pressEnter(vars);
    });
    QCOMPARE(h->dialogs.editBlock(start), BlockDialogs::EditResult::Confirmed);
    QCOMPARE(start.zAction, QString("START"));
    QCOMPARE(start.zParam1, QString("a,b,c"));
    // The variable list is stored in zParam1 but does not show in the caption.
    QCOMPARE(start.sCaption(), QString("start"));
    QVERIFY(h->doc.bModified);

    // Pointed at another block, OK writes nothing, and the flow is as it
    // was; OK is still OK, which the editor records as a change to save.
    cBlock& other = h->addBlock(91, 90, 40);
    // Values that differ from what the dialog would write, so any write to this block would show
    // in the checks below.
    other.zAction = "OUTPUT";
    other.zParam1 = "keep";
    other.setSCaption("as before");
    ModalDriver::whenShown([](QDialog& dialog) {
        UserInput::type(child<QLineEdit>(dialog, "txtLocalVars"), "q");
        UserInput::clickOk(dialog);
    });
    QVERIFY(h->dialogs.place(BlockDialogs::Kind::GeneralOptions, other));
    QCOMPARE(other.zAction, QString("OUTPUT"));
    QCOMPARE(other.zParam1, QString("keep"));
    QCOMPARE(other.sCaption(), QString("as before"));
    // The flag was true after the first half, so this also needs it to have been cleared on the
    // way here.
    QVERIFY(!h->doc.bModified);
}

// Supplies main() and the application object the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSmallDialogs)
#include "tst_SmallDialogs.moc"
