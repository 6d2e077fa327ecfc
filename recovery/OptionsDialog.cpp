/*
 * Builds a small form that packs a check box and a number field into a single integer, where 0
 * means off. The caller fills it with setAutosaveSeconds before showing it and reads
 * autosaveSeconds after it is accepted. Nothing is stored here; that is left to the caller.
 */
#include "OptionsDialog.h"

#include "RecoverySession.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

OptionsDialog::OptionsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));
    auto* layout = new QVBoxLayout(this);
    chkAutosave = new QCheckBox(tr("Keep a recovery copy of unsaved changes"), this);
    chkAutosave->setObjectName(QStringLiteral("chkAutosave"));
    layout->addWidget(chkAutosave);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Every:"), this));
    txtAutosaveSeconds = new QSpinBox(this);
    txtAutosaveSeconds->setObjectName(QStringLiteral("txtAutosaveSeconds"));
    // The spin box clamps to this range, so setValue(5) shows 10.
    txtAutosaveSeconds->setRange(RecoverySession::kMinimumSeconds, RecoverySession::kMaximumSeconds);
    txtAutosaveSeconds->setSuffix(tr(" s"));
    row->addWidget(txtAutosaveSeconds);
    row->addStretch(1);
    layout->addLayout(row);
    connect(chkAutosave, &QCheckBox::toggled, txtAutosaveSeconds, &QSpinBox::setEnabled);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void OptionsDialog::setAutosaveSeconds(int seconds)
{
    chkAutosave->setChecked(seconds > 0);
    // A new check box is already unchecked, so setting 0 emits no toggled signal; the field must
    // be disabled here explicitly.
    txtAutosaveSeconds->setEnabled(seconds > 0);
    // When off, the field holds the default, ready for when the box is ticked.
    txtAutosaveSeconds->setValue(seconds > 0 ? seconds : RecoverySession::kDefaultSeconds);
}

int OptionsDialog::autosaveSeconds() const
{
    return chkAutosave->isChecked() ? txtAutosaveSeconds->value() : 0;
}
