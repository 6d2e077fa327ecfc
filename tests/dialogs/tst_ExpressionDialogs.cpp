/*
 * Drives the Action and Equation dialogs with typed keys and clicks, then compares what ends up in
 * the cBlock. A test hands ModalDriver::whenShown a lambda and then calls place, placeEquation or
 * editBlock on h->dialogs; the lambda works on the dialog during that call, and the result tells
 * whether the dialog was confirmed. Most lambdas capture the test's locals by reference, so they
 * have to run before the test function returns. Where a _data function fills the rows, its column
 * names must match the QFETCH names.
 */
#include "ActionDialog.h"
#include "DialogTestCase.h"
#include "EquationDialog.h"
#include "ModalDriver.h"
#include "UserInput.h"
#include "cBlock.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

// The formula, array and expression-condition boxes of the Action and
// Equation dialogs: the check as the user types, the keys, and the actions
// the dialogs give.
class TestExpressionDialogs : public DialogTestCase {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the slot of the same name plus _data and runs it once for each
    // row, so the two names must change together.
    void aMistakeIsShownWithItsPlace_data();
    void aMistakeIsShownWithItsPlace();
    void okGivesTheAction_data();
    void okGivesTheAction();
    void editReadsTheActionBack_data();
    void editReadsTheActionBack();
    void escapeCancels_data();
    void escapeCancels();
    void enterInTheConditionPressesOk();
    void typingChoosesTheKindOfCondition();
};

namespace {

// Finds a combo box by its object name, after turning to the given tab. An empty tab leaves the
// page as it is, as the Equation rows need. A wrong box name ends the whole run through qFatal,
// since a reference has no null to return.
QComboBox& boxOn(QDialog& dialog, const QString& tab, const QString& box)
{
    if (!tab.isEmpty())
        UserInput::chooseTab(*dialog.findChild<QTabWidget*>("tabActions"), tab);
    auto* found = dialog.findChild<QComboBox*>(box);
    if (!found)
        qFatal("no box %s", qPrintable(box));
    return *found;
}

// The error label is found by name alone: the box's object name plus "Error", as in
// cboxLetExpressionError. Renaming a box in a dialog means renaming its label too.
QLabel& errorLineOf(QDialog& dialog, const QComboBox& box)
{
    auto* found = dialog.findChild<QLabel*>(box.objectName() + "Error");
    if (!found)
        qFatal("no error line for %s", qPrintable(box.objectName()));
    return *found;
}

} // namespace

// The test reads a row in three ways: an empty message means no mistake, a negative offset means
// some mistake with any wording, and otherwise both the message and the cursor place must match.
void TestExpressionDialogs::aMistakeIsShownWithItsPlace_data()
{
    QTest::addColumn<BlockDialogs::Kind>("kind");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // What the line says; empty for none.
    QTest::addColumn<QString>("message");
    // Where the cursor goes, in UTF-16 units.
    QTest::addColumn<int>("offset");

    using Kind = BlockDialogs::Kind;
    QTest::newRow("formula fine") << Kind::Action << "Formula"
                                  << "cboxLetExpression"
                                  << "(a + 1) MOD 3"
                                  << "" << 0;
    QTest::newRow("formula empty") << Kind::Action << "Formula"
                                   << "cboxLetExpression"
                                   << ""
                                   << "" << 0;
    // The text has six characters, so the missing bracket is reported at character 7, one past the
    // end, and the cursor goes to offset 6, behind the last character.
    QTest::newRow("bracket") << Kind::Action << "Formula"
                             << "cboxLetExpression"
                             << "(1 + 2"
                             << "cannot read the expression at character 7: \")\" expected" << 6;
    QTest::newRow("operand") << Kind::Action << "Formula"
                             << "cboxLetExpression"
                             << "2 * * 3"
                             << "cannot read the expression at character 5: \"*\" not expected" << 4;
    // Characters are counted as the user counts them; the cursor in UTF-16.
    QTest::newRow("emoji") << Kind::Action << "Formula"
                           << "cboxLetExpression" << QString::fromUtf8("\"\xF0\x9F\x98\x80\" 1")
                           << "cannot read the expression at character 5: an operator expected" << 5;
    QTest::newRow("target element") << Kind::Action << "Formula"
                                    << "cboxLetTarget"
                                    << "a[i + 1]"
                                    << "" << 0;
    // A sum can be read as an expression but is refused as a target. With -1 as offset the "x" is
    // never compared; it only keeps the message from being empty, which would mean no mistake.
    QTest::newRow("target sum") << Kind::Action << "Formula"
                                << "cboxLetTarget"
                                << "a + 1"
                                << "x" << -1;
    QTest::newRow("array name") << Kind::Action << "Array"
                                << "cboxArrayName"
                                << "list"
                                << "" << 0;
    // An element is accepted as a formula target but not here, where a bare name is wanted. The
    // bracket after the four letters is character 5, offset 4.
    QTest::newRow("array element") << Kind::Action << "Array"
                                   << "cboxArrayName"
                                   << "list[2]"
                                   << "cannot read the expression at character 5: a name expected" << 4;
    QTest::newRow("size") << Kind::Action << "Array"
                          << "cboxArraySize"
                          << "n +"
                          << "cannot read the expression at character 4: an operand expected" << 3;
    // The space parts the two signs, so the ">" is a mistake of its own: fifth character, offset
    // 4.
    QTest::newRow("condition") << Kind::Equation << ""
                               << "cboxCondition"
                               << "a < > b"
                               << "cannot read the expression at character 5: \">\" not expected" << 4;
    QTest::newRow("condition fine") << Kind::Equation << ""
                                    << "cboxCondition"
                                    << "i < LEN(a) AND a[i] > 0"
                                    << "" << 0;
}

// Only the emoji row is changed by the round trip through Latin-1 and so goes in by setEditText;
// the other texts are typed key by key.
void TestExpressionDialogs::aMistakeIsShownWithItsPlace()
{
    QFETCH(BlockDialogs::Kind, kind);
    QFETCH(QString, tab);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, offset);

    cBlock& block = h->addBlock(0, 70, 30);
    ModalDriver::whenShown([&](QDialog& dialog) {
        QComboBox& field = boxOn(dialog, tab, box);
        // Keys are typed in ASCII; other characters are put in as pasted.
        if (QString::fromLatin1(text.toLatin1()) == text)
            UserInput::type(field, text);
        else
            field.setEditText(text);
        QLabel& line = errorLineOf(dialog, field);
        // The line has to be visible even when there is no mistake; then it is merely empty.
        QVERIFY(line.isVisible());
        if (message.isEmpty()) {
            QCOMPARE(line.text(), QString());
        } else if (offset < 0) {
            // Only that there is a mistake: the reason is the parser's.
            QVERIFY(!line.text().isEmpty());
        } else {
            // The label holds HTML, so the quotes of a message appear there as &quot; and the
            // expected text is escaped the same way. Searching with contains leaves room for the
            // link markup.
            QVERIFY2(line.text().contains(message.toHtmlEscaped()), qPrintable(line.text()));
            // Following the line puts the cursor at the place.
            field.lineEdit()->setCursorPosition(0);
            // Emitting the signal stands in for a click on the link. The cursor was moved to 0
            // first because typing "(1 + 2" already leaves it at 6, the very offset that row
            // expects.
            emit line.linkActivated("place");
            // The message counts characters from 1, the cursor UTF-16 units from 0, so they mostly
            // differ by one. In the emoji row both are 5: quote, emoji, quote and space make the
            // digit the fifth character, but the emoji takes two units, which puts five units
            // before it.
            QCOMPARE(field.lineEdit()->cursorPosition(), offset);
            QVERIFY(field.hasFocus());
        }
        dialog.close();
    });
    // Closing the dialog counts as cancelling, so place returns false.
    QVERIFY(!h->dialogs.place(kind, block));
}

// The lists boxes and texts run in parallel: text i is typed into box i. The params are zParam1 to
// zParam3 as they must be after OK.
void TestExpressionDialogs::okGivesTheAction_data()
{
    QTest::addColumn<BlockDialogs::Kind>("kind");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QString>("caption");

    using Kind = BlockDialogs::Kind;
    // The block starts with old1, old2, old3: fields a page does not use keep them.
    QTest::newRow("LET") << Kind::Action << "Formula" << QStringList{"cboxLetTarget", "cboxLetExpression"}
                         << QStringList{"a[i]", "(x + 1) * 2"} << "LET"
                         << QStringList{"a[i]", "(x + 1) * 2", "old3"} << "a[i] = (x + 1) * 2";
    // A mistake does not keep OK from storing the text as typed.
    QTest::newRow("LET unreadable") << Kind::Action << "Formula"
                                    << QStringList{"cboxLetTarget", "cboxLetExpression"}
                                    << QStringList{"t", "1 +"} << "LET" << QStringList{"t", "1 +", "old3"}
                                    << "t = 1 +";
    // The size is typed before the name, yet the name must land in zParam1 and the size in
    // zParam2: the box decides the parameter, not the order of typing.
    QTest::newRow("ARRAY") << Kind::Action << "Array" << QStringList{"cboxArraySize", "cboxArrayName"}
                           << QStringList{"n * 2", "list"} << "ARRAY" << QStringList{"list", "n * 2", "old3"}
                           << "list = array of n * 2";
    QTest::newRow("IF_EXPRESSION") << Kind::Equation << "" << QStringList{"cboxCondition"}
                                   << QStringList{"n MOD 2 = 0 OR n < 0"} << "IF_EXPRESSION"
                                   << QStringList{"n MOD 2 = 0 OR n < 0", "old2", "old3"}
                                   << "n MOD 2 = 0 OR n < 0";
    // Only the operands are typed; with the operator left alone the action is IF_EQUAL.
    QTest::newRow("comparison") << Kind::Equation << "" << QStringList{"cboxOperand1", "cboxOperand2"}
                                << QStringList{"a", "b"} << "IF_EQUAL" << QStringList{"a", "b", "old3"}
                                << "a = b";
}

// Fills the three parameters beforehand so that a field the page leaves alone can be told from one
// it clears. The last loop excuses IF_EQUAL, so the comparison row claims nothing about the recent
// list.
void TestExpressionDialogs::okGivesTheAction()
{
    QFETCH(BlockDialogs::Kind, kind);
    QFETCH(QString, tab);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, texts);
    QFETCH(QString, action);
    QFETCH(QStringList, params);
    QFETCH(QString, caption);

    cBlock& block = h->addBlock(0, 70, 30);
    block.zParam1 = "old1";
    block.zParam2 = "old2";
    block.zParam3 = "old3";
    ModalDriver::whenShown([&](QDialog& dialog) {
        // The tab is chosen for the first box only; the boxes after it are on the same page.
        for (qsizetype i = 0; i < boxes.size(); ++i)
            UserInput::type(boxOn(dialog, i == 0 ? tab : QString(), boxes.at(i)), texts.at(i));
        UserInput::clickOk(dialog);
    });
    QVERIFY(h->dialogs.place(kind, block));
    QCOMPARE(block.zAction, action);
    QCOMPARE(QStringList({block.zParam1, block.zParam2, block.zParam3}), params);
    // The caption shows the expression as typed.
    QCOMPARE(block.sCaption(), caption);
    // The expressions join the recent list, offered in every box.
    for (const QString& text : texts)
        QVERIFY2(h->recent.varsVals().contains(text) || action == "IF_EQUAL", qPrintable(text));
}

// A row with a page opens the Action dialog, one without it the Equation dialog. The column
// mistakeIn names the one box whose error line must be filled; empty means none.
void TestExpressionDialogs::editReadsTheActionBack_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("mistakeIn");

    QTest::newRow("LET") << "LET" << QStringList{"total", "total + a[i]"} << "LET"
                         << QStringList{"cboxLetTarget", "cboxLetExpression"} << "";
    QTest::newRow("LET unreadable") << "LET" << QStringList{"t[0]", "LEN(a"} << "LET"
                                    << QStringList{"cboxLetTarget", "cboxLetExpression"}
                                    << "cboxLetExpression";
    // Here the boxes stand in the order of the parameters, name before size, because box i is
    // compared with params.at(i).
    QTest::newRow("ARRAY") << "ARRAY" << QStringList{"a", "10"} << "ARRAY"
                           << QStringList{"cboxArrayName", "cboxArraySize"} << "";
    QTest::newRow("IF_EXPRESSION") << "IF_EXPRESSION" << QStringList{"NOT done AND i < 10"} << ""
                                   << QStringList{"cboxCondition"} << "";
    QTest::newRow("IF_EXPRESSION unreadable")
        << "IF_EXPRESSION" << QStringList{"a = = b"} << "" << QStringList{"cboxCondition"} << "cboxCondition";
}

void TestExpressionDialogs::editReadsTheActionBack()
{
    QFETCH(QString, action);
    QFETCH(QStringList, params);
    QFETCH(QString, page);
    QFETCH(QStringList, boxes);
    QFETCH(QString, mistakeIn);

    cBlock& block = h->addBlock(0, 70, 30);
    block.zAction = action;
    block.zParam1 = params.value(0);
    block.zParam2 = params.value(1);
    ModalDriver::whenShown([&](QDialog& dialog) {
        // The cast is unchecked, so a row may name a page only if its action opens an
        // ActionDialog.
        if (!page.isEmpty())
            QCOMPARE(static_cast<ActionDialog&>(dialog).currentPageKey(), page);
        else
            QVERIFY(child<QRadioButton>(dialog, "optExpression").isChecked());
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            auto& box = child<QComboBox>(dialog, boxes.at(i).toLatin1().constData());
            QVERIFY(box.isVisible());
            QCOMPARE(box.currentText(), params.at(i));
            // Compares two truth values: the line is empty exactly when this box is not the one in
            // mistakeIn. With an empty mistakeIn, every listed box must be free of mistakes.
            QCOMPARE(errorLineOf(dialog, box).text().isEmpty(), box.objectName() != mistakeIn);
        }
        // OK without a change gives the block back as it was.
        UserInput::clickOk(dialog);
    });
    QCOMPARE(h->dialogs.editBlock(block), BlockDialogs::EditResult::Confirmed);
    QCOMPARE(block.zAction, action);
    QCOMPARE(block.zParam1, params.value(0));
    QCOMPARE(block.zParam2, params.value(1));
}

void TestExpressionDialogs::escapeCancels_data()
{
    QTest::addColumn<BlockDialogs::Kind>("kind");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("box");
    QTest::newRow("formula") << BlockDialogs::Kind::Action << "Formula"
                             << "cboxLetExpression";
    QTest::newRow("array") << BlockDialogs::Kind::Action << "Array"
                           << "cboxArraySize";
    QTest::newRow("condition") << BlockDialogs::Kind::Equation << ""
                               << "cboxCondition";
}

void TestExpressionDialogs::escapeCancels()
{
    QFETCH(BlockDialogs::Kind, kind);
    QFETCH(QString, tab);
    QFETCH(QString, box);
    cBlock& block = h->addBlock(0, 70, 30);
    ModalDriver::whenShown([&](QDialog& dialog) {
        QComboBox& field = boxOn(dialog, tab, box);
        UserInput::type(field, "x + 1");
        // The key goes to the line edit inside the box, where the user's focus is, and must still
        // reach the dialog and close it.
        QTest::keyClick(field.lineEdit(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    });
    QVERIFY(!h->dialogs.place(kind, block));
    QCOMPARE(block.zAction, QString());
    QCOMPARE(block.zParam1, QString());
    // Also relies on addBlock leaving the document unmodified.
    QVERIFY(!h->doc.bModified);
}

void TestExpressionDialogs::enterInTheConditionPressesOk()
{
    cBlock& block = h->addBlock(0, 70, 30);
    ModalDriver::whenShown([](QDialog& dialog) {
        auto& condition = child<QComboBox>(dialog, "cboxCondition");
        UserInput::type(condition, "a <> b");
        UserInput::pressEnter(condition);
        QVERIFY(!dialog.isVisible());
    });
    QVERIFY(h->dialogs.placeEquation(block));
    QCOMPARE(block.zAction, QString("IF_EXPRESSION"));
    QCOMPARE(block.zParam1, QString("a <> b"));
}

// Switches from expression to comparison and back twice by typing alone, never clicking a radio
// button. The last box typed in decides the action, so "x >= y" is not stored in the end.
void TestExpressionDialogs::typingChoosesTheKindOfCondition()
{
    cBlock& block = h->addBlock(0, 70, 30);
    block.zAction = "IF_EXPRESSION";
    block.zParam1 = "a > 1";
    ModalDriver::whenShown([](QDialog& dialog) {
        auto& comparison = child<QRadioButton>(dialog, "optComparison");
        auto& expression = child<QRadioButton>(dialog, "optExpression");
        QVERIFY(expression.isChecked());
        UserInput::type(child<QComboBox>(dialog, "cboxOperand1"), "x");
        QVERIFY(comparison.isChecked());
        UserInput::type(child<QComboBox>(dialog, "cboxOperand2"), "y");
        // Back to the expression: its text was kept.
        UserInput::type(child<QComboBox>(dialog, "cboxCondition"), "x >= y");
        QVERIFY(expression.isChecked());
        UserInput::type(child<QComboBox>(dialog, "cboxOperand2"), "z");
        UserInput::clickOk(dialog);
    });
    QCOMPARE(h->dialogs.editBlock(block), BlockDialogs::EditResult::Confirmed);
    // The "x" typed before the detour to the expression is still there, while "z" has replaced
    // "y".
    QCOMPARE(block.zAction, QString("IF_EQUAL"));
    QCOMPARE(block.zParam1, QString("x"));
    QCOMPARE(block.zParam2, QString("z"));
}

// The class is declared in a .cpp file, so the moc output has to be included here, after the
// declaration.
QTEST_MAIN(TestExpressionDialogs)
#include "tst_ExpressionDialogs.moc"
