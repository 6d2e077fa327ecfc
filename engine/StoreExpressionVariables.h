#pragma once

#include "IExpressionVariables.h"

class VariableStore;

// The run's variable store as expressions see it.
class StoreExpressionVariables : public IExpressionVariables {
public:
    explicit StoreExpressionVariables(VariableStore& store) : m_store(store) {}

    const VariableValue* find(const QString& name) const override;
    void store(const QString& name, const VariableValue& value) override;
    void storeElement(const QString& name, qsizetype index, const VariableValue& value) override;

private:
    VariableStore& m_store;
    // The value find() last answered with.
    mutable VariableValue m_found;
};
