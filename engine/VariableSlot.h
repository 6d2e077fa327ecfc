#pragma once

#include <QtGlobal>

// Where a name's variable stands in the store, as VariableStore::columnOf
// found it and keeps it: a found column stays the name's while the store's
// layout epoch stays the same, and a name not found stays unknown while no
// column is added either. The fast path's operands and the planned
// expressions' names each keep one.
struct VariableSlot {
    int column = -1;
    int columnsSeen = -1;
    quint64 epoch = ~quint64(0);
};
