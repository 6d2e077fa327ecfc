#pragma once

#include "PlannedExpression.h"
#include "VariableSlot.h"

#include "ActionCode.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class DocumentContext;
class cBlock;

// The loaded flow decoded for the zero-delay loop: each block's action, its
// operands and the blocks it leads to, looked up once per load instead of
// at every step. A plan belongs to the blocks it was made from; when one of
// their texts changes, or the document loads another flow, it no longer
// fits and the engine makes another.
class FlowPlan {
public:
    using BlockPtr = std::shared_ptr<cBlock>;
    // No successor known: the engine's own look-up finds it, or reports why
    // there is none.
    static constexpr int kAsk = -1;

    // An operand as written in the block. Which column of the variable
    // store it names is found on first use and kept while the store's
    // layout allows (VariableStore::columnOf).
    struct Operand {
        QString text;
        double literal = 0; // the number the text reads as, for a text naming no variable
        VariableSlot slot;
    };

    struct Step {
        BlockPtr block;
        // A step is decoded when the run first comes to it, so that a flow
        // of many blocks costs no more than the blocks that run.
        bool prepared = false;
        QString action;
        ActionCode code = ActionCode::Unknown;
        // Only plain steps (arithmetic, comparisons, junctions, assignments
        // between variables) are run from the plan; others take a full step.
        bool plain = false;
        int next = kAsk; // the first outgoing connection's target
        int yes = kAsk;
        int no = kAsk;
        Operand a;      // parameter 1 (the target of an assignment)
        Operand b;      // parameter 2
        Operand result; // parameter 3, where arithmetic stores
        // LET's target and expression, IF_EXPRESSION's condition (in
        // `expression`), read and planned once when the step is decoded.
        PlannedExpression target;
        PlannedExpression expression;
        // The block's texts as decoded: the plan shares them, so any change
        // to the block's own texts gives it other data.
        const QChar* decoded[4] = {};
    };

    FlowPlan(const DocumentContext& doc, const QString& yesCaption, const QString& noCaption);
    // Decodes the step from its block and the document's connections.
    void prepare(Step& step, const DocumentContext& doc) const;
    FlowPlan(const FlowPlan&) = delete;
    FlowPlan& operator=(const FlowPlan&) = delete;

    // Whether the document's collections are still those the plan was made
    // from (the same blocks in the same order, as many connections).
    bool fits(const DocumentContext& doc) const;
    // The quick test between steps of one load, when blocks are neither
    // added nor removed: as many blocks and connections as then.
    bool sameSize(const DocumentContext& doc) const;
    // The step of the block, or -1 when the block is none of the plan's.
    int indexOf(const cBlock* block) const;
    Step& step(int index) { return m_steps[std::size_t(index)]; }
    // Whether the step's block still holds the texts it was decoded from.
    static bool unchanged(const Step& step);

private:
    QString m_yes;
    QString m_no;
    std::vector<Step> m_steps;
    QHash<const cBlock*, int> m_index;
    int m_lineCount = 0;
};
