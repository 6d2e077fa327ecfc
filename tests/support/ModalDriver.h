#pragma once

#include <functional>

class QDialog;

// Acts on the next modal dialog once it is showing, from inside its event
// loop, as a user would: the dialog has the keyboard when the action runs. A
// dialog the action leaves open is failed and rejected, so that a broken test
// cannot hang in exec(); none showing at all is failed.
class ModalDriver {
public:
    static void whenShown(std::function<void(QDialog&)> act);

private:
    static void schedule(std::function<void(QDialog&)> act, int attemptsLeft);
};
