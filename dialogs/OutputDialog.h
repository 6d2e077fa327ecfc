#pragma once

#include "MessageVariableDialog.h"

// "Output": the text to print and the variable whose value follows it.
class OutputDialog : public MessageVariableDialog {
    Q_OBJECT
public:
    explicit OutputDialog(RecentValues& recent, QWidget* parent = nullptr);
};
