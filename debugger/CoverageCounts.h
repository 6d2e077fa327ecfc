#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class Block_Collection;
class cBlock;

// How often each block of every flow a run entered was executed. Flows are
// kept in the order the run first entered them, blocks in their order in the
// flow; a block never reached counts 0.
class CoverageCounts {
public:
    using BlockPtr = std::shared_ptr<cBlock>;

    void clear();
    // Records the flow when it is entered for the first time; returns its
    // position among the flows.
    int enterFlow(const QString& flow, const Block_Collection& blocks);
    // Adds the blocks' runCount to the flow's counts and sets it back to 0.
    // `places` gives each block's position in the flow (-1: not counted).
    void fold(int flow, const QList<BlockPtr>& blocks, const QList<int>& places);
    // Each block's position in the flow, -1 for an unknown identifier.
    QList<int> positionsOf(int flow, const QList<BlockPtr>& blocks) const;

    QStringList flows() const;
    bool hasFlow(const QString& flow) const { return m_index.contains(flow); }
    QStringList blocksOf(const QString& flow) const;
    // 0 for an unknown flow or block.
    quint64 count(const QString& flow, const QString& block) const;
    // The highest count of any block of any flow.
    quint64 highest() const;

    // The tab-separated report: "flow\tblock\tcount", then one line per block.
    QString report() const;

private:
    struct Flow {
        QString name;
        QStringList blocks;
        QHash<QString, int> position;
        QList<quint64> counts;
    };
    QList<Flow> m_flows;
    QHash<QString, int> m_index;
};
