#pragma once

#include "ConnectorRoute.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>

#include <vector>

// What a connection is to the router: a junction's YES and NO leave their
// junction by different sides.
enum class RouteBranch {
    Plain,
    Yes,
    No,
};

// Routes connections between blocks as paths of horizontal and vertical
// segments that go around every block but their own two ends, with as few
// bends as the detour allows (an orthogonal visibility graph of the blocks'
// corners, searched for the shortest path with a penalty per bend).
//
// Incremental: the caller tells it what changed (a block placed, moved or
// removed, a connection added or removed) and update() re-routes only the
// connections that the change can touch: those of a moved block, those whose
// route ran near its old or new place, and their neighbours at a shared
// junction or target. Blocks are named by their identifiers, without regard
// to case, as the flow names them.
class OrthogonalRouter {
public:
    // Distance kept from a block's outline where there is room for it.
    static constexpr double kMargin = 12.0;
    // The length a bend is worth.
    static constexpr double kBendPenalty = 40.0;

    OrthogonalRouter();

    void setBlock(const QString& id, const QRectF& rect);
    void removeBlock(const QString& id);
    void setConnection(int key, const QString& from, const QString& to, RouteBranch branch);
    void removeConnection(int key);
    void clear();

    // Routes every connection that may have changed since the last call and
    // returns their keys (a removed connection's key included).
    QList<int> update();

    // The route of a connection; null when it is unknown or an end names no
    // block.
    const ConnectorRoute* route(int key) const;
    QList<int> connectionKeys() const { return m_connections.keys(); }

private:
    struct Block {
        QRectF rect;
        bool present = false;
        QList<int> outgoing;
        QList<int> incoming;
    };
    struct Connection {
        int from = -1;
        int to = -1;
        RouteBranch branch = RouteBranch::Plain;
        ConnectorRoute route;
        bool routed = false;
        QRectF bounds;
    };

    int blockIndex(const QString& id);
    void markNear(const QRectF& area);
    void markBlock(int block);
    void routeOne(int key, Connection& connection);
    QList<int> obstaclesIn(const QRectF& area) const;
    void bucketInsert(int block);
    void bucketRemove(int block);

    QHash<QString, int> m_blockIds;
    std::vector<Block> m_blocks;
    QHash<int, Connection> m_connections;
    QSet<int> m_dirty;
    QSet<int> m_removed;
    QHash<qint64, QList<int>> m_buckets;
    mutable std::vector<unsigned> m_seen;
    mutable unsigned m_stamp = 0;
};
