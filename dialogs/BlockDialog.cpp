#include "BlockDialog.h"

#include "RecentValues.h"
#include "TypedTextCombo.h"
#include "cBlock.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>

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

void BlockDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    // A multi-line box that let Enter through (with Ctrl held) still means
    // OK; a plain Enter there never arrives here, the box types a new line.
    auto* ok = findChild<QPushButton*>(QStringLiteral("cmdOK"));
    if (!ok || !ok->isEnabled()) {
        QDialog::keyPressEvent(event);
        return;
    }
    const QWidget* focus = focusWidget();
    const bool multiLine =
        qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QTextEdit*>(focus);
    if (multiLine && !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // A button with the focus answers Enter itself.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button != ok) {
        button->click();
        return;
    }
    ok->click();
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
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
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
