#pragma once

#include <functional>

class QWidget;

// Acts on the next modal dialog once it shows, from inside its event loop,
// as a user would. A dialog the action leaves open is failed and closed, so
// that a broken test cannot hang in exec(); none showing at all is failed.
class ModalAction {
public:
    static void whenShown(std::function<void(QWidget&)> act);

private:
    static void schedule(std::function<void(QWidget&)> act, int attemptsLeft);
};
