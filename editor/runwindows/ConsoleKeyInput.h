#pragma once

class Console;
class QKeyEvent;

// Turns a key press into the console's key codes: Enter 13, Backspace 8 and
// the printable characters the key typed. Both the console window and the
// main window (which previews every key during a run) pass keys this way.
class ConsoleKeyInput {
public:
    // True when the key meant something to the console; other keys (arrows,
    // function keys, control characters) are left to the caller.
    static bool forward(Console& console, const QKeyEvent& event);
};
