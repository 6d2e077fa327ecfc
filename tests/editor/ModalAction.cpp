/*
 * Finds the modal dialog by looking from a zero-delay timer that re-queues itself, up to 201
 * looks, before it runs the action.
 */
#include "ModalAction.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

void ModalAction::whenShown(std::function<void(QWidget&)> act)
{
    schedule(std::move(act), 200);
}

void ModalAction::schedule(std::function<void(QWidget&)> act, int attemptsLeft)
{
    // Nothing runs until an event loop turns, so the caller can go on into exec() first.
    QTimer::singleShot(0, [act = std::move(act), attemptsLeft]() mutable {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible()) {
            if (attemptsLeft > 0)
                schedule(std::move(act), attemptsLeft - 1);
            else
                QTest::qFail("no modal dialog was shown", __FILE__, __LINE__);
            return;
        }
        act(*dialog);
        if (dialog->isVisible()) {
            QTest::qFail("the dialog was left open", __FILE__, __LINE__);
            dialog->close();
        }
    });
}
