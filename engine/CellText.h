#pragma once

#include <QString>

// What a grid cell shows of a value. A cell is a few hundred pixels wide, and
// laying out a text of millions of characters at every repaint froze the
// editor (about a second a paint for a million characters, sixteen for
// thirty million), so a long value is cut and ends in "…". The value itself
// stays whole in the store.
inline constexpr qsizetype kCellTextLimit = 1000;

inline QString CellText(const QString& value)
{
    if (value.size() <= kCellTextLimit)
        return value;
    // Never split a surrogate pair.
    const qsizetype keep =
        value.at(kCellTextLimit - 1).isHighSurrogate() ? kCellTextLimit - 1 : kCellTextLimit;
    return value.left(keep) + QChar(0x2026);
}
