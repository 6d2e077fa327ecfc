#pragma once

#include "BlockDialog.h"

class QLineEdit;
class QPushButton;

// "General Options": the local variables of a flow, kept in its Start block
// as a comma-separated list of names. Any other block is left alone, though
// OK still marks the document modified.
class GeneralOptionsDialog : public BlockDialog {
    Q_OBJECT
public:
    explicit GeneralOptionsDialog(RecentValues& recent, QWidget* parent = nullptr);

    void fillFrom(const cBlock& block) override;
    std::optional<BlockAction> actionValue(const cBlock& current) const override;

protected:
    void fillRecentLists() override;
    void saveRecentValues() override;

private:
    QLineEdit* txtLocalVars = nullptr;
    QPushButton* cmdOK = nullptr;
};
