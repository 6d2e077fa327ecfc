#pragma once

#include "FlowGraph.h"
#include "Relooper.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Writes one flow as a Python function: structured code from the
// Relooper's shapes, each block's caption as a comment above its
// statements. A branch that ends the flow or leaves a loop is an early exit
// and the code after it stays unnested; a loop whose body starts with its
// test is `while TEST:`; a short way to a Stop, and a short part after a
// structure, is written at each branch to it. A branch into a loop with
// several entries sets the dispatch variable `label`; a branch out of
// several loops at once sets a flag that each loop on the way out checks.
class PythonFlowWriter {
public:
    struct Callee {
        QString function;
        // False when the called flow's Stop cannot find its way back (the
        // caller's file is not where the callee looks for it).
        bool returns = true;
    };
    using CalleeLookup = std::function<Callee(const QString& name)>;

    // `variables` holds the case-folded name of every variable any of the
    // exported flows stores into; any other operand is a constant text.
    PythonFlowWriter(const FlowGraph& graph, const QSet<QString>& variables, CalleeLookup callees);

    // The function's lines, without line ends; none when the flow is too
    // large to shape into loops and branches quickly (writeBlocks() then).
    QStringList write(const QString& functionName);
    // The same flow block by block: `functionName` runs a loop that calls
    // one function per block, each returning the block that comes next.
    // Any graph fits this form, however deep its branches and loops nest.
    // With `tags`, a table from each block's tag to its function follows,
    // so that a return can go on at whichever block the stack names.
    QStringList writeBlocks(const QString& functionName, bool tags);
    // The name of the block table the flow's Stop looks up the flow to
    // return to in, when a return goes where the stack says; "" when a
    // return always goes back to the call.
    void setReturnTable(const QString& name) { m_returnTable = name; }
    // Whether some exported flow makes arrays: the older actions' operands
    // and targets then look at run time for arrays and their elements.
    void setArrays(bool arrays) { m_arrays = arrays; }

    // Whether Python compiles the lines: fewer than 100 levels of
    // indentation and at most 20 loops nested in one another.
    static bool fitsPython(const QStringList& lines);
    // The name of the function that stands for block `index` of a flow in
    // the block-by-block form.
    static QString blockFunction(const QString& functionName, int index);

private:
    using Shape = Relooper::Shape;
    struct Frame {
        const Shape* loop = nullptr;
        QList<int> exits;
        const Shape* leavesTo = nullptr; // what the exits lead to
        const Shape* dissolved = nullptr;
        // The loop around this one, when nothing follows this loop in its
        // body: leaving this loop then repeats that one.
        int tailOf = 0;
        QSet<QString> flagsSet;     // flags to set False before the loop
        QSet<QString> flagsPassing; // flags set inside, for loops further out
    };
    // One chain of shapes being written, and what control reaches after it.
    // A branch inside that leads straight to `follow` sets a skip flag; the
    // rest of the chain then runs only while the flag is not set.
    struct Level {
        const Shape* follow = nullptr;
        qsizetype loopDepth = 0;
        QString flag;        // this chain's skip flag, named when first used
        QStringList pending; // flags set since the last shape was guarded
    };
    struct Context {
        QList<Frame*> loops;
        QList<Level*> levels;
        const Shape* follow = nullptr;
        int tail = 0; // the loop whose body ends after this code, or 0
    };

    void chain(const Shape* shape, const Context& context, int indent, QStringList& out);
    const Shape* step(const Shape* shape, const Context& context, int indent, QStringList& out);
    const Shape* simple(const Shape* shape, const Context& context, int indent, QStringList& out);
    const Shape* loop(const Shape* shape, const Context& context, int indent, QStringList& out);
    const Shape* multiple(const Shape* shape, const Context& context, int indent, QStringList& out);
    QStringList jump(int target, const Context& context, int indent);
    void statements(int block, int indent, QStringList& out) const;
    QString condition(const FlowGraph::Node& node) const;
    QString operand(const QString& text) const;
    // The older actions' operands where arrays may be about: a numeric one
    // fails on a whole array, a text one is its text, a passed one (a call's
    // argument, a Definition's value) keeps it. `name[index]` is that
    // element when `name` is an array at run time, else the text as before.
    QString numeric(const QString& text) const;
    QString textual(const QString& text) const;
    QString passed(const QString& text) const;
    QString element(const QString& text, const QString& otherwise) const;
    // Stores `value` into an older action's target.
    void store(const QString& target, const QString& value, const QString& at, QStringList& out) const;
    // Whether evaluating a test's condition may end the run.
    bool conditionMayFail(const FlowGraph::Node& node) const;
    // Whether failures of the block's operands need its tag.
    bool watched(const FlowGraph::Node& node) const;
    QString variable(const QString& name) const;
    QString tagOf(int block) const;
    int siteCount(const Shape* loop, int target) const;
    bool isShort(const Shape* part) const;
    // Adds the blocks of `part` and the shapes inside it; false when one of
    // them is a loop.
    bool collect(const Shape* part, QList<int>& blocks) const;
    // A choice of parts after a structure that are all short: each part is
    // written at every branch to it, and the choice itself is left out.
    bool inlined(const Shape* shape) const;
    // What a branch to `target` in `follow` writes: the short part it runs,
    // the dispatch variable when `follow` has several entries, or nothing.
    QStringList arrive(const Shape* follow, int target, const Context& context, int indent);

    const FlowGraph& m_graph;
    const QSet<QString>& m_variables;
    CalleeLookup m_callees;
    QHash<QString, std::pair<int, bool>> m_flags; // name -> loop, is a continue
    int m_skips = 0;
    QString m_returnTable;
    bool m_arrays = false;
    // The flow's blocks, then a copy of a shared Stop for each further block
    // leading to it.
    QList<FlowGraph::Node> m_nodes;
    int m_original = 0; // blocks of the flow itself, the copies after them
};
