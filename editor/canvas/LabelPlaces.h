#pragma once

#include "ConnectorRoute.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where the captions of right-angle connections sit. The router puts a
// caption beside the start of its route, but on a laid-out chart another
// route often runs past there (a loop going back up beside a junction), or
// a short route's arrow head lies under it. The router's place is kept when
// it is free; otherwise the caption takes the first free place beside the
// route's first segment: on its other side, then further along it. Free
// means clear of every block, every route and every arrow head. When
// nowhere is free, the place that covers least, an arrow head or a block
// counting more than a line.
//
// Pure geometry in canvas units. The routes, blocks and captions are kept
// in an index of square cells, so that a change looks only at what lies
// near it, in a chart of thousands of blocks as in one of ten.
class LabelPlaces {
public:
    static constexpr double kCell = 64.0;
    // How far a caption is slid along its segment at a time.
    static constexpr double kStep = 4.0;
    // The gap the router leaves between a caption and its segment.
    static constexpr double kGap = 3.0;

    // Each returns the areas that changed (the old and the new segments,
    // arrow heads or rectangles; none when nothing did), in which other
    // captions may have lost or gained their room.
    QList<QRectF> setRoute(int key, const ConnectorRoute& route);
    QList<QRectF> removeRoute(int key);
    QList<QRectF> setBlock(int index, const QRectF& rect);
    QList<QRectF> removeBlock(int index);
    void clear();
    bool hasRoute(int key) const { return m_routes.contains(key); }

    // The place for a caption of this size on the route set under `key`,
    // remembered with the area it could take; the origin for an unknown
    // route.
    QPointF place(int key, const QSizeF& label);
    void forgetLabel(int key);
    // The routes whose captions were placed where something in the area
    // could change their place.
    QList<int> labelsMeeting(const QRectF& area) const;

private:
    struct Route {
        ConnectorRoute route;
        QRectF arrow; // empty when the route draws none
        QRectF bounds;
    };
    static QList<QRectF> areasOf(const Route& route);
    // The cells a rectangle meets; each cell is a key of the hashes below.
    static QList<qint64> cellsOf(const QRectF& area);
    template <typename Key> static void insert(QHash<qint64, QList<Key>>& cells, const QRectF& area, Key key);
    template <typename Key> static void erase(QHash<qint64, QList<Key>>& cells, const QRectF& area, Key key);
    void indexRoute(int key, const Route& route, bool add);
    QList<QRectF> candidates(const Route& route, const QSizeF& label) const;
    // How much of the blocks, routes and arrow heads the area covers; 0 when
    // it is free.
    double cover(const QRectF& area) const;

    QHash<int, Route> m_routes;
    QHash<int, QRectF> m_blocks;
    QHash<int, QRectF> m_reach; // by route: where its caption could go
    QHash<qint64, QList<int>> m_routeCells;
    QHash<qint64, QList<int>> m_blockCells;
    QHash<qint64, QList<int>> m_reachCells;
};
