#pragma once

#include <QIdentityProxyModel>
#include <QTimer>

// Passes a model on unchanged, except that changes of cell contents are
// collected and reported together, at most once per interval, as one
// rectangle of changed cells. A view on top then repaints at about the
// screen's pace however often the engine writes its cells.
//
// Structure changes pass at once as usual. Collected changes stay valid
// across appended rows and columns; a removal, a reset or a new layout turns
// them into a change of every cell.
class ChangeCoalescingProxy : public QIdentityProxyModel {
    Q_OBJECT
public:
    static constexpr int kInterval = 16; // ms

    explicit ChangeCoalescingProxy(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;
    // Reports the collected changes now.
    void flushChanges();
    bool changesPending() const { return m_top >= 0 || m_everything; }

private:
    void collect(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void collectEverything();

    QTimer m_timer;
    int m_top = -1;
    int m_left = -1;
    int m_bottom = -1;
    int m_right = -1;
    bool m_everything = false;
};
