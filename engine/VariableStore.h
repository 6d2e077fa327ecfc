#pragma once

#include "VariableSlot.h"
#include "VariableValue.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

class IMessageSink;

// All variables of a run: texts (or arrays of texts) in one name space, names compared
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
    // ifVarGetValue as a value: an array stays an array. What a call passes
    // and what a flow's locals save.
    VariableValue passedValue(const QString& name) const;
    // Stores what a call passes or a local restores: an array as an array,
    // and any other value as its text, exactly as setVar stores a text.
    void setVariable(const QString& name, const VariableValue& value);
    // The column of the name (0 for the empty name), or -1.
    int FindVar(const QString& name) const;
    // Appends a column; callers check FindVar first.
    void AddVar(const QString& name, const QString& value);

    // Columns including the heading column.
    int columnTotal() const { return int(m_columns.size()); }
    QString nameAt(int column) const;
    QString valueAt(int column) const;

    // The engine's arithmetic works on numbers: each value keeps beside its
    // text the number that text reads as (NumberText::readOperand), read at
    // most once per stored text. A whole-number result of arithmetic is kept
    // as the number alone until its text is asked for, since writing it and
    // reading it back give that same number.
    //
    // The number of the value in a valid column (1 .. columnTotal() - 1).
    double numberAt(int column) const
    {
        const Column& c = m_columns.at(column);
        return c.numberKnown ? c.number : readNumber(c);
    }
    // Whether the value in a valid column is a number kept without its text
    // (a whole number that arithmetic stored), and that number.
    bool plainNumberAt(int column, double* number) const
    {
        const Column& c = m_columns.at(column);
        if (!c.textPending)
            return false;
        *number = c.number;
        return true;
    }
    // Stores the number that arithmetic produced: afterwards the value's text
    // is NumberText::format(number), as setVar would have stored it.
    void setNumberAt(int column, double number);
    // Gives column `to` the value of column `from`, number included.
    void copyValue(int from, int to);
    // Changes whenever a name's column could change (clearVars): a column
    // found with FindVar stays the name's column while this stays the same,
    // and a name not found stays unknown while columnTotal() stays the same.
    quint64 layoutEpoch() const { return m_layoutEpoch; }
    // The name's column as FindVar finds it, looked up again only when the
    // slot may be out of date: a name read at every step is hashed once.
    int columnOf(const QString& name, VariableSlot& slot) const
    {
        if (slot.epoch != m_layoutEpoch || (slot.column < 0 && slot.columnsSeen != columnTotal())) {
            slot.column = FindVar(name);
            slot.epoch = m_layoutEpoch;
            slot.columnsSeen = columnTotal();
        }
        return slot.column;
    }

    // Arrays. A variable holds a text or an array; every text operation
    // above sees an array as its text ("[1, 2, 3]", made when asked for) and
    // its number as 0, and storing a text or a number into it replaces the
    // array. The grid shows an array abridged (ArrayValue::abridgedText).
    //
    // The value of a valid column, array or text (with its number).
    VariableValue valueOf(int column) const;
    bool isArrayAt(int column) const { return m_columns.at(column).isArray; }
    // The array in a valid column, or nullptr; valid until the column next
    // changes.
    const ArrayValue* arrayAt(int column) const
    {
        const Column& c = m_columns.at(column);
        return c.isArray ? &c.array : nullptr;
    }
    // Stores a value (as VariableValue::stored keeps it) into a valid column.
    void setValueAt(int column, const VariableValue& value);
    // Stores a value under a name, making the variable if there is none.
    void setValue(const QString& name, const VariableValue& value);
    // Changes one element of the array in a valid column, in place (the
    // elements are copied first only while another value shares them).
    void setElementAt(int column, qsizetype index, const VariableValue& value);

protected:
    // Grids watch for changed cells; until one connects none is announced.
    // Once one has, cells stay announced: asking Qt whether a receiver is
    // left, from disconnectNotify, can deadlock while that receiver is being
    // destroyed.
    void connectNotify(const QMetaMethod& signal) override;

private:
    struct Column {
        QString name;
        // Stale while textPending; then `number` is a whole number whose text
        // is made on first use.
        mutable QString value;
        mutable double number = 0;
        mutable bool numberKnown = false;
        mutable bool textPending = false;
        // While isArray, `array` is the value and `value` only a scratch
        // copy of its text.
        bool isArray = false;
        ArrayValue array;

        static Column named(const QString& name, const QString& value)
        {
            Column column;
            column.name = name;
            column.value = value;
            return column;
        }
    };
    static void clearArray(Column& column);
    static double readNumber(const Column& column);
    void indexName(const QString& name, int column);
    const QString& textOf(const Column& column) const;
    void announceValue(int column);

    IMessageSink& m_messages;
    bool m_watched = false;
    QList<Column> m_columns;
    // Both the name as first stored and its case-folded form lead to the
    // column, so that a name spelled as defined needs no folding to be found.
    QHash<QString, int> m_index;
    quint64 m_layoutEpoch = 0;
};
