#pragma once

#include <QString>

// Where the whole program reports errors and notices. The engine's message log
// implements it; the command-line tools print to standard error.
class IMessageSink {
public:
    virtual ~IMessageSink() = default;
    virtual void ShowMessage(const QString& text) = 0;
};
