#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Telling the user something that asks nothing back: one text and OK. The
// dialogs keep such a function so that tests can record what would be
// shown instead of showing it; the default shows a NoticeBox.
using Notice = std::function<void(QWidget* owner, const QString& text)>;

class NoticeBox {
public:
    // A modal message box over `owner` with the program's title, the text
    // and OK.
    static void show(QWidget* owner, const QString& text, QMessageBox::Icon icon = QMessageBox::Information);
    // show() with the default icon, as a Notice.
    static Notice standard();
};
