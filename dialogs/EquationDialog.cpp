#include "EquationDialog.h"

#include "GShape.h"
#include "OperatorTable.h"
#include "RecentValues.h"
#include "cBlock.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

EquationDialog::EquationDialog(RecentValues& recent, QWidget* parent) : BlockDialog(recent, parent)
{
    setObjectName(QStringLiteral("frmDlgIf"));
    setWindowTitle(tr("Equation"));

    cboxOperand1 = createEditableCombo(this, QStringLiteral("cboxOperand1"));
    cboxOperation =
        createDropDownList(this, QStringLiteral("cboxOperation"), OperatorTable::comparisons().symbols());
    cboxOperation->setFont(GShape::captionFont());
    cboxOperation->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboxOperand2 = createEditableCombo(this, QStringLiteral("cboxOperand2"));
    cmdOK = createOkButton(true);

    auto* row = new QHBoxLayout;
    row->addWidget(cboxOperand1, 1);
    row->addWidget(cboxOperation);
    row->addWidget(cboxOperand2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addStretch(1);
    layout->addLayout(createOkRow(cmdOK));

    resize(sizeHint().expandedTo(QSize(420, 110)));
}

void EquationDialog::fillFrom(const cBlock& block)
{
    cboxOperand1->setEditText(block.zParam1);
    cboxOperand2->setEditText(block.zParam2);
    const int position = OperatorTable::comparisons().positionOf(block.zAction);
    if (position >= 0)
        cboxOperation->setCurrentIndex(position);
}

std::optional<BlockAction> EquationDialog::actionValue(const cBlock& current) const
{
    BlockAction action = BlockAction::of(current);
    action.zAction = OperatorTable::comparisons().codeFor(cboxOperation->currentText());
    action.zParam1 = cboxOperand1->currentText();
    action.zParam2 = cboxOperand2->currentText();
    return action;
}

void EquationDialog::fillRecentLists()
{
    recent().fillCombo_var_val(*cboxOperand1);
    recent().fillCombo_var_val(*cboxOperand2);
}

void EquationDialog::saveRecentValues() {}
