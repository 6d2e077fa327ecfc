/*
 * Gives each test function a harness of its own and finds the controls and labels its dialogs
 * show.
 */
#include "DialogTestCase.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QtTest>

QStringList DialogTestCase::itemsOf(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

QLabel& DialogTestCase::labelFor(QWidget& dialog, const QWidget& buddy)
{
    // The buddy link decides, so the match does not depend on the label's text or position.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() == &buddy)
            return *label;
    missing("label for", qPrintable(buddy.objectName()));
}

void DialogTestCase::tabThrough(QDialog& dialog, const QStringList& names)
{
    for (const QString& name : names) {
        // The focus widget is looked up for each key, since each Tab moves it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A failed check returns from this helper only, not from its caller.
        QVERIFY2(child<QWidget>(dialog, name.toLatin1().constData()).hasFocus(), qPrintable(name));
    }
}

void DialogTestCase::init()
{
    h = std::make_unique<DialogHarness>();
}

void DialogTestCase::cleanup()
{
    h.reset();
}

void DialogTestCase::missing(const char* what, const char* name)
{
    qFatal("no %s %s", what, name);
}
