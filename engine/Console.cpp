/*
 * Keeps the console's text in a fixed buffer and mirrors it on a surface when one is attached.
 * Prints add to the entry at m_linesUsed, scrolling first if the buffer or the window is full. An
 * input starts with beginInputLine, is redrawn in place by keys and by the blink timer, and enters
 * the buffer in endInputLine. Printing and input share one drawing position, m_x and m_y, so the
 * input line remembers where it began.
 */
#include "Console.h"

#include "IConsoleSurface.h"

#include <QAbstractEventDispatcher>
#include <QThread>

#include <algorithm>

namespace {
const QString kCaret = QStringLiteral("_");
}

Console::Console(QObject* parent) : QAbstractListModel(parent)
{
    m_inputTimer.setInterval(kInputInterval);
    connect(&m_inputTimer, &QTimer::timeout, this, &Console::inputTimerTick);
}

int Console::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kLines;
}

QVariant Console::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= kLines)
        return QVariant();
    return m_lines[index.row()];
}

void Console::setSurface(IConsoleSurface* surface)
{
    m_surface = surface;
    m_x = 0;
    m_y = 0;
    // A window opened while an input waits blinks its caret at once.
    if (m_inputPending && m_surface && QAbstractEventDispatcher::instance(thread()))
        m_inputTimer.start();
    else if (!m_surface)
        m_inputTimer.stop();
}

QString Console::line(int index) const
{
    return index >= 0 && index < kLines ? m_lines[index] : QString();
}

void Console::rowChanged(int row)
{
    const QModelIndex cell = index(row);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

// Draws from the current position and leaves it behind the last part. With a line height of 12,
// "ab\ncd" drawn at (10, 0) puts "ab" there and "cd" at (0, 12); newLine then moves on to (0, 24).
void Console::draw(const QString& text, bool newLine)
{
    if (!m_surface)
        return;
    // A line break inside the text moves down as printing it would.
    const double pitch = m_surface->lineHeight();
    const QStringList parts =
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            m_x = 0;
            m_y += pitch;
        }
        if (!parts[i].isEmpty())
            m_surface->drawText(m_x, m_y, parts[i]);
        m_x += m_surface->textWidth(parts[i]);
    }
    if (newLine) {
        m_x = 0;
        m_y += pitch;
    }
}

void Console::clearScreen()
{
    if (m_surface)
        m_surface->clear();
    m_x = 0;
    m_y = 0;
    for (QString& entry : m_lines)
        entry.clear();
    m_linesUsed = 0;
    emit dataChanged(index(0), index(kLines - 1), {Qt::DisplayRole});
}

void Console::ScrollIfNeeded()
{
    // True when one more line would not fit: with an inner height of 100 and a line height of 12,
    // y 84 still fits (96) but y 96 does not (108).
    const bool pastBottom = m_surface && m_surface->lineHeight() + m_y > m_surface->innerHeight();
    if (!pastBottom && m_linesUsed <= kLines - 1)
        return;
    // Moves every entry down one index, dropping the oldest; the overlap is allowed because the
    // target starts before the source.
    std::move(m_lines.begin() + 1, m_lines.end(), m_lines.begin());
    m_lines[kLines - 1].clear();
    if (m_surface)
        m_surface->clear();
    m_x = 0;
    m_y = 0;
    // A window too low for a single line gets here with no entry used, so the count must not drop
    // below 0.
    m_linesUsed = std::max(0, m_linesUsed - 1);
    for (int i = 0; i < m_linesUsed; ++i)
        draw(m_lines[i], true);
    emit dataChanged(index(0), index(kLines - 1), {Qt::DisplayRole});
}

void Console::printLine(const QString& text, bool noNewLine)
{
    ScrollIfNeeded();
    const int row = m_linesUsed;
    // Appends, because a print without a new line leaves its entry open: "a" without and then "b"
    // with a new line make one entry "ab", reported once. The scroll above keeps row within the
    // buffer.
    m_lines[row] += text;
    draw(text, !noNewLine);
    if (!noNewLine)
        m_linesUsed += 1;
    rowChanged(row);
    if (!noNewLine)
        emit lineCompleted(m_lines[row]);
}

void Console::setInputPending(bool pending)
{
    if (m_inputPending == pending)
        return;
    m_inputPending = pending;
    // The blinking caret needs a surface and an event loop; without them the
    // flag alone stands for the input timer.
    if (pending && m_surface && QAbstractEventDispatcher::instance(thread()))
        m_inputTimer.start();
    else
        m_inputTimer.stop();
    emit inputPendingChanged(pending);
}

void Console::beginInputLine(const QString& prompt)
{
    // Scrolls before the position is remembered, since a scroll moves the drawing position.
    ScrollIfNeeded();
    m_inputLeft = m_x;
    m_inputTop = m_y;
    m_inputPrompt = prompt;
    m_inputText.clear();
    m_caretChar = kCaret;
    // Nothing is drawn yet, so the first redraw must find no old line to erase.
    m_lastInputLine.clear();
    setInputPending(true);
}

QString Console::endInputLine()
{
    setInputPending(false);
    // The caret has to go before the redraw, because the redraw sets m_lastInputLine, which
    // becomes the buffer entry. With prompt "N" and "5" typed, the entry is "N >5" while the
    // caller gets "5".
    m_caretChar.clear();
    DrawInputLine();
    // Prints made while the input waited (from an event) may have filled the
    // buffer; make room as a print would.
    if (m_linesUsed > kLines - 1)
        ScrollIfNeeded();
    const int row = m_linesUsed;
    m_lines[row] = m_lastInputLine;
    m_linesUsed += 1;
    rowChanged(row);
    // Set only around the signal, so that a directly connected receiver can tell an input line
    // from a printed one.
    m_completingInput = true;
    emit lineCompleted(m_lines[row]);
    m_completingInput = false;
    return m_inputText;
}

void Console::cancelInput()
{
    setInputPending(false);
}

void Console::DrawInputLine()
{
    if (m_surface) {
        // Drawing the previous line in the background colour erases it.
        const quint32 colour = m_surface->textColor();
        m_surface->setTextColor(m_surface->backColor());
        m_x = m_inputLeft;
        m_y = m_inputTop;
        draw(m_lastInputLine, true);
        m_surface->setTextColor(colour);
    }
    const QString next = m_inputPrompt + QStringLiteral(" >") + m_inputText + m_caretChar;
    m_x = m_inputLeft;
    m_y = m_inputTop;
    draw(next, true);
    m_lastInputLine = next;
}

void Console::inputTimerTick()
{
    // Draws the current caret and then swaps it, so the next tick shows the other one.
    DrawInputLine();
    m_caretChar = m_caretChar == kCaret ? QStringLiteral(" ") : kCaret;
}

void Console::processKey(int keyCode)
{
    // Enter only ends the waiting; the line is finished and drawn without its caret by
    // endInputLine.
    if (keyCode == 13)
        setInputPending(false);
    else if (keyCode == 8) {
        if (!m_inputText.isEmpty())
            m_inputText.chop(1);
    } else if (m_inputPending) {
        m_inputText += QChar(char16_t(keyCode));
    }
    if (m_inputPending)
        DrawInputLine();
}

// Takes the text as it is: unlike in processKey, Enter and Backspace characters have no special
// effect here.
void Console::typeText(const QString& text)
{
    if (!m_inputPending)
        return;
    m_inputText += text;
    DrawInputLine();
}
