#pragma once

#include <QTimer>
#include <QWidget>

class ChangeCoalescingProxy;
class QAbstractProxyModel;
class HeadingCellsProxy;
class QAbstractItemModel;
class QTableView;

// A sizable tool window (no minimise or maximise button, no task-bar entry)
// holding a read-only grid over one of the engine's models. Closing it only
// hides it (no delete-on-close): the model, and so what the grid shows, stays.
//
// The engine may change thousands of cells a second. The grid learns of
// changed cells about as often as the screen refreshes, and work that
// depends on the whole contents (column widths, scrolling) is done by
// refresh() at most a few times a second, driven by a timer that every
// change starts and none restarts, and not at all while the window is
// hidden.
class GridWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRefreshInterval = 200; // ms

    QTableView* table() const { return m_table; }
    // Shows the window, restoring and raising it.
    void present();
    // Applies a pending refresh now instead of at the next timer tick.
    void refreshNow();
    bool refreshPending() const { return m_refreshPending; }
    // Puts the proxy on top of the grid's models: the grid shows it, and
    // it reads what the grid showed so far. The window does not own it.
    void stackProxy(QAbstractProxyModel* proxy);

protected:
    GridWindow(const QString& caption, QAbstractItemModel& model, int headingRows, int headingColumns,
               QWidget* owner);

    // Asks for a refresh; many requests before the timer fires make one.
    void scheduleRefresh();
    virtual void refresh() = 0;

    void showEvent(QShowEvent* event) override;

private:
    QTableView* m_table = nullptr;
    ChangeCoalescingProxy* m_changes = nullptr;
    HeadingCellsProxy* m_proxy = nullptr;
    QTimer m_refreshTimer;
    bool m_refreshPending = true;
};
