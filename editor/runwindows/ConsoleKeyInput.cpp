/*
 * Sends Enter and Backspace by key and everything else by the text the key typed, one UTF-16 unit
 * at a time.
 */
#include "ConsoleKeyInput.h"

#include "Console.h"

#include <QKeyEvent>

#include <algorithm>

namespace {
constexpr int kEnter = 13;
constexpr int kBackspace = 8;

bool typable(QChar c)
{
    // Surrogate halves are passed on one by one; together they are one
    // printable character.
    return c.isPrint() || c.isSurrogate();
}
} // namespace

bool ConsoleKeyInput::forward(Console& console, const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        console.processKey(kEnter);
        return true;
    case Qt::Key_Backspace:
        console.processKey(kBackspace);
        return true;
    default:
        break;
    }
    const QString text = event.text();
    // all_of holds for an empty text, so the separate test makes keys without text, such as
    // arrows, return false. One unprintable character rejects the whole text before any of it is
    // sent.
    if (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), typable))
        return false;
    for (const QChar c : text)
        console.processKey(c.unicode());
    return true;
}
