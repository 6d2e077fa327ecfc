#include "TestGridWindows.h"
#include "TestMessageWindow.h"
#include "TestRunBar.h"
#include "TestScreenWindow.h"

#include <QApplication>
#include <QTest>

#include <vector>

// One executable for the run windows, each class a suite of its own. A first
// argument naming a suite ("TestRunBar") runs only that one, with the
// remaining arguments (test functions, options) passed to it.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestScreenWindow screen;
    TestGridWindows grids;
    TestMessageWindow messages;
    TestRunBar runBar;
    const std::vector<QObject*> suites{&screen, &grids, &messages, &runBar};

    QStringList args = QCoreApplication::arguments();
    QObject* only = nullptr;
    if (args.size() > 1) {
        for (QObject* suite : suites)
            if (args.at(1) == QLatin1String(suite->metaObject()->className()))
                only = suite;
        if (only)
            args.removeAt(1);
    }
    int failures = 0;
    for (QObject* suite : suites)
        if (!only || suite == only)
            failures += QTest::qExec(suite, args);
    return failures == 0 ? 0 : 1;
}
