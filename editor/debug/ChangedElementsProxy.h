#pragma once

#include <QIdentityProxyModel>

class ArrayElementsModel;
class VariableChanges;

// Marks, in an array's element window, the elements that changed or
// appeared since the run's last pause, as the Variables window marks its
// values: a background colour, and a tooltip with the element before. Only
// the elements in sight are compared.
class ChangedElementsProxy : public QIdentityProxyModel {
    Q_OBJECT
public:
    ChangedElementsProxy(const ArrayElementsModel& elements, const VariableChanges& changes,
                         QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The marks changed: every value cell is asked again.
    void marksChanged();

private:
    const ArrayElementsModel& m_elements;
    const VariableChanges& m_changes;
};
