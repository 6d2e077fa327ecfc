/*
 * Keeps a run's variables as columns of a table model and holds the text, number and array forms
 * of each value in step. A name leads through the hash m_index to a column, where the value is
 * read or written. Writers set the value together with its flags and then announce the cell, while
 * textOf and readNumber fill in a missing form on demand. Columns are only appended until
 * clearVars drops them all and raises the epoch, which tells holders of remembered columns to look
 * them up again.
 */
#include "VariableStore.h"

#include "CellText.h"
#include "IMessageSink.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <cmath>

namespace {
const QString kReturn = QStringLiteral("RETURN");
}

VariableStore::VariableStore(IMessageSink& messages, QObject* parent)
    : QAbstractTableModel(parent), m_messages(messages)
{
    clearVars();
}

int VariableStore::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NB_ROWS;
}

int VariableStore::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant VariableStore::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.column() >= m_columns.size())
        return QVariant();
    const Column& column = m_columns.at(index.column());
    // The grid avoids textOf for arrays, which would build the text of every element at each
    // repaint.
    if (index.row() == ValueRow && column.isArray)
        return column.array.abridgedText();
    return CellText(index.row() == NameRow ? column.name : textOf(column));
}

void VariableStore::clearVars()
{
    beginResetModel();
    // Without a new epoch, a slot remembered before the reset could point to a column that is gone
    // or belongs to another name.
    ++m_layoutEpoch;
    m_columns.clear();
    m_index.clear();
    // The order matters: the empty name must get column 0 and RETURN column 1, as the indexes
    // given below say.
    m_columns.append(Column());
    indexName(QString(), 0);
    m_columns.append(Column::named(kReturn, QString()));
    indexName(kReturn, 1);
    endResetModel();
}

// Existing keys are left alone, so the first owner keeps them. "Total" is entered as "Total" and
// "total", both leading to the same column; a name already in folded form makes one entry.
void VariableStore::indexName(const QString& name, int column)
{
    if (!m_index.contains(name))
        m_index.insert(name, column);
    const QString folded = name.toCaseFolded();
    if (!m_index.contains(folded))
        m_index.insert(folded, column);
}

int VariableStore::FindVar(const QString& name) const
{
    // A hit on the exact spelling is the variable itself: two names that fold
    // alike are one variable, so no other column can own this key.
    auto it = m_index.constFind(name);
    if (it != m_index.cend())
        return it.value();
    const QString folded = name.toCaseFolded();
    // The name is its own folded form, so a second look-up would ask for the same key. "TOTAL"
    // goes on instead and is found under "total".
    if (folded == name)
        return -1;
    it = m_index.constFind(folded);
    return it != m_index.cend() ? it.value() : -1;
}

// The name must not exist yet: a second column of that name would be appended, but indexName would
// keep leading to the first.
void VariableStore::AddVar(const QString& name, const QString& value)
{
    const int column = int(m_columns.size());
    beginInsertColumns(QModelIndex(), column, column);
    m_columns.append(Column::named(name, value));
    // Entered before endInsertColumns, so that views reacting to the new column can already find
    // the name.
    indexName(name, column);
    endInsertColumns();
}

void VariableStore::setVar(const QString& name, const QString& value)
{
    const int column = FindVar(name);
    if (column < 0) {
        AddVar(name, value);
        return;
    }
    Column& target = m_columns[column];
    if (target.isArray)
        clearArray(target);
    target.value = value;
    // The number is read from the new text only when asked for. If textPending stayed set, textOf
    // would overwrite the new text with that of the old number.
    target.numberKnown = false;
    target.textPending = false;
    announceValue(column);
}

namespace {
const QMetaMethod& dataChangedSignal()
{
    static const QMetaMethod changed = QMetaMethod::fromSignal(&QAbstractItemModel::dataChanged);
    return changed;
}
} // namespace

void VariableStore::connectNotify(const QMetaMethod& signal)
{
    if (signal == dataChangedSignal())
        m_watched = true;
}

void VariableStore::announceValue(int column)
{
    // Arithmetic stores values millions of times a second; without a grid
    // watching, nobody is told.
    if (!m_watched)
        return;
    const QModelIndex cell = index(ValueRow, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

// Const callers may still cause the text to be made, since it is kept in mutable members. The
// reference points into the column, so copy it before the store changes.
const QString& VariableStore::textOf(const Column& column) const
{
    if (column.isArray) {
        // Made afresh each time: an element may have changed since.
        column.value = column.array.text();
        return column.value;
    }
    if (column.textPending) {
        column.value = NumberText::format(column.number);
        column.textPending = false;
    }
    return column.value;
}

double VariableStore::readNumber(const Column& column)
{
    column.number = NumberText::readOperand(column.value);
    column.numberKnown = true;
    return column.number;
}

void VariableStore::setNumberAt(int column, double number)
{
    Column& c = m_columns[column];
    if (c.isArray)
        clearArray(c);
    // Below 10^15 a whole number is written with all its digits, which read
    // back as the number itself; zero is written "0" whatever its sign.
    if (VariableValue::keepsNumber(number)) {
        // Only the number is kept now; for 42 the text "42" is made when textOf first needs it.
        // Negative zero becomes plain zero, which is what its text "0" reads back as.
        c.number = number == 0 ? 0.0 : number;
        c.numberKnown = true;
        c.textPending = true;
    } else {
        // The written text is the value here, and numberAt later reads the number back from it.
        // Arithmetic thus goes on with what the text says, not with digits that writing dropped.
        c.value = NumberText::format(number);
        c.numberKnown = false;
        c.textPending = false;
    }
    announceValue(column);
}

void VariableStore::copyValue(int from, int to)
{
    // The fields are copied one by one because the target keeps its own name. A pending number
    // stays pending, so copying it makes no text.
    if (from != to) {
        const Column& source = m_columns.at(from);
        Column& target = m_columns[to];
        target.value = source.value;
        target.number = source.number;
        target.numberKnown = source.numberKnown;
        target.textPending = source.textPending;
        target.isArray = source.isArray;
        target.array = source.array; // shares the elements
    }
    announceValue(to);
}

QString VariableStore::getVar(const QString& name)
{
    const int column = FindVar(name);
    if (column < 0) {
        m_messages.ShowMessage(QCoreApplication::translate("VariableStore", "Variable: ") + name +
                               QCoreApplication::translate("VariableStore", " - not defined!"));
        return QStringLiteral("0");
    }
    return textOf(m_columns.at(column));
}

QString VariableStore::ifVarGetValue(const QString& name) const
{
    const int column = FindVar(name);
    return column < 0 ? name : textOf(m_columns.at(column));
}

VariableValue VariableStore::passedValue(const QString& name) const
{
    // One look-up: the same value ifVarGetValue gives for a text.
    const int column = FindVar(name);
    if (column < 0)
        return VariableValue::fromText(name);
    if (isArrayAt(column))
        return valueOf(column);
    // Taking the text turns a number kept without one into its written form, unlike valueOf, which
    // would pass it on as a number.
    return VariableValue::fromText(valueAt(column));
}

void VariableStore::setVariable(const QString& name, const VariableValue& value)
{
    if (value.isArray())
        setValue(name, value);
    else
        setVar(name, value.text());
}

QString VariableStore::nameAt(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).name : QString();
}

QString VariableStore::valueAt(int column) const
{
    return column >= 0 && column < m_columns.size() ? textOf(m_columns.at(column)) : QString();
}

// Leaves the text, number and flags as they were for the array, so callers must set them right
// after.
void VariableStore::clearArray(Column& column)
{
    column.isArray = false;
    column.array = ArrayValue();
}

VariableValue VariableStore::valueOf(int column) const
{
    const Column& c = m_columns.at(column);
    if (c.isArray)
        return VariableValue::fromArray(c.array);
    // Tested before the text is used, because c.value is stale while the number is pending.
    if (c.textPending)
        return VariableValue::fromNumber(c.number);
    // numberAt reads the number if necessary and keeps it, so later copies carry text and number
    // without reading again.
    return VariableValue::fromText(c.value, numberAt(column));
}

void VariableStore::setValueAt(int column, const VariableValue& value)
{
    Column& c = m_columns[column];
    switch (value.kind()) {
    case VariableValue::Kind::Number:
        // What stored() makes of a number: a whole number kept as it is,
        // any other as its written text.
        setNumberAt(column, value.number());
        // Returns directly because setNumberAt has already announced the cell.
        return;
    case VariableValue::Kind::Text:
        if (c.isArray)
            clearArray(c);
        c.value = value.text();
        // The value brings the number along, which saves reading the text again.
        c.number = value.number();
        c.numberKnown = true;
        c.textPending = false;
        break;
    case VariableValue::Kind::Array:
        c.isArray = true;
        c.array = value.array();
        c.value = QString();
        c.number = 0;
        // Marks 0 as the known number, so numberAt never tries to read an array's text.
        c.numberKnown = true;
        c.textPending = false;
        break;
    }
    announceValue(column);
}

void VariableStore::setValue(const QString& name, const VariableValue& value)
{
    int column = FindVar(name);
    if (column < 0) {
        AddVar(name, QString());
        // AddVar appends at the end, so the new variable is the last column.
        column = int(m_columns.size()) - 1;
    }
    setValueAt(column, value);
}

void VariableStore::setElementAt(int column, qsizetype index, const VariableValue& value)
{
    // The column must already hold an array. The scratch text needs no update, since textOf builds
    // an array's text afresh at each request.
    m_columns[column].array.setElement(index, value);
    announceValue(column);
}
