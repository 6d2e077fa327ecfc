#pragma once

#include "ZentrelContext.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class EditorBlockDialogs;
class EditorRunHost;
class FlowText;
class MainWindow;
class QAbstractButton;
class QCheckBox;
class QScrollBar;
class cBlock;

// The editor put together as the program puts it together on start-up: the
// main window with the real block dialogs and run host, shown, over a context
// whose program folder is the built program's folder (the examples are
// there). Flows written for a test go into a temporary folder.
//
// A run with the delay at 0 holds the press on Run until the run ends, and
// a pending input holds the step that reads it, each in an event loop of its
// own. What a user does during a run is therefore scripted beforehand with
// duringRun(): it happens from inside the innermost of those loops, once the
// run has come to the state the user waits for.
class VisibleRunFixture {
public:
    VisibleRunFixture();
    ~VisibleRunFixture();

    // Writes the flow into the temporary folder and loads it, as the editor
    // loads a flow named on the command line. False when the load failed.
    bool open(const FlowText& flow, const QString& name);
    bool openProgramFile(const QString& relativePath);

    // The run bar's controls, found by their names as a user finds them by
    // their captions.
    QAbstractButton* button(const QString& name) const;
    QCheckBox* pauseBox() const;
    QScrollBar* delaySlider() const;
    QString delayText() const;

    // A user's gestures.
    void press(const QString& buttonName);
    void clickPause();
    void setDelay(int value);
    // Typed while the main window has the focus, then Enter.
    void typeLine(const QString& text);

    // `action` runs once `ready` holds, polled while the run processes its
    // events. runWith() presses Run and returns true when the action has run
    // (with the delay at 0 the run has ended by then); when `ready` never
    // holds it ends the run and returns false.
    void duringRun(std::function<bool()> ready, std::function<void()> action);
    bool runWith();

    // What the windows show.
    std::optional<QString> shownVariable(const QString& name) const;
    QStringList screenLines() const;
    // The selection frame's place, or an empty rectangle when it is hidden.
    QRect framePlace() const;
    // Where the frame stands around the block's control.
    QRect frameAround(const cBlock& block) const;
    cBlock* block(const QString& tag) const;
    int shownBlockCount() const;
    QStringList messages() const;

    bool exposed = false;
    QTemporaryDir folder;
    ZentrelContext context;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<EditorBlockDialogs> dialogs;
    std::unique_ptr<EditorRunHost> runHost;

private:
    std::function<bool()> m_ready;
    std::function<void()> m_during;
    bool m_duringDone = false;
};
