#include "StoreExpressionVariables.h"

#include "VariableStore.h"

#include <cstdint>

int StoreExpressionVariables::columnOf(const QString& name) const
{
    const auto address = reinterpret_cast<std::uintptr_t>(name.constData());
    // Fibonacci hashing spreads the addresses of small texts, which lie a
    // few dozen bytes apart, over the whole table.
    Remembered& slot = m_columns[std::size_t((address * 0x9E3779B97F4A7C15ull) >> 56)];
    // A found column stays the name's while the epoch stays; a name not
    // found stays unknown while no column is added either.
    if (slot.name.constData() == name.constData() && slot.name.size() == name.size() &&
        slot.epoch == m_store.layoutEpoch() &&
        (slot.column >= 0 || slot.columnTotal == m_store.columnTotal()))
        return slot.column;
    slot.name = name;
    slot.column = m_store.FindVar(name);
    slot.columnTotal = m_store.columnTotal();
    slot.epoch = m_store.layoutEpoch();
    return slot.column;
}

const VariableValue* StoreExpressionVariables::find(const QString& name) const
{
    const int column = columnOf(name);
    if (column < 0)
        return nullptr;
    m_found = m_store.valueOf(column);
    return &m_found;
}

const ArrayValue* StoreExpressionVariables::findArray(const QString& name, bool* exists) const
{
    const int column = columnOf(name);
    *exists = column >= 0;
    return column >= 0 ? m_store.arrayAt(column) : nullptr;
}

void StoreExpressionVariables::store(const QString& name, const VariableValue& value)
{
    m_found = VariableValue();
    const int column = columnOf(name);
    if (column < 0)
        m_store.setValue(name, value);
    else
        m_store.setValueAt(column, value);
}

void StoreExpressionVariables::storeElement(const QString& name, qsizetype index, const VariableValue& value)
{
    // Let go of the copy find() made first, or changing the element would
    // copy every element of the array.
    m_found = VariableValue();
    m_store.setElementAt(columnOf(name), index, value);
}
