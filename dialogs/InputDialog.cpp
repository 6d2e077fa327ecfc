#include "InputDialog.h"

InputDialog::InputDialog(RecentValues& recent, QWidget* parent)
    : MessageVariableDialog(QStringLiteral("INPUT"), recent, parent) {
    setObjectName(QStringLiteral("frmDlgInput"));
    setWindowTitle(QStringLiteral("Input"));
}
