#pragma once

// What the stores need to know about the run: whether one is in progress,
// and a way to end it (the stack does so on overflow and underflow).
class IRunControl {
public:
    virtual ~IRunControl() = default;
    virtual bool runInProgress() const = 0;
    virtual void TerminateExecution() = 0;
};
