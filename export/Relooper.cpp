/*
 * Shapes a block graph by recursion over sets of blocks. build() collects what the entry reaches,
 * and calculate() takes a Simple, Multiple or Loop off the front of that set, then calls itself
 * for the parts inside and for what follows. Sets are byte arrays indexed by block number. The
 * `cut` set carries the heads of the loops being laid out, so that branches to them count as
 * continues and not as new flow. All levels draw on one work budget, and once it is spent the
 * whole result is dropped.
 */
#include "Relooper.h"

#include <algorithm>

// Each successor must be a valid index into the list, since the walks index with it unchecked.
Relooper::Relooper(std::vector<QList<int>> successors) : m_successors(std::move(successors)) {}

std::unique_ptr<Relooper::Shape> Relooper::build(int entry)
{
    const int n = int(m_successors.size());
    if (entry < 0 || entry >= n)
        return nullptr;
    constexpr long long kWork = 10'000'000;
    m_budget = kWork;
    const Set all(std::size_t(n), 1);
    const Set none(std::size_t(n), 0);
    auto shapes = calculate(reach(entry, all, none), {entry}, none);
    // After giving up, chains in the tree may end early at a null shape, so a partial tree is
    // never handed out.
    return gaveUp() ? nullptr : std::move(shapes);
}

Relooper::Set Relooper::reach(int from, const Set& blocks, const Set& cut) const
{
    Set seen(blocks.size(), 0);
    std::vector<int> work{from};
    seen[std::size_t(from)] = 1;
    while (!work.empty()) {
        const int b = work.back();
        work.pop_back();
        for (const int t : m_successors[std::size_t(b)]) {
            // Marked when pushed, not when popped, so a block enters the work list once even if
            // several branches lead to it.
            if (blocks[std::size_t(t)] && !cut[std::size_t(t)] && !seen[std::size_t(t)]) {
                seen[std::size_t(t)] = 1;
                work.push_back(t);
            }
        }
    }
    return seen;
}

QList<int> Relooper::members(const Set& blocks) const
{
    QList<int> list;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i])
            list << int(i);
    }
    return list;
}

std::unique_ptr<Relooper::Shape> Relooper::calculate(const Set& blocks, const QList<int>& entriesIn,
                                                     const Set& cut)
{
    if (entriesIn.isEmpty() || gaveUp())
        return nullptr;
    // Each step below passes over every block a few times.
    m_budget -= 8 * (long long)(blocks.size());
    QList<int> entries = entriesIn;
    // Callers may pass a block twice, once as an exit target and once as an entry left over. Kept
    // twice, it would miss the single-entry case, and below each copy would strip the other's
    // blocks.
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    const std::size_t n = blocks.size();

    // The blocks outside `part` that branches out of it lead to.
    auto exits = [&](const Set& part, const Set& rest) {
        QList<int> targets;
        for (std::size_t b = 0; b < n; ++b) {
            if (!part[b])
                continue;
            for (const int t : m_successors[b]) {
                // A branch to a cut block is a continue of an enclosing loop, so it gives no entry
                // to what follows.
                if (rest[std::size_t(t)] && !cut[std::size_t(t)] && !targets.contains(t))
                    targets << t;
            }
        }
        return targets;
    };

    auto shape = std::make_unique<Shape>();
    shape->entries = entries;

    if (entries.size() == 1) {
        const int e = entries.front();
        // A single entry that no branch inside the set comes back to.
        bool loops = false;
        // A cut entry is the head of a loop whose body is being laid out. Its back branches are
        // already continues; counting them here would find the same loop again without end.
        if (!cut[std::size_t(e)]) {
            const Set reached = reach(e, blocks, cut);
            for (std::size_t b = 0; b < n && !loops; ++b) {
                if (reached[b] && m_successors[b].contains(e))
                    loops = true;
            }
        }
        if (!loops) {
            shape->kind = Shape::Kind::Simple;
            shape->block = e;
            Set rest = blocks;
            rest[std::size_t(e)] = 0;
            Set self(n, 0);
            self[std::size_t(e)] = 1;
            // The block's own targets become the entries of the rest, so a two-way branch leads to
            // a shape with two entries.
            shape->next = calculate(rest, exits(self, rest), cut);
            return shape;
        }
    } else {
        // Entries whose blocks no other entry reaches can run as separate
        // branches of one choice.
        std::vector<Set> reached;
        for (const int e : entries)
            reached.push_back(reach(e, blocks, cut));
        Set taken(n, 0);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // Keeps what only this entry reaches. With entries 1 and 2 that both lead to 3, the
            // reached sets {1,3} and {2,3} shrink to {1} and {2}, and 3 is left for the shape
            // after the choice.
            Set own = reached[std::size_t(i)];
            for (qsizetype j = 0; j < entries.size(); ++j) {
                if (j == i)
                    continue;
                for (std::size_t b = 0; b < n; ++b) {
                    if (reached[std::size_t(j)][b])
                        own[b] = 0;
                }
            }
            // An entry that another one reaches cannot be a separate branch; it stays in the rest
            // and is entered from there.
            if (!own[std::size_t(entries[i])])
                continue;
            for (std::size_t b = 0; b < n; ++b) {
                if (own[b])
                    taken[b] = 1;
            }
            shape->handled[entries[i]] = calculate(own, {entries[i]}, cut);
        }
        if (!shape->handled.empty()) {
            shape->kind = Shape::Kind::Multiple;
            Set rest = blocks;
            for (std::size_t b = 0; b < n; ++b) {
                if (taken[b])
                    rest[b] = 0;
            }
            QList<int> nextEntries = exits(taken, rest);
            // Control may come to an unhandled entry straight from before this shape, so the next
            // shape must accept it even if no handled part branches to it.
            for (const int e : entries) {
                if (!shape->handled.count(e))
                    nextEntries << e;
            }
            shape->next = calculate(rest, nextEntries, cut);
            return shape;
        }
    }

    // A loop: the body is every block from which a branch leads back to an
    // entry; branches to the entries inside it are the loop's continues.
    shape->kind = Shape::Kind::Loop;
    // Counting starts at 1, which leaves 0 to mean no loop. The number is taken before the
    // recursion, so an outer loop has a lower one than the loops inside it.
    shape->loopId = ++m_loops;
    Set body(n, 0);
    bool grew = true;
    for (const int e : entries) {
        for (std::size_t b = 0; b < n; ++b) {
            if (blocks[b] && m_successors[b].contains(e))
                body[b] = 1;
        }
    }
    // Grows the body backwards from the blocks that branch to an entry until a pass adds nothing.
    // For 0->1, 1->0 and 1->2 it starts as {1}, gains 0, and leaves 2 outside. Long chains can
    // need many passes, so each is charged to the budget.
    while (grew && !gaveUp()) {
        grew = false;
        m_budget -= (long long)(n);
        for (std::size_t b = 0; b < n; ++b) {
            if (!blocks[b] || body[b] || cut[b])
                continue;
            for (const int t : m_successors[b]) {
                if (body[std::size_t(t)] && !cut[std::size_t(t)]) {
                    body[b] = 1;
                    grew = true;
                    break;
                }
            }
        }
    }
    // Only blocks that the entries reach belong to the loop.
    Set fromEntries(n, 0);
    for (const int e : entries) {
        m_budget -= (long long)(n);
        const Set r = reach(e, blocks, cut);
        for (std::size_t b = 0; b < n; ++b) {
            if (r[b])
                fromEntries[b] = 1;
        }
    }
    for (std::size_t b = 0; b < n; ++b)
        body[b] = body[b] && fromEntries[b];
    QList<int> loopEntries;
    for (const int e : entries) {
        // An entry that leads back to no entry is outside the body. With entries 1, 2 and 4 and
        // branches 1->2, 2->1 and 1->4, the heads are 1 and 2, and 4 is skipped.
        if (body[std::size_t(e)])
            loopEntries << e;
        else
            shape->skips << e;
    }
    if (loopEntries.isEmpty()) {
        // Cannot happen for a loop the checks above found; the guard keeps
        // the recursion finite whatever the graph.
        shape->kind = Shape::Kind::Simple;
        shape->loopId = 0;
        shape->block = entries.front();
        shape->skips.clear();
        shape->entries = {entries.front()};
        Set rest = blocks;
        rest[std::size_t(entries.front())] = 0;
        Set self(n, 0);
        self[std::size_t(entries.front())] = 1;
        QList<int> nextEntries = exits(self, rest);
        nextEntries << entries.mid(1);
        shape->next = calculate(rest, nextEntries, cut);
        return shape;
    }
    // The outer heads stay cut, so a branch from this body to one of them remains that loop's
    // continue. The body can be as large as `blocks`; cutting its heads is what lets the next call
    // take them as a Simple or a Multiple and make progress.
    Set bodyCut = cut;
    for (const int e : loopEntries)
        bodyCut[std::size_t(e)] = 1;
    Set rest = blocks;
    for (std::size_t b = 0; b < n; ++b) {
        if (body[b])
            rest[b] = 0;
    }
    shape->members = members(body);
    shape->heads = loopEntries;
    QList<int> nextEntries = exits(body, rest);
    // Skipped entries are entered after the loop along with its exits. With neither, the loop has
    // no way on and `next` stays null.
    nextEntries << shape->skips;
    shape->body = calculate(body, loopEntries, bodyCut);
    shape->next = calculate(rest, nextEntries, cut);
    return shape;
}
