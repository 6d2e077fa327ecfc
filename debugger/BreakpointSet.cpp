/*
 * Keeps breakpoints as a hash from file to a set of block identifiers, and turns it into a sorted
 * list of strings for the settings and back. A file whose set runs empty is taken out, and loading
 * skips entries without a block, so an empty hash means no breakpoint at all. changed() is emitted
 * after the hash is updated, so a receiver reads the new state.
 */
#include "BreakpointSet.h"

#include <QSettings>

#include <algorithm>

namespace {
const QString kKey = QStringLiteral("Debugger/breakpoints");
} // namespace

BreakpointSet::BreakpointSet(QObject* parent) : QObject(parent) {}

bool BreakpointSet::toggle(const QString& file, const QString& block)
{
    // Creates an empty set for a new file. The reference is no longer valid once the file is
    // removed below.
    QSet<QString>& blocks = m_files[file];
    const bool set = !blocks.remove(block);
    if (set)
        blocks.insert(block);
    if (blocks.isEmpty())
        m_files.remove(file);
    emit changed();
    return set;
}

bool BreakpointSet::contains(const QString& file, const QString& block) const
{
    const auto it = m_files.constFind(file);
    return it != m_files.constEnd() && it->contains(block);
}

QSet<QString> BreakpointSet::blocksOf(const QString& file) const
{
    return m_files.value(file);
}

bool BreakpointSet::keepOnly(const QString& file, const QStringList& existing)
{
    const auto it = m_files.find(file);
    if (it == m_files.end())
        return false;
    const QSet<QString> present(existing.cbegin(), existing.cend());
    const qsizetype before = it->size();
    it->intersect(present);
    const bool dropped = it->size() != before;
    if (it->isEmpty())
        m_files.erase(it);
    if (dropped)
        emit changed();
    return dropped;
}

void BreakpointSet::load(QSettings& settings)
{
    m_files.clear();
    // One entry per file: its path, then its blocks, separated by tabs.
    const QStringList stored = settings.value(kKey).toStringList();
    for (const QString& entry : stored) {
        QStringList parts = entry.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (parts.size() < 2)
            continue;
        const QString file = parts.takeFirst();
        // "/a/x.ztp", "id3" and "id7" joined by tabs give that file the set {id3, id7}; a second
        // entry for the file adds to it.
        m_files[file].unite(QSet<QString>(parts.cbegin(), parts.cend()));
    }
    emit changed();
}

void BreakpointSet::save(QSettings& settings) const
{
    QStringList stored;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        QStringList blocks(it->cbegin(), it->cend());
        // Sets have no fixed order; sorting makes equal breakpoints store equal text.
        std::sort(blocks.begin(), blocks.end());
        stored << it.key() + QLatin1Char('\t') + blocks.join(QLatin1Char('\t'));
    }
    std::sort(stored.begin(), stored.end());
    if (stored.isEmpty())
        settings.remove(kKey);
    else
        settings.setValue(kKey, stored);
}
