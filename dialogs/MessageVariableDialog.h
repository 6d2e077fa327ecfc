#pragma once

#include "BlockDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// The shape the Input and Output dialogs share: a message and a variable
// name, written under one action code. The variable name goes to the recent
// list on OK.
class MessageVariableDialog : public BlockDialog {
    Q_OBJECT
public:
    void fillFrom(const cBlock& block) override;
    std::optional<BlockAction> actionValue(const cBlock& current) const override;

protected:
    MessageVariableDialog(const QString& action, RecentValues& recent, QWidget* parent);

    void fillRecentLists() override;
    void saveRecentValues() override;

    QLineEdit* txtText = nullptr;
    QComboBox* cboxVarName = nullptr;

private:
    QString m_action;
    QPushButton* cmdOK = nullptr;
};
