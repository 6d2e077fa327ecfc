#pragma once

#include "BlockDialog.h"

class QComboBox;
class QPushButton;

// "Equation": the condition of a Conditional Junction, two operands around a
// comparison operator in one row. Its operands are not remembered in the
// recent lists, though the lists are offered.
class EquationDialog : public BlockDialog {
    Q_OBJECT
public:
    explicit EquationDialog(RecentValues& recent, QWidget* parent = nullptr);

    void fillFrom(const cBlock& block) override;
    std::optional<BlockAction> actionValue(const cBlock& current) const override;

protected:
    void fillRecentLists() override;
    void saveRecentValues() override;

private:
    QComboBox* cboxOperand1 = nullptr;
    QComboBox* cboxOperation = nullptr;
    QComboBox* cboxOperand2 = nullptr;
    QPushButton* cmdOK = nullptr;
};
