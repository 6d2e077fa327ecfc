/*
 * Keeps the connections of a document in order and answers which one leaves a block under a given
 * caption. Besides the list there is an index from source block to its connections, made of plain
 * pointers into the list. Changes either update the index or mark it stale, and linesFrom()
 * rebuilds a stale one before reading it. Each connection also points back to its collection, and
 * that pointer is cleared when the connection leaves. When the document has a canvas, adding a
 * connection creates its widgets and routes it too.
 */
#include "Line_Collection.h"

#include "Block_Collection.h"
#include "DocumentContext.h"
#include "IDocumentHost.h"
#include "ILineWidgets.h"
#include "IShapeWidget.h"
#include "TextHelpers.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <utility>

Line_Collection::Line_Collection(DocumentContext& context) : m_context(context) {}

Line_Collection::~Line_Collection()
{
    // Connections are shared and may outlive the collection; clearing resets their owner pointer,
    // which would otherwise dangle.
    clear();
}

bool Line_Collection::joins(const cLine& line, const QString& a, const QString& b)
{
    // Direction does not matter: a connection from 3 to 4 joins 4 and 3 as well.
    return (line.sFrom() == a && line.sTo() == b) || (line.sFrom() == b && line.sTo() == a);
}

bool Line_Collection::connects(const QString& a, const QString& b) const
{
    return std::any_of(m_lines.cbegin(), m_lines.cend(),
                       [&](const LinePtr& line) { return joins(*line, a, b); });
}

Line_Collection::LinePtr Line_Collection::AddLine(const QString& sFrom, const QString& sTo,
                                                  const QString& sCaption, bool* routingFailed)
{
    // Stays false when nothing was routed, with an empty end or without a canvas; a refused
    // connection shows only in the nullptr result.
    if (routingFailed)
        *routingFailed = false;
    if (sFrom.isEmpty() || sTo.isEmpty()) {
        emit linkError(QCoreApplication::translate("Line_Collection", "Cannot make a link!!!!"));
        return nullptr;
    }
    auto line = std::make_shared<cLine>();
    line->m_owner = this;
    line->m_from = sFrom;
    line->m_to = sTo;
    m_lines.append(line);
    // The new connection is last in the list, so appending keeps the order within its source. A
    // stale index is left alone, as the rebuild will pick the connection up.
    if (m_indexValid)
        m_bySource[sFrom].append(line.get());

    // The count doubles as the index of the new widgets. Once it reaches the limit, connections
    // are still added, but without widgets.
    if (m_context.bLoadGUI && m_context.host && m_context.lineCount < std::numeric_limits<qint16>::max()) {
        m_context.lineCount += 1;
        ILineWidgets* w = m_context.host->createLineWidgets(m_context.lineCount);
        line->theObjectLine = w;
        if (w)
            w->setLabelShown(false);
        line->setSCaption(sCaption);
        const bool routed = line->updateLine();
        if (routingFailed)
            *routingFailed = !routed;
        // A connection that could not be routed stays in the list, but its widgets are not shown
        // here.
        if (w && routed) {
            if (!sCaption.isEmpty())
                w->setLabelShown(true);
            w->setLineShown(true);
            w->labelToFront();
        }
    } else {
        line->setSCaption(sCaption);
    }
    return line;
}

Line_Collection::LinePtr Line_Collection::Item(int position) const
{
    // Positions are 1-based here, as in Remove() and move().
    if (position < 1 || position > m_lines.size())
        return nullptr;
    return m_lines[position - 1];
}

bool Line_Collection::Remove(int position)
{
    if (position < 1 || position > m_lines.size())
        return false;
    // The index may still hold a pointer to this connection, which can be freed at the end of this
    // statement, so the index must be marked stale.
    m_lines.takeAt(position - 1)->m_owner = nullptr;
    m_indexValid = false;
    return true;
}

bool Line_Collection::move(int from, int to)
{
    if (from < 1 || from > m_lines.size() || to < 1 || to > m_lines.size())
        return false;
    // `to` is the position after the move: with A, B, C, move(1, 3) gives B, C, A.
    m_lines.move(from - 1, to - 1);
    // A block is left by its first connection in this order.
    m_indexValid = false;
    return true;
}

void Line_Collection::clear()
{
    for (auto it = m_lines.rbegin(); it != m_lines.rend(); ++it)
        (*it)->m_owner = nullptr;
    m_lines.clear();
    m_bySource.clear();
    // An empty index is correct for an empty list, so no rebuild is needed.
    m_indexValid = true;
}

void Line_Collection::exchange(Shelved& shelved)
{
    // The index and its valid flag travel with the list, since the pointers belong to those
    // connections. A second call with the same object swaps the first set back.
    m_lines.swap(shelved.lines);
    m_bySource.swap(shelved.bySource);
    std::swap(m_indexValid, shelved.indexValid);
    for (const LinePtr& line : std::as_const(shelved.lines))
        line->m_owner = nullptr;
    for (const LinePtr& line : std::as_const(m_lines))
        line->m_owner = this;
}

QString Line_Collection::deleteRefusal(int widgetA, int widgetB) const
{
    // An empty result means the deletion may go on. Without a host it is always refused; whether a
    // connection joins the two blocks is not checked here.
    const bool paired = widgetA != -1 && widgetB != -1 && m_context.host &&
                        m_context.host->shapeWidget(widgetA) && m_context.host->shapeWidget(widgetB);
    return paired ? QString()
                  : QCoreApplication::translate("Line_Collection", "Cannot determine which arrow to delete.");
}

void Line_Collection::updateAllLines()
{
    for (const auto& line : m_lines)
        line->updateLine();
}

void Line_Collection::updateConntectedLines(const QString& sTag)
{
    for (const auto& line : m_lines) {
        // Both ends count, so arrows into the block are routed again as well as those out of it.
        if (line->sTo() == sTag || line->sFrom() == sTag)
            line->updateLine();
    }
}

void Line_Collection::rebuildIndex() const
{
    m_bySource.clear();
    // Walking the list in order keeps each source's connections in that order, on which followed()
    // depends.
    for (const auto& line : m_lines)
        m_bySource[line->sFrom()].append(line.get());
    m_indexValid = true;
}

const QList<cLine*>& Line_Collection::linesFrom(const QString& sTag) const
{
    // Lets an unknown block return a reference to an empty list. A returned reference should not
    // be kept across changes to the collection, which may move or drop the entry.
    static const QList<cLine*> none;
    if (!m_indexValid)
        rebuildIndex();
    const auto it = m_bySource.constFind(sTag);
    return it == m_bySource.cend() ? none : it.value();
}

const cLine* Line_Collection::followed(const QString& sTag, const QString& caption) const
{
    // The first match wins: if two connections from one block both match the caption, the one
    // earlier in the list is followed, and move() can change which that is.
    for (const cLine* line : linesFrom(sTag)) {
        if (CaptionSelects(line->sCaption(), caption))
            return line;
    }
    return nullptr;
}
