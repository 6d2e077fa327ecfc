#pragma once

#include <QIdentityProxyModel>

class VariableChanges;
class VariableStore;

// Marks, in the variables grid, the values that changed or appeared since
// the run's last pause: a background colour, and a tooltip with the value
// before. It sits on top of the grid's other proxies, so its columns are the
// store's.
class ChangedValuesProxy : public QIdentityProxyModel {
    Q_OBJECT
public:
    static const QColor kChangedColor;

    ChangedValuesProxy(const VariableStore& store, const VariableChanges& changes, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The marks changed: every value cell is asked again.
    void marksChanged();

private:
    const VariableStore& m_store;
    const VariableChanges& m_changes;
};
