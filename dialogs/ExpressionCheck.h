#pragma once

#include "Expression.h"

#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// Reads a box's text as the user types it and says, on a line beneath the
// box, why and where it cannot be read. The line is a link: following it puts
// the cursor at the place of the mistake. An empty box says nothing (a new
// block starts empty); a text that cannot be read may still be stored, since
// the run and the checks report it too.
class ExpressionCheck : public QObject {
    Q_OBJECT
public:
    enum class Form {
        Expression, // any expression
        Target,     // a variable or an element `name[index]`
        Name,       // a plain name, as an array's
    };

    // The line is made on `parent`, named after the box with "Error" added;
    // the caller lays it out beneath the box.
    ExpressionCheck(QComboBox& box, Form form, QWidget* parent);

    QLabel* label() const { return m_label; }
    bool hasError() const { return m_hasError; }
    // Meaningful when hasError().
    const ExpressionError& error() const { return m_error; }
    // Reads the box again (its text was set by the program).
    void check();
    // Puts the box's cursor at the mistake's place and the focus in the box.
    void showPlace();

private:
    QLineEdit* edit() const;

    QComboBox& m_box;
    Form m_form;
    QLabel* m_label = nullptr;
    bool m_hasError = false;
    ExpressionError m_error;
};
