#pragma once

#include "BlockDialog.h"

class ExpressionCheck;
class QComboBox;
class QPushButton;
class QRadioButton;

// "Equation": the condition of a Conditional Junction, either two operands
// around a comparison operator in one row, or one expression (IF_EXPRESSION)
// read as it is typed, with a mistake shown beneath it. Typing into either
// chooses it. The comparison's operands are not remembered in the recent
// lists, though the lists are offered; an expression is remembered.
class EquationDialog : public BlockDialog {
    Q_OBJECT
public:
    explicit EquationDialog(RecentValues& recent, QWidget* parent = nullptr);

    void fillFrom(const cBlock& block) override;
    std::optional<BlockAction> actionValue(const cBlock& current) const override;

protected:
    void fillRecentLists() override;
    void saveRecentValues() override;
    // Puts the caret into the first box of the condition chosen.
    void showEvent(QShowEvent* event) override;

private:
    bool expressionChosen() const;

    QRadioButton* optComparison = nullptr;
    QRadioButton* optExpression = nullptr;
    QComboBox* cboxCondition = nullptr;
    ExpressionCheck* m_conditionCheck = nullptr;
    QComboBox* cboxOperand1 = nullptr;
    QComboBox* cboxOperation = nullptr;
    QComboBox* cboxOperand2 = nullptr;
    QPushButton* cmdOK = nullptr;
};
