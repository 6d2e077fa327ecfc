#include "ActionDialog.h"

#include "ActionCode.h"
#include "GShape.h"
#include "MultiLineText.h"
#include "OperatorTable.h"
#include "RecentValues.h"
#include "cBlock.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kDefinition = actionText(ActionCode::Definition);
const QString kArithmetic = QStringLiteral("ARITHMETIC");
const QString kStrings = QStringLiteral("STRINGS");
const QString kSql = actionText(ActionCode::Sql);

QLabel* centredLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setBuddy(buddy);
    return label;
}

} // namespace

ActionDialog::ActionDialog(RecentValues& recent, QWidget* parent) : BlockDialog(recent, parent)
{
    setObjectName(QStringLiteral("frmDlgAction"));
    setWindowTitle(tr("Action"));

    // Created in tab order: the tabs, each page's controls, then OK.
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabActions"));
    // All four tabs stay readable: the dialog is never narrower than they are.
    m_tabs->tabBar()->setUsesScrollButtons(false);
    createDefinitionPage();
    createArithmeticPage();
    createStringsPage();
    createSqlPage();
    cmdOK = createOkButton(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(createOkRow(cmdOK));

    m_tabs->setCurrentIndex(0);
    resize(sizeHint().expandedTo(QSize(540, 260)));
}

QWidget* ActionDialog::addPage(const QString& caption, const QString& key)
{
    auto* page = new QWidget;
    const int index = m_tabs->addTab(page, caption);
    m_tabs->tabBar()->setTabData(index, key);
    return page;
}

void ActionDialog::createDefinitionPage()
{
    QWidget* page = addPage(tr("Definition"), kDefinition);
    cboxVarName = createEditableCombo(page, QStringLiteral("cboxVarName"));
    txtVarValue = new QLineEdit(page);
    txtVarValue->setObjectName(QStringLiteral("txtVarValue"));

    auto* form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("Variable name:"), cboxVarName);
    form->addRow(tr("Value:"), txtVarValue);
}

void ActionDialog::createArithmeticPage()
{
    QWidget* page = addPage(tr("Arithmetic Operation"), kArithmetic);
    cboxOperand1 = createEditableCombo(page, QStringLiteral("cboxOperand1"));
    cboxOperation =
        createDropDownList(page, QStringLiteral("cboxOperation"), OperatorTable::arithmetic().symbols());
    cboxOperation->setFont(GShape::captionFont());
    cboxOperand2 = createEditableCombo(page, QStringLiteral("cboxOperand2"));
    cboxResult = createEditableCombo(page, QStringLiteral("cboxResult"));
    layOutOperationPage(page, tr("Operand 1"), cboxOperand1, cboxOperation, tr("Operand 2"), cboxOperand2,
                        cboxResult);
}

void ActionDialog::createStringsPage()
{
    QWidget* page = addPage(tr("String Operations"), kStrings);
    cboxString1 = createEditableCombo(page, QStringLiteral("cboxString1"));
    cboxStringOperation =
        createDropDownList(page, QStringLiteral("cboxStringOperation"), OperatorTable::strings().symbols());
    cboxString2 = createEditableCombo(page, QStringLiteral("cboxString2"));
    cboxStringResult = createEditableCombo(page, QStringLiteral("cboxStringResult"));
    layOutOperationPage(page, tr("String 1"), cboxString1, cboxStringOperation, tr("String 2"), cboxString2,
                        cboxStringResult);
}

void ActionDialog::layOutOperationPage(QWidget* page, const QString& leftCaption, QComboBox* left,
                                       QComboBox* operation, const QString& rightCaption, QComboBox* right,
                                       QComboBox* result)
{
    operation->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* grid = new QGridLayout(page);
    grid->addWidget(centredLabel(leftCaption, left), 0, 0);
    grid->addWidget(centredLabel(tr("operation"), operation), 0, 1);
    grid->addWidget(centredLabel(rightCaption, right), 0, 2);
    grid->addWidget(left, 1, 0);
    grid->addWidget(operation, 1, 1);
    grid->addWidget(right, 1, 2);
    // The operands share the width beside the operator equally.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    grid->addWidget(centredLabel(tr("Store result in:"), result), 2, 0, 1, 3);
    auto* resultRow = new QHBoxLayout;
    resultRow->addStretch(1);
    resultRow->addWidget(result, 2);
    resultRow->addStretch(1);
    grid->addLayout(resultRow, 3, 0, 1, 3);
    grid->setRowMinimumHeight(2, grid->spacing() * 3);
    grid->setRowStretch(4, 1);
}

void ActionDialog::createSqlPage()
{
    QWidget* page = addPage(tr("SQL operation"), kSql);
    cboxDatabase = createEditableCombo(page, QStringLiteral("cboxDatabase"));
    cboxDatabase->addItem(QStringLiteral("Project1.db"));
    cboxDatabase->setCurrentIndex(0);

    txtSQL = new QPlainTextEdit(page);
    txtSQL->setObjectName(QStringLiteral("txtSQL"));
    txtSQL->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtSQL->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtSQL->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box for OK instead of typing a tab character.
    txtSQL->setTabChangesFocus(true);
    MultiLineText::set(*txtSQL, QStringLiteral("SELECT ....\r\n"));

    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("data base:"), cboxDatabase);
    layout->addLayout(form);
    auto* label = new QLabel(tr("SQL code:"), page);
    label->setBuddy(txtSQL);
    layout->addWidget(label);
    layout->addWidget(txtSQL, 1);
}

void ActionDialog::selectPage(const QString& key)
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->tabBar()->tabData(i).toString() == key) {
            m_tabs->setCurrentIndex(i);
            return;
        }
    }
}

QString ActionDialog::currentPageKey() const
{
    return m_tabs->tabBar()->tabData(m_tabs->currentIndex()).toString();
}

void ActionDialog::fillFrom(const cBlock& block)
{
    const QString& action = block.zAction;
    if (action == kDefinition) {
        selectPage(kDefinition);
        cboxVarName->setEditText(block.zParam1);
        txtVarValue->setText(block.zParam2);
    } else if (const int position = OperatorTable::arithmetic().positionOf(action); position >= 0) {
        selectPage(kArithmetic);
        cboxOperand1->setEditText(block.zParam1);
        cboxOperand2->setEditText(block.zParam2);
        cboxOperation->setCurrentIndex(position);
        cboxResult->setEditText(block.zParam3);
    } else if (const int position = OperatorTable::strings().positionOf(action); position >= 0) {
        selectPage(kStrings);
        cboxString1->setEditText(block.zParam1);
        cboxString2->setEditText(block.zParam2);
        cboxStringOperation->setCurrentIndex(position);
        cboxStringResult->setEditText(block.zParam3);
    } else if (action == kSql) {
        selectPage(kSql);
        cboxDatabase->setEditText(block.zParam1);
        MultiLineText::set(*txtSQL, block.zParam2);
    }
}

std::optional<BlockAction> ActionDialog::actionValue(const cBlock& current) const
{
    BlockAction action = BlockAction::of(current);
    const QString key = currentPageKey();
    if (key == kDefinition) {
        action.zAction = kDefinition;
        action.zParam1 = cboxVarName->currentText();
        action.zParam2 = txtVarValue->text();
    } else if (key == kArithmetic) {
        action.zAction = OperatorTable::arithmetic().codeFor(cboxOperation->currentText());
        action.zParam1 = cboxOperand1->currentText();
        action.zParam2 = cboxOperand2->currentText();
        action.zParam3 = cboxResult->currentText();
    } else if (key == kStrings) {
        action.zAction = OperatorTable::strings().codeFor(cboxStringOperation->currentText());
        action.zParam1 = cboxString1->currentText();
        action.zParam2 = cboxString2->currentText();
        action.zParam3 = cboxStringResult->currentText();
    } else if (key == kSql) {
        action.zAction = kSql;
        action.zParam1 = cboxDatabase->currentText();
        action.zParam2 = MultiLineText::get(*txtSQL);
    } else {
        return std::nullopt;
    }
    return action;
}

void ActionDialog::showEvent(QShowEvent* event)
{
    BlockDialog::showEvent(event);
    const QList<QWidget*> firstFields{cboxVarName, cboxOperand1, cboxString1, cboxDatabase};
    if (QWidget* first = firstFields.value(m_tabs->currentIndex()))
        first->setFocus(Qt::OtherFocusReason);
}

QList<QComboBox*> ActionDialog::nameAndValueBoxes() const
{
    return {cboxVarName, cboxOperand1, cboxOperand2, cboxResult, cboxString1, cboxString2, cboxStringResult};
}

void ActionDialog::fillRecentLists()
{
    for (QComboBox* box : nameAndValueBoxes())
        recent().fillCombo_var_val(*box);
}

void ActionDialog::saveRecentValues()
{
    // The boxes of the pages not chosen are offered too.
    for (QComboBox* box : nameAndValueBoxes())
        recent().addRecentVarVal(box->currentText());
}
