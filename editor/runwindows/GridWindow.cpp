/*
 * Builds a table window fed through two stacked proxies, change coalescing below and heading cells
 * on top, and rations the subclass's costly refresh. A request sets a flag and, while the window
 * is visible, starts a single-shot timer. The timer or the next show then runs refreshNow, which
 * clears the flag and calls refresh().
 */
#include "GridWindow.h"

#include "ChangeCoalescingProxy.h"
#include "HeadingCellsProxy.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The grid keeps this distance from the window's inner edges.
constexpr int kMargin = 4;
} // namespace

GridWindow::GridWindow(const QString& caption, QAbstractItemModel& model, int headingRows, int headingColumns,
                       QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    if (owner)
        setWindowIcon(owner->windowIcon());

    m_changes = new ChangeCoalescingProxy(this);
    m_changes->setSourceModel(&model);
    m_proxy = new HeadingCellsProxy(headingRows, headingColumns, this);
    m_proxy->setSourceModel(m_changes);

    m_table = new QTableView(this);
    m_table->setModel(m_proxy);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setWordWrap(false);
    m_table->setCornerButtonEnabled(false);
    // The headings are cells of the model; the view's own headers would only
    // repeat the row and column numbers.
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    QHeaderView* rows = m_table->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Heading columns may be narrower than the style's usual minimum.
    m_table->horizontalHeader()->setMinimumSectionSize(8);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(m_table);

    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(kRefreshInterval);
    connect(&m_refreshTimer, &QTimer::timeout, this, &GridWindow::refreshNow);
}

void GridWindow::present()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
}

void GridWindow::stackProxy(QAbstractProxyModel* proxy)
{
    // The view's present model must be read before the view switches to the proxy; the other way
    // round the proxy would become its own source.
    proxy->setSourceModel(m_table->model());
    m_table->setModel(proxy);
}

void GridWindow::scheduleRefresh()
{
    m_refreshPending = true;
    // A running timer is left alone, so steady changes cannot postpone the refresh: requests at 0,
    // 50 and 190 ms still lead to one at 200 ms.
    if (isVisible() && !m_refreshTimer.isActive())
        m_refreshTimer.start();
}

void GridWindow::refreshNow()
{
    m_refreshTimer.stop();
    // Cleared before refresh(), so a request made from inside refresh() stays pending.
    m_refreshPending = false;
    refresh();
}

void GridWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The flag starts out true, so the first show fills the grid; later shows catch up on requests
    // made while hidden.
    if (m_refreshPending)
        refreshNow();
}
