#pragma once

#include "ExecutionEngine.h"
#include "FakeRunHost.h"
#include "FlowText.h"
#include "ZentrelContext.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A run in a temporary folder: write flows, run one with no delay, then look
// at the variables, the console transcript and the messages.
class EngineHarness : public ::testing::Test {
protected:
    EngineHarness();

    QString path(const QString& fileName) const;
    void write(const QString& fileName, const FlowText& flow);
    // Loads the flow and runs it to its end; false when it could not load.
    bool run(const QString& fileName);
    // Writes the flow under a name not used before and runs it. (A parsed
    // flow is cached by path, size and modification time, and a rewrite
    // within one clock tick could keep both.)
    bool run(const FlowText& flow);
    bool run(const QList<QStringList>& steps);

    // The value, or "<undefined>" when there is no such variable.
    QString var(const QString& name) const;
    QStringList messages() const { return ctx.messages.messages(); }

    QTemporaryDir dir;
    ZentrelContext ctx;
    FakeRunHost host{ctx};
    ExecutionEngine engine{ctx, host};
    QStringList output; // every completed console entry
    int flowsWritten = 0;
};

// The catch-all's message for a fault.
QString caughtMessage(const QString& source, const QString& description, int number);
