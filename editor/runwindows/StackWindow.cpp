#include "StackWindow.h"

#include "CallStack.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace {
constexpr int kCellPadding = 12;
constexpr int kVisibleRows = 16;
} // namespace

StackWindow::StackWindow(CallStack& stack, QWidget* owner)
    : GridWindow(tr("Stack"), stack, 0, CallStack::ValueColumn, owner), m_stack(stack)
{
    QTableView* grid = table();
    grid->horizontalHeader()->setStretchLastSection(true);
    setHeadingWidths();
    resize(260, grid->verticalHeader()->defaultSectionSize() * kVisibleRows + 16);

    // The marker cells change on every push and pop, and a cleared stack is a
    // reset; either may have moved the stack pointer.
    connect(&stack, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (topLeft.column() <= CallStack::MarkerColumn &&
                    bottomRight.column() >= CallStack::MarkerColumn)
                    scheduleRefresh();
            });
    connect(&stack, &QAbstractItemModel::modelReset, this, &StackWindow::scheduleRefresh);
}

void StackWindow::setHeadingWidths()
{
    QTableView* grid = table();
    const QFontMetrics metrics = grid->fontMetrics();
    grid->setColumnWidth(CallStack::RowNumberColumn,
                         metrics.horizontalAdvance(QStringLiteral("000")) + kCellPadding);
    grid->setColumnWidth(CallStack::MarkerColumn,
                         metrics.horizontalAdvance(QStringLiteral("SP >")) + kCellPadding);
}

void StackWindow::refresh()
{
    // A cleared stack is a model reset, which gives the header default widths.
    setHeadingWidths();
    // After an overflow SP is below 0 and no row carries the marker; the top
    // row is then the one to show.
    const int row = std::clamp(m_stack.SP(), 0, CallStack::kRows - 1);
    QTableView* grid = table();
    // The top of the stack goes to the top of the grid, so that the frames
    // below it are in view as far as the window allows.
    grid->scrollTo(grid->model()->index(row, CallStack::MarkerColumn), QAbstractItemView::PositionAtTop);
}
