/*
 * Holds the editing that dialogs with one message and one variable have in common; a derived class
 * passes in its action text and sets its own object name and title. zParam1 carries the message
 * and zParam2 the variable, in fillFrom() and actionValue() alike.
 */
#include "MessageVariableDialog.h"

#include "RecentValues.h"
#include "cBlock.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

MessageVariableDialog::MessageVariableDialog(const QString& action, RecentValues& recent, QWidget* parent)
    : BlockDialog(recent, parent), m_action(action)
{
    txtText = new QLineEdit(this);
    txtText->setObjectName(QStringLiteral("txtText"));
    cboxVarName = createEditableCombo(this, QStringLiteral("cboxVarName"));
    cmdOK = createOkButton(true);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("Message:"), txtText);
    form->addRow(tr("Variable Name:"), cboxVarName);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(createOkRow(cmdOK));

    resize(sizeHint().expandedTo(QSize(400, 130)));
}

void MessageVariableDialog::fillFrom(const cBlock& block)
{
    txtText->setText(block.zParam1);
    cboxVarName->setEditText(block.zParam2);
}

std::optional<BlockAction> MessageVariableDialog::actionValue(const cBlock& current) const
{
    // Starts from the current block, so fields not set below keep what BlockAction::of() gave
    // them. The action text is then replaced by this dialog's own, whatever the block held before.
    BlockAction action = BlockAction::of(current);
    action.zAction = m_action;
    action.zParam1 = txtText->text();
    action.zParam2 = cboxVarName->currentText();
    return action;
}

void MessageVariableDialog::fillRecentLists()
{
    recent().fillCombo_var_val(*cboxVarName);
}

void MessageVariableDialog::saveRecentValues()
{
    recent().addRecentVarVal(cboxVarName->currentText());
}
