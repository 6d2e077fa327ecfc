#pragma once

#include "ConnectionStyle.h"
#include "LabelPlaces.h"
#include "OrthogonalRouter.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>

#include <vector>

class Canvas;
class cLine;

// The canvas's right-angle routes: keeps an OrthogonalRouter told of every
// block the canvas shows and every connection it draws, and hands the
// routes that a change touches to their connection parts. Block changes are
// collected and routed together, at the next routing of a connection or
// once control returns to the event loop, whichever comes first.
//
// What the router gives in rectangles is fitted to the figures: a route
// that leaves or enters a parallelogram's side reaches its slanted outline
// (FigureInset), and a caption goes where no other route, arrow head or
// block covers it (LabelPlaces), re-placed when something moves in beside
// it.
class ChartRoutes {
public:
    explicit ChartRoutes(Canvas& canvas);

    // A block's place, size, visibility or identifier may have changed.
    void blockChanged(int index);
    void connectionHidden(int index);
    // Forgets every block and connection (a load starts afresh).
    void clear();

    // Routes the connection, from the block of widget index `from` to that
    // of `to`, and everything the changes since the last routing touch.
    void route(const cLine& line, int from, int to);
    // Routes what the block changes so far touch.
    void flush();

private:
    struct Ends {
        int from = 0;
        int to = 0;
    };

    void syncBlocks();
    void apply(const QList<int>& changed);
    ConnectorRoute fitted(int key, const ConnectorRoute& route) const;
    void placeLabels(QList<int> keys);

    Canvas& m_canvas;
    OrthogonalRouter m_router;
    LabelPlaces m_labels;
    QHash<int, Ends> m_ends; // by connection: the widget indices of its blocks
    // Where blocks and routes changed since the captions were last placed.
    QList<QRectF> m_changedAreas;
    QSet<int> m_changedBlocks;
    std::vector<QString> m_knownIds; // by block index: the id the router has
    bool m_flushPending = false;
};
