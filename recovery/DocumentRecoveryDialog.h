#pragma once

#include "RecoveryCopy.h"

#include <QDialog>
#include <QList>

#include <functional>

class AutosaveController;
class MainWindow;
class QPushButton;
class QTreeWidget;
class RecoveryStore;

// "Document Recovery": the copies that editors which crashed or were killed
// left behind, each with its name, its original's path, when it was written
// and whether the original has changed since. Recover opens one in the
// editor, Save As writes it elsewhere, Discard removes it; Close leaves the
// rest for the next start.
class DocumentRecoveryDialog : public QDialog {
    Q_OBJECT
public:
    // Asks where Save As writes; "" cancels. The default is Qt's file dialog.
    using AskPath = std::function<QString(QWidget* parent, const QString& suggested)>;

    DocumentRecoveryDialog(const QList<RecoveryCopy>& copies, RecoveryStore& store, MainWindow& window,
                           AutosaveController& autosave);
    void setAskPath(AskPath ask) { m_askPath = std::move(ask); }

    // The copies still listed.
    QList<RecoveryCopy> copies() const { return m_copies; }
    // Act on the copy in row `row`; false when nothing was done.
    bool recover(int row);
    bool saveAs(int row);
    bool discard(int row);

    QTreeWidget* list = nullptr;
    QPushButton* cmdRecover = nullptr;
    QPushButton* cmdSaveAs = nullptr;
    QPushButton* cmdDiscard = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void fill();
    void takeRow(int row);
    int currentRow() const;

    QList<RecoveryCopy> m_copies;
    RecoveryStore& m_store;
    MainWindow& m_window;
    AutosaveController& m_autosave;
    AskPath m_askPath;
};
