#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <chrono>

class MainWindow;
class RecoveryStore;

// Keeps a recovery copy of the editor's open flow while it has unsaved
// changes: every `interval`, and as a run starts. The text is taken on the
// GUI thread (the document lives there) and written by one worker thread, so
// a slow disk never holds up the editor, and the writes and removals happen
// in the order they were asked for. A failed write is one line in the
// status bar.
class AutosaveController : public QObject {
    Q_OBJECT
public:
    AutosaveController(MainWindow& window, RecoveryStore& store, QObject* parent = nullptr);
    // Waits for the worker; the copy stays (see removeCopy).
    ~AutosaveController() override;

    // Zero switches the timed copies off; a run still writes one.
    void setInterval(std::chrono::milliseconds interval);
    std::chrono::milliseconds interval() const { return m_interval; }

    // A copy of the open flow now, when it has unsaved changes that are not
    // in the last copy. A program window being edited and not yet confirmed
    // goes into the side file with it.
    void writeNow();
    // The open flow's changes are saved or given up: its copy goes.
    void removeCopy();
    // Waits until every write and removal asked for so far is done.
    void waitForWorker();

signals:
    // After each write, on the GUI thread; `error` is "" on success.
    void copyWritten(const QString& error);

private:
    void tick();
    void editingEnabled(bool enabled);
    void written(const QString& error);

    MainWindow& m_window;
    RecoveryStore& m_store;
    QTimer m_timer;
    QThreadPool m_worker;
    std::chrono::milliseconds m_interval{0};
    bool m_editing = true;
    // What the last copy holds; "" when there is none.
    QByteArray m_copied;
    QStringList m_copiedWindow;
    QString m_copiedPath;
    QString m_lastError;
};
