#pragma once

#include <QAbstractTableModel>
#include <QString>

class ArrayValue;
class VariableStore;

// The elements of one array variable as a grid: a heading row, then one row
// per element with its index and its value. It reads the store's array at
// every request, so it follows element writes and a replaced array; while
// the variable holds no array it has no element rows. Only the rows a view
// asks for are read: a 10-million-element array costs the rows in sight.
class ArrayElementsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { IndexColumn, ValueColumn, NB_COLUMNS };

    ArrayElementsModel(const VariableStore& store, const QString& name, QObject* parent = nullptr);

    const QString& name() const { return m_name; }
    // The array now under the name, or nullptr.
    const ArrayValue* array() const;
    // The element shown in a row, or -1 for the heading row.
    static qsizetype elementOf(int row) { return row - 1; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void storeChanged(int firstColumn, int lastColumn);
    void resetIfResized();
    qsizetype currentSize() const;

    const VariableStore& m_store;
    QString m_name;
    // The element rows last announced to the views.
    qsizetype m_size = 0;
};
