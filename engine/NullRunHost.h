#pragma once

#include "IRunHost.h"

// A host with no screen at all: no input ever arrives, no window can be
// shown, no dialog is answered.
class NullRunHost : public IRunHost {
public:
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
};
