/*
 * Mirrors the message log in a text area while batching the costly document edits. New messages
 * wait in m_pending until the append timer, or a caller that wants the text, runs appendPending,
 * which first takes out the lines of dropped messages and then appends the queue as one text.
 * m_linesPerMessage, m_pending and m_dropLines together map the log's rows to lines and must
 * change in step. A new message also shows the window, or a message box while another modal dialog
 * is open; dismissing either way of closing empties the log.
 */
#include "MessageWindow.h"

#include "TextHelpers.h"
#include "ZentrelContext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {
// 90 twips, a sixteenth of an inch, around the text area and the button.
constexpr int kMargin = 6;

// The pair is replaced first, since a lone CR rule would turn "a\r\nb" into three lines instead of
// two. The line counts kept per message rely on a line feed being the one break left.
QString asLines(const QString& message)
{
    QString lines = message;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

QFont messageFont()
{
    QFont font(QStringLiteral("Arial"), 9);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
} // namespace

MessageWindow::MessageWindow(ZentrelContext& context, QWidget* owner) : QDialog(owner), m_context(context)
{
    setWindowTitle(tr("Message"));
    if (owner)
        setWindowIcon(owner->windowIcon());
    setModal(false);
    setSizeGripEnabled(true);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtMessage"));
    m_text->setReadOnly(true);
    m_text->setFont(messageFont());
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The text edit's mouse events arrive at its viewport, so the filter has to sit there.
    m_text->viewport()->installEventFilter(this);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &MessageWindow::cmdOK_Click);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_ok);
    buttonRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttonRow);
    resize(440, 220);

    m_raiseTimer.setSingleShot(true);
    m_raiseTimer.setInterval(kRaiseInterval);
    connect(&m_raiseTimer, &QTimer::timeout, this, [this] {
        // The window may have been dismissed since the timer started.
        if (isVisible())
            raise();
    });

    m_appendTimer.setSingleShot(true);
    m_appendTimer.setInterval(kAppendInterval);
    connect(&m_appendTimer, &QTimer::timeout, this, &MessageWindow::appendPending);

    // Messages already logged are queued directly, not through messageAdded, which would show the
    // window during construction. Doing this before connecting lets the row numbers in later
    // removals match the queues from the start.
    MessageLog& log = m_context.messages;
    for (const QString& message : log.messages())
        m_pending.push_back(message);
    appendPending();
    connect(&log, &MessageLog::messageAdded, this, &MessageWindow::messageAdded);
    connect(&log, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { messagesRemoved(first, last); });
    connect(&log, &QAbstractItemModel::modelReset, this, &MessageWindow::clearTextArea);
}

bool MessageWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Messages about a block begin with its identifier, after the
            // word Block in English or in the user's language, and in the
            // editor its caption in brackets.
            const QRegularExpression namesBlock(QStringLiteral("^(?:Block|%1): (\\S+)(?: \\(.*\\))? - ")
                                                    .arg(QRegularExpression::escape(tr("Block"))));
            // With wrapping off, a block is one line of the display. "Block: id7 (Start) - failed"
            // yields id7. The click is still passed on afterwards, so placing the cursor and
            // selecting work as usual.
            const QString line = m_text->cursorForPosition(mouse->position().toPoint()).block().text();
            const QRegularExpressionMatch match = namesBlock.match(line);
            if (match.hasMatch())
                emit blockChosen(match.captured(1));
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString MessageWindow::text()
{
    appendPending();
    return m_text->toPlainText();
}

QPlainTextEdit* MessageWindow::textArea()
{
    appendPending();
    return m_text;
}

QMessageBox* MessageWindow::fallbackBox() const
{
    return m_fallback.data();
}

void MessageWindow::appendPending()
{
    m_appendTimer.stop();
    if (m_dropLines > 0) {
        removeLines(0, m_dropLines);
        m_dropLines = 0;
    }
    if (m_pending.empty())
        return;
    QString lines;
    for (const QString& message : m_pending) {
        const QString messageLines = asLines(message);
        if (!lines.isEmpty())
            lines += QLatin1Char('\n');
        lines += messageLines;
        // Counts breaks plus one: "a\nb" takes 2 lines. removeLines later uses these counts as
        // block numbers.
        m_linesPerMessage.push_back(int(messageLines.count(QLatin1Char('\n'))) + 1);
    }
    m_pending.clear();
    m_text->appendPlainText(lines);
}

void MessageWindow::clearTextArea()
{
    // Everything waiting goes with the text; a leftover m_dropLines would cut lines from the
    // messages that come next.
    m_appendTimer.stop();
    m_pending.clear();
    m_linesPerMessage.clear();
    m_dropLines = 0;
    m_text->clear();
}

// Takes the log's rows first to last out of both queues. Example: the shown messages take 1, 3 and
// 2 lines and one more is pending. Removing rows 2 to 3 erases the pending one, cuts last to 2,
// then finds firstLine 4 and lineCount 2 and removes those two lines.
void MessageWindow::messagesRemoved(int first, int last)
{
    // The log drops its oldest messages; some may not have reached the text
    // area yet.
    const int shown = int(m_linesPerMessage.size());
    const int total = shown + int(m_pending.size());
    // Cuts the range down to the rows held here. With none held, last becomes -1 and the call
    // ends.
    first = std::max(first, 0);
    last = std::min(last, total - 1);
    if (last < first)
        return;
    if (last >= shown) {
        const int from = std::max(first, shown) - shown;
        m_pending.erase(m_pending.begin() + from, m_pending.begin() + (last - shown + 1));
        last = shown - 1;
    }
    // True when all the removed rows were still pending, so the text area has nothing to give up.
    if (last < first)
        return;
    const auto begin = m_linesPerMessage.begin();
    const int firstLine = std::accumulate(begin, begin + first, 0);
    const int lineCount = std::accumulate(begin + first, begin + last + 1, 0);
    m_linesPerMessage.erase(begin + first, begin + last + 1);
    // Only counted for now: a log that drops an old message for each new one would otherwise cost
    // a document edit every time. The timer is started even with nothing pending, so the lines do
    // not linger until another message comes.
    if (first == 0) {
        // The oldest lines leave the text area together with the next append.
        m_dropLines += lineCount;
        if (!m_appendTimer.isActive())
            m_appendTimer.start();
        return;
    }
    // Lines already counted as dropped still stand at the top but are gone from m_linesPerMessage,
    // so they are added to the position.
    removeLines(m_dropLines + firstLine, lineCount);
}

void MessageWindow::removeLines(int firstLine, int lineCount)
{
    QTextDocument* document = m_text->document();
    const QTextBlock from = document->findBlockByNumber(firstLine);
    const QTextBlock kept = document->findBlockByNumber(firstLine + lineCount);
    QTextCursor cursor(document);
    if (kept.isValid()) {
        cursor.setPosition(from.position());
        cursor.setPosition(kept.position(), QTextCursor::KeepAnchor);
    } else {
        // Up to the end: the line break in front of the first removed line
        // goes too.
        cursor.setPosition(std::max(0, from.position() - 1));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}

void MessageWindow::messageAdded(const QString& message)
{
    m_pending.push_back(message);
    if (!m_appendTimer.isActive())
        m_appendTimer.start();
    QWidget* modal = QApplication::activeModalWidget();
    // If this window is itself the modal one, it can come forward and needs no substitute.
    if (modal && modal != this) {
        showFallback(message, modal);
        return;
    }
    present();
}

void MessageWindow::present()
{
    if (isMinimized()) {
        showNormal();
    } else if (!isVisible()) {
        show();
    } else if (!m_raiseTimer.isActive()) {
        // A flow may report thousands of times a second; bringing the window
        // forward for each would flood the window system.
        m_raiseTimer.start();
    }
}

void MessageWindow::showFallback(const QString& message, QWidget* modal)
{
    if (m_fallback) {
        m_fallback->setText(m_fallback->text() + QLatin1Char('\n') + asLines(message));
        return;
    }
    // The modal dialog is the parent, so the box opens above it and is destroyed with it. open()
    // returns at once, so the sender of the message does not wait for the user.
    auto* box =
        new QMessageBox(QMessageBox::NoIcon, ProgramTitle(), asLines(message), QMessageBox::Ok, modal);
    // Messages quote what flows and files contain; never read them as markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A QPointer, so it turns null by itself once the closed box is deleted, and the next message
    // can open a new one.
    m_fallback = box;
    box->open();
}

void MessageWindow::cmdOK_Click()
{
    hide();
    dismissed(true);
}

// Escape ends here. The base class's reject() is not called, so hiding and clearing run exactly as
// for OK.
void MessageWindow::reject()
{
    hide();
    dismissed(true);
}

void MessageWindow::dismissed(bool byUser)
{
    // The text area is left to follow the log's own signals. Log and flag are reset before
    // endProgramRequested goes out, so its receivers find the dismissal complete.
    m_context.messages.clear();
    m_context.bMessageShown = false;
    if (byUser && m_context.bEndWhenWindowsClosed && !m_context.bScreenShown)
        emit endProgramRequested();
}

void MessageWindow::changeEvent(QEvent* event)
{
    // This event comes on losing activation too, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_context.bMessageShown = true;
    QDialog::changeEvent(event);
}

void MessageWindow::showEvent(QShowEvent* event)
{
    m_context.bMessageShown = true;
    QDialog::showEvent(event);
}

void MessageWindow::closeEvent(QCloseEvent* event)
{
    // Closing is the end of this window's messages: the next one starts an
    // empty text area. Only a close from the window system is the user's.
    event->accept();
    // The base closeEvent is not called: it would go through reject() and so dismiss a second
    // time, counting a close by the program as the user's.
    dismissed(event->spontaneous());
}
