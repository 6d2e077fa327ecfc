#pragma once

#include <QObject>
#include <QPointer>
#include <QStatusBar>
#include <QString>

class ExecutionEngine;
class MainWindow;
class ZentrelContext;
class cBlock;

// What the main window's status bar says. During a run: "Running",
// "Paused at id7", "Waiting for input"; after it "Finished: reached Stop" or
// "Ended: " with the first line of the message that ended it. With no run
// going, the block under the pointer, or else the current one, with its
// action.
class StatusReport : public QObject {
    Q_OBJECT
public:
    StatusReport(MainWindow& window, ZentrelContext& context, ExecutionEngine& engine);

    QString text() const { return m_text; }
    // "id3 (i < 3)": the identifier and the caption the block shows.
    static QString describe(const cBlock& block);

public slots:
    // Says again what the run is doing, or which block is meant.
    void refresh();
    // What the run is doing; nothing when no run is going.
    void showRun();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runStarted();
    void runEnded();
    void pointAt(int index);
    void showIdle();
    void show(const QString& text);

    // Kept apart from the window: the canvas sends its last Enter and Leave
    // while the window is being taken down, when its members are gone.
    QObject* m_canvas = nullptr;
    QPointer<QStatusBar> m_bar;
    ZentrelContext& m_context;
    ExecutionEngine& m_engine;
    QString m_text;
    QString m_lastMessage;  // the latest message of the current run
    int m_hovered = -1;     // the widget index under the pointer, or -1
    bool m_keepEnd = false; // the end of the last run is shown
};
