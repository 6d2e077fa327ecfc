/*
 * Flows the visible items into rows that fit the width. heightForWidth and setGeometry both go
 * through arrange, the first as a dry run and the second moving the items, so the height reported
 * to Qt and the real placement follow the same rules. The items sit in one list in insertion
 * order, which is also their order on screen.
 */
#include "WrappingRowLayout.h"

#include <QWidget>
#include <algorithm>

WrappingRowLayout::WrappingRowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), m_horizontalSpacing(horizontalSpacing), m_verticalSpacing(verticalSpacing)
{
}

WrappingRowLayout::~WrappingRowLayout()
{
    // The layout owns its items. This frees the layout items only; widgets wrapped in them belong
    // to their parent widget.
    qDeleteAll(m_items);
}

void WrappingRowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

int WrappingRowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem* WrappingRowLayout::itemAt(int index) const
{
    // Qt walks a layout by raising the index until it gets nullptr, so an index past the end is a
    // normal call here, while QList::at would assert.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* WrappingRowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // From here the caller owns the item; the destructor no longer sees it.
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations WrappingRowLayout::expandingDirections() const
{
    return {};
}

bool WrappingRowLayout::hasHeightForWidth() const
{
    return true;
}

int WrappingRowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize WrappingRowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize WrappingRowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // Spacing is added before each visible item but the first: widths 50, 60 and 40 with
        // spacing 8 give 50 + 68 + 48 = 166.
        width += hint.width() + (shown++ > 0 ? m_horizontalSpacing : 0);
        height = std::max(height, hint.height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void WrappingRowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrappingRowLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int y = area.y();
    QList<std::pair<QLayoutItem*, QSize>> row;
    int rowWidth = 0;
    int rowHeight = 0;

    // Closes the current row. The row is placed only now because centring needs the height of its
    // tallest item: one 20 high in a row of 30 moves down by 5.
    const auto placeRow = [&] {
        if (apply) {
            int x = area.x();
            for (const auto& [item, size] : row) {
                item->setGeometry(QRect(QPoint(x, y + (rowHeight - size.height()) / 2), size));
                x += size.width() + m_horizontalSpacing;
            }
        }
        y += rowHeight + m_verticalSpacing;
        row.clear();
        rowWidth = 0;
        rowHeight = 0;
    };

    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // An item wider than the whole area gets the area, but never less
        // than its minimum.
        QSize size = item->sizeHint();
        // The width is settled first, since the height asked for below depends on it.
        size.setWidth(std::max(std::min(size.width(), area.width()), item->minimumSize().width()));
        if (item->hasHeightForWidth())
            size.setHeight(item->heightForWidth(size.width()));
        // With an area of 100 and spacing 8, items of 40, 40 and 30 make 40, then 88, then 126, so
        // the third opens a new row. The first item of a row is never tested, so one that is too
        // wide stands alone without an empty row above it.
        if (!row.isEmpty() && rowWidth + m_horizontalSpacing + size.width() > area.width())
            placeRow();
        rowWidth += (row.isEmpty() ? 0 : m_horizontalSpacing) + size.width();
        rowHeight = std::max(rowHeight, size.height());
        row.append({item, size});
    }
    // The loop closes a row only when another item follows, so the last one is still open here.
    if (!row.isEmpty())
        placeRow();
    // Each row added a spacing below itself, one too many at the end. Rows of 20 and 30 with
    // spacing 2 move y by 54 and use 52; with no visible item the result would be negative, hence
    // the clamp to 0.
    const int used = y - area.y() - m_verticalSpacing;
    return std::max(used, 0) + contentsMargins().top() + contentsMargins().bottom();
}
