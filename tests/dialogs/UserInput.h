#pragma once

#include <QString>

class QComboBox;
class QDialog;
class QTabWidget;
class QWidget;

// What a user does with the dialogs' controls, sent as real key and mouse
// events.
class UserInput {
public:
    // Replaces the text of a line edit, an editable combo box or a multi-line
    // box: focus it, select all, then type; "\n" is typed as Enter.
    static void type(QWidget& field, const QString& text);
    // Chooses an entry of a drop-down list with the keyboard.
    static void pick(QComboBox& list, const QString& entry);
    static void chooseTab(QTabWidget& tabs, const QString& caption);
    static void clickOk(QDialog& dialog);
    static void pressEnter(QWidget& field);

    // The text a control shows, whatever its kind.
    static QString textOf(const QWidget& field);
};
