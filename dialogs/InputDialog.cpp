/*
 * Adapts the shared message-and-variable dialog to Input blocks by supplying their action text and
 * title.
 */
#include "InputDialog.h"

#include "ActionCode.h"

InputDialog::InputDialog(RecentValues& recent, QWidget* parent)
    : MessageVariableDialog(actionText(ActionCode::Input), recent, parent)
{
    setObjectName(QStringLiteral("frmDlgInput"));
    setWindowTitle(tr("Input"));
}
