#pragma once

#include "ZentrelContext.h"

#include <QString>
#include <QStringList>

#include <memory>

class EditorBlockDialogs;
class EditorRunHost;
class MainWindow;

// The editor put together as the program puts it together on start-up
// (main window, block dialogs, run host), shown on the screen of the
// platform the benchmark runs on.
class BenchEditor {
public:
    explicit BenchEditor(const QString& programFolder);
    ~BenchEditor();
    BenchEditor(const BenchEditor&) = delete;
    BenchEditor& operator=(const BenchEditor&) = delete;

    bool exposed() const { return m_exposed; }
    MainWindow& window() const { return *m_window; }
    EditorRunHost& runHost() const { return *m_runHost; }

    bool load(const QString& path);
    // Lets the window handle what is pending, painting included.
    static void settle();
    // The delay slider moved as a user moves it.
    void setDelay(int value);
    // A click on Run; with the delay at 0 it returns when the run has ended.
    void pressRun();
    // The Screen, Variables and Stack windows, opened from the run bar.
    void openRunWindows();

    QStringList screenLines() const;
    QStringList messages() const;

    ZentrelContext context;

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<EditorBlockDialogs> m_dialogs;
    std::unique_ptr<EditorRunHost> m_runHost;
    bool m_exposed = false;
};
