/*
 * Keeps built flows by path, swapping their contents in and out of the caller's collections
 * instead of copying them.
 */
#include "FlowShelf.h"

void FlowShelf::put(const QString& path, const FileIdentity& identity, Block_Collection& blocks,
                    Line_Collection& lines)
{
    // A new path arriving at 64 kept flows empties the whole shelf, leaving only itself; replacing
    // a kept path drops no other.
    if (m_flows.size() >= kMaxFlows && !m_flows.contains(path))
        m_flows.clear();
    Flow& flow = m_flows[path];
    // Emptied first, so the exchange hands empty collections back.
    flow = Flow();
    flow.identity = identity;
    blocks.exchange(flow.blocks);
    lines.exchange(flow.lines);
}

bool FlowShelf::take(const QString& path, const FileIdentity& identity, Block_Collection& blocks,
                     Line_Collection& lines)
{
    const auto it = m_flows.find(path);
    if (it == m_flows.end())
        return false;
    if (!(it->identity == identity)) {
        m_flows.erase(it);
        return false;
    }
    blocks.exchange(it->blocks);
    lines.exchange(it->lines);
    m_flows.erase(it);
    return true;
}

FileIdentity FlowShelf::identityOf(const QString& path)
{
    return m_watch.identity(path);
}

void FlowShelf::sync()
{
    m_watch.sync();
}

void FlowShelf::clear()
{
    m_flows.clear();
    m_watch.clear();
}
