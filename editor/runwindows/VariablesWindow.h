#pragma once

#include "GridWindow.h"

#include <QHash>
#include <QPointer>

class ArrayElementsWindow;
class VariableStore;

// The window "Variables": the variable store as a grid, names in the heading
// row, values below, one column per variable in the order of definition.
// An array's cell shows it abridged; a double-click on it opens the window
// listing its elements (one per array name, kept and raised again).
class VariablesWindow : public GridWindow {
    Q_OBJECT
public:
    // Column widths follow the contents within these bounds; a long value
    // does not push the other variables out of sight.
    static constexpr int kMinimumColumnWidth = 48;
    static constexpr int kMaximumColumnWidth = 320;
    static constexpr int kHeadingColumnWidth = 16;

    explicit VariablesWindow(VariableStore& store, QWidget* owner = nullptr);

    // Opens, or raises, the element window of the array in a column; does
    // nothing for a column that holds no array.
    ArrayElementsWindow* showElements(int column);

signals:
    // A new element window: the debugger marks its changed elements.
    void elementsWindowMade(ArrayElementsWindow* window);

protected:
    void refresh() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markColumns(int first, int last);

    VariableStore& m_store;
    // By the name's case-folded form.
    QHash<QString, QPointer<ArrayElementsWindow>> m_elementWindows;
    // Columns whose contents changed since the last refresh; -1 for none.
    int m_dirtyFirst = -1;
    int m_dirtyLast = -1;
};
