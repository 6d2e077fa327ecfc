/*
 * Colours the changed cells of the variables grid's value row and gives them a tooltip, leaving
 * every other cell and role to the proxied model. The variable's name, found by column, links the
 * grid to the record of changes.
 */
#include "ChangedValuesProxy.h"

#include "VariableChanges.h"
#include "VariableStore.h"

#include <QColor>

const QColor ChangedValuesProxy::kChangedColor(255, 236, 140);

ChangedValuesProxy::ChangedValuesProxy(const VariableStore& store, const VariableChanges& changes,
                                       QObject* parent)
    : QIdentityProxyModel(parent), m_store(store), m_changes(changes)
{
}

QVariant ChangedValuesProxy::data(const QModelIndex& index, int role) const
{
    // Column 0 never carries a mark. The count is tested last, so that no name is looked up while
    // nothing is marked.
    if ((role == Qt::BackgroundRole || role == Qt::ToolTipRole) && index.row() == VariableStore::ValueRow &&
        index.column() > 0 && m_changes.changedCount() > 0) {
        const QString name = m_store.nameAt(index.column());
        if (m_changes.isChanged(name)) {
            if (role == Qt::BackgroundRole)
                return kChangedColor;
            return m_changes.isNew(name) ? tr("New since the last pause")
                                         : tr("Was: ") + m_changes.oldValue(name);
        }
    }
    return QIdentityProxyModel::data(index, role);
}

void ChangedValuesProxy::marksChanged()
{
    const int columns = columnCount();
    // With column 0 alone there is no value cell, and the range from 1 to columns - 1 would be
    // reversed.
    if (columns > 1)
        emit dataChanged(index(VariableStore::ValueRow, 1), index(VariableStore::ValueRow, columns - 1),
                         {Qt::BackgroundRole, Qt::ToolTipRole});
}
