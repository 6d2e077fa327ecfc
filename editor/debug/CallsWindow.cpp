/*
 * Shows the calls model in a small grid and keeps its last row in sight. Each reset of the model
 * schedules a refresh, which fits the columns and then scrolls down. Since the model keeps its
 * heading row even without frames, the last row's index is at least 0.
 */
#include "CallsWindow.h"

#include "CallsModel.h"

#include <QHeaderView>
#include <QTableView>

CallsWindow::CallsWindow(CallsModel& model, QWidget* owner) : GridWindow(tr("Calls"), model, 1, 0, owner)
{
    table()->horizontalHeader()->setStretchLastSection(true);
    resize(320, table()->verticalHeader()->defaultSectionSize() * 8 + 16);
    connect(&model, &QAbstractItemModel::modelReset, this, &CallsWindow::scheduleRefresh);
}

void CallsWindow::refresh()
{
    table()->resizeColumnsToContents();
    // The current flow, the last row, is the one to see.
    const int last = table()->model()->rowCount() - 1;
    table()->scrollTo(table()->model()->index(last, 0));
}
