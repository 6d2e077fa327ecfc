/*
 * Keeps the grid's column widths fitted to the variables and opens a separate window for an
 * array's elements. Store signals do no measuring themselves: they widen one range of dirty
 * columns and ask for a refresh, and refresh() then sizes that range and empties it. Double-clicks
 * are caught on the grid's viewport and lead to showElements(), which keeps one window per array
 * name.
 */
#include "VariablesWindow.h"

#include "ArrayElementsWindow.h"
#include "VariableStore.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

VariablesWindow::VariablesWindow(VariableStore& store, QWidget* owner)
    : GridWindow(tr("Variables"), store, 1, 1, owner), m_store(store)
{
    // Tall enough for all the store's rows at their default height, plus the horizontal scroll
    // bar, so that the bar covers no row when it appears.
    const int rows = table()->verticalHeader()->defaultSectionSize() * VariableStore::NB_ROWS;
    // Wide enough for ten variables at their narrowest.
    const int width =
        std::max(480, kHeadingColumnWidth + 10 * kMinimumColumnWidth + 4 * table()->frameWidth() + 16);
    resize(width,
           rows + table()->horizontalScrollBar()->sizeHint().height() + 4 * table()->frameWidth() + 16);

    connect(&store, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                markColumns(topLeft.column(), bottomRight.column());
            });
    connect(&store, &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex&, int first, int last) { markColumns(first, last); });
    connect(&store, &QAbstractItemModel::modelReset, this,
            [this] { markColumns(0, m_store.columnTotal() - 1); });
    // The signals report later changes only; columns already in the store are marked here. An
    // empty store gives the range 0 to -1, which markColumns ignores.
    markColumns(0, store.columnTotal() - 1);

    // The double-click itself is watched, not the view's doubleClicked: a
    // value cell is opened whichever cell the first click chose.
    table()->viewport()->installEventFilter(this);
}

bool VariablesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table()->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The grid's proxies keep the store's columns.
        const QModelIndex index = table()->indexAt(mouse->position().toPoint());
        // A double-click beside the cells gives an invalid index, whose row is -1. The event is
        // passed on afterwards in either case.
        if (mouse->button() == Qt::LeftButton && index.row() == VariableStore::ValueRow)
            showElements(index.column());
    }
    return GridWindow::eventFilter(watched, event);
}

ArrayElementsWindow* VariablesWindow::showElements(int column)
{
    // Column 0 holds the headings. The bounds are tested before isArrayAt, so the store is asked
    // only about a column it has.
    if (column <= 0 || column >= m_store.columnTotal() || !m_store.isArrayAt(column))
        return nullptr;
    const QString name = m_store.nameAt(column);
    // Names that differ only in case share a window. The QPointer turns null when its window is
    // destroyed, so the next call makes a new one.
    QPointer<ArrayElementsWindow>& window = m_elementWindows[name.toCaseFolded()];
    if (!window) {
        window = new ArrayElementsWindow(m_store, name, this);
        emit elementsWindowMade(window);
    }
    window->present();
    return window;
}

void VariablesWindow::markColumns(int first, int last)
{
    if (first < 0 || last < first)
        return;
    // One range covers all marks: 3 to 3 followed by 7 to 8 gives 3 to 8, so the columns between
    // are measured again too.
    m_dirtyFirst = m_dirtyFirst < 0 ? first : std::min(m_dirtyFirst, first);
    m_dirtyLast = std::max(m_dirtyLast, last);
    scheduleRefresh();
}

void VariablesWindow::refresh()
{
    if (m_dirtyFirst < 0)
        return;
    // The store may have lost columns since they were marked.
    const int last = std::min(m_dirtyLast, m_store.columnTotal() - 1);
    QTableView* grid = table();
    for (int column = m_dirtyFirst; column <= last; ++column) {
        if (column == 0) {
            grid->setColumnWidth(0, kHeadingColumnWidth);
            continue;
        }
        grid->resizeColumnToContents(column);
        const int wanted = grid->columnWidth(column);
        // The view sizes the column to its contents first; the result is then held within the
        // bounds, so 500 becomes 320 and 20 becomes 48.
        const int width = std::clamp(wanted, kMinimumColumnWidth, kMaximumColumnWidth);
        if (width != wanted)
            grid->setColumnWidth(column, width);
    }
    m_dirtyFirst = -1;
    m_dirtyLast = -1;
}
