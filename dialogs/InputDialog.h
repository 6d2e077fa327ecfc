#pragma once

#include "MessageVariableDialog.h"

// "Input": the prompt shown before reading a line and the variable that
// receives it.
class InputDialog : public MessageVariableDialog {
    Q_OBJECT
public:
    explicit InputDialog(RecentValues& recent, QWidget* parent = nullptr);
};
