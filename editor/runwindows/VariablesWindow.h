#pragma once

#include "GridWindow.h"

class VariableStore;

// The window "Variables": the variable store as a grid, names in the heading
// row, values below, one column per variable in the order of definition.
class VariablesWindow : public GridWindow {
    Q_OBJECT
public:
    // Column widths follow the contents within these bounds; a long value
    // does not push the other variables out of sight.
    static constexpr int kMinimumColumnWidth = 48;
    static constexpr int kMaximumColumnWidth = 320;
    static constexpr int kHeadingColumnWidth = 16;

    explicit VariablesWindow(VariableStore& store, QWidget* owner = nullptr);

protected:
    void refresh() override;

private:
    void markColumns(int first, int last);

    VariableStore& m_store;
    // Columns whose contents changed since the last refresh; -1 for none.
    int m_dirtyFirst = -1;
    int m_dirtyLast = -1;
};
