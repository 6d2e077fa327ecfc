#pragma once

#include "BlockDialogs.h"
#include "DialogHarness.h"

#include <QObject>
#include <QStringList>
#include <QWidget>
#include <memory>

class QComboBox;
class QDialog;
class QLabel;

Q_DECLARE_METATYPE(BlockDialogs::Kind)

// The base of the dialog test objects: every test function gets a harness of
// its own, and the controls are reached by their object names.
class DialogTestCase : public QObject {
    Q_OBJECT

protected:
    // The named control below `parent`. A missing one ends the run, as every
    // later step of the test would act on nothing.
    template <class T> static T& child(QWidget& parent, const char* name);
    static QStringList itemsOf(const QComboBox& box);
    static QLabel& labelFor(QWidget& dialog, const QWidget& buddy);
    // Presses Tab from the focused control once for each of `names`, checking
    // that the named control takes the focus each time.
    static void tabThrough(QDialog& dialog, const QStringList& names);

    std::unique_ptr<DialogHarness> h;

private slots:
    void init();
    void cleanup();

private:
    [[noreturn]] static void missing(const char* what, const char* name);
};

template <class T> T& DialogTestCase::child(QWidget& parent, const char* name)
{
    if (T* found = parent.findChild<T*>(QString::fromLatin1(name)))
        return *found;
    missing("control", name);
}
