#pragma once

#include "BlockDialog.h"

class ExpressionCheck;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// "Action": one dialog for six kinds of Action block, one tab page each,
// keyed "DEFINITION", "ARITHMETIC", "STRINGS", "SQL", "LET" (a formula) and
// "ARRAY". The page showing when OK is pressed decides the action code.
// Enter presses OK in every one-line box; in the SQL box Enter starts a new
// line and Ctrl+Enter presses OK. The formula and array boxes are read as
// they are typed, and a mistake is shown beneath its box.
class ActionDialog : public BlockDialog {
    Q_OBJECT
public:
    explicit ActionDialog(RecentValues& recent, QWidget* parent = nullptr);

    // Shows the page with this key, as a click on its tab does; an unknown
    // key changes nothing.
    void selectPage(const QString& key);
    QString currentPageKey() const;

    void fillFrom(const cBlock& block) override;
    std::optional<BlockAction> actionValue(const cBlock& current) const override;

protected:
    void fillRecentLists() override;
    void saveRecentValues() override;
    // Puts the caret into the first field of the page shown.
    void showEvent(QShowEvent* event) override;
    // Ctrl+Enter in the SQL box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An empty page under a new tab.
    QWidget* addPage(const QString& caption, const QString& key);
    void createDefinitionPage();
    void createArithmeticPage();
    void createStringsPage();
    void createSqlPage();
    void createFormulaPage();
    void createArrayPage();
    // The box, and its check's line beneath it, as one row of a form.
    static void addCheckedRow(class QFormLayout* form, const QString& caption, QComboBox* box,
                              ExpressionCheck* check);
    // Operand 1, operator and operand 2 in a row, the result box centred
    // beneath at half the width.
    static void layOutOperationPage(QWidget* page, const QString& leftCaption, QComboBox* left,
                                    QComboBox* operation, const QString& rightCaption, QComboBox* right,
                                    QComboBox* result);
    // The seven name and value boxes, in the order they are filled and saved.
    QList<QComboBox*> nameAndValueBoxes() const;
    // The formula and array boxes, offered to the same recent list.
    QList<QComboBox*> expressionBoxes() const;

    QTabWidget* m_tabs = nullptr;

    QComboBox* cboxVarName = nullptr;
    QLineEdit* txtVarValue = nullptr;

    QComboBox* cboxOperand1 = nullptr;
    QComboBox* cboxOperation = nullptr;
    QComboBox* cboxOperand2 = nullptr;
    QComboBox* cboxResult = nullptr;

    QComboBox* cboxString1 = nullptr;
    QComboBox* cboxStringOperation = nullptr;
    QComboBox* cboxString2 = nullptr;
    QComboBox* cboxStringResult = nullptr;

    QComboBox* cboxDatabase = nullptr;
    QPlainTextEdit* txtSQL = nullptr;

    QComboBox* cboxLetTarget = nullptr;
    QComboBox* cboxLetExpression = nullptr;
    ExpressionCheck* m_letTargetCheck = nullptr;
    ExpressionCheck* m_letExpressionCheck = nullptr;

    QComboBox* cboxArrayName = nullptr;
    QComboBox* cboxArraySize = nullptr;
    ExpressionCheck* m_arrayNameCheck = nullptr;
    ExpressionCheck* m_arraySizeCheck = nullptr;

    QPushButton* cmdOK = nullptr;
};
