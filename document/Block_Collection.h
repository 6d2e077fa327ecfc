#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

#include "FlowFileData.h"
#include "cBlock.h"

class DocumentContext;

// The blocks of the open flow in insertion order, keyed by identifier without
// regard to case. Blocks are shared so that a holder such as the engine's
// current block keeps one alive after a load empties the collection.
class Block_Collection : public QObject {
    Q_OBJECT
public:
    using BlockPtr = std::shared_ptr<cBlock>;

    explicit Block_Collection(DocumentContext& context);
    ~Block_Collection() override;

    // Creates and appends a block. Returns nullptr, adding nothing, when the
    // key is already present (compared without regard to case).
    BlockPtr AddShape(qint16 ShapeType, const QString& sKey, float iLeft, float iTop);
    // Creates and appends the block a flow file's record describes, as a
    // load builds it: its texts and, with a widget, its place, size, colours
    // and the captions of its action. nullptr as AddShape gives it.
    BlockPtr addRecord(const FlowBlockRecord& record);

    // By key (without regard to case) or by 1-based position; nullptr when
    // there is no such element.
    BlockPtr Item(const QString& key) const;
    BlockPtr Item(int position) const;
    int Count() const { return int(m_blocks.size()); }
    // Removes from the collection only; false when there is no such element.
    bool Remove(const QString& key);
    bool Remove(int position);
    // Moves the element at 1-based `from` to 1-based `to`, the others
    // keeping their order; false when either is out of range.
    bool move(int from, int to);
    void clear();

    const QList<BlockPtr>& blocks() const { return m_blocks; }
    QList<BlockPtr>::const_iterator begin() const { return m_blocks.cbegin(); }
    QList<BlockPtr>::const_iterator end() const { return m_blocks.cend(); }

    // Why the block may not be deleted on its own: "Cannot delete connected
    // object." while a connection touches it; empty when it may go.
    QString deleteRefusal(const QString& tag) const;
    // The lowest "id<n>" that is neither a TagID nor, without regard to
    // case, a key: a hand-edited flow may hold "ID2" where "id2" would be
    // generated, and AddShape would refuse that key.
    QString getFreeTagID() const;
    int getIndexFromTag(const QString& sTag) const;
    // The block whose TagID equals sTag exactly, or nullptr.
    BlockPtr findByTag(const QString& sTag) const;
    void checkLinks();
    bool objectNameExists(const QString& sName) const;
    // Whether the block is one of this collection's (not removed).
    bool holds(const cBlock& block) const { return block.m_owner == this; }

    // All of a collection's blocks with their indexes, kept outside it while
    // a run is in another flow (FlowShelf).
    struct Shelved {
        QList<BlockPtr> blocks;
        QList<QString> keys;
        QHash<QString, BlockPtr> byKey;
        QHash<QString, BlockPtr> byTag;
        bool tagIndexValid = true;
    };
    // Exchanges the collection's blocks with the shelved ones, as they are.
    void exchange(Shelved& shelved);

signals:
    void linkError(const QString& sERROR);

private:
    friend class cBlock;
    void tagChanged() { m_tagIndexValid = false; }
    void rebuildTagIndex() const;
    int positionOfKey(const QString& folded) const;

    DocumentContext& m_context;
    QList<BlockPtr> m_blocks;
    QList<QString> m_keys; // folded keys, parallel to m_blocks
    QHash<QString, BlockPtr> m_byKey;
    mutable QHash<QString, BlockPtr> m_byTag; // exact TagID, first in order wins
    mutable bool m_tagIndexValid = true;
};
