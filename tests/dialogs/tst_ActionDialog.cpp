/*
 * Drives the action dialog with key and mouse events and checks what reaches the block, the recent
 * list and the document's modified flag. Each test places a block, registers an action with
 * ModalDriver::whenShown and only then calls placeAction or editBlock, which returns after the
 * dialog has gone. The registered action checks the open dialog, and the lines after the call
 * check the outcome. A failed check inside the action leaves only that lambda, so the lines after
 * the call still run.
 */
#include "ActionDialog.h"
#include "DialogTestCase.h"
#include "GShape.h"
#include "ModalDriver.h"
#include "UserInput.h"
#include "cBlock.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

// Qt Test runs these slots in the order they are declared, and a slot ending in _data supplies the
// rows for the slot it is named after. The base's init() and cleanup() run around each row, so
// recent entries and loaded dialogs do not carry over.
class TestActionDialog : public DialogTestCase {
    Q_OBJECT
private slots:
    void freshDialogShowsTheDefinitionPageAndFirstOperators();
    void okWritesThePageShown_data();
    void okWritesThePageShown();
    void enterInAOneLineBoxPressesOk_data();
    void enterInAOneLineBoxPressesOk();
    void enterInTheSqlBoxIsANewLineAndCtrlEnterPressesOk();
    void sqlBoxTakesEnterAsANewLineAndCtrlEnterAsOk();
    void cancelAndEscapeLeaveTheBlockAsItWas_data();
    void cancelAndEscapeLeaveTheBlockAsItWas();
    void okOffersAllSevenBoxesToTheRecentList();
    void textsAreStoredAsTyped();
    void multiLineSqlKeepsItsLineBreaks();
    void resizingKeepsTheLayout();
    void tabOrderFollowsThePage();
};

// Looks at the dialog before any input, then closes it without OK, so the block and the modified
// flag must stay as they were.
void TestActionDialog::freshDialogShowsTheDefinitionPageAndFirstOperators()
{
    cBlock& block = h->addBlock(0, 70, 30);
    ModalDriver::whenShown([](QDialog& dialog) {
        // ModalDriver passes the QDialog base; the cast relies on placeAction opening an
        // ActionDialog.
        auto& action = static_cast<ActionDialog&>(dialog);
        QCOMPARE(dialog.windowTitle(), QString("Action"));
        QTabBar* tabs = child<QTabWidget>(dialog, "tabActions").tabBar();
        QCOMPARE(tabs->count(), 6);
        const QStringList captions{
            "Definition", "Arithmetic Operation", "String Operations", "SQL operation", "Formula", "Array"};
        // The key is kept in the tab's data, apart from the caption. It cannot be derived from the
        // caption: the page captioned "Formula" has the key LET.
        const QStringList keys{"DEFINITION", "ARITHMETIC", "STRINGS", "SQL", "LET", "ARRAY"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(tabs->tabText(i), captions.at(i));
            QCOMPARE(tabs->tabData(i).toString(), keys.at(i));
        }
        QCOMPARE(action.currentPageKey(), QString("DEFINITION"));
        // A QTabWidget hides the pages that are not current, so a visible box also proves that its
        // page is the one on top.
        QVERIFY(child<QComboBox>(dialog, "cboxVarName").isVisible());

        const auto& operation = child<QComboBox>(dialog, "cboxOperation");
        QCOMPARE(itemsOf(operation), QStringList({"+", "-", "*", "/"}));
        QCOMPARE(operation.currentText(), QString("+"));
        // Only the family is compared, so the box may use another size than the captions.
        QCOMPARE(operation.font().family(), GShape::captionFont().family());
        const auto& stringOperation = child<QComboBox>(dialog, "cboxStringOperation");
        QCOMPARE(itemsOf(stringOperation), QStringList({"&", "COMP"}));
        QCOMPARE(stringOperation.currentText(), QString("&"));
        QCOMPARE(itemsOf(child<QComboBox>(dialog, "cboxDatabase")), QStringList({"Project1.db"}));
        QCOMPARE(child<QPlainTextEdit>(dialog, "txtSQL").toPlainText(), QString("SELECT ....\n"));

        const auto& ok = child<QPushButton>(dialog, "cmdOK");
        QCOMPARE(ok.text(), QString("OK"));
        QVERIFY(ok.isDefault());
        dialog.close();
    });
    // Closing without OK makes placeAction return false.
    QVERIFY(!h->dialogs.placeAction(block));
    QCOMPARE(block.zAction, QString());
    QVERIFY(!h->doc.bModified);
}

// A row names the tab, the operator to pick, the boxes with the texts to type, and the fields and
// caption that OK must produce. controls and texts run in parallel by index. An empty operationBox
// means that no operator is picked.
void TestActionDialog::okWritesThePageShown_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("operationBox");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QString>("caption");

    const QStringList arithmetic{"cboxOperand1", "cboxOperand2", "cboxResult"};
    const QStringList strings{"cboxString1", "cboxString2", "cboxStringResult"};
    // The literals become QStrings here because the type put into a row has to match the type of
    // its column.
    const auto row = [](const char* name, const char* tab, const char* operationBox, const char* operation,
                        const QStringList& controls, const QStringList& texts, const char* action,
                        const QStringList& params, const char* caption) {
        QTest::newRow(name) << QString::fromLatin1(tab) << QString::fromLatin1(operationBox)
                            << QString::fromLatin1(operation) << controls << texts
                            << QString::fromLatin1(action) << params << QString::fromLatin1(caption);
    };
    // The block starts with old1, old2, old3: fields a page does not use keep them.
    row("definition", "Definition", "", "", {"cboxVarName", "txtVarValue"}, {"a", "5"}, "DEFINITION",
        {"a", "5", "old3"}, "a = 5");
    row("+", "Arithmetic Operation", "cboxOperation", "+", arithmetic, {"x", "1", "x"}, "ADD",
        {"x", "1", "x"}, "x = x + 1");
    row("-", "Arithmetic Operation", "cboxOperation", "-", arithmetic, {"a", "b", "c"}, "SUBTRACT",
        {"a", "b", "c"}, "c = a - b");
    row("*", "Arithmetic Operation", "cboxOperation", "*", arithmetic, {"x", "2", "y"}, "MULTIPLY",
        {"x", "2", "y"}, "y = x * 2");
    row("/", "Arithmetic Operation", "cboxOperation", "/", arithmetic, {"total", "count", "average"},
        "DIVIDE", {"total", "count", "average"}, "average = total / count");
    // The quotation marks are typed as part of the text and go unchanged into zParam1 and the
    // caption. The sign & is stored as the action JOIN, while the caption shows the sign.
    row("&", "String Operations", "cboxStringOperation", "&", strings, {"\"Hello \"", "name", "g"}, "JOIN",
        {"\"Hello \"", "name", "g"}, "g = \"Hello \" & name");
    row("COMP", "String Operations", "cboxStringOperation", "COMP", strings, {"s", "t", "r"}, "COMP",
        {"s", "t", "r"}, "r = s COMP t");
    // The line break is typed as Enter and stored as "\r\n". The caption is the word SQL, not the
    // statement.
    row("sql", "SQL operation", "", "", {"cboxDatabase", "txtSQL"}, {"test.db", "SELECT *\nFROM t"}, "SQL",
        {"test.db", "SELECT *\r\nFROM t", "old3"}, "SQL");
}

void TestActionDialog::okWritesThePageShown()
{
    QFETCH(QString, tab);
    QFETCH(QString, operationBox);
    QFETCH(QString, operation);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, texts);
    QFETCH(QString, action);
    QFETCH(QStringList, params);
    QFETCH(QString, caption);

    cBlock& block = h->addBlock(0, 70, 30);
    block.zParam1 = "old1";
    block.zParam2 = "old2";
    block.zParam3 = "old3";
    // Capturing by reference works because the action runs inside placeAction, while the fetched
    // values and the block are still in scope.
    ModalDriver::whenShown([&](QDialog& dialog) {
        UserInput::chooseTab(child<QTabWidget>(dialog, "tabActions"), tab);
        for (qsizetype i = 0; i < controls.size(); ++i)
            UserInput::type(child<QWidget>(dialog, controls.at(i).toLatin1().constData()), texts.at(i));
        // The choice is checked at once, because pick() reports nothing when it does not find the
        // entry.
        if (!operationBox.isEmpty()) {
            auto& list = child<QComboBox>(dialog, operationBox.toLatin1().constData());
            UserInput::pick(list, operation);
            QCOMPARE(list.currentText(), operation);
        }
        UserInput::clickOk(dialog);
    });
    QVERIFY(h->dialogs.placeAction(block));

    QCOMPARE(block.zAction, action);
    // One comparison covers the three parameters, including those the page must leave alone.
    QCOMPARE(QStringList({block.zParam1, block.zParam2, block.zParam3}), params);
    QCOMPARE(block.sCaption(), caption);
    QCOMPARE(block.sCaptionUp(), QString());
    // The text takes 8 px a character plus 20, but the block does not shrink below its first width
    // of 70. "a = 5" needs 5 * 8 + 20 = 60, so it stays at 70; "average = total / count" needs 23
    // * 8 + 20 = 204.
    QCOMPARE(int(block.shapeWidth()), qMax(70, int(caption.size()) * 8 + 20));
    QVERIFY(h->doc.bModified);
    // OK hides the dialog without unloading it.
    QVERIFY(h->dialogs.isLoaded(BlockDialogs::Kind::Action));
    QVERIFY(!h->dialogs.dialog(BlockDialogs::Kind::Action).isVisible());
}

// Has at least one box from each of the six pages. No row picks an operator, so the arithmetic and
// string pages give ADD and JOIN, the actions of the first entries in their lists.
void TestActionDialog::enterInAOneLineBoxPressesOk_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("action");
    QTest::newRow("name") << "Definition"
                          << "cboxVarName"
                          << "DEFINITION";
    QTest::newRow("value") << "Definition"
                           << "txtVarValue"
                           << "DEFINITION";
    QTest::newRow("operand") << "Arithmetic Operation"
                             << "cboxOperand2"
                             << "ADD";
    QTest::newRow("string result") << "String Operations"
                                   << "cboxStringResult"
                                   << "JOIN";
    QTest::newRow("database") << "SQL operation"
                              << "cboxDatabase"
                              << "SQL";
    QTest::newRow("formula target") << "Formula"
                                    << "cboxLetTarget"
                                    << "LET";
    QTest::newRow("formula") << "Formula"
                             << "cboxLetExpression"
                             << "LET";
    QTest::newRow("array name") << "Array"
                                << "cboxArrayName"
                                << "ARRAY";
    QTest::newRow("array size") << "Array"
                                << "cboxArraySize"
                                << "ARRAY";
}

// Enter in the box must do what a click on OK does: hide the dialog, make placeAction return true
// and write the action of the page shown.
void TestActionDialog::enterInAOneLineBoxPressesOk()
{
    QFETCH(QString, tab);
    QFETCH(QString, box);
    QFETCH(QString, action);
    cBlock& block = h->addBlock(0, 70, 30);
    ModalDriver::whenShown([&](QDialog& dialog) {
        UserInput::chooseTab(child<QTabWidget>(dialog, "tabActions"), tab);
        // Taken as a QWidget because the rows mix combo boxes with a line edit; the cast further
        // down picks out the combo boxes.
        auto& field = child<QWidget>(dialog, box.toLatin1().constData());
        UserInput::type(field, "a");
        UserInput::pressEnter(field);
        // The dialog is already hidden when the key click returns, but not destroyed, so the field
        // can still be read afterwards.
        QVERIFY(!dialog.isVisible());
        // Enter did not slip the text into the box's own list.
        if (auto* combo = qobject_cast<QComboBox*>(&field))
            QCOMPARE(combo->findText("a"), -1);
    });
    QVERIFY(h->dialogs.placeAction(block));
    QCOMPARE(block.zAction, action);
}

// Types a whole statement on a new block, replacing the text the box starts with, and goes through
// placeAction.
void TestActionDialog::enterInTheSqlBoxIsANewLineAndCtrlEnterPressesOk()
{
    cBlock& block = h->addBlock(0, 70, 30);
    ModalDriver::whenShown([](QDialog& dialog) {
        UserInput::chooseTab(child<QTabWidget>(dialog, "tabActions"), "SQL operation");
        auto& sql = child<QPlainTextEdit>(dialog, "txtSQL");
        UserInput::type(sql, "SELECT *");
        QTest::keyClick(&sql, Qt::Key_Return);
        QTest::keyClicks(&sql, "FROM t");
        // OK is the default button, so an Enter that got past the text box would have closed the
        // dialog here.
        QVERIFY(dialog.isVisible());
        QCOMPARE(sql.toPlainText(), QString("SELECT *\nFROM t"));
        QTest::keyClick(&sql, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!dialog.isVisible());
    });
    QVERIFY(h->dialogs.placeAction(block));
    QCOMPARE(block.zAction, QString("SQL"));
    QCOMPARE(block.zParam2, QString("SELECT *\r\nFROM t"));
}

// Uses the same keys on a statement the block already has. editBlock opens the dialog on the SQL
// page, so no tab needs choosing first.
void TestActionDialog::sqlBoxTakesEnterAsANewLineAndCtrlEnterAsOk()
{
    cBlock& block = h->addBlock(0, 70, 30);
    block.zAction = "SQL";
    block.zParam1 = "shop.db";
    block.zParam2 = "SELECT name";
    ModalDriver::whenShown([](QDialog& dialog) {
        auto& sql = child<QPlainTextEdit>(dialog, "txtSQL");
        sql.setFocus();
        // The new line has to follow "SELECT name"; with the cursor elsewhere, Enter would split
        // that text or come before it.
        sql.moveCursor(QTextCursor::End);
        QTest::keyClick(&sql, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QTest::keyClicks(&sql, "FROM items");
        QTest::keyClick(&sql, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!dialog.isVisible());
    });
    QCOMPARE(h->dialogs.editBlock(block), BlockDialogs::EditResult::Confirmed);
    // The old text and the typed line are joined by "\r\n", although the box itself works with
    // "\n".
    QCOMPARE(block.zParam2, QString("SELECT name\r\nFROM items"));
}

void TestActionDialog::cancelAndEscapeLeaveTheBlockAsItWas_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

// The value is changed from 1 to 2 before leaving, so a dialog that wrote its boxes on the way out
// would be caught by the check of zParam2.
void TestActionDialog::cancelAndEscapeLeaveTheBlockAsItWas()
{
    QFETCH(bool, escape);
    cBlock& block = h->addBlock(0, 70, 30);
    block.zAction = "DEFINITION";
    block.zParam1 = "a";
    block.zParam2 = "1";
    // Cleared again after the fields are filled, so a set flag below can only come from the
    // dialog.
    h->doc.setModified(false);
    ModalDriver::whenShown([escape](QDialog& dialog) {
        auto& value = child<QLineEdit>(dialog, "txtVarValue");
        UserInput::type(value, "2");
        // Escape is sent to the line edit, not to the dialog, so the test also covers the key
        // passing from the field up to its dialog.
        if (escape)
            QTest::keyClick(&value, Qt::Key_Escape);
        else
            QTest::mouseClick(&child<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    });
    QCOMPARE(h->dialogs.editBlock(block), BlockDialogs::EditResult::Closed);
    QCOMPARE(block.zParam2, QString("1"));
    QVERIFY(!h->doc.bModified);
}

// Fills boxes on several pages and confirms on one of them, to show that OK records names from the
// hidden pages too, though it writes only the page shown. A second placement then checks how the
// boxes come back.
void TestActionDialog::okOffersAllSevenBoxesToTheRecentList()
{
    cBlock& block = h->addBlock(0, 70, 30);
    ModalDriver::whenShown([](QDialog& dialog) {
        auto& tabs = child<QTabWidget>(dialog, "tabActions");
        UserInput::type(child<QComboBox>(dialog, "cboxVarName"), "v");
        UserInput::type(child<QLineEdit>(dialog, "txtVarValue"), "value");
        UserInput::chooseTab(tabs, "Arithmetic Operation");
        UserInput::type(child<QComboBox>(dialog, "cboxOperand1"), "x");
        UserInput::type(child<QComboBox>(dialog, "cboxResult"), "y");
        UserInput::chooseTab(tabs, "String Operations");
        UserInput::type(child<QComboBox>(dialog, "cboxString1"), "s");
        UserInput::type(child<QComboBox>(dialog, "cboxString2"), "x");
        // Differs from the x typed before only in case, to show that the recent list tells the two
        // apart.
        UserInput::type(child<QComboBox>(dialog, "cboxStringResult"), "X");
        UserInput::chooseTab(tabs, "SQL operation");
        UserInput::type(child<QComboBox>(dialog, "cboxDatabase"), "mine.db");
        // Back on the first page, the arithmetic and string boxes are hidden when OK reads them.
        UserInput::chooseTab(tabs, "Definition");
        UserInput::clickOk(dialog);
    });
    QVERIFY(h->dialogs.placeAction(block));
    // In box order; the empty operand 2, the repeated x, the value box and
    // the SQL page are left out; X differs from x.
    QCOMPARE(h->recent.varsVals(), QStringList({"v", "x", "y", "s", "X"}));
    QCOMPARE(h->recent.functions().size(), 4);

    // Shown again, every name and value box lists them and keeps its text.
    cBlock& next = h->addBlock(0, 70, 30);
    // OK has hidden the first dialog without unloading it, so this placement shows the same one
    // with its old texts, while its lists have been filled again from the recent values.
    ModalDriver::whenShown([this](QDialog& dialog) {
        const QList<QPair<const char*, QString>> boxes{
            {"cboxVarName", "v"}, {"cboxOperand1", "x"}, {"cboxOperand2", ""},      {"cboxResult", "y"},
            {"cboxString1", "s"}, {"cboxString2", "x"},  {"cboxStringResult", "X"},
        };
        for (const auto& [name, text] : boxes) {
            const auto& box = child<QComboBox>(dialog, name);
            // The list is the same in each of the seven boxes, also in cboxOperand2, whose own
            // text is empty.
            QCOMPARE(itemsOf(box), h->recent.varsVals());
            QCOMPARE(box.currentText(), text);
        }
        // The typed "mine.db" stays as the box's text but is not added to its list.
        QCOMPARE(itemsOf(child<QComboBox>(dialog, "cboxDatabase")), QStringList({"Project1.db"}));
        QCOMPARE(child<QComboBox>(dialog, "cboxDatabase").currentText(), QString("mine.db"));
        dialog.close();
    });
    QVERIFY(!h->dialogs.placeAction(next));
}

// Guards the texts against help from the combo boxes: no completion to a listed entry, no change
// of case and no trimming. The recent list is filled first so that there are entries a box could
// wrongly complete to.
void TestActionDialog::textsAreStoredAsTyped()
{
    h->recent.addRecentVarVal("abc");
    h->recent.addRecentVarVal("Total");
    cBlock& block = h->addBlock(0, 70, 30);
    ModalDriver::whenShown([](QDialog& dialog) {
        UserInput::chooseTab(child<QTabWidget>(dialog, "tabActions"), "Arithmetic Operation");
        // "a" is the start of a listed "abc", and must stay "a".
        UserInput::type(child<QComboBox>(dialog, "cboxOperand1"), "a");
        // Picked from the list with the arrow key.
        auto& operand2 = child<QComboBox>(dialog, "cboxOperand2");
        // The box starts empty, so one Down lands on the first entry.
        QTest::keyClick(operand2.lineEdit(), Qt::Key_Down);
        QCOMPARE(operand2.currentText(), QString("abc"));
        // Trimmed and compared without case, this would equal the listed "Total"; it must be kept
        // as a text of its own.
        UserInput::type(child<QComboBox>(dialog, "cboxResult"), " total ");
        UserInput::pick(child<QComboBox>(dialog, "cboxOperation"), "-");
        UserInput::clickOk(dialog);
    });
    QVERIFY(h->dialogs.placeAction(block));
    QCOMPARE(block.zAction, QString("SUBTRACT"));
    QCOMPARE(block.zParam1, QString("a"));
    QCOMPARE(block.zParam2, QString("abc"));
    QCOMPARE(block.zParam3, QString(" total "));
    // Of the two spaces before the equals sign, one is the typed one and the other belongs to the
    // caption's " = ".
    QCOMPARE(block.sCaption(), QString(" total  = a - abc"));
    // New texts go to the end in box order. "abc" is already listed and is not added twice, while
    // " total " counts as new beside "Total".
    QCOMPARE(h->recent.varsVals(), QStringList({"abc", "Total", "a", " total "}));
}

// Confirms without editing, so the statement makes a full round trip: "\r\n" in the block, "\n" in
// the box, "\r\n" again after OK. The break at the very end must survive as well.
void TestActionDialog::multiLineSqlKeepsItsLineBreaks()
{
    cBlock& block = h->addBlock(0, 70, 30);
    block.zAction = "SQL";
    block.zParam1 = "shop.db";
    block.zParam2 = "SELECT name\r\nFROM items\r\n";
    ModalDriver::whenShown([](QDialog& dialog) {
        QCOMPARE(static_cast<ActionDialog&>(dialog).currentPageKey(), QString("SQL"));
        QCOMPARE(child<QPlainTextEdit>(dialog, "txtSQL").toPlainText(), QString("SELECT name\nFROM items\n"));
        QCOMPARE(child<QComboBox>(dialog, "cboxDatabase").currentText(), QString("shop.db"));
        UserInput::clickOk(dialog);
    });
    QCOMPARE(h->dialogs.editBlock(block), BlockDialogs::EditResult::Confirmed);
    QCOMPARE(block.zParam2, QString("SELECT name\r\nFROM items\r\n"));
    QCOMPARE(block.zParam1, QString("shop.db"));
}

// Enlarges the dialog by 240 by 120 and checks where the space goes, then shrinks it to its
// minimum. The small tolerances allow for the rounding when pixels are shared out.
void TestActionDialog::resizingKeepsTheLayout()
{
    cBlock& block = h->addBlock(0, 70, 30);
    ModalDriver::whenShown([](QDialog& dialog) {
        auto& tabs = child<QTabWidget>(dialog, "tabActions");
        UserInput::chooseTab(tabs, "Arithmetic Operation");
        auto& ok = child<QPushButton>(dialog, "cmdOK");
        // Distances from OK to the dialog's right and bottom edges. QRect::right() is x + width -
        // 1, so a gap of 20 px gives 21; this does no harm, as the values are only compared with
        // each other.
        const auto marginsOf = [&] {
            const QRect r = ok.geometry();
            return QPoint(dialog.width() - r.right(), dialog.height() - r.bottom());
        };
        const QPoint okMargins = marginsOf();
        const QSize tabsBefore = tabs.size();

        dialog.resize(dialog.size() + QSize(240, 120));
        // Layout requests arrive as posted events, so they are processed and both layouts
        // activated before any geometry is read; otherwise old positions could be measured.
        QCoreApplication::processEvents();
        dialog.layout()->activate();
        tabs.currentWidget()->layout()->activate();

        QCOMPARE(marginsOf(), okMargins);
        // The tabs take the whole growth in both directions, so the buttons below gain none of it.
        QCOMPARE(tabs.size(), tabsBefore + QSize(240, 120));
        const auto& left = child<QComboBox>(dialog, "cboxOperand1");
        const auto& right = child<QComboBox>(dialog, "cboxOperand2");
        const auto& result = child<QComboBox>(dialog, "cboxResult");
        const QWidget* page = tabs.currentWidget();
        // The two operands share the width evenly; 1 px may be left over from halving an odd
        // number.
        QVERIFY(qAbs(left.width() - right.width()) <= 1);
        // The result box is about half as wide as the page, give or take a tenth: on a page of 500
        // px, from 200 to 300.
        QVERIFY(qAbs(result.width() - page->width() / 2) <= page->width() / 10);
        // geometry() is in the parent's coordinates, so this comparison relies on the page being
        // the box's direct parent.
        QVERIFY(qAbs(result.geometry().center().x() - page->rect().center().x()) <= 2);
        for (const QComboBox* box : {&left, &right, &result}) {
            // Each label has to stay centred on its own box, which is found through the buddy
            // link.
            const QLabel& label = labelFor(dialog, *box);
            QVERIFY2(qAbs(label.geometry().center().x() - box->geometry().center().x()) <= 2,
                     qPrintable(label.text()));
        }

        // A page that was hidden during the resize gets its layout activated before it is
        // measured.
        UserInput::chooseTab(tabs, "SQL operation");
        tabs.currentWidget()->layout()->activate();
        const auto& sql = child<QPlainTextEdit>(dialog, "txtSQL");
        QVERIFY(sql.width() > tabs.width() - 60);
        QVERIFY(sql.height() > tabs.height() / 2);

        // At its smallest the dialog still shows every tab whole.
        dialog.resize(dialog.minimumSizeHint());
        QCoreApplication::processEvents();
        dialog.layout()->activate();
        const QTabBar* bar = tabs.tabBar();
        // A tab that is cut off or scrolled away has a rectangle reaching outside the bar.
        for (int i = 0; i < bar->count(); ++i)
            QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(bar->tabText(i)));
        dialog.close();
    });
    QVERIFY(!h->dialogs.placeAction(block));
}

void TestActionDialog::tabOrderFollowsThePage()
{
    cBlock& block = h->addBlock(0, 70, 30);
    ModalDriver::whenShown([](QDialog& dialog) {
        // hasFocus() is true only in the active window, so the test waits for activation before it
        // looks at the focus.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Focuses the first name directly and expects one Tab for each of the others: six names
        // make five key presses.
        const auto walk = [&](const QStringList& names) {
            child<QWidget>(dialog, names.first().toLatin1().constData()).setFocus(Qt::TabFocusReason);
            tabThrough(dialog, names.mid(1));
        };
        QVERIFY(child<QWidget>(dialog, "cboxVarName").hasFocus());
        // From OK the chain comes round to the tabs.
        walk({"cboxVarName", "txtVarValue", "cmdOK", "cmdCancel", "tabActions", "cboxVarName"});
        UserInput::chooseTab(child<QTabWidget>(dialog, "tabActions"), "Arithmetic Operation");
        // The operator comes between the operands, in the order the formula is read.
        walk({"cboxOperand1", "cboxOperation", "cboxOperand2", "cboxResult", "cmdOK", "cmdCancel"});
        UserInput::chooseTab(child<QTabWidget>(dialog, "tabActions"), "SQL operation");
        // A QPlainTextEdit normally inserts a tab character, so reaching OK from txtSQL depends on
        // the box letting Tab move the focus.
        walk({"cboxDatabase", "txtSQL", "cmdOK", "cmdCancel"});
        dialog.close();
    });
    QVERIFY(!h->dialogs.placeAction(block));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(TestActionDialog)
#include "tst_ActionDialog.moc"
