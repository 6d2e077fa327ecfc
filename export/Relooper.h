#pragma once

#include <QList>

#include <map>
#include <memory>
#include <vector>

// Turns any graph of blocks into nested structured shapes, after Zakai's
// Relooper ("Emscripten: an LLVM-to-JavaScript compiler", 2011):
//   Simple   one block, then what follows it;
//   Loop     a body entered at one or more blocks, repeated until a branch
//            leaves it, then what follows it;
//   Multiple independent parts, each entered at its own block, of which
//            exactly one runs, then what follows them.
// Every graph gets shapes, and the recursion ends because each step takes
// at least one block out of the set it works on. The tidying of the
// result (fusing a Multiple into the branches before it, leaving out a
// needless continue) is the emitter's job.
class Relooper {
public:
    struct Shape {
        enum class Kind { Simple, Loop, Multiple };
        Kind kind = Kind::Simple;
        // The blocks control may enter this shape at, in block order.
        QList<int> entries;
        int block = -1;              // Simple
        int loopId = 0;              // Loop: a number unique in the flow
        std::unique_ptr<Shape> body; // Loop
        // Loop: the entries of the body, where a continue goes; the other
        // entries (skips) do not belong to the body, and control passes
        // through the loop to what follows it.
        QList<int> heads;
        QList<int> skips;
        // Loop: every block inside the body, nested shapes included.
        QList<int> members;
        std::map<int, std::unique_ptr<Shape>> handled; // Multiple, by entry
        std::unique_ptr<Shape> next;
    };

    // `successors` lists, for each block, the blocks a branch may go to.
    explicit Relooper(std::vector<QList<int>> successors);

    // The shapes of every block reachable from `entry`; nullptr when the
    // graph is too large to shape within the work allowed (see gaveUp()).
    std::unique_ptr<Shape> build(int entry);
    // Whether build() stopped because the graph needed more work than a
    // quick export allows; the writer then goes block by block.
    bool gaveUp() const { return m_budget < 0; }

private:
    using Set = std::vector<char>;
    std::unique_ptr<Shape> calculate(const Set& blocks, const QList<int>& entries, const Set& cut);
    // Blocks reachable from `from` (itself included) inside `blocks`,
    // never entering a block of `cut` except as `from` itself.
    Set reach(int from, const Set& blocks, const Set& cut) const;
    QList<int> members(const Set& blocks) const;

    std::vector<QList<int>> m_successors;
    int m_loops = 0;
    // Steps over blocks left before build() gives up: the shaping takes
    // time that grows faster than the graph, and a deep one would take long.
    long long m_budget = 0;
};
