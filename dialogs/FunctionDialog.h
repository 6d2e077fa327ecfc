#pragma once

#include "BlockDialog.h"

class QComboBox;
class QPushButton;

// "Function": the flow or built-in function a Function block calls, its
// argument and the variable that receives the result. Only the function
// name is remembered, in the functions list.
class FunctionDialog : public BlockDialog {
    Q_OBJECT
public:
    explicit FunctionDialog(RecentValues& recent, QWidget* parent = nullptr);

    void fillFrom(const cBlock& block) override;
    std::optional<BlockAction> actionValue(const cBlock& current) const override;

protected:
    void fillRecentLists() override;
    void saveRecentValues() override;

private:
    QComboBox* cboxFunctionName = nullptr;
    QComboBox* cboxParam1 = nullptr;
    QComboBox* cboxResult = nullptr;
    QPushButton* cmdOK = nullptr;
};
