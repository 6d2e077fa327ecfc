#pragma once

#include "IExpressionVariables.h"

#include <array>

class VariableStore;

// The run's variable store as expressions see it. A read expression names
// its variables with texts that live as long as the expression, so the
// column of each such text is remembered while the store's layout allows
// (VariableStore::layoutEpoch), and a name is hashed once, not at every
// evaluation.
class StoreExpressionVariables : public IExpressionVariables {
public:
    explicit StoreExpressionVariables(VariableStore& store) : m_store(store) {}

    const VariableValue* find(const QString& name) const override;
    const ArrayValue* findArray(const QString& name, bool* exists) const override;
    void store(const QString& name, const VariableValue& value) override;
    void storeElement(const QString& name, qsizetype index, const VariableValue& value) override;

private:
    // The name's column, or -1.
    int columnOf(const QString& name) const;

    struct Remembered {
        // Holds the text, so that no other text can take its place in memory.
        QString name;
        int column = -1;
        int columnTotal = 0;
        quint64 epoch = 0;
    };

    VariableStore& m_store;
    // The value find() last answered with.
    mutable VariableValue m_found;
    mutable std::array<Remembered, 256> m_columns;
};
