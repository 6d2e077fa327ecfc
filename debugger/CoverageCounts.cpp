/*
 * Gathers run counts per flow and block. A flow is entered once and gets a fixed position;
 * positionsOf() then translates a list of blocks into slots of that flow, and fold() uses these
 * slots to move the blocks' own counters into the totals. Looking the slots up beforehand spares
 * fold() a search by identifier for each block.
 */
#include "CoverageCounts.h"

#include "Block_Collection.h"
#include "cBlock.h"

#include <algorithm>

void CoverageCounts::clear()
{
    m_flows.clear();
    m_index.clear();
}

int CoverageCounts::enterFlow(const QString& flow, const Block_Collection& blocks)
{
    const auto known = m_index.constFind(flow);
    // A flow entered again keeps its first block list and its counts.
    if (known != m_index.constEnd())
        return *known;
    Flow entry;
    entry.name = flow;
    for (const BlockPtr& block : blocks) {
        const QString tag = block->TagID();
        // Blocks sharing an identifier share the first one's slot, so their runs are added
        // together.
        if (entry.position.contains(tag))
            continue;
        entry.position.insert(tag, int(entry.blocks.size()));
        entry.blocks << tag;
    }
    entry.counts.fill(0, entry.blocks.size());
    m_flows.append(entry);
    m_index.insert(flow, int(m_flows.size() - 1));
    return int(m_flows.size() - 1);
}

QList<int> CoverageCounts::positionsOf(int flow, const QList<BlockPtr>& blocks) const
{
    QList<int> places;
    places.reserve(blocks.size());
    for (const BlockPtr& block : blocks)
        places << (flow >= 0 && flow < m_flows.size() ? m_flows[flow].position.value(block->TagID(), -1)
                                                      : -1);
    return places;
}

// The places must come from positionsOf() for the same flow and the same block list, because they
// index counts directly. An unknown flow leaves the blocks' counters untouched.
void CoverageCounts::fold(int flow, const QList<BlockPtr>& blocks, const QList<int>& places)
{
    if (flow < 0 || flow >= m_flows.size())
        return;
    QList<quint64>& counts = m_flows[flow].counts;
    const qsizetype n = std::min(blocks.size(), places.size());
    for (qsizetype i = 0; i < n; ++i) {
        cBlock& block = *blocks[i];
        if (places[i] >= 0)
            counts[places[i]] += block.runCount;
        // Reset even for a block that is not counted, so the next fold adds only newer runs: 3
        // runs, a fold, 2 more and a fold make 5.
        block.runCount = 0;
    }
}

QStringList CoverageCounts::flows() const
{
    QStringList names;
    for (const Flow& flow : m_flows)
        names << flow.name;
    return names;
}

QStringList CoverageCounts::blocksOf(const QString& flow) const
{
    const int at = m_index.value(flow, -1);
    return at < 0 ? QStringList() : m_flows[at].blocks;
}

quint64 CoverageCounts::count(const QString& flow, const QString& block) const
{
    const int at = m_index.value(flow, -1);
    if (at < 0)
        return 0;
    const int slot = m_flows[at].position.value(block, -1);
    return slot < 0 ? 0 : m_flows[at].counts[slot];
}

quint64 CoverageCounts::highest() const
{
    quint64 most = 0;
    for (const Flow& flow : m_flows)
        for (quint64 count : flow.counts)
            most = std::max(most, count);
    return most;
}

QString CoverageCounts::report() const
{
    QString text = QStringLiteral("flow\tblock\tcount\n");
    for (const Flow& flow : m_flows) {
        for (qsizetype i = 0; i < flow.blocks.size(); ++i)
            text += flow.name + QLatin1Char('\t') + flow.blocks[i] + QLatin1Char('\t') +
                    QString::number(flow.counts[i]) + QLatin1Char('\n');
    }
    return text;
}
