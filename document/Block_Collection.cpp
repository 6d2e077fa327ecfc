/*
 * Holds the document's blocks in order: m_blocks and m_keys run in parallel, and m_byKey finds a
 * block by its case-folded key. m_byTag is a second index, by exact TagID, which removing and
 * moving mark as stale and the next tag lookup rebuilds. Blocks enter through AddShape(), also
 * when they come from a record, and point back to the collection through m_owner while they are in
 * it. A change to one container has to be made in the others too, or positions and keys no longer
 * match.
 */
#include "Block_Collection.h"

#include "DocumentContext.h"
#include "IDocumentHost.h"
#include "ILineWidgets.h"
#include "IShapeWidget.h"
#include "TextHelpers.h"

#include <QCoreApplication>

#include <limits>
#include <utility>

namespace {
// Makes "ID1" and "id1" the same key.
QString fold(const QString& key)
{
    return key.toCaseFolded();
}
} // namespace

Block_Collection::Block_Collection(DocumentContext& context) : m_context(context) {}

Block_Collection::~Block_Collection()
{
    // Blocks are shared and may outlive the collection; clear() resets their m_owner so that it
    // does not dangle.
    clear();
}

Block_Collection::BlockPtr Block_Collection::AddShape(qint16 ShapeType, const QString& sKey, float iLeft,
                                                      float iTop)
{
    const QString key = fold(sKey);
    if (m_byKey.contains(key))
        return nullptr;

    auto block = std::make_shared<cBlock>();
    m_context.noteModified(true);
    // Unless GUI loading is on and a host is present, the block joins the collection without a
    // widget being created.
    if (m_context.bLoadGUI && m_context.host) {
        // Widget numbers end at 32767, the largest qint16; beyond that the block is not added.
        if (m_context.shapeCount == std::numeric_limits<qint16>::max())
            return nullptr;
        m_context.shapeCount += 1;
        block->theObjectShape = m_context.host->createShapeWidget(m_context.shapeCount);
        // The new shape becomes the selected one, and the former selection is remembered.
        m_context.prevSelectedIndex = m_context.selectedIndex;
        m_context.selectedIndex = m_context.shapeCount;
        if (IShapeWidget* w = block->theObjectShape) {
            w->setLeft(iLeft);
            w->setTop(iTop);
            w->setShape(ShapeType);
            w->bringToFront();
            w->setShown(true);
        }
    }
    // The TagID keeps the spelling of sKey; only the lookup key is folded.
    block->setTagID(sKey);
    block->m_owner = this;
    m_blocks.append(block);
    m_keys.append(key);
    m_byKey.insert(key, block);
    // The new block stands last, so it never displaces an earlier one with the same TagID, and a
    // valid index can be extended without a rebuild. A stale one is left to the next lookup.
    if (m_tagIndexValid && !m_byTag.contains(sKey))
        m_byTag.insert(sKey, block);
    return block;
}

Block_Collection::BlockPtr Block_Collection::addRecord(const FlowBlockRecord& r)
{
    const BlockPtr block = AddShape(r.shape, r.tagId, r.left, r.top);
    if (!block)
        return nullptr;
    // Size and colours are applied only to a block with a widget; the action fields below are
    // filled in either case.
    if (block->theObjectShape) {
        block->setShapeWidth(r.width);
        block->setShapeHeight(r.height);
        block->setBGColor(r.bgColor);
        block->setBorderColor(r.borderColor);
        block->setTextColor(r.textColor);
    }
    block->zAction = r.action;
    block->zParam1 = r.param1;
    block->zParam2 = r.param2;
    block->zParam3 = r.param3;
    // Runs after the action fields are set, because the caption is made from them.
    if (block->theObjectShape) {
        block->setVisible(true);
        block->setCaptionToAction(m_context.metrics);
    }
    return block;
}

Block_Collection::BlockPtr Block_Collection::Item(const QString& key) const
{
    return m_byKey.value(fold(key));
}

Block_Collection::BlockPtr Block_Collection::Item(int position) const
{
    // Positions count from 1: Item(1) is the first block, while 0 and size + 1 give null.
    if (position < 1 || position > m_blocks.size())
        return nullptr;
    return m_blocks[position - 1];
}

int Block_Collection::positionOfKey(const QString& folded) const
{
    const qsizetype at = m_keys.indexOf(folded);
    // 0 means not found, which no valid position can be.
    return at < 0 ? 0 : int(at) + 1;
}

bool Block_Collection::Remove(const QString& key)
{
    const int position = positionOfKey(fold(key));
    return position > 0 && Remove(position);
}

bool Block_Collection::Remove(int position)
{
    if (position < 1 || position > m_blocks.size())
        return false;
    // The local pointer keeps the block alive until its m_owner is reset, even if the collection
    // held the last reference.
    const BlockPtr block = m_blocks.takeAt(position - 1);
    m_byKey.remove(m_keys.takeAt(position - 1));
    block->m_owner = nullptr;
    // A later block with the same TagID may now be the first one, which only a rebuild finds out.
    m_tagIndexValid = false;
    return true;
}

bool Block_Collection::move(int from, int to)
{
    if (from < 1 || from > m_blocks.size() || to < 1 || to > m_blocks.size())
        return false;
    // move(3, 1) makes the third block the first and shifts the former first and second back by
    // one; the keys have to make the same move.
    m_blocks.move(from - 1, to - 1);
    m_keys.move(from - 1, to - 1);
    // The first block in order wins a shared TagID.
    m_tagIndexValid = false;
    return true;
}

void Block_Collection::clear()
{
    // Last position first, as a load empties the document.
    for (auto it = m_blocks.rbegin(); it != m_blocks.rend(); ++it)
        (*it)->m_owner = nullptr;
    m_blocks.clear();
    m_keys.clear();
    m_byKey.clear();
    m_byTag.clear();
    // An empty index is correct for an empty collection, so no rebuild is due.
    m_tagIndexValid = true;
}

void Block_Collection::exchange(Shelved& shelved)
{
    // Contents are swapped, not copied, so a second call with the same Shelved brings the earlier
    // blocks back.
    m_blocks.swap(shelved.blocks);
    m_keys.swap(shelved.keys);
    m_byKey.swap(shelved.byKey);
    m_byTag.swap(shelved.byTag);
    std::swap(m_tagIndexValid, shelved.tagIndexValid);
    // Blocks on the shelf belong to no collection; those now live get this one as owner.
    for (const BlockPtr& block : std::as_const(shelved.blocks))
        block->m_owner = nullptr;
    for (const BlockPtr& block : std::as_const(m_blocks))
        block->m_owner = this;
}

QString Block_Collection::deleteRefusal(const QString& tag) const
{
    // One connection at either end is enough to refuse. Remove() does not ask this itself, so the
    // caller has to.
    for (const auto& line : m_context.theLineCollection)
        if (line->sFrom() == tag || line->sTo() == tag)
            return QCoreApplication::translate("Block_Collection", "Cannot delete connected object.");
    return QString();
}

QString Block_Collection::getFreeTagID() const
{
    // Finds the lowest free number: with id1 and id3 taken, the result is id2.
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("id") + QString::number(n);
        if (!objectNameExists(candidate))
            return candidate;
    }
}

void Block_Collection::rebuildTagIndex() const
{
    m_byTag.clear();
    for (const auto& block : m_blocks) {
        // Blocks are visited in order and the first with a TagID keeps it.
        if (!m_byTag.contains(block->TagID()))
            m_byTag.insert(block->TagID(), block);
    }
    m_tagIndexValid = true;
}

Block_Collection::BlockPtr Block_Collection::findByTag(const QString& sTag) const
{
    if (!m_tagIndexValid)
        rebuildTagIndex();
    return m_byTag.value(sTag);
}

int Block_Collection::getIndexFromTag(const QString& sTag) const
{
    if (!m_tagIndexValid)
        rebuildTagIndex();
    const BlockPtr found = m_byTag.value(sTag);
    // An unknown tag and a block without a widget both give -1.
    if (!found || !found->theObjectShape)
        return -1;
    return found->theObjectShape->index();
}

void Block_Collection::checkLinks()
{
    if (!m_tagIndexValid)
        rebuildTagIndex();
    int position = 0;
    for (const auto& line : m_context.theLineCollection) {
        ++position;
        // Without widgets a connection is numbered by its position.
        const int number = line->theObjectLine ? line->theObjectLine->index() : position;
        // At most one error is reported per connection: if both ends are wrong, only FROM is
        // named.
        if (!m_byTag.contains(line->sFrom()))
            emit linkError(
                QCoreApplication::translate("Block_Collection", "Line #%1 has wrong FROM").arg(number));
        else if (!m_byTag.contains(line->sTo()))
            emit linkError(
                QCoreApplication::translate("Block_Collection", "Line #%1 has wrong TO").arg(number));
    }
}

bool Block_Collection::objectNameExists(const QString& sName) const
{
    // The key index is asked first, and the blocks are scanned only when it has no match; both
    // comparisons ignore case.
    return m_byKey.contains(fold(sName)) || [&] {
        // A block's TagID may differ from the key it was added under.
        for (const auto& block : m_blocks)
            if (block->TagID().compare(sName, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }();
}
