/*
 * Gathers the source's cell changes into one bounding rectangle and emits it when a single-shot
 * timer fires. Plain changes widen the rectangle, structural ones set a flag that overrides it,
 * and flushChanges turns either into one dataChanged and clears both. A negative m_top means that
 * no rectangle is held, whatever the other edges say.
 */
#include "ChangeCoalescingProxy.h"

#include <algorithm>

ChangeCoalescingProxy::ChangeCoalescingProxy(QObject* parent) : QIdentityProxyModel(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kInterval);
    connect(&m_timer, &QTimer::timeout, this, &ChangeCoalescingProxy::flushChanges);
}

void ChangeCoalescingProxy::setSourceModel(QAbstractItemModel* source)
{
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    QIdentityProxyModel::setSourceModel(source);
    // Drops what the previous source left; a timer still running then finds nothing to report.
    m_top = -1;
    m_everything = false;
    if (!source)
        return;
    // Replaces the identity proxy's own forwarding of cell changes.
    disconnect(source, &QAbstractItemModel::dataChanged, this, nullptr);
    connect(source, &QAbstractItemModel::dataChanged, this, &ChangeCoalescingProxy::collect);
    connect(source, &QAbstractItemModel::rowsRemoved, this, &ChangeCoalescingProxy::collectEverything);
    connect(source, &QAbstractItemModel::columnsRemoved, this, &ChangeCoalescingProxy::collectEverything);
    connect(source, &QAbstractItemModel::rowsMoved, this, &ChangeCoalescingProxy::collectEverything);
    connect(source, &QAbstractItemModel::columnsMoved, this, &ChangeCoalescingProxy::collectEverything);
    connect(source, &QAbstractItemModel::layoutChanged, this, &ChangeCoalescingProxy::collectEverything);
    // A reset makes every view read the model again.
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        m_timer.stop();
        m_top = -1;
        m_everything = false;
    });
}

void ChangeCoalescingProxy::collect(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // The rectangle describes top-level cells only, so a change below a parent counts as a change
    // of the whole table.
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid())
        return collectEverything();
    if (m_top < 0) {
        m_top = topLeft.row();
        m_left = topLeft.column();
        m_bottom = bottomRight.row();
        m_right = bottomRight.column();
    } else {
        // Cells (2,1) and (5,3) give rows 2 to 5 and columns 1 to 3, untouched cells between them
        // included.
        m_top = std::min(m_top, topLeft.row());
        m_left = std::min(m_left, topLeft.column());
        m_bottom = std::max(m_bottom, bottomRight.row());
        m_right = std::max(m_right, bottomRight.column());
    }
    // A running timer is not restarted, or steady writes would keep putting the report off.
    if (!m_timer.isActive())
        m_timer.start();
}

void ChangeCoalescingProxy::collectEverything()
{
    m_everything = true;
    if (!m_timer.isActive())
        m_timer.start();
}

void ChangeCoalescingProxy::flushChanges()
{
    m_timer.stop();
    const int rows = rowCount();
    const int columns = columnCount();
    int top = m_top;
    int left = m_left;
    int bottom = m_bottom;
    int right = m_right;
    if (m_everything) {
        top = 0;
        left = 0;
        bottom = rows - 1;
        right = columns - 1;
    }
    // Cleared before the signal, so that a change made by a receiver starts a new collection.
    m_top = -1;
    m_everything = false;
    // Rows may have gone since they were collected. An empty model gives bottom -1, and nothing is
    // emitted.
    bottom = std::min(bottom, rows - 1);
    right = std::min(right, columns - 1);
    if (top < 0 || top > bottom || left > right)
        return;
    emit dataChanged(index(top, left), index(bottom, right));
}
