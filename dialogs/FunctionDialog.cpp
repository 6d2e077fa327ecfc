/*
 * Edits the three texts of a Function block through editable combo boxes. fillFrom() loads them
 * from the block and actionValue() reads them back in the same order, zParam1 to zParam3, so the
 * two must change together. The recent lists only offer choices; text outside them is taken as
 * well.
 */
#include "FunctionDialog.h"

#include "ActionCode.h"
#include "RecentValues.h"
#include "cBlock.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

FunctionDialog::FunctionDialog(RecentValues& recent, QWidget* parent) : BlockDialog(recent, parent)
{
    setObjectName(QStringLiteral("frmDlgFunction"));
    setWindowTitle(tr("Function"));

    cboxFunctionName = createEditableCombo(this, QStringLiteral("cboxFunctionName"));
    cboxParam1 = createEditableCombo(this, QStringLiteral("cboxParam1"));
    cboxResult = createEditableCombo(this, QStringLiteral("cboxResult"));
    cmdOK = createOkButton(true);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("Function name:"), cboxFunctionName);
    form->addRow(tr("Parameters:"), cboxParam1);
    form->addRow(tr("Store result in:"), cboxResult);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(createOkRow(cmdOK));

    resize(sizeHint().expandedTo(QSize(400, 160)));
}

void FunctionDialog::fillFrom(const cBlock& block)
{
    cboxFunctionName->setEditText(block.zParam1);
    cboxParam1->setEditText(block.zParam2);
    cboxResult->setEditText(block.zParam3);
}

// Builds the action from scratch and ignores the block passed in, so the result is a Function
// action whatever the block was before, and fields not set here hold BlockAction's defaults. Boxes
// reading f, x and r give zParam1 = f, zParam2 = x and zParam3 = r.
std::optional<BlockAction> FunctionDialog::actionValue(const cBlock&) const
{
    BlockAction action;
    action.zAction = actionText(ActionCode::Function);
    action.zParam1 = cboxFunctionName->currentText();
    action.zParam2 = cboxParam1->currentText();
    action.zParam3 = cboxResult->currentText();
    return action;
}

void FunctionDialog::fillRecentLists()
{
    recent().fillCombo_func(*cboxFunctionName);
    recent().fillCombo_var_val(*cboxParam1);
    recent().fillCombo_var_val(*cboxResult);
}

void FunctionDialog::saveRecentValues()
{
    recent().addRecentFunc(cboxFunctionName->currentText());
}
