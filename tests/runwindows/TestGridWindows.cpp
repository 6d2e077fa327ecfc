/*
 * Changes the engine's stores in a ZentrelContext and checks what the grid windows over them show.
 * The table models answer with new values at once, while column widths, scrolling and dataChanged
 * follow later. Tests of those later effects therefore call refreshNow() or flushChanges(), or let
 * the event loop run through the QTRY macros. The context is declared before the windows built on
 * it, so the stores are still there when the windows are destroyed.
 */
#include "TestGridWindows.h"

#include "ArrayElementsModel.h"
#include "ArrayElementsWindow.h"
#include "ChangeCoalescingProxy.h"
#include "StackWindow.h"
#include "VariablesWindow.h"
#include "ZentrelContext.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Reads through the model that the view itself uses. A cell without data also comes back as an
// empty string, so a comparison with QString() does not tell the two apart.
QString cell(const GridWindow& window, int row, int column)
{
    const QAbstractItemModel* model = window.table()->model();
    return model->data(model->index(row, column)).toString();
}

// Column 1 stands for the whole row. Its cell must fit completely inside the viewport, so a row
// cut off at the edge counts as not visible.
bool rowVisible(const QTableView& table, int row)
{
    const QRect rect = table.visualRect(table.model()->index(row, 1));
    return !rect.isEmpty() && table.viewport()->rect().contains(rect);
}

// Any kind other than "Variables" gives a Stack window; a misspelt kind shows up only in the
// caller's check of the window title. The context must outlive the window returned.
std::unique_ptr<GridWindow> makeWindow(const QString& kind, ZentrelContext& context)
{
    if (kind == QLatin1String("Variables"))
        return std::make_unique<VariablesWindow>(context.vars);
    return std::make_unique<StackWindow>(context.stack);
}

} // namespace

void TestGridWindows::windowKinds_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("variables") << QStringLiteral("Variables");
    QTest::newRow("stack") << QStringLiteral("Stack");
}

void TestGridWindows::windowKinds()
{
    QFETCH(QString, caption);
    ZentrelContext context;
    context.vars.setVar(QStringLiteral("x"), QStringLiteral("1"));
    context.stack.PUSH(QStringLiteral("pushed"));
    QWidget owner;
    std::unique_ptr<GridWindow> grid = makeWindow(caption, context);
    QPointer<GridWindow> window = grid.get();
    // Passing the flags along matters: setParent() with the parent alone resets them, and the
    // window would become a plain child of the owner. From here on the owner deletes the window,
    // so the unique_ptr lets go of it.
    window->setParent(&owner, window->windowFlags());
    grid.release();

    QCOMPARE(window->windowTitle(), caption);
    const Qt::WindowFlags flags = window->windowFlags();
    // Qt::Tool shares bits with other window types such as Qt::Dialog, so the whole type is masked
    // out and compared instead of testing one flag.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(window->table()->editTriggers() == QAbstractItemView::NoEditTriggers);

    // Closing only hides: the window and what it shows survive.
    window->present();
    QVERIFY(window->isVisible());
    const QString before = cell(*window, 1, 1);
    QVERIFY(window->close());
    // The QPointer would have become null if closing had deleted the window.
    QVERIFY(!window.isNull());
    QVERIFY(!window->isVisible());
    QCOMPARE(cell(*window, 1, 1), before);
    window->present();
    QVERIFY(window->isVisible());
}

void TestGridWindows::variablesShowStoreCells()
{
    ZentrelContext context;
    VariablesWindow window(context.vars);
    context.vars.setVar(QStringLiteral("Count"), QStringLiteral("1"));
    context.vars.setVar(QStringLiteral("Name"), QStringLiteral("Bob"));
    // Names match without regard to case: "COUNT" overwrites the value of "Count", whose first
    // spelling stays in the heading. That leaves four columns: the headings, RETURN, Count and
    // Name.
    context.vars.setVar(QStringLiteral("COUNT"), QStringLiteral("2"));

    QCOMPARE(window.table()->model()->rowCount(), 2);
    QCOMPARE(window.table()->model()->columnCount(), 4);
    const QStringList names{QString(), QStringLiteral("RETURN"), QStringLiteral("Count"),
                            QStringLiteral("Name")};
    const QStringList values{QString(), QString(), QStringLiteral("2"), QStringLiteral("Bob")};
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(cell(window, 0, column), names.at(column));
        QCOMPARE(cell(window, 1, column), values.at(column));
    }

    // The names and the heading column look like headings; values do not.
    const QAbstractItemModel* model = window.table()->model();
    QVERIFY(model->data(model->index(0, 2), Qt::BackgroundRole).isValid());
    QVERIFY(model->data(model->index(1, 0), Qt::BackgroundRole).isValid());
    QVERIFY(!model->data(model->index(1, 2), Qt::BackgroundRole).isValid());
    QVERIFY(!(model->flags(model->index(0, 2)) & Qt::ItemIsSelectable));
    QVERIFY(model->flags(model->index(1, 2)) & Qt::ItemIsSelectable);

    // RETURN survives the clearing, so two columns are left, the headings and RETURN.
    context.vars.clearVars();
    QCOMPARE(window.table()->model()->columnCount(), 2);
    QCOMPARE(cell(window, 0, 1), QStringLiteral("RETURN"));
}

void TestGridWindows::arrayCellIsAbridged()
{
    ZentrelContext context;
    VariablesWindow window(context.vars);
    context.vars.setValue(QStringLiteral("big"), VariableValue::fromArray(ArrayValue(10'000'000)));
    // The first argument is the table column, where 2 is the first variable after the headings and
    // RETURN; the second is the element's index from 0. Elements not yet written read as 0, so the
    // text begins "[0, 3.5, 0, ".
    context.vars.setElementAt(2, 1, VariableValue::fromText(QStringLiteral("3.5")));
    context.vars.setValue(QStringLiteral("few"), VariableValue::fromArray(ArrayValue(3)));
    context.vars.setElementAt(3, 2, VariableValue::fromText(QStringLiteral("x")));

    const QString big = cell(window, VariableStore::ValueRow, 2);
    QVERIFY2(big.startsWith(QStringLiteral("[0, 3.5, 0, ")), qPrintable(big));
    QVERIFY2(big.endsWith(QString::fromUtf8(", … 10000000 elements]")), qPrintable(big));
    QVERIFY(big.size() < 80);
    // A small array is shown whole.
    QCOMPARE(cell(window, VariableStore::ValueRow, 3), QStringLiteral("[0, 0, x]"));

    // The column is sized on the abridged text, not on the whole array.
    window.show();
    window.refreshNow();
    QCOMPARE(window.table()->columnWidth(2), VariablesWindow::kMaximumColumnWidth);
}

void TestGridWindows::doubleClickOnAnArrayListsItsElements()
{
    ZentrelContext context;
    VariablesWindow window(context.vars);
    context.vars.setVar(QStringLiteral("n"), QStringLiteral("5"));
    context.vars.setValue(QStringLiteral("list"), VariableValue::fromArray(ArrayValue(1'000'000)));
    context.vars.setElementAt(3, 2, VariableValue::fromText(QStringLiteral("3.5")));
    QSignalSpy made(&window, &VariablesWindow::elementsWindowMade);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The click position comes from the view's geometry, so the window must be exposed and the
    // pending column widths applied before a cell is looked up.
    window.refreshNow();

    // The click goes to the viewport because visualRect() gives viewport coordinates. A failed
    // QVERIFY in here leaves only the lambda, and the test goes on with the checks after the call.
    const auto doubleClick = [&](int column) {
        QTableView* table = window.table();
        const QRect rect = table->visualRect(table->model()->index(VariableStore::ValueRow, column));
        QVERIFY(table->viewport()->rect().contains(rect.center()));
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    };
    doubleClick(3);
    QCOMPARE(made.count(), 1);
    auto* elements = made.at(0).at(0).value<ArrayElementsWindow*>();
    QVERIFY(elements && elements->isVisible());
    QCOMPARE(elements->windowTitle(), QStringLiteral("Array list"));
    QCOMPARE(elements->arrayName(), QStringLiteral("list"));
    const QAbstractItemModel* model = elements->table()->model();
    // Row 0 holds the headings, so element i stands on row i + 1: element 2 is on row 3, and a
    // million elements make 1,000,001 rows.
    QCOMPARE(model->rowCount(), 1'000'001);
    QCOMPARE(cell(*elements, 0, 0), QStringLiteral("Index"));
    QCOMPARE(cell(*elements, 0, 1), QStringLiteral("Value"));
    QCOMPARE(cell(*elements, 3, 0), QStringLiteral("2"));
    QCOMPARE(cell(*elements, 3, 1), QStringLiteral("3.5"));
    QCOMPARE(cell(*elements, 1'000'000, 0), QStringLiteral("999999"));
    QCOMPARE(cell(*elements, 1'000'000, 1), QStringLiteral("0"));
    // The index column is a heading column.
    QVERIFY(model->data(model->index(3, 0), Qt::BackgroundRole).isValid());
    // A plain variable has no elements.
    QVERIFY(!window.showElements(2));
    QCOMPARE(made.count(), 1);

    // It follows the run: a written element, then a smaller array.
    context.vars.setElementAt(3, 0, VariableValue::fromNumber(42));
    QCOMPARE(cell(*elements, 1, 1), QStringLiteral("42"));
    // The other spelling still names the same variable, so the open window follows the
    // replacement: two elements and the heading make 3 rows. Once the variable holds text, only
    // the heading row is left.
    context.vars.setValue(QStringLiteral("LIST"), VariableValue::fromArray(ArrayValue(2)));
    QCOMPARE(model->rowCount(), 3);
    context.vars.setVar(QStringLiteral("list"), QStringLiteral("text"));
    QCOMPARE(model->rowCount(), 1);

    // A second double-click raises the same window.
    context.vars.setValue(QStringLiteral("list"), VariableValue::fromArray(ArrayValue(4)));
    // Hiding the window first makes the visibility check below prove that the double-click brought
    // it back; the unchanged signal count proves that no second one was made.
    elements->hide();
    doubleClick(3);
    QCOMPARE(made.count(), 1);
    QVERIFY(elements->isVisible());
    QCOMPARE(model->rowCount(), 5);
}

void TestGridWindows::variableColumnsFitTheirText()
{
    ZentrelContext context;
    VariablesWindow window(context.vars);
    window.show();
    const QString longValue = QStringLiteral("a value long enough to need a wider column");
    // The three variables take columns 2, 3 and 4 in the order they are set. Their lengths are
    // chosen to reach the minimum width, a measured width between the limits, and the maximum.
    context.vars.setVar(QStringLiteral("i"), QStringLiteral("1"));
    context.vars.setVar(QStringLiteral("text"), longValue);
    context.vars.setVar(QStringLiteral("huge"), QString(2000, QLatin1Char('x')));
    window.refreshNow();

    const QTableView& table = *window.table();
    const QFontMetrics metrics = table.fontMetrics();
    QCOMPARE(table.columnWidth(0), VariablesWindow::kHeadingColumnWidth);
    QCOMPARE(table.columnWidth(2), VariablesWindow::kMinimumColumnWidth);
    QVERIFY(table.columnWidth(3) >= metrics.horizontalAdvance(longValue));
    QVERIFY(table.columnWidth(3) < VariablesWindow::kMaximumColumnWidth);
    QCOMPARE(table.columnWidth(4), VariablesWindow::kMaximumColumnWidth);

    // A cleared store gives the remaining columns their widths again.
    context.vars.clearVars();
    window.refreshNow();
    QCOMPARE(table.columnWidth(0), VariablesWindow::kHeadingColumnWidth);
    QVERIFY(table.columnWidth(1) >= std::max(VariablesWindow::kMinimumColumnWidth,
                                             metrics.horizontalAdvance(QStringLiteral("RETURN"))));
}

void TestGridWindows::variableWidthsWaitForRefresh()
{
    ZentrelContext context;
    VariablesWindow window(context.vars);
    window.show();
    context.vars.setVar(QStringLiteral("i"), QStringLiteral("0"));
    window.refreshNow();
    const int narrow = window.table()->columnWidth(2);

    // Thousands of changes in a row measure nothing; one refresh follows.
    const QString wide = QStringLiteral("a much wider value than before");
    // Only the last pass, with i at 4999, stores the wide text; the numbers before it are short.
    // The loop never returns to the event loop, so the width read before it must still stand
    // afterwards, although the cell already gives the new text.
    for (int i = 0; i < 5000; ++i)
        context.vars.setVar(QStringLiteral("i"), i == 4999 ? wide : QString::number(i));
    QCOMPARE(window.table()->columnWidth(2), narrow);
    QVERIFY(window.refreshPending());
    QCOMPARE(cell(window, 1, 2), wide);

    // QTRY_VERIFY runs the event loop, which lets the scheduled refresh happen by itself;
    // refreshNow() here would not show that one had been scheduled.
    QTRY_VERIFY(!window.refreshPending());
    QVERIFY(window.table()->columnWidth(2) >= window.table()->fontMetrics().horizontalAdvance(wide));
}

void TestGridWindows::stackShowsRowsAndMarker()
{
    ZentrelContext context;
    StackWindow window(context.stack);
    QCOMPARE(window.table()->model()->rowCount(), 250);
    QCOMPARE(window.table()->model()->columnCount(), 3);
    QCOMPARE(cell(window, 249, 0), QStringLiteral("249"));
    QCOMPARE(cell(window, 249, 1), QStringLiteral("SP >"));
    QCOMPARE(cell(window, 100, 2), QStringLiteral("?"));

    // The stack grows towards row 0. The pointer starts at 249 and moves down before a value is
    // stored, so the first push lands in 248 and the second in 247. The marker therefore stands on
    // the value pushed last, and the first push leaves row 249 unwritten.
    context.stack.PUSH(QStringLiteral("PARAM"));
    context.stack.PUSH(QStringLiteral("PAR-OS"));
    QCOMPARE(cell(window, 248, 2), QStringLiteral("PARAM"));
    QCOMPARE(cell(window, 247, 2), QStringLiteral("PAR-OS"));
    QCOMPARE(cell(window, 247, 1), QStringLiteral("SP >"));
    QCOMPARE(cell(window, 248, 1), QString());
    QCOMPARE(cell(window, 249, 1), QString());

    // The number and marker columns are headings, the values are not.
    const QAbstractItemModel* model = window.table()->model();
    QVERIFY(model->data(model->index(10, 0), Qt::BackgroundRole).isValid());
    QVERIFY(model->data(model->index(10, 1), Qt::BackgroundRole).isValid());
    QVERIFY(!model->data(model->index(10, 2), Qt::BackgroundRole).isValid());
}

void TestGridWindows::stackFollowsStackPointer()
{
    ZentrelContext context;
    StackWindow window(context.stack);
    // The window is kept too low to show distant rows together, so a row can come into view only
    // by scrolling.
    window.resize(260, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QTableView& table = *window.table();
    QVERIFY(rowVisible(table, 249));
    QVERIFY(!rowVisible(table, 150));

    // A hundred pushes move the pointer from 249 to 149; the 60 pops further down bring it back to
    // 209.
    for (int i = 0; i < 100; ++i)
        context.stack.PUSH(QString::number(i));
    window.refreshNow();
    QCOMPARE(context.stack.SP(), 149);
    QVERIFY(rowVisible(table, 149));
    QVERIFY(!rowVisible(table, 249));

    // Popping back down, and clearing, bring the pointer's row back too.
    for (int i = 0; i < 60; ++i)
        context.stack.POP();
    QTRY_VERIFY(rowVisible(table, 209));
    // Clearing puts the pointer back on row 249, where an empty stack has it.
    context.stack.clearStack();
    window.refreshNow();
    QVERIFY(rowVisible(table, 249));
    QVERIFY(table.columnWidth(1) >= table.fontMetrics().horizontalAdvance(QStringLiteral("SP >")));
}

void TestGridWindows::gridLearnsOfChangesTogether()
{
    ZentrelContext context;
    VariablesWindow window(context.vars);
    context.vars.setVar(QStringLiteral("a"), QStringLiteral("0"));
    context.vars.setVar(QStringLiteral("b"), QStringLiteral("0"));
    // The spy is attached once both variables exist, so the loop below changes values only and
    // adds no columns.
    QSignalSpy changes(window.table()->model(), &QAbstractItemModel::dataChanged);

    for (int i = 0; i < 5000; ++i) {
        context.vars.setVar(QStringLiteral("a"), QString::number(i));
        context.vars.setVar(QStringLiteral("b"), QString::number(-i));
    }
    // The cells already read the new values; the view hears of them once.
    QCOMPARE(cell(window, 1, 2), QStringLiteral("4999"));
    QCOMPARE(changes.size(), 0);
    // The 10,000 changes touch row 1 in columns 2 and 3. They arrive as one rectangle from (1, 2)
    // to (1, 3), and only after the event loop has run.
    QTRY_COMPARE(changes.size(), 1);
    const QModelIndex topLeft = changes.first().at(0).toModelIndex();
    const QModelIndex bottomRight = changes.first().at(1).toModelIndex();
    QCOMPARE(topLeft.row(), 1);
    QCOMPARE(bottomRight.row(), 1);
    QCOMPARE(topLeft.column(), 2);
    QCOMPARE(bottomRight.column(), 3);
}

void TestGridWindows::coalescedChangesCoverEveryChangedCell()
{
    QStandardItemModel source(5, 4);
    ChangeCoalescingProxy proxy;
    proxy.setSourceModel(&source);
    QSignalSpy changes(&proxy, &QAbstractItemModel::dataChanged);

    // The two cells are joined into the smallest rectangle that holds both, (1, 1) to (3, 2). It
    // also covers cells that did not change, which costs only some repainting.
    source.setData(source.index(1, 1), QStringLiteral("x"));
    source.setData(source.index(3, 2), QStringLiteral("y"));
    QCOMPARE(proxy.data(proxy.index(3, 2)).toString(), QStringLiteral("y"));
    QVERIFY(proxy.changesPending());
    proxy.flushChanges();
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), proxy.index(1, 1));
    QCOMPARE(changes.at(0).at(1).toModelIndex(), proxy.index(3, 2));

    // After a removal the collected rectangle may name other cells; every
    // cell is reported instead, within the model as it is now.
    source.setData(source.index(4, 3), QStringLiteral("z"));
    // The pending change names row 4, but after the removal the rows end at 3. The report
    // therefore runs from (0, 0) to (3, 3), the whole of the smaller model.
    source.removeRow(0);
    proxy.flushChanges();
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(1).at(0).toModelIndex(), proxy.index(0, 0));
    QCOMPARE(changes.at(1).at(1).toModelIndex(), proxy.index(3, 3));

    // A reset needs no report of its own.
    source.setData(source.index(0, 0), QStringLiteral("w"));
    // clear() resets the source model, and views read everything again after a reset. The pending
    // change is dropped, so the flush sends nothing and the count stays at 2.
    source.clear();
    QVERIFY(!proxy.changesPending());
    proxy.flushChanges();
    QCOMPARE(changes.size(), 2);
}
