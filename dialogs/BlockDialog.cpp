#include "BlockDialog.h"

#include "RecentValues.h"
#include "cBlock.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>

BlockDialog::BlockDialog(RecentValues& recent, QWidget* parent) : QDialog(parent), m_recent(recent)
{
    setSizeGripEnabled(true);
}

std::optional<BlockAction> BlockDialog::confirm(const cBlock& block)
{
    std::optional<BlockAction> action = actionValue(block);
    saveRecentValues();
    return action;
}

void BlockDialog::showEvent(QShowEvent* event)
{
    fillRecentLists();
    QDialog::showEvent(event);
}

QPushButton* BlockDialog::createOkButton(bool isDefault)
{
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // autoDefault would make the button the default whenever it has focus,
    // so it has to follow the same rule.
    ok->setAutoDefault(isDefault);
    ok->setDefault(isDefault);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    return ok;
}

QHBoxLayout* BlockDialog::createOkRow(QPushButton* ok)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    return row;
}

QComboBox* BlockDialog::createEditableCombo(QWidget* parent, const QString& name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Enter must not copy the text into the box's own list, and completion
    // must not turn a typed "a" into a listed "abc": texts are kept as typed.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    // Long recent entries must not widen the dialog.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    return box;
}

QComboBox* BlockDialog::createDropDownList(QWidget* parent, const QString& name, const QStringList& entries)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(entries);
    box->setCurrentIndex(0);
    return box;
}
