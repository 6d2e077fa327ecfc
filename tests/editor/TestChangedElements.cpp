// The marks of changed elements in an array's element window: the same
// colour and tooltips as the Variables window's changed values, compared
// element by element against the array at the last pause.
#include "ArrayElementsModel.h"
#include "ChangedElementsProxy.h"
#include "ChangedValuesProxy.h"
#include "MessageLog.h"
#include "VariableChanges.h"
#include "VariableStore.h"

#include <QColor>
#include <QObject>
#include <QSignalSpy>
#include <QTest>

class TestChangedElements : public QObject {
    Q_OBJECT

private slots:
    void changedAndNewElementsAreMarked();
    void aReplacedTextMarksEveryElementNew();
};

namespace {

struct Marks {
    QVariant background;
    QString tip;
};

Marks marksAt(const QAbstractItemModel& model, int element)
{
    // Row 0 is the heading row.
    const QModelIndex index = model.index(element + 1, ArrayElementsModel::ValueColumn);
    return {model.data(index, Qt::BackgroundRole), model.data(index, Qt::ToolTipRole).toString()};
}

} // namespace

void TestChangedElements::changedAndNewElementsAreMarked()
{
    MessageLog log;
    VariableStore vars(log);
    VariableChanges changes;
    vars.setValue(QStringLiteral("a"), VariableValue::fromArray(ArrayValue(3)));
    const int column = vars.FindVar(QStringLiteral("a"));
    vars.setElementAt(column, 1, VariableValue::fromText(QStringLiteral("old")));
    ArrayElementsModel elements(vars, QStringLiteral("a"));
    ChangedElementsProxy proxy(elements, changes);
    proxy.setSourceModel(&elements);
    changes.pause(vars);
    QVERIFY(!marksAt(proxy, 1).background.isValid());

    // Element 1 changed; element 2 written with the value it had.
    vars.setElementAt(column, 1, VariableValue::fromText(QStringLiteral("new")));
    vars.setElementAt(column, 2, VariableValue::fromText(QStringLiteral("0")));
    QSignalSpy asked(&proxy, &QAbstractItemModel::dataChanged);
    changes.pause(vars);
    proxy.marksChanged();
    QCOMPARE(asked.count(), 1);

    QCOMPARE(marksAt(proxy, 1).background.value<QColor>(), ChangedValuesProxy::kChangedColor);
    QCOMPARE(marksAt(proxy, 1).tip, QStringLiteral("Was: old"));
    QVERIFY(!marksAt(proxy, 0).background.isValid());
    QVERIFY(!marksAt(proxy, 2).background.isValid());
    // The index column and the heading row are never marked.
    QVERIFY(!proxy.data(proxy.index(2, ArrayElementsModel::IndexColumn), Qt::BackgroundRole).isValid());
    QVERIFY(!proxy.data(proxy.index(0, ArrayElementsModel::ValueColumn), Qt::BackgroundRole).isValid());

    // A larger array in its place: the elements beyond the old size are new.
    ArrayValue larger(5);
    larger.setElement(1, VariableValue::fromText(QStringLiteral("new")));
    vars.setValue(QStringLiteral("a"), VariableValue::fromArray(larger));
    changes.pause(vars);
    QCOMPARE(proxy.rowCount(), 6);
    QVERIFY(!marksAt(proxy, 1).background.isValid());
    QVERIFY(!marksAt(proxy, 2).background.isValid());
    QCOMPARE(marksAt(proxy, 3).tip, QStringLiteral("New since the last pause"));
    QCOMPARE(marksAt(proxy, 4).background.value<QColor>(), ChangedValuesProxy::kChangedColor);

    // The run going on clears the marks.
    changes.clearMarks();
    QVERIFY(!marksAt(proxy, 4).background.isValid());
}

void TestChangedElements::aReplacedTextMarksEveryElementNew()
{
    MessageLog log;
    VariableStore vars(log);
    VariableChanges changes;
    vars.setVar(QStringLiteral("a"), QStringLiteral("text"));
    ArrayElementsModel elements(vars, QStringLiteral("a"));
    ChangedElementsProxy proxy(elements, changes);
    proxy.setSourceModel(&elements);
    changes.pause(vars);
    QCOMPARE(proxy.rowCount(), 1);

    vars.setValue(QStringLiteral("a"), VariableValue::fromArray(ArrayValue(2)));
    changes.pause(vars);
    QCOMPARE(proxy.rowCount(), 3);
    for (int element = 0; element < 2; ++element)
        QCOMPARE(marksAt(proxy, element).tip, QStringLiteral("New since the last pause"));
}

QTEST_MAIN(TestChangedElements)
#include "TestChangedElements.moc"
