/*
 * Turns a test's wishes into key and mouse events on a dialog's controls, and reads back the text
 * they show.
 */
#include "UserInput.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

QWidget& keyTarget(QWidget& field)
{
    // An editable combo box is typed into through its inner line edit.
    if (auto* box = qobject_cast<QComboBox*>(&field); box && box->lineEdit())
        return *box->lineEdit();
    return field;
}

} // namespace

void UserInput::type(QWidget& field, const QString& text)
{
    field.setFocus(Qt::MouseFocusReason);
    QWidget& target = keyTarget(field);
    // With the old text selected, the first typed character replaces it; an empty text types
    // nothing, so Delete has to clear the box.
    QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(&target, Qt::Key_Delete);
        return;
    }
    // "SELECT *\nFROM t" becomes two lines with one Return between them.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(&target, Qt::Key_Return);
        QTest::keyClicks(&target, lines.at(i));
    }
}

void UserInput::pick(QComboBox& list, const QString& entry)
{
    list.setFocus(Qt::MouseFocusReason);
    // Starts at the first entry and steps down at most count() times. An entry that is not listed
    // leaves the last one chosen, without a failure.
    QTest::keyClick(&list, Qt::Key_Home);
    for (int i = 0; i < list.count() && list.currentText() != entry; ++i)
        QTest::keyClick(&list, Qt::Key_Down);
}

void UserInput::chooseTab(QTabWidget& tabs, const QString& caption)
{
    QTabBar* bar = tabs.tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabText(i) == caption) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            return;
        }
    }
}

void UserInput::clickOk(QDialog& dialog)
{
    if (auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")))
        QTest::mouseClick(ok, Qt::LeftButton);
}

void UserInput::pressEnter(QWidget& field)
{
    QTest::keyClick(&keyTarget(field), Qt::Key_Return);
}

QString UserInput::textOf(const QWidget& field)
{
    if (auto* box = qobject_cast<const QComboBox*>(&field))
        return box->currentText();
    if (auto* edit = qobject_cast<const QLineEdit*>(&field))
        return edit->text();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(&field))
        return edit->toPlainText();
    // Other kinds of control give an empty string.
    return QString();
}
