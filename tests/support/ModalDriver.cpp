/*
 * Polls for the dialog with zero-delay timers. whenShown() must be called before the code that
 * opens the dialog, since exec() blocks its caller and the timer then fires inside the dialog's
 * loop.
 */
#include "ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

void ModalDriver::whenShown(std::function<void(QDialog&)> act)
{
    schedule(std::move(act), 200);
}

void ModalDriver::schedule(std::function<void(QDialog&)> act, int attemptsLeft)
{
    QTimer::singleShot(0, [act = std::move(act), attemptsLeft]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            // Each miss schedules one more try, up to 200 after the first, so a dialog that never
            // comes ends the polling.
            if (attemptsLeft > 0)
                schedule(std::move(act), attemptsLeft - 1);
            else
                QTest::qFail("no modal dialog was shown", __FILE__, __LINE__);
            return;
        }
        // The user works in the dialog, so it has the keyboard.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog))
            QTest::qFail("the dialog did not become active", __FILE__, __LINE__);
        act(*dialog);
        if (dialog->isVisible()) {
            QTest::qFail("the dialog was left open", __FILE__, __LINE__);
            dialog->reject();
        }
    });
}
