/*
 * Shows one array variable, looked up by name at each read, as a two-column table. Values come
 * straight from the store, while the row count comes from m_size, a copy taken at construction and
 * at each reset. Store signals lead either to a reset, which renews that copy, or to a dataChanged
 * over the value cells.
 */
#include "ArrayElementsModel.h"

#include "ArrayValue.h"
#include "CellText.h"
#include "VariableStore.h"

#include <limits>

ArrayElementsModel::ArrayElementsModel(const VariableStore& store, const QString& name, QObject* parent)
    : QAbstractTableModel(parent), m_store(store), m_name(name)
{
    m_size = currentSize();
    connect(&store, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                storeChanged(topLeft.column(), bottomRight.column());
            });
    // A name can come back in another column after the variables were
    // cleared, or when the variable is defined anew.
    connect(&store, &QAbstractItemModel::modelReset, this, &ArrayElementsModel::resetIfResized);
    connect(&store, &QAbstractItemModel::columnsInserted, this, &ArrayElementsModel::resetIfResized);
}

const ArrayValue* ArrayElementsModel::array() const
{
    // Column 0 and negative results count as no array.
    const int column = m_store.FindVar(m_name);
    return column > 0 ? m_store.arrayAt(column) : nullptr;
}

qsizetype ArrayElementsModel::currentSize() const
{
    // The one held back leaves room for the heading row that rowCount adds.
    const ArrayValue* elements = array();
    // A view counts rows in an int; the arrays' limit is far below it.
    return elements ? std::min<qsizetype>(elements->size(), std::numeric_limits<int>::max() - 1) : 0;
}

int ArrayElementsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_size) + 1;
}

int ArrayElementsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NB_COLUMNS;
}

QVariant ArrayElementsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    if (index.row() == 0)
        return index.column() == IndexColumn ? tr("Index") : tr("Value");
    const qsizetype element = elementOf(index.row());
    if (index.column() == IndexColumn)
        return QString::number(element);
    // The array may already be shorter than m_size says, so the element is checked against the
    // array itself.
    const ArrayValue* elements = array();
    if (!elements || element >= elements->size())
        return {};
    return CellText(elements->elementText(element));
}

void ArrayElementsModel::storeChanged(int firstColumn, int lastColumn)
{
    const int column = m_store.FindVar(m_name);
    if (column < firstColumn || column > lastColumn)
        return;
    if (currentSize() != m_size) {
        resetIfResized();
        return;
    }
    // Three elements fill rows 1 to 3; the heading in row 0 never changes.
    if (m_size > 0)
        emit dataChanged(index(1, ValueColumn), index(int(m_size), ValueColumn), {Qt::DisplayRole});
}

// Resets at an unchanged size too, so views also reread the values.
void ArrayElementsModel::resetIfResized()
{
    beginResetModel();
    m_size = currentSize();
    endResetModel();
}
