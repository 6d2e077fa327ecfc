/*
 * Turns block and connection changes into new paths and caption places for the canvas's connection
 * parts. Block changes only gather in a set; route() and flush() first pass them to the router and
 * the label keeper through syncBlocks(), then let the router update and hand the connections it
 * names to apply(). That fits each drawable route to the block figures, gives it to the view and
 * ends in placeLabels(), which uses up the areas gathered on the way.
 */
#include "ChartRoutes.h"

#include "BlockWidget.h"
#include "Canvas.h"
#include "ConnectionView.h"
#include "FigureInset.h"
#include "cLine.h"

#include <QLineF>
#include <QTimer>

namespace {

// The whole caption must match, in any letter case: "yes" gives Yes, while "YES!" or an empty
// caption gives Plain.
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
        // syncBlocks() clears the flag, so if a route() ran first it has already taken these
        // changes and the shot does nothing.
        if (m_flushPending)
            flush();
    });
}

// Tells only the router; the label route and the ends go in apply(), when an update names the
// index and no route is found.
void ChartRoutes::connectionHidden(int index)
{
    m_router.removeConnection(index);
}

void ChartRoutes::clear()
{
    m_router.clear();
    m_router.update();
    m_labels.clear();
    m_ends.clear();
    m_changedAreas.clear();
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
        // The router knows blocks by id, so one that was renamed or hidden must leave under its
        // old id. A change of letter case alone is no rename.
        if (!known.isEmpty() && known.compare(id, Qt::CaseInsensitive) != 0)
            m_router.removeBlock(known);
        known = id;
        if (id.isEmpty()) {
            m_changedAreas << m_labels.removeBlock(index);
            continue;
        }
        const BlockRect r = block->rect();
        const QRectF rect(r.left, r.top, r.width, r.height);
        m_router.setBlock(id, rect);
        m_changedAreas << m_labels.setBlock(index, rect);
    }
    m_changedBlocks.clear();
}

void ChartRoutes::route(const cLine& line, int from, int to)
{
    syncBlocks();
    const ILineWidgets* parts = line.theObjectLine;
    if (parts) {
        // Stored before apply() runs, because fitted() looks up the blocks at both ends here.
        m_ends.insert(parts->index(), Ends{from, to});
        m_router.setConnection(parts->index(), line.sFrom(), line.sTo(), branchOf(line.sCaption()));
    }
    const QList<int> changed = m_router.update();
    apply(changed);
    // Its caption may have a new text where its route stayed as it was.
    if (parts && !changed.contains(parts->index()))
        placeLabels({parts->index()});
}

void ChartRoutes::flush()
{
    syncBlocks();
    apply(m_router.update());
}

ConnectorRoute ChartRoutes::fitted(int key, const ConnectorRoute& route) const
{
    ConnectorRoute fit = route;
    const Ends ends = m_ends.value(key);
    const auto inset = [this](int index, BlockSide side) {
        const BlockWidget* block = m_canvas.block(index);
        if (!block || (side != BlockSide::Left && side != BlockSide::Right))
            return 0.0;
        const QSize size = block->drawnRect().size();
        const double by = side == BlockSide::Left ? FigureInset::left(block->shape(), size)
                                                  : FigureInset::right(block->shape(), size);
        // The shift goes inwards: an inset of 12 adds 12 to x on the left side and takes 12 away
        // on the right. Top and bottom ends stay put.
        return side == BlockSide::Left ? by : -by;
    };
    if (fit.points.size() > 1) {
        fit.points.first().rx() += inset(ends.from, fit.exitSide);
        fit.points.last().rx() += inset(ends.to, fit.entrySide);
    }
    return fit;
}

void ChartRoutes::apply(const QList<int>& changed)
{
    const QSizeF dot(ConnectionView::kDotSize, ConnectionView::kDotSize);
    QList<int> labelled;
    for (const int index : changed) {
        ConnectionView* view = m_canvas.connection(index);
        const ConnectorRoute* routed = m_router.route(index);
        if (!view || !routed || routed->points.size() < 2) {
            m_changedAreas << m_labels.removeRoute(index);
            m_labels.forgetLabel(index);
            // The ends are kept while the router still has a route, as only the view may be absent
            // or the route too short to draw.
            if (!routed)
                m_ends.remove(index);
            continue;
        }
        const ConnectorRoute route = fitted(index, *routed);
        m_changedAreas << m_labels.setRoute(index, route);
        const QLineF last(route.points[route.points.size() - 2], route.points.last());
        view->setPath(route.points, LineRouter::arrowHead(last, dot), route.drawsArrow);
        labelled.append(index);
    }
    // Called even when no route changed, since a moved block may have left areas whose captions
    // need a new place.
    placeLabels(labelled);
}

void ChartRoutes::placeLabels(QList<int> keys)
{
    // Captions whose room something changed beside, as well as those of the
    // routes that changed.
    for (const QRectF& area : std::as_const(m_changedAreas))
        if (!area.isEmpty())
            keys += m_labels.labelsMeeting(area);
    m_changedAreas.clear();
    QSet<int> done;
    for (const int key : std::as_const(keys)) {
        if (done.contains(key))
            continue;
        // A key can come from the caller and from several areas, but is placed once.
        done.insert(key);
        ConnectionView* view = m_canvas.connection(key);
        if (!view || view->labelText().isEmpty() || !m_labels.hasRoute(key)) {
            m_labels.forgetLabel(key);
            continue;
        }
        const QPointF label = m_labels.place(key, view->labelSize());
        if (!LineRouter::sameWholePixels(label, view->labelPos()))
            view->moveLabel(label.x(), label.y());
    }
}
