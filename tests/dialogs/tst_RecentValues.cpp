/*
 * Checks how RecentValues keeps its two lists, one of functions and one of variables and values,
 * and how it copies them into a combo box. Each test builds its own objects, so no entries carry
 * over.
 */
#include "RecentValues.h"

#include <QComboBox>
#include <QtTest>

class TestRecentValues : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheBuiltInFunctionsOnly();
    void addKeepsEachTextOnceComparedCaseSensitively();
    void fillReplacesTheEntriesAndKeepsTheText();
};

void TestRecentValues::startsWithTheBuiltInFunctionsOnly()
{
    const RecentValues recent;
    QCOMPARE(recent.functions(), QStringList({"Fix", "FileDialog", "Clear", "ExtractFileName"}));
    QVERIFY(recent.varsVals().isEmpty());
}

void TestRecentValues::addKeepsEachTextOnceComparedCaseSensitively()
{
    RecentValues recent;
    // The second "x" and the empty text are dropped; "X" differs by case and " x" by its space,
    // which is not trimmed.
    for (const char* text : {"x", "x", "X", "", "y", " x"})
        recent.addRecentVarVal(QString::fromLatin1(text));
    QCOMPARE(recent.varsVals(), QStringList({"x", "X", "y", " x"}));

    // "Fix" is already there as a built-in, so only "fix" and one "factorial" are added, behind
    // the four built-ins.
    for (const char* text : {"Fix", "fix", "", "factorial", "factorial"})
        recent.addRecentFunc(QString::fromLatin1(text));
    QCOMPARE(recent.functions(),
             QStringList({"Fix", "FileDialog", "Clear", "ExtractFileName", "fix", "factorial"}));
    // The two lists never mix.
    QCOMPARE(recent.varsVals(), QStringList({"x", "X", "y", " x"}));
}

void TestRecentValues::fillReplacesTheEntriesAndKeepsTheText()
{
    RecentValues recent;
    recent.addRecentVarVal("a");
    recent.addRecentVarVal("b");

    QComboBox box;
    box.setEditable(true);
    box.addItems({"from design", "b"});
    box.setEditText("abc");
    // "from design" must go, while "abc" stays in the edit field although it matches no entry.
    recent.fillCombo_var_val(box);
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.itemText(0), QString("a"));
    QCOMPARE(box.itemText(1), QString("b"));
    QCOMPARE(box.currentText(), QString("abc"));

    box.setEditText("b");
    recent.fillCombo_func(box);
    QCOMPARE(box.count(), 4);
    QCOMPARE(box.itemText(3), QString("ExtractFileName"));
    QCOMPARE(box.currentText(), QString("b"));

    const RecentValues empty;
    box.setEditText("");
    // An empty list still clears the four functions left from before.
    empty.fillCombo_var_val(box);
    QCOMPARE(box.count(), 0);
    QCOMPARE(box.currentText(), QString());
}

QTEST_MAIN(TestRecentValues)
#include "tst_RecentValues.moc"
