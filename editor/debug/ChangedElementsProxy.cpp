/*
 * Lays change marks over the value column of an array's elements and passes all other requests to
 * the source model. An array is first looked up by name among the changed variables; only then is
 * the single element compared, as text, with the same element of the old value.
 */
#include "ChangedElementsProxy.h"

#include "ArrayElementsModel.h"
#include "ArrayValue.h"
#include "ChangedValuesProxy.h"
#include "VariableChanges.h"

#include <QColor>

ChangedElementsProxy::ChangedElementsProxy(const ArrayElementsModel& elements, const VariableChanges& changes,
                                           QObject* parent)
    : QIdentityProxyModel(parent), m_elements(elements), m_changes(changes)
{
}

QVariant ChangedElementsProxy::data(const QModelIndex& index, int role) const
{
    if ((role == Qt::BackgroundRole || role == Qt::ToolTipRole) && index.row() > 0 &&
        index.column() == ArrayElementsModel::ValueColumn && m_changes.isChanged(m_elements.name())) {
        const qsizetype element = ArrayElementsModel::elementOf(index.row());
        const ArrayValue* now = m_elements.array();
        const VariableValue before = m_changes.oldValueOf(m_elements.name());
        QString tip;
        // With 3 elements before and 5 now, elements 3 and 4 are new, while 0 to 2 go on to the
        // comparison.
        if (!before.isArray() || element >= before.array().size()) {
            tip = tr("New since the last pause");
        } else {
            const QString was = before.array().elementText(element);
            // An equal element keeps the source model's own background and tooltip, although its
            // array counts as changed.
            if (now && element < now->size() && now->elementText(element) == was)
                return QIdentityProxyModel::data(index, role);
            tip = tr("Was: ") + was;
        }
        if (role == Qt::BackgroundRole)
            return ChangedValuesProxy::kChangedColor;
        return tip;
    }
    return QIdentityProxyModel::data(index, role);
}

void ChangedElementsProxy::marksChanged()
{
    const int rows = rowCount();
    if (rows > 1)
        emit dataChanged(index(1, ArrayElementsModel::ValueColumn),
                         index(rows - 1, ArrayElementsModel::ValueColumn),
                         {Qt::BackgroundRole, Qt::ToolTipRole});
}
