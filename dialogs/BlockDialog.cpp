#include "BlockDialog.h"

#include "RecentValues.h"
#include "TypedTextCombo.h"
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
    return new TypedTextCombo(parent, name, 8);
}

QComboBox* BlockDialog::createDropDownList(QWidget* parent, const QString& name, const QStringList& entries)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(entries);
    box->setCurrentIndex(0);
    return box;
}
