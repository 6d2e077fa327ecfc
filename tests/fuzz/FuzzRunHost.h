#pragma once

#include "IRunHost.h"

#include <QElapsedTimer>
#include <QStringList>

class ExecutionEngine;
class ZentrelContext;

// The screen of a fuzzed run: input lines come from the fuzzer's bytes, no
// program window can be shown, no dialog is answered. Every time the engine
// hands control to the user interface it looks at the clock, and past the
// time cap it presses Stop, as a user would.
class FuzzRunHost : public IRunHost {
public:
    FuzzRunHost(ZentrelContext& context, QStringList inputLines, qint64 timeCapMs);
    void setEngine(ExecutionEngine* engine) { m_engine = engine; }

    bool askSaveChanges() override;
    void showConsole() override;
    bool waitForInput() override;
    void setSelector(cBlock* block) override;
    void hideSelector() override;
    void enableEditing(bool enabled) override;
    void processEvents() override;
    QString showFileDialog(const QString& filter, const QString& initialFolder) override;
    bool showProgramWindow(cBlock& block) override;
    void unloadProgramWindow() override;
    bool processObjectDefinition(const QString& left, const QString& right) override;
    void endProgram() override;

    // Presses Stop when the time is up; true when the run was stopped so.
    bool stopWhenTimeIsUp();
    bool stopped() const { return m_stopped; }

private:
    ZentrelContext& m_context;
    ExecutionEngine* m_engine = nullptr;
    QStringList m_inputLines;
    qint64 m_timeCapMs;
    QElapsedTimer m_clock;
    bool m_stopped = false;
};
