#pragma once

#include "ConnectionStyle.h"
#include "OrthogonalRouter.h"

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
class ChartRoutes {
public:
    explicit ChartRoutes(Canvas& canvas);

    // A block's place, size, visibility or identifier may have changed.
    void blockChanged(int index);
    void connectionHidden(int index);
    // Forgets every block and connection (a load starts afresh).
    void clear();

    // Routes the connection and everything the changes since the last
    // routing touch.
    void route(const cLine& line);
    // Routes what the block changes so far touch.
    void flush();

private:
    void syncBlocks();
    void apply(const QList<int>& changed);

    Canvas& m_canvas;
    OrthogonalRouter m_router;
    QSet<int> m_changedBlocks;
    std::vector<QString> m_knownIds; // by block index: the id the router has
    bool m_flushPending = false;
};
