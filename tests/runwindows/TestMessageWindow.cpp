/*
 * Logs messages in a ZentrelContext and checks how MessageWindow presents them and what dismissing
 * it does. A logged message brings up the window, and dismissing it empties both the log and the
 * text and clears bMessageShown. Depending on two flags in the context, dismissal can also ask for
 * the program's end. While a modal dialog is active, messages appear in a message box instead, and
 * there the log keeps its rows.
 */
#include "TestMessageWindow.h"

#include "MessageWindow.h"
#include "ZentrelContext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Marks the close event as coming from the window system, which sets a click on the close box
// apart from a call to close(). Only the event is delivered; the steps by which close() hides a
// widget do not run, so dismissing() skips its visibility check for this case.
void userClose(QWidget& window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify, unlike sendEvent, keeps the event spontaneous.
    QApplication::instance()->notify(&window, &event);
}

QList<QMessageBox*> openMessageBoxes()
{
    QList<QMessageBox*> boxes;
    // Hidden boxes are passed over, so one that is closed but not yet deleted does not count.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

} // namespace

void TestMessageWindow::messagesAppendAndOkClearsThem()
{
    ZentrelContext context;
    QWidget owner;
    MessageWindow window(context, &owner);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Message"));

    context.messages.ShowMessage(QStringLiteral("STACK OVERFLOW!"));
    context.messages.ShowMessage(QStringLiteral("Variable: x - not defined!"));
    context.messages.ShowMessage(QStringLiteral("Block: id3 - NOT CONNECTED!"));
    QVERIFY(window.isVisible());
    QVERIFY(!window.isModal());
    QCOMPARE(window.parentWidget(), &owner);
    QVERIFY(context.bMessageShown);
    // The text area receives the messages by itself, together.
    auto* textArea = window.findChild<QPlainTextEdit*>(QStringLiteral("txtMessage"));
    QVERIFY(textArea);
    QTRY_COMPARE(textArea->document()->blockCount(), 3);
    QCOMPARE(window.text(),
             QStringLiteral("STACK OVERFLOW!\nVariable: x - not defined!\nBlock: id3 - NOT CONNECTED!"));
    QVERIFY(window.textArea()->isReadOnly());
    QVERIFY(window.okButton()->isDefault());

    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.text(), QString());
    QCOMPARE(context.messages.rowCount(), 0);
    QVERIFY(!context.bMessageShown);

    // The next message starts an empty text area.
    context.messages.ShowMessage(QStringLiteral("again"));
    QVERIFY(window.isVisible());
    QCOMPARE(window.text(), QStringLiteral("again"));
}

void TestMessageWindow::lineBreaksInMessagesBecomeLines()
{
    ZentrelContext context;
    MessageWindow window(context);
    // The carriage return and line feed together make one line break: two lines from this message
    // and one from the next give 3 blocks, with no empty line between.
    context.messages.ShowMessage(
        QStringLiteral("Cannot return to calling function\r\nStack contains wrong data for return IP: id7"));
    context.messages.ShowMessage(QStringLiteral("last"));
    QCOMPARE(window.textArea()->document()->blockCount(), 3);
    QCOMPARE(window.text(),
             QStringLiteral("Cannot return to calling function\nStack contains wrong data for return IP: "
                            "id7\nlast"));
}

void TestMessageWindow::messagesLoggedBeforeTheWindowAreShown()
{
    ZentrelContext context;
    context.messages.ShowMessage(QStringLiteral("early"));
    // "early" is already in the log at this point, so the window has to take over existing rows as
    // well as follow new ones.
    MessageWindow window(context);
    context.messages.ShowMessage(QStringLiteral("late"));
    QCOMPARE(window.text(), QStringLiteral("early\nlate"));
}

void TestMessageWindow::droppedMessagesLeaveTheTextArea()
{
    ZentrelContext context;
    MessageWindow window(context);
    // This message fills two lines of the text area but one row of the log. The loop then adds
    // just enough messages to push it out, and both its lines must go; removing one line per
    // dropped row would leave its second line at the top.
    context.messages.ShowMessage(QStringLiteral("first\r\nsecond line of the first"));
    for (int i = 1; i <= MessageLog::kMaxRows; ++i)
        context.messages.ShowMessage(QStringLiteral("message %1").arg(i));

    // The log keeps the newest messages; the text area shows exactly those.
    QCOMPARE(context.messages.rowCount(), MessageLog::kMaxRows);
    QCOMPARE(window.textArea()->document()->blockCount(), MessageLog::kMaxRows);
    QCOMPARE(window.textArea()->document()->firstBlock().text(), QStringLiteral("message 1"));
    QCOMPARE(window.textArea()->document()->lastBlock().text(),
             QStringLiteral("message %1").arg(MessageLog::kMaxRows));

    context.messages.ShowMessage(QStringLiteral("one more"));
    QCOMPARE(window.textArea()->document()->blockCount(), MessageLog::kMaxRows);
    QCOMPARE(window.textArea()->document()->firstBlock().text(), QStringLiteral("message 2"));
    QCOMPARE(window.textArea()->document()->lastBlock().text(), QStringLiteral("one more"));
}

void TestMessageWindow::dismissing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("endWhenWindowsClosed");
    QTest::addColumn<bool>("screenShown");
    QTest::addColumn<bool>("endRequested");

    // The end is requested only when the flag for it is set, the console is not shown and the user
    // dismisses the window. The last row has the same flags as the first case that ends the
    // program, but close() called from code requests nothing.
    QTest::newRow("OK in the editor") << QStringLiteral("ok") << false << false << false;
    QTest::newRow("OK, run over, console closed") << QStringLiteral("ok") << true << false << true;
    QTest::newRow("OK, run over, console still shown") << QStringLiteral("ok") << true << true << false;
    QTest::newRow("close box, run over, console closed") << QStringLiteral("user") << true << false << true;
    QTest::newRow("close box, run over, console shown") << QStringLiteral("user") << true << true << false;
    QTest::newRow("close box in the editor") << QStringLiteral("user") << false << false << false;
    QTest::newRow("Escape, run over, console closed") << QStringLiteral("escape") << true << false << true;
    QTest::newRow("closed by the program") << QStringLiteral("program") << true << false << false;
}

void TestMessageWindow::dismissing()
{
    QFETCH(QString, how);
    QFETCH(bool, endWhenWindowsClosed);
    QFETCH(bool, screenShown);
    QFETCH(bool, endRequested);

    ZentrelContext context;
    MessageWindow window(context);
    QSignalSpy ends(&window, &MessageWindow::endProgramRequested);
    context.messages.ShowMessage(QStringLiteral("the run ended"));
    QVERIFY(window.isVisible());
    // Set while the window is already up, because the outcome goes by their values at the moment
    // of dismissal.
    context.bEndWhenWindowsClosed = endWhenWindowsClosed;
    context.bScreenShown = screenShown;

    if (how == QLatin1String("ok"))
        window.okButton()->click();
    else if (how == QLatin1String("user"))
        userClose(window);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&window, Qt::Key_Escape);
    else
        window.close();

    QCOMPARE(ends.size(), endRequested ? 1 : 0);
    // The clean-up is the same for every way of dismissing, whether or not the end is requested.
    QVERIFY(!context.bMessageShown);
    QCOMPARE(context.messages.rowCount(), 0);
    QCOMPARE(window.text(), QString());
    if (how != QLatin1String("user"))
        QVERIFY(!window.isVisible());
}

void TestMessageWindow::modalDialogFallsBackToMessageBox()
{
    ZentrelContext context;
    QWidget owner;
    MessageWindow window(context, &owner);
    QDialog modal(&owner);

    QPointer<QMessageBox> box;
    bool modalWasActive = false;
    bool windowShown = true;
    int boxesWithTwoMessages = 0;
    QString boxText;
    // exec() blocks until the dialog ends, so the timer runs this inside its event loop, while the
    // dialog is active. Results are stored and checked afterwards: a failed QVERIFY in here would
    // leave the lambda before reject(), and exec() would not return.
    QTimer::singleShot(0, &modal, [&] {
        modalWasActive = QApplication::activeModalWidget() == &modal;
        context.messages.ShowMessage(QStringLiteral("<b>Cannot load function: fact</b>"));
        box = window.fallbackBox();
        windowShown = window.isVisible();
        // A second message goes into the same box instead of a new one.
        context.messages.ShowMessage(QStringLiteral("Block: id2 - NOT CONNECTED!"));
        boxesWithTwoMessages = int(openMessageBoxes().size());
        boxText = box ? box->text() : QString();
        modal.reject();
    });
    modal.exec();

    QVERIFY(modalWasActive);
    QVERIFY(box);
    QVERIFY(!windowShown);
    QCOMPARE(boxesWithTwoMessages, 1);
    QCOMPARE(boxText, QStringLiteral("<b>Cannot load function: fact</b>\nBlock: id2 - NOT CONNECTED!"));
    // As plain text the tags in the message stay visible; with automatic detection Qt would take
    // them for formatting.
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->standardButtons(), QMessageBox::Ok);
    // The log and the text area hold each message once, nothing more.
    QCOMPARE(context.messages.rowCount(), 2);
    QCOMPARE(window.text(), QStringLiteral("<b>Cannot load function: fact</b>\nBlock: id2 - NOT CONNECTED!"));

    box->button(QMessageBox::Ok)->click();
    // A deletion put off with deleteLater() waits for the event loop, which does not run here, so
    // the posted event is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());

    // Without a modal dialog the window itself shows again.
    context.messages.ShowMessage(QStringLiteral("after"));
    QVERIFY(window.isVisible());
    QVERIFY(!window.fallbackBox());
}
