#pragma once

#include "IRunHost.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class ZentrelContext;

// A screen for tests: input lines come from a script, dialogs and the
// program window answer as set, and every call is recorded.
class FakeRunHost : public IRunHost {
public:
    explicit FakeRunHost(ZentrelContext& context);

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

    // Answers, in order; with none left waitForInput reports the end of input.
    QStringList inputLines;
    // Runs inside waitForInput before a line is typed (may stop the run).
    std::function<void()> onWait;
    bool saveAnswer = true;
    QString fileDialogAnswer;
    bool programWindowAnswer = false;
    bool objectDefinitionAnswer = true;

    int inputWaits = 0;
    int consoleShown = 0;
    int programWindows = 0;
    int endProgramCalls = 0;
    bool editingEnabled = true;
    QString lastFilter;
    QString lastInitialFolder;
    QList<QPair<QString, QString>> objectDefinitions;
    QStringList selectorTags; // "" for none

private:
    ZentrelContext& m_context;
};
