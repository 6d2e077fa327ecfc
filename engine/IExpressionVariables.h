#pragma once

#include "VariableValue.h"

#include <QString>

// What an expression needs of the variables: finding one by name (names
// compare without regard to case, as everywhere), storing a whole value, and
// changing one element of an array in place. The variable store answers it
// in a run; tests answer it with a small map.
class IExpressionVariables {
public:
    virtual ~IExpressionVariables() = default;

    // The variable's value, or nullptr when there is no such variable. The
    // pointer stays valid until the next call of any of these functions.
    virtual const VariableValue* find(const QString& name) const = 0;
    // The array variable `name` without copying its value: nullptr when
    // there is no such variable (`*exists` false) or it is no array. The
    // pointer stays valid as find()'s does.
    virtual const ArrayValue* findArray(const QString& name, bool* exists) const
    {
        const VariableValue* value = find(name);
        *exists = value != nullptr;
        return value && value->isArray() ? &value->array() : nullptr;
    }
    // Stores `value` (already as a variable keeps it) under `name`, making
    // the variable if there is none.
    virtual void store(const QString& name, const VariableValue& value) = 0;
    // Sets element `index` of the array variable `name`. The caller has
    // checked that the variable is an array and that the index is inside
    // it; `value` is no array.
    virtual void storeElement(const QString& name, qsizetype index, const VariableValue& value) = 0;
};
