#pragma once

#include "AutosaveController.h"
#include "RecoveryStore.h"

#include <QObject>
#include <QPointer>
#include <QString>

class DocumentRecoveryDialog;
class MainWindow;
class QAction;

// The editor's recovery copies for as long as it runs: the store with this
// editor's lock, the autosave on the window, Edit > Options for its
// interval, and the offer of the copies crashed editors left. A normal end
// (the session going) removes this editor's copy; a crash leaves it for the
// next start.
class RecoverySession : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultSeconds = 30;
    static constexpr int kMinimumSeconds = 10;
    static constexpr int kMaximumSeconds = 600;

    RecoverySession(MainWindow& window, const QString& folder);
    ~RecoverySession() override;

    // Shows "Document Recovery" when crashed editors left copies; nullptr
    // when there are none.
    DocumentRecoveryDialog* offerCrashedCopies();

    // The interval kept in the program's settings store; 0 is off.
    static int storedSeconds();
    static void storeSeconds(int seconds);
    void showOptions();

    RecoveryStore& store() { return m_store; }
    AutosaveController& autosave() { return m_autosave; }
    QAction* mnuOptions = nullptr;

private:
    void applyTestHooks();

    MainWindow& m_window;
    RecoveryStore m_store;
    AutosaveController m_autosave;
    QPointer<DocumentRecoveryDialog> m_dialog;
};
