/*
 * Edits the action of a flow block on six tabs, one for each kind of action. fillFrom() picks the
 * tab from the block's action and copies the parameters into its fields; actionValue() does the
 * reverse for whichever tab is open, so the two must agree on which field holds which parameter.
 * Tabs are told apart by a key stored with them, not by position or caption. The lists of recent
 * values are filled and saved across all tabs except the SQL one, which has its own editing rules
 * for Tab and Ctrl+Enter.
 */
#include "ActionDialog.h"

#include "ActionCode.h"
#include "ExpressionCheck.h"
#include "GShape.h"
#include "MultiLineText.h"
#include "OperatorTable.h"
#include "RecentValues.h"
#include "cBlock.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Four of these serve both as page key and as the action stored in the block. ARITHMETIC and
// STRINGS are page keys only: those pages store the code of the chosen operator.
const QString kDefinition = actionText(ActionCode::Definition);
const QString kArithmetic = QStringLiteral("ARITHMETIC");
const QString kStrings = QStringLiteral("STRINGS");
const QString kSql = actionText(ActionCode::Sql);
const QString kLet = actionText(ActionCode::Let);
const QString kArray = actionText(ActionCode::Array);

QLabel* centredLabel(const QString& text, QWidget* buddy)
{
    // The label takes its parent from the field, so the field must already have been created on
    // its page.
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
    // The order of these calls fixes the tab indexes, on which the list in showEvent() depends.
    createDefinitionPage();
    createArithmeticPage();
    createStringsPage();
    createSqlPage();
    createFormulaPage();
    createArrayPage();
    cmdOK = createOkButton(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(createOkRow(cmdOK));

    m_tabs->setCurrentIndex(0);
    // Each side is raised separately: a size hint of 600 by 200 gives 600 by 260.
    resize(sizeHint().expandedTo(QSize(540, 260)));
}

QWidget* ActionDialog::addPage(const QString& caption, const QString& key)
{
    // The page is created without a parent, as addTab() hands it over to the tab widget.
    auto* page = new QWidget;
    const int index = m_tabs->addTab(page, caption);
    // The caption is translated and so cannot identify the page; the key stays the same in every
    // language.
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
    // The entries must keep the table's order, since fillFrom() uses a table position as the list
    // index.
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
    // The operator list is just wide enough for its longest symbol, and its column gets no
    // stretch, which leaves the rest to the operands.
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
    // Stretches of 1, 2 and 1 centre the result box at about half the width of the page.
    resultRow->addStretch(1);
    resultRow->addWidget(result, 2);
    resultRow->addStretch(1);
    grid->addLayout(resultRow, 3, 0, 1, 3);
    // The caption is aligned to the bottom of its row, so the extra height becomes a gap below the
    // operands. With a spacing of 6 the row is at least 18 high.
    grid->setRowMinimumHeight(2, grid->spacing() * 3);
    // The empty last row takes up spare height and keeps the fields together at the top.
    grid->setRowStretch(4, 1);
}

void ActionDialog::createSqlPage()
{
    QWidget* page = addPage(tr("SQL operation"), kSql);
    cboxDatabase = createEditableCombo(page, QStringLiteral("cboxDatabase"));
    // Offered as a starting name; fillFrom() replaces it when the block already holds an SQL
    // action.
    cboxDatabase->addItem(QStringLiteral("Project1.db"));
    cboxDatabase->setCurrentIndex(0);

    txtSQL = new QPlainTextEdit(page);
    txtSQL->setObjectName(QStringLiteral("txtSQL"));
    // Long statements keep their lines as typed and are scrolled sideways.
    txtSQL->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtSQL->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtSQL->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box for OK instead of typing a tab character.
    txtSQL->setTabChangesFocus(true);
    MultiLineText::set(*txtSQL, QStringLiteral("SELECT ....\r\n"));
    // The filter sees Ctrl+Enter before the text box can handle it.
    txtSQL->installEventFilter(this);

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

void ActionDialog::createFormulaPage()
{
    QWidget* page = addPage(tr("Formula"), kLet);
    cboxLetTarget = createEditableCombo(page, QStringLiteral("cboxLetTarget"));
    // The target is checked in its own form, because it must name something that can be stored to,
    // while the box below takes a whole expression.
    m_letTargetCheck = new ExpressionCheck(*cboxLetTarget, ExpressionCheck::Form::Target, page);
    cboxLetExpression = createEditableCombo(page, QStringLiteral("cboxLetExpression"));
    m_letExpressionCheck = new ExpressionCheck(*cboxLetExpression, ExpressionCheck::Form::Expression, page);

    auto* form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    addCheckedRow(form, tr("Store in (variable or element):"), cboxLetTarget, m_letTargetCheck);
    addCheckedRow(form, tr("Expression:"), cboxLetExpression, m_letExpressionCheck);
}

void ActionDialog::createArrayPage()
{
    QWidget* page = addPage(tr("Array"), kArray);
    cboxArrayName = createEditableCombo(page, QStringLiteral("cboxArrayName"));
    // Only the name is held to the Name form; the number of elements may be an expression.
    m_arrayNameCheck = new ExpressionCheck(*cboxArrayName, ExpressionCheck::Form::Name, page);
    cboxArraySize = createEditableCombo(page, QStringLiteral("cboxArraySize"));
    m_arraySizeCheck = new ExpressionCheck(*cboxArraySize, ExpressionCheck::Form::Expression, page);

    auto* form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    addCheckedRow(form, tr("Array name:"), cboxArrayName, m_arrayNameCheck);
    addCheckedRow(form, tr("Number of elements:"), cboxArraySize, m_arraySizeCheck);
    auto* note = new QLabel(tr("Every element starts as 0; the elements are numbered from 0."), page);
    note->setWordWrap(true);
    form->addRow(note);
}

// The check's label goes into the field column of a row without a caption, so it stands directly
// under the box it belongs to.
void ActionDialog::addCheckedRow(QFormLayout* form, const QString& caption, QComboBox* box,
                                 ExpressionCheck* check)
{
    form->addRow(caption, box);
    form->addRow(QString(), check->label());
}

// A key that no tab carries leaves the open tab as it is.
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

// A block whose action fits none of the branches changes nothing, so the dialog keeps the page and
// the field contents it had.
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
        // Position 0 is the first operator and a valid match, which is why the test above is for
        // >= 0. Position 2 selects the third entry.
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
        // The statement goes through MultiLineText in both directions, set() here and get() in
        // actionValue(), so that line ends are treated alike.
        MultiLineText::set(*txtSQL, block.zParam2);
    } else if (action == kLet) {
        selectPage(kLet);
        cboxLetTarget->setEditText(block.zParam1);
        cboxLetExpression->setEditText(block.zParam2);
    } else if (action == kArray) {
        selectPage(kArray);
        cboxArrayName->setEditText(block.zParam1);
        cboxArraySize->setEditText(block.zParam2);
    }
}

std::optional<BlockAction> ActionDialog::actionValue(const cBlock& current) const
{
    // The result starts from the block's present action, and each page overwrites only what it
    // edits. The Definition page, for one, sets the action and two parameters and does not touch
    // zParam3.
    BlockAction action = BlockAction::of(current);
    const QString key = currentPageKey();
    if (key == kDefinition) {
        action.zAction = kDefinition;
        action.zParam1 = cboxVarName->currentText();
        action.zParam2 = txtVarValue->text();
    } else if (key == kArithmetic) {
        // The list shows symbols, but the block stores codes, so the chosen symbol is looked up in
        // the table. fillFrom() goes the other way with positionOf().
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
    } else if (key == kLet) {
        action.zAction = kLet;
        action.zParam1 = cboxLetTarget->currentText();
        action.zParam2 = cboxLetExpression->currentText();
    } else if (key == kArray) {
        action.zAction = kArray;
        action.zParam1 = cboxArrayName->currentText();
        action.zParam2 = cboxArraySize->currentText();
    } else {
        // A page without a branch here gives no action at all, so a new page needs one in this
        // method as well as in fillFrom().
        return std::nullopt;
    }
    return action;
}

void ActionDialog::showEvent(QShowEvent* event)
{
    BlockDialog::showEvent(event);
    // One field for each tab, in tab order: index 3 is the SQL page and gives cboxDatabase. A new
    // or moved page has to be matched here.
    const QList<QWidget*> firstFields{cboxVarName,  cboxOperand1,  cboxString1,
                                      cboxDatabase, cboxLetTarget, cboxArrayName};
    // value() gives null for an index outside the list, and the focus then stays where it was.
    if (QWidget* first = firstFields.value(m_tabs->currentIndex()))
        first->setFocus(Qt::OtherFocusReason);
}

QList<QComboBox*> ActionDialog::nameAndValueBoxes() const
{
    // cboxDatabase is in neither this list nor expressionBoxes(), so database names do not mix
    // with the recent variables and values.
    return {cboxVarName, cboxOperand1, cboxOperand2, cboxResult, cboxString1, cboxString2, cboxStringResult};
}

QList<QComboBox*> ActionDialog::expressionBoxes() const
{
    return {cboxLetTarget, cboxLetExpression, cboxArrayName, cboxArraySize};
}

void ActionDialog::fillRecentLists()
{
    // Filling and saving go over the same boxes, so a value typed on one page can be offered on
    // the others.
    for (QComboBox* box : nameAndValueBoxes() + expressionBoxes())
        recent().fillCombo_var_val(*box);
}

void ActionDialog::saveRecentValues()
{
    // The boxes of the pages not chosen are offered too.
    for (QComboBox* box : nameAndValueBoxes() + expressionBoxes())
        recent().addRecentVarVal(box->currentText());
}

bool ActionDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSQL && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Enter is the key on the number pad. It carries a keypad modifier of its own, so Ctrl
        // is tested as one bit and not by comparing all modifiers.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & Qt::ControlModifier)) {
            // Clicking the button takes the same way as the mouse does, and does nothing while the
            // button is disabled.
            cmdOK->click();
            // The key counts as handled and does not reach the text box.
            return true;
        }
    }
    return BlockDialog::eventFilter(watched, event);
}
