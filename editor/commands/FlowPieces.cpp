/*
 * Collects blocks and connections with their 1-based places, and puts them in or takes them out
 * through the document's edits. The collecting functions only read the flow; put and take change
 * it. They undo each other because put works in ascending order and take in descending order.
 */
#include "FlowPieces.h"

#include "DocumentContext.h"
#include "cBlock.h"
#include "cLine.h"

#include <QHash>
#include <QSet>

FlowBlockRecord FlowPieces::recordOf(const cBlock& block)
{
    return block.record();
}

namespace {

// The connections the test picks, with their places in the flow.
template <typename Picks> QList<FlowPieces::Line> linesWhere(const DocumentContext& document, Picks picks)
{
    QList<FlowPieces::Line> found;
    int position = 0;
    for (const auto& line : document.theLineCollection) {
        ++position;
        if (picks(*line))
            found.append({position, {line->sFrom(), line->sTo(), line->sCaption(), 0}});
    }
    return found;
}

} // namespace

FlowPieces FlowPieces::of(const DocumentContext& document, const QStringList& tags, bool among)
{
    const QSet<QString> wanted(tags.cbegin(), tags.cend());
    FlowPieces pieces;
    int position = 0;
    for (const auto& block : document.theBlockCollection) {
        ++position;
        if (wanted.contains(block->TagID()))
            pieces.blocks.append({position, recordOf(*block)});
    }
    pieces.lines = linesWhere(document, [&](const cLine& line) {
        const bool from = wanted.contains(line.sFrom());
        const bool to = wanted.contains(line.sTo());
        return among ? (from && to) : (from || to);
    });
    return pieces;
}

FlowPieces FlowPieces::between(const DocumentContext& document, const QString& a, const QString& b)
{
    FlowPieces pieces;
    pieces.lines =
        linesWhere(document, [&](const cLine& line) { return Line_Collection::joins(line, a, b); });
    return pieces;
}

// The counter never goes back, so with id1 and id3 in the flow two pasted blocks become id2 and
// id4. In a flow of three blocks they get places 4 and 5.
FlowPieces FlowPieces::addedTo(const DocumentContext& document, const FlowFileData& data, QPointF offset)
{
    const Block_Collection& blocks = document.theBlockCollection;
    QHash<QString, QString> renamed;
    QSet<QString> given;
    int number = 1;
    FlowPieces pieces;
    for (FlowBlockRecord r : data.blocks) {
        // Of several blocks sharing an identifier only the first is added, since connections find
        // their new ends through this map.
        if (renamed.contains(r.tagId))
            continue;
        QString tag;
        do
            tag = QStringLiteral("id") + QString::number(number++);
        while (blocks.objectNameExists(tag) || given.contains(tag.toCaseFolded()));
        given.insert(tag.toCaseFolded());
        renamed.insert(r.tagId, tag);
        r.tagId = tag;
        r.left = float(r.left + offset.x());
        r.top = float(r.top + offset.y());
        pieces.blocks.append({blocks.Count() + int(pieces.blocks.size()) + 1, r});
    }
    for (FlowLineRecord r : data.lines) {
        // A connection with an end outside the pasted blocks is dropped.
        if (!renamed.contains(r.from) || !renamed.contains(r.to))
            continue;
        r.from = renamed.value(r.from);
        r.to = renamed.value(r.to);
        pieces.lines.append({document.theLineCollection.Count() + int(pieces.lines.size()) + 1, r});
    }
    return pieces;
}

FlowFileData FlowPieces::data() const
{
    FlowFileData data;
    for (const Block& block : blocks)
        data.blocks.append(block.record);
    for (const Line& line : lines)
        data.lines.append(line.record);
    return data;
}

// Ascending order makes each stored place right when it is used: for pieces at 2 and 4, the one at
// 4 fits only once 2 is back.
void FlowPieces::put(DocumentContext& document) const
{
    for (const Block& block : blocks)
        document.edits.insertBlock(block.position, block.record);
    for (const Line& line : lines)
        document.edits.insertConnection(line.position, line.record);
}

// Connections are removed by place, so the last goes first: removing 2 before 4 would shift the
// latter to 3. Blocks are removed by identifier.
void FlowPieces::take(DocumentContext& document) const
{
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        document.edits.removeConnection(line->position);
    for (auto block = blocks.crbegin(); block != blocks.crend(); ++block)
        document.edits.removeBlock(block->record.tagId);
}
