#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <QString>

#include <deque>

class QMessageBox;
class QPlainTextEdit;
class QPushButton;
class ZentrelContext;

// The window "Message": every message of the context's message log, one
// after another in a read-only text area, dismissed all at once with OK. It
// is modeless and owned by the main window; each new message shows it (or
// brings it back) without waiting for the user.
//
// While a modal dialog is open a modeless window cannot come forward, so a
// message then opens a standard message box with the text alone instead
// (the text area still receives it, as it mirrors the log). Further messages
// go into that same box while it is open rather than stacking new boxes.
//
// Dismissing (OK, the close box, Escape) empties the log and hides the
// window. In a made executable whose run has ended, dismissing it by the
// user while the console is not shown asks the host to end the program
// through endProgramRequested.
class MessageWindow : public QDialog {
    Q_OBJECT
public:
    // While visible, the window comes to the front at most this often.
    static constexpr int kRaiseInterval = 100; // ms
    // New messages reach the text area together, at most this often (about
    // the screen's refresh rate): a flow that reports on every step of a
    // fast loop must not wait for the text area's layout each time.
    static constexpr int kAppendInterval = 16; // ms

    explicit MessageWindow(ZentrelContext& context, QWidget* owner = nullptr);

    // The text area's contents, one line per message line. This and
    // textArea() bring the text area up to date first.
    QString text();
    QPlainTextEdit* textArea();
    // Moves the messages that wait for the text area into it.
    void appendPending();
    QPushButton* okButton() const { return m_ok; }
    // The message box open in place of this window; nullptr when none.
    QMessageBox* fallbackBox() const;

signals:
    void endProgramRequested();
    // The user clicked a line that names a block ("Block: id7 - ..."):
    // `tag` is the block's identifier.
    void blockChosen(const QString& tag);

public slots:
    void cmdOK_Click();
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void messageAdded(const QString& message);
    void messagesRemoved(int first, int last);
    void removeLines(int firstLine, int lineCount);
    void clearTextArea();
    void present();
    void showFallback(const QString& message, QWidget* modal);
    void dismissed(bool byUser);

    ZentrelContext& m_context;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_ok = nullptr;
    QPointer<QMessageBox> m_fallback;
    QTimer m_raiseTimer;
    QTimer m_appendTimer;
    // The log's messages in order: first those in the text area, with the
    // number of lines each takes there (so that messages the log drops can be
    // taken out again), then those still waiting to be appended.
    std::deque<int> m_linesPerMessage;
    std::deque<QString> m_pending;
    // Lines at the top of the text area whose messages the log has dropped.
    int m_dropLines = 0;
};
