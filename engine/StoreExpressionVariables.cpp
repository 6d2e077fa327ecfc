#include "StoreExpressionVariables.h"

#include "VariableStore.h"

const VariableValue* StoreExpressionVariables::find(const QString& name) const
{
    const int column = m_store.FindVar(name);
    if (column < 0)
        return nullptr;
    m_found = m_store.valueOf(column);
    return &m_found;
}

void StoreExpressionVariables::store(const QString& name, const VariableValue& value)
{
    m_found = VariableValue();
    m_store.setValue(name, value);
}

void StoreExpressionVariables::storeElement(const QString& name, qsizetype index, const VariableValue& value)
{
    // Let go of the copy find() made first, or changing the element would
    // copy every element of the array.
    m_found = VariableValue();
    m_store.setElementAt(m_store.FindVar(name), index, value);
}
