#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

// Runs a piece of work in a child process of its own and hands back the bytes
// it produced. A library that can corrupt memory or crash on some inputs
// (Graphviz's dot does, on a few graphs) then costs only that one call: a
// crash, a hang beyond the time limit or a failure gives no result, and the
// calling program goes on unharmed.
//
// The child is a fork of the caller: the work sees the caller's data as it
// was, and must not touch Qt's event machinery, locks or threads. It writes
// its bytes and ends without running the caller's exit handlers.
class IsolatedCall {
public:
    using Work = std::function<QByteArray()>;

    // The work's bytes, or nothing when the child could not be started,
    // crashed, ended other than normally, or ran past `timeoutMs`.
    static std::optional<QByteArray> run(const Work& work, int timeoutMs);
};
