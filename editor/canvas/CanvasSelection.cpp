/*
 * Keeps the tags of the blocks selected together here, and the current and previous widget index
 * in the document, with -1 for none. Tags become widget indexes for the marks only in mark().
 * Pressing, putting in and keepWhatIsThere() change the records alone, so mark() has to follow
 * before the canvas shows the result.
 */
#include "CanvasSelection.h"

#include "Canvas.h"
#include "DocumentContext.h"
#include "SelectionMarks.h"

CanvasSelection::CanvasSelection(DocumentContext& document, Canvas& canvas)
    : m_document(document), m_marks(new SelectionMarks(canvas))
{
}

cBlock* CanvasSelection::blockAt(int index) const
{
    return index == -1 ? nullptr : m_document.blockAtWidget(index).get();
}

cBlock* CanvasSelection::current() const
{
    return blockAt(m_document.selectedIndex);
}

cBlock* CanvasSelection::previous() const
{
    return blockAt(m_document.prevSelectedIndex);
}

void CanvasSelection::setCurrent(int index)
{
    // Pressing the current block again keeps the pair as it is.
    if (index != m_document.selectedIndex) {
        // The old current index has to be saved before it is overwritten: with 3 current and 1
        // previous, a press on 5 leaves 5 current and 3 previous.
        m_document.prevSelectedIndex = m_document.selectedIndex;
        m_document.selectedIndex = index;
    }
}

void CanvasSelection::resetPair(int current)
{
    m_document.selectedIndex = current;
    m_document.prevSelectedIndex = -1;
}

void CanvasSelection::press(int index, bool toggle)
{
    setCurrent(index);
    const cBlock* block = blockAt(index);
    if (!block)
        return;
    const QString tag = block->TagID();
    if (toggle) {
        // removeOne() reports whether the tag was there, so one call both tests for it and takes
        // it out.
        if (!m_tags.removeOne(tag))
            m_tags << tag;
    } else if (!m_tags.contains(tag)) {
        m_tags = {tag};
    }
}

void CanvasSelection::selectPutIn(const QStringList& tags, int previous)
{
    m_document.prevSelectedIndex = previous;
    // last() needs at least one tag, so the list must not be empty.
    m_document.selectedIndex = m_document.theBlockCollection.getIndexFromTag(tags.last());
    m_tags = tags;
}

void CanvasSelection::selectOnly(const QStringList& tags)
{
    m_tags = tags;
    mark();
}

void CanvasSelection::selectAll()
{
    QStringList all;
    for (const auto& block : m_document.theBlockCollection)
        if (block->theObjectShape)
            all << block->TagID();
    selectOnly(all);
}

void CanvasSelection::clear()
{
    selectOnly({});
}

void CanvasSelection::forgetWidgets()
{
    m_tags.clear();
    m_marks->setMarks({}, -1);
}

cBlock* CanvasSelection::keepWhatIsThere()
{
    DocumentContext& doc = m_document;
    if (doc.selectedIndex != -1 && !blockAt(doc.selectedIndex))
        doc.selectedIndex = -1;
    if (doc.prevSelectedIndex != -1 && !blockAt(doc.prevSelectedIndex))
        doc.prevSelectedIndex = -1;
    QStringList kept;
    for (const QString& tag : std::as_const(m_tags))
        if (doc.theBlockCollection.findByTag(tag))
            kept << tag;
    m_tags = kept;
    cBlock* const block = current();
    // A current block that is not among the kept tags becomes the whole selection: B and C
    // selected with D current end as D alone.
    if (block && !m_tags.contains(block->TagID()))
        m_tags = {block->TagID()};
    return block;
}

void CanvasSelection::mark()
{
    QList<int> indexes;
    for (const QString& tag : std::as_const(m_tags)) {
        const int index = m_document.theBlockCollection.getIndexFromTag(tag);
        // Index 0 is the canvas's hidden template, so it is never marked.
        if (index > 0)
            indexes << index;
    }
    m_marks->setMarks(indexes, previous() ? m_document.prevSelectedIndex : -1);
}

void CanvasSelection::refreshMarks()
{
    m_marks->refresh();
}
