#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

class IMessageSink;

// All variables of a run: untyped texts in one name space, names compared
// without regard to case and keeping the case of their first definition.
// As a model it is the variables grid: row 0 holds the names, row 1 the
// values; column 0 is the heading column (empty name), then one column per
// variable in the order of first definition.
class VariableStore : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Row { NameRow, ValueRow, NB_ROWS };

    explicit VariableStore(IMessageSink& messages, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Leaves only RETURN, with an empty value.
    void clearVars();
    void setVar(const QString& name, const QString& value);
    // The value; for an undefined name reports "Variable: <name> - not
    // defined!" and yields "0".
    QString getVar(const QString& name);
    // Resolves an operand: the variable's value when such a variable exists,
    // the text itself otherwise. Never reports anything.
    QString ifVarGetValue(const QString& name) const;
    // The column of the name (0 for the empty name), or -1.
    int FindVar(const QString& name) const;
    // Appends a column; callers check FindVar first.
    void AddVar(const QString& name, const QString& value);

    // Columns including the heading column.
    int columnTotal() const { return int(m_columns.size()); }
    QString nameAt(int column) const;
    QString valueAt(int column) const;

private:
    struct Column {
        QString name;
        QString value;
    };
    void indexName(const QString& name, int column);

    IMessageSink& m_messages;
    QList<Column> m_columns;
    // Both the name as first stored and its case-folded form lead to the
    // column, so that a name spelled as defined needs no folding to be found.
    QHash<QString, int> m_index;
};
