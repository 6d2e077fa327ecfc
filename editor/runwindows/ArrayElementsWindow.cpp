#include "ArrayElementsWindow.h"

#include "ArrayElementsModel.h"

#include <QHeaderView>
#include <QTableView>

ArrayElementsWindow::ArrayElementsWindow(const VariableStore& store, const QString& name, QWidget* owner)
    : ArrayElementsWindow(new ArrayElementsModel(store, name), owner)
{
}

ArrayElementsWindow::ArrayElementsWindow(ArrayElementsModel* model, QWidget* owner)
    : GridWindow(tr("Array %1").arg(model->name()), *model, 1, 1, owner), m_model(model)
{
    model->setParent(this);
    QTableView* grid = table();
    grid->horizontalHeader()->setStretchLastSection(true);
    resize(260, grid->verticalHeader()->defaultSectionSize() * 16 + 16);
    // A resized or replaced array changes the widest index.
    connect(model, &QAbstractItemModel::modelReset, this, &ArrayElementsWindow::scheduleRefresh);
}

const QString& ArrayElementsWindow::arrayName() const
{
    return m_model->name();
}

void ArrayElementsWindow::refresh()
{
    QTableView* grid = table();
    const QFontMetrics metrics = grid->fontMetrics();
    // The last index is the widest; asking the view to measure every row
    // would read every element.
    const QString widest = QString::number(std::max<qsizetype>(m_model->rowCount() - 2, 0));
    grid->setColumnWidth(ArrayElementsModel::IndexColumn,
                         std::max(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(tr("Index"))) +
                             12);
}
