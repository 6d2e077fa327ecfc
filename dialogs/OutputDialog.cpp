#include "OutputDialog.h"

#include <QFont>
#include <QLineEdit>

OutputDialog::OutputDialog(RecentValues& recent, QWidget* parent)
    : MessageVariableDialog(QStringLiteral("OUTPUT"), recent, parent) {
    setObjectName(QStringLiteral("frmDlgOutput"));
    setWindowTitle(QStringLiteral("Output"));
    QFont font(QStringLiteral("Arial"), 9);
    font.setStyleHint(QFont::SansSerif);
    txtText->setFont(font);
}
