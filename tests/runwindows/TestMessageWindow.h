#pragma once

#include <QObject>

// The message window: appending, dismissing, the end of a made executable,
// and the message box used while a modal dialog is open.
class TestMessageWindow : public QObject {
    Q_OBJECT

private slots:
    void messagesAppendAndOkClearsThem();
    void lineBreaksInMessagesBecomeLines();
    void messagesLoggedBeforeTheWindowAreShown();
    void droppedMessagesLeaveTheTextArea();

    void dismissing_data();
    void dismissing();

    void modalDialogFallsBackToMessageBox();
};
