#pragma once

#include <functional>

class QDialog;

// Acts on the next modal dialog once it is showing, from inside its event
// loop, as a user would. A dialog the action leaves open is failed and
// rejected, so that a broken test cannot hang in exec().
class ModalDriver {
public:
    static void whenShown(std::function<void(QDialog&)> act);

private:
    static void schedule(std::function<void(QDialog&)> act, int attemptsLeft);
};
