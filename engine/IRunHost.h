#pragma once

#include <QString>

class cBlock;

// What the engine needs from a screen. The editor implements it with its
// windows; the terminal runner and tests implement it without any.
class IRunHost {
public:
    virtual ~IRunHost() = default;

    // The unsaved-changes prompt before a run; false means the user cancelled.
    virtual bool askSaveChanges() = 0;
    // Restores the console window if minimised and shows it.
    virtual void showConsole() = 0;
    // Waits, processing events, until the console's pending input is complete
    // or the run is stopped. Returns false when no more input can come (the
    // end of standard input, say); the engine then ends the run.
    virtual bool waitForInput() = 0;
    // Frames the block being executed; nullptr for none.
    virtual void setSelector(cBlock* block) = 0;
    virtual void hideSelector() = 0;
    // Tool bars and editing menus around a run.
    virtual void enableEditing(bool enabled) = 0;
    // Lets the user interface handle its pending events.
    virtual void processEvents() = 0;
    // An open-file dialog; "" when cancelled or failed. The filter is in the
    // form "gif, jpg files|*.gif;*.jpg" ("" for none).
    virtual QString showFileDialog(const QString& filter, const QString& initialFolder) = 0;
    // The Window action: loads and shows the program window defined by the
    // block. False ends the run (the host has said why).
    virtual bool showProgramWindow(cBlock& block) = 0;
    virtual void unloadProgramWindow() = 0;
    // A window statement (`zParam1` = `zParam2`); false ends the run.
    virtual bool processObjectDefinition(const QString& left, const QString& right) = 0;
    // A made executable ends when its run ends and no window is left open.
    virtual void endProgram() = 0;
    // How a run error names a block: by its identifier, the words a run
    // without a display has always printed; the editor adds the caption.
    virtual QString blockName(const cBlock& block) const;
};
