#include "ChartRoutes.h"

#include "BlockWidget.h"
#include "Canvas.h"
#include "ConnectionView.h"
#include "cLine.h"

#include <QTimer>

namespace {

RouteBranch branchOf(const QString& caption)
{
    // The flow keeps a junction's branches as the English words.
    if (caption.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0)
        return RouteBranch::Yes;
    if (caption.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0)
        return RouteBranch::No;
    return RouteBranch::Plain;
}

} // namespace

ChartRoutes::ChartRoutes(Canvas& canvas) : m_canvas(canvas) {}

void ChartRoutes::blockChanged(int index)
{
    m_changedBlocks.insert(index);
    if (m_flushPending)
        return;
    m_flushPending = true;
    // A block moved with no connection of its own may still lie across
    // other routes.
    QTimer::singleShot(0, &m_canvas, [this] {
        if (m_flushPending)
            flush();
    });
}

void ChartRoutes::connectionHidden(int index)
{
    m_router.removeConnection(index);
}

void ChartRoutes::clear()
{
    m_router.clear();
    m_router.update();
    m_changedBlocks.clear();
    m_knownIds.clear();
}

void ChartRoutes::syncBlocks()
{
    m_flushPending = false;
    for (const int index : std::as_const(m_changedBlocks)) {
        if (index >= int(m_knownIds.size()))
            m_knownIds.resize(std::size_t(index) + 1);
        QString& known = m_knownIds[std::size_t(index)];
        const BlockWidget* block = m_canvas.block(index);
        const QString id = block && block->isShown() ? block->tag() : QString();
        if (!known.isEmpty() && known.compare(id, Qt::CaseInsensitive) != 0)
            m_router.removeBlock(known);
        known = id;
        if (id.isEmpty())
            continue;
        const BlockRect r = block->rect();
        m_router.setBlock(id, QRectF(r.left, r.top, r.width, r.height));
    }
    m_changedBlocks.clear();
}

void ChartRoutes::route(const cLine& line)
{
    syncBlocks();
    if (const ILineWidgets* parts = line.theObjectLine)
        m_router.setConnection(parts->index(), line.sFrom(), line.sTo(), branchOf(line.sCaption()));
    apply(m_router.update());
}

void ChartRoutes::flush()
{
    syncBlocks();
    apply(m_router.update());
}

void ChartRoutes::apply(const QList<int>& changed)
{
    const QSizeF dot(ConnectionView::kDotSize, ConnectionView::kDotSize);
    for (const int index : changed) {
        ConnectionView* view = m_canvas.connection(index);
        const ConnectorRoute* route = m_router.route(index);
        if (!view || !route || route->points.size() < 2)
            continue;
        const QLineF last(route->points[route->points.size() - 2], route->points.last());
        view->setPath(route->points, LineRouter::arrowHead(last, dot), route->drawsArrow);
        const QPointF label = route->labelTopLeft(view->labelSize());
        if (!LineRouter::sameWholePixels(label, view->labelPos()))
            view->moveLabel(label.x(), label.y());
    }
}
