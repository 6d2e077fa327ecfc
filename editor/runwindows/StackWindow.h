#pragma once

#include "GridWindow.h"

class CallStack;

// The window "Stack": the 250 rows of the call stack with their numbers, the
// "SP >" marker and the values. The grid follows the stack pointer: whenever
// it moves, the marked row is scrolled to the top of the grid, with the rest
// of the stack below it.
class StackWindow : public GridWindow {
    Q_OBJECT
public:
    explicit StackWindow(CallStack& stack, QWidget* owner = nullptr);

protected:
    void refresh() override;

private:
    void setHeadingWidths();

    CallStack& m_stack;
};
