#pragma once

#include "ConnectorRoute.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <vector>

// One side of a block that a route may use, with the cost of choosing it
// over the preferred one.
struct RoutePort {
    QPointF at; // the middle of the side, on the block's outline
    BlockSide side = BlockSide::Bottom;
    double penalty = 0;
};

// The shortest path with a penalty per bend between one of the source ports
// and one of the target ports, through the free space of a window among
// rectangular obstacles.
//
// The graph is the orthogonal visibility graph of the obstacles: the lines
// through every obstacle's corners pushed out by a margin, through the
// ports' stubs and along the window's edges, cut where they would enter the
// inside of an obstacle. A route runs along those lines only, so it keeps
// the margin from every block wherever there is room for it.
class RouteSearch {
public:
    RouteSearch(const QRectF& window, double margin, double bendPenalty);

    void addObstacle(const QRectF& rect);

    // The corners of the best path from a source port to a target port,
    // both ports included; empty when every way is blocked. portsClosed
    // tells whether neighbours close every source or every target port, so
    // that no wider window can help.
    QList<QPointF> find(const QList<RoutePort>& sources, const QList<RoutePort>& targets, BlockSide* exitSide,
                        BlockSide* entrySide, bool* portsClosed = nullptr) const;

    // The point a margin out from a port, where the route's first (or
    // last) bend may lie.
    static QPointF stubOf(const RoutePort& port, double margin);

private:
    QRectF m_window;
    double m_margin;
    double m_bendPenalty;
    std::vector<QRectF> m_obstacles;
};
