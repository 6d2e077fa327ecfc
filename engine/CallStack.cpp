/*
 * Keeps the values that calls between flows push and pop, and presents them as a table model. A
 * push moves SP one row towards 0 before it writes; a pop reads the top row and then moves SP
 * back, and the marker follows both. Cell changes are announced through small helpers that stay
 * silent until a view has connected. Saving and restoring locals is built on the same push and
 * pop, so the two must go through their list in opposite orders.
 */
#include "CallStack.h"

#include "CellText.h"
#include "IMessageSink.h"
#include "IRunControl.h"
#include "VariableStore.h"

#include <QCoreApplication>
#include <QMetaMethod>

namespace {

const QString kMarker = QStringLiteral("SP >");
const QString kUnused = QStringLiteral("?");

// Calls push and pop a few rows each; a grid is told only when one watches.
const QMetaMethod& dataChangedSignal()
{
    static const QMetaMethod changed = QMetaMethod::fromSignal(&QAbstractItemModel::dataChanged);
    return changed;
}

// A row as the grid and a plain POP see it: an array abridged.
QString shownText(const VariableValue& value)
{
    return value.isArray() ? value.array().abridgedText() : value.text();
}

bool inRange(int row)
{
    return row >= 0 && row < CallStack::kRows;
}

// Strips spaces only, so a tab stays part of the item. Text of nothing but spaces ends with first
// equal to last and yields "".
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

CallStack::CallStack(IMessageSink& messages, QObject* parent)
    : QAbstractTableModel(parent), m_messages(messages)
{
    // The list has kRows entries from here on and is never resized, which is why inRange is enough
    // of a check before indexing it.
    m_values.fill(VariableValue::fromText(kUnused), kRows);
}

int CallStack::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kRows;
}

int CallStack::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NB_COLUMNS;
}

QVariant CallStack::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || !inRange(index.row()))
        return QVariant();
    switch (index.column()) {
    case RowNumberColumn:
        return QString::number(index.row());
    case MarkerColumn:
        return marker(index.row());
    case ValueColumn:
        return CellText(value(index.row()));
    default:
        return QVariant();
    }
}

void CallStack::connectNotify(const QMetaMethod& signal)
{
    if (signal == dataChangedSignal())
        m_watched = true;
}

void CallStack::setMarker(int row)
{
    if (!inRange(row))
        return;
    const int old = m_markerRow;
    // Recorded even when no view is connected, because marker() answers from it whenever a grid
    // asks later.
    m_markerRow = row;
    if (!m_watched)
        return;
    if (inRange(old) && old != row) {
        const QModelIndex cell = index(old, MarkerColumn);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
    }
    const QModelIndex cell = index(row, MarkerColumn);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void CallStack::clearMarker(int row)
{
    if (!inRange(row) || m_markerRow != row)
        return;
    m_markerRow = -1;
    if (!m_watched)
        return;
    const QModelIndex cell = index(row, MarkerColumn);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void CallStack::valueChanged(int row)
{
    if (!m_watched)
        return;
    const QModelIndex cell = index(row, ValueColumn);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void CallStack::clearStack()
{
    // The reset makes attached views read every cell again, so no cell is announced singly.
    beginResetModel();
    m_values.fill(VariableValue::fromText(kUnused), kRows);
    m_sp = kEmpty;
    m_markerRow = kEmpty;
    endResetModel();
}

void CallStack::PUSH(const QString& value)
{
    PUSH(VariableValue::fromText(value));
}

void CallStack::PUSH(const VariableValue& value)
{
    // With SP at 0 this push is about to overflow, so row 0 keeps its marker.
    if (m_sp > 0)
        clearMarker(m_sp);
    m_sp -= 1;
    if (m_sp < 0) {
        if (m_run && m_run->runInProgress())
            m_messages.ShowMessage(QCoreApplication::translate("CallStack", "STACK OVERFLOW!"));
        if (m_run)
            m_run->TerminateExecution();
        // SP is negative here, so going on would index the list out of bounds.
        return;
    }
    setMarker(m_sp);
    m_values[m_sp] = value;
    valueChanged(m_sp);
}

QString CallStack::POP()
{
    return shownText(popValue());
}

VariableValue CallStack::popValue()
{
    if (m_sp == kEmpty) {
        m_messages.ShowMessage(QCoreApplication::translate("CallStack", "STACK IS EMPTY!"));
        if (m_run)
            m_run->TerminateExecution();
        return VariableValue();
    }
    // Popping moves SP but does not wipe the row: from SP 247, row 247 is read, SP becomes 248,
    // and the old value stays in row 247 until a push overwrites it.
    const VariableValue top = valueAt(m_sp);
    clearMarker(m_sp);
    m_sp += 1;
    setMarker(m_sp);
    return top;
}

QString CallStack::value(int row) const
{
    return inRange(row) ? shownText(m_values.at(row)) : QString();
}

VariableValue CallStack::valueAt(int row) const
{
    return inRange(row) ? m_values.at(row) : VariableValue();
}

QString CallStack::marker(int row) const
{
    return inRange(row) && row == m_markerRow ? kMarker : QString();
}

// Counts delimiters and collects characters only while the count equals index. For "a,b,c" and
// index 1, the first comma makes seen 1, "b" is collected, and the second comma makes seen 2 and
// ends the loop. A negative index yields "".
QString CallStack::GetListItem(const QString& text, int index, QChar delimiter)
{
    QString item;
    int seen = 0;
    for (const QChar c : text) {
        if (c == delimiter) {
            if (++seen > index)
                break;
        } else if (seen == index) {
            item += c;
        }
    }
    return item;
}

QString CallStack::GetCommaItem(int index, const QString& text)
{
    return trimBlanks(GetListItem(text, index, QLatin1Char(',')));
}

QStringList CallStack::commaItems(const QString& text)
{
    // One pass instead of GetCommaItem per index, which would be quadratic in
    // the length of the list.
    QStringList items;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString item = trimBlanks(part);
        // An empty item ends the list, so "a, b,,c" gives only "a" and "b".
        if (item.isEmpty())
            break;
        items.append(item);
    }
    return items;
}

const QStringList& CallStack::localNames(const QString& list)
{
    // A recursion saves and restores the same list at every call and return.
    if (list != m_localsList) {
        m_localsList = list;
        m_localNames = commaItems(list);
    }
    return m_localNames;
}

void CallStack::SaveLocals(const QString& list, const VariableStore& vars)
{
    if (list.isEmpty())
        return;
    // A copy, so the loop keeps its names even if the remembered list is replaced while a push
    // reports an overflow.
    const QStringList names = localNames(list);
    for (const QString& name : names)
        PUSH(vars.passedValue(name));
}

void CallStack::RestoreLocals(const QString& list, VariableStore& vars)
{
    if (list.isEmpty())
        return;
    const QStringList names = localNames(list);
    // Backwards because the last value pushed is on top: for "a,b" the save pushes a, then b, so b
    // must be popped first or the two would swap values.
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        vars.setVariable(*it, popValue());
}
