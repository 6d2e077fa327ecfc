#pragma once

#include "FlowFileData.h"

#include <QList>
#include <QPointF>
#include <QStringList>

class DocumentContext;
class cBlock;

// Blocks and connections of a flow with their 1-based places in its order,
// as a delete takes them out and an undo puts them back, or as a paste
// adds them. Positions are those in the flow that holds every piece; both
// lists are in ascending order.
struct FlowPieces {
    struct Block {
        int position = 0;
        FlowBlockRecord record;
    };
    struct Line {
        int position = 0;
        FlowLineRecord record;
    };

    QList<Block> blocks;
    QList<Line> lines;

    static FlowBlockRecord recordOf(const cBlock& block);
    // The blocks with these identifiers and every connection that touches
    // one of them (`among`: only those between two of them).
    static FlowPieces of(const DocumentContext& document, const QStringList& tags, bool among = false);
    // Every connection between the two blocks, either way round (no block).
    static FlowPieces between(const DocumentContext& document, const QString& a, const QString& b);
    // Blocks and connections read from flow text as new pieces of the flow,
    // as a paste adds them: each block under the lowest identifier free in
    // the flow and among those given before it, moved by `offset`, after
    // the flow's last block; only the connections among them, renamed
    // alike, after its last connection.
    static FlowPieces addedTo(const DocumentContext& document, const FlowFileData& data, QPointF offset);
    // The records alone, in flow order, as the file writer takes them.
    FlowFileData data() const;

    // Puts every piece in at its place: blocks first, then connections.
    void put(DocumentContext& document) const;
    // Takes every piece out: connections first, the last place first.
    void take(DocumentContext& document) const;
};
