/*
 * Sets up the message and variable dialog for the Output action, with its own object name, title
 * and text font.
 */
#include "OutputDialog.h"

#include "ActionCode.h"

#include <QFont>
#include <QLineEdit>

OutputDialog::OutputDialog(RecentValues& recent, QWidget* parent)
    : MessageVariableDialog(actionText(ActionCode::Output), recent, parent)
{
    setObjectName(QStringLiteral("frmDlgOutput"));
    setWindowTitle(tr("Output"));
    QFont font(QStringLiteral("Arial"), 9);
    // Where Arial is not installed, the hint steers font matching to another sans-serif face.
    font.setStyleHint(QFont::SansSerif);
    txtText->setFont(font);
}
