#pragma once

#include <QPointer>
#include <QString>

class IWindowRun;
class ProgramWindow;
class QWidget;
class ZentrelContext;
class cBlock;

// Keeps the one program window a run may have: loads it at a Window block,
// shows it again when a Window block is reached while it is loaded, unloads
// it when the run ends, and hands it the window statements. The hosts of a
// run (the editor, tests) do what the engine asks of a screen through it.
class ProgramWindowHost {
public:
    // The window is owned by `owner` (may be nullptr) and reaches the run
    // through `run`.
    ProgramWindowHost(ZentrelContext& context, IWindowRun& run, QWidget* owner);
    ~ProgramWindowHost();

    ProgramWindowHost(const ProgramWindowHost&) = delete;
    ProgramWindowHost& operator=(const ProgramWindowHost&) = delete;

    // Fixed twips-per-pixel factors for the windows loaded from now on
    // instead of the screen's (tests).
    void setTwipsPerPixel(double x, double y);

    // The Window action. Always true: a window whose loading ended the run
    // (its on-load flow could not be loaded) is let go again unseen.
    bool showProgramWindow(const cBlock& block);
    void unloadProgramWindow();
    // False, with the engine's message, when no window is loaded.
    bool processObjectDefinition(const QString& target, const QString& source);
    // A new run starts: a window that an earlier run left open (it ended
    // while the window was resizing) does not belong to it.
    void runStarted();

    // The loaded window; nullptr when none.
    ProgramWindow* window() const;

private:
    ZentrelContext& m_context;
    IWindowRun& m_run;
    QPointer<QWidget> m_owner;
    QPointer<ProgramWindow> m_window;
    double m_twipsPerPixelX = 0;
    double m_twipsPerPixelY = 0;
};
