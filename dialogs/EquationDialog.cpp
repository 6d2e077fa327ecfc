/*
 * Edits a condition in one of two forms: two operands with a comparison operator, or a single
 * expression. The checked radio button is the one record of which form applies; typing into a box
 * or picking an operator checks the matching button. fillFrom sets that choice from the block's
 * action code, and actionValue reads it to decide which controls supply the action.
 */
#include "EquationDialog.h"

#include "ActionCode.h"
#include "ExpressionCheck.h"
#include "GShape.h"
#include "OperatorTable.h"
#include "RecentValues.h"
#include "cBlock.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Compared in fillFrom and written in actionValue, so a block saved as an expression opens again
// in that form.
const QString kIfExpression = actionText(ActionCode::IfExpression);
} // namespace

EquationDialog::EquationDialog(RecentValues& recent, QWidget* parent) : BlockDialog(recent, parent)
{
    setObjectName(QStringLiteral("frmDlgIf"));
    setWindowTitle(tr("Equation"));

    // Both radio buttons are children of this dialog, so Qt unchecks one when the other is
    // checked; no code here has to clear the other.
    optComparison = new QRadioButton(tr("Compare two values"), this);
    optComparison->setObjectName(QStringLiteral("optComparison"));
    optComparison->setChecked(true);
    cboxOperand1 = createEditableCombo(this, QStringLiteral("cboxOperand1"));
    cboxOperation =
        createDropDownList(this, QStringLiteral("cboxOperation"), OperatorTable::comparisons().symbols());
    cboxOperation->setFont(GShape::captionFont());
    cboxOperation->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboxOperand2 = createEditableCombo(this, QStringLiteral("cboxOperand2"));
    optExpression = new QRadioButton(tr("Condition as an expression:"), this);
    optExpression->setObjectName(QStringLiteral("optExpression"));
    // Tab goes from box to box; typing into a box chooses its kind.
    optComparison->setFocusPolicy(Qt::ClickFocus);
    optExpression->setFocusPolicy(Qt::ClickFocus);
    cboxCondition = createEditableCombo(this, QStringLiteral("cboxCondition"));
    m_conditionCheck = new ExpressionCheck(*cboxCondition, ExpressionCheck::Form::Expression, this);
    cmdOK = createOkButton(true);

    // What the user types into decides which condition OK keeps.
    for (QComboBox* box : {cboxOperand1, cboxOperand2})
        connect(box->lineEdit(), &QLineEdit::textEdited, optComparison,
                [this] { optComparison->setChecked(true); });
    // Like textEdited, activated is sent only for what the user does, so setCurrentIndex and
    // setEditText in fillFrom do not disturb the choice made there.
    connect(cboxOperation, &QComboBox::activated, optComparison, [this] { optComparison->setChecked(true); });
    connect(cboxCondition->lineEdit(), &QLineEdit::textEdited, optExpression,
            [this] { optExpression->setChecked(true); });

    auto* row = new QHBoxLayout;
    row->addWidget(cboxOperand1, 1);
    row->addWidget(cboxOperation);
    row->addWidget(cboxOperand2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(optComparison);
    layout->addLayout(row);
    layout->addWidget(optExpression);
    layout->addWidget(cboxCondition);
    layout->addWidget(m_conditionCheck->label());
    layout->addStretch(1);
    // Cancel is created inside this call, after OK, and so follows it in the tab order.
    layout->addLayout(createOkRow(cmdOK));

    // Each dimension is the larger of the two: a hint of 380 by 200 gives 420 by 200.
    resize(sizeHint().expandedTo(QSize(420, 110)));
}

void EquationDialog::fillFrom(const cBlock& block)
{
    if (block.zAction == kIfExpression) {
        optExpression->setChecked(true);
        cboxCondition->setEditText(block.zParam1);
        return;
    }
    optComparison->setChecked(true);
    cboxOperand1->setEditText(block.zParam1);
    cboxOperand2->setEditText(block.zParam2);
    const int position = OperatorTable::comparisons().positionOf(block.zAction);
    // A code missing from the comparison table gives a negative position, and the operator list
    // then stays as it was.
    if (position >= 0)
        cboxOperation->setCurrentIndex(position);
}

std::optional<BlockAction> EquationDialog::actionValue(const cBlock& current) const
{
    // Starting from the block's present action preserves what is not overwritten below. For a
    // block comparing A with B that is switched to an expression, zParam1 takes the condition
    // while zParam2 still holds B.
    BlockAction action = BlockAction::of(current);
    if (expressionChosen()) {
        action.zAction = kIfExpression;
        action.zParam1 = cboxCondition->currentText();
        return action;
    }
    // The list was filled from this same table's symbols, so the text looked up is one the table
    // supplied.
    action.zAction = OperatorTable::comparisons().codeFor(cboxOperation->currentText());
    action.zParam1 = cboxOperand1->currentText();
    action.zParam2 = cboxOperand2->currentText();
    return action;
}

void EquationDialog::showEvent(QShowEvent* event)
{
    // The choice is already settled by now, since fillFrom runs before the dialog is shown; the
    // caret goes to the first box of the chosen form.
    BlockDialog::showEvent(event);
    (expressionChosen() ? cboxCondition : cboxOperand1)->setFocus(Qt::OtherFocusReason);
}

void EquationDialog::fillRecentLists()
{
    // All three boxes offer the same recent list, whichever form is chosen, so the user can switch
    // form while the dialog is open.
    recent().fillCombo_var_val(*cboxOperand1);
    recent().fillCombo_var_val(*cboxOperand2);
    recent().fillCombo_var_val(*cboxCondition);
}

void EquationDialog::saveRecentValues()
{
    if (expressionChosen())
        recent().addRecentVarVal(cboxCondition->currentText());
}

bool EquationDialog::expressionChosen() const
{
    return optExpression->isChecked();
}
