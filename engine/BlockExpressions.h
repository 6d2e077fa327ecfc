#pragma once

#include "CachedExpression.h"
#include "ExpressionEvaluator.h"
#include "PlannedExpression.h"

#include <memory>
#include <unordered_map>

class cBlock;
class VariableStore;

// The expressions of the run's blocks, each read at its block's first
// execution and kept planned while the block's text stays the same, with the
// evaluator that runs them against the run's variables.
//
// Keyed by the block's address: a block that goes and another that takes
// its address are told apart by their texts, which CachedExpression
// compares at every use.
class BlockExpressions {
public:
    explicit BlockExpressions(VariableStore& store);

    // LET's target (zParam1).
    const PlannedExpression& target(const cBlock& block);
    // LET's and ARRAY's expression (zParam2), IF_EXPRESSION's condition
    // (zParam1): the block's one expression.
    const PlannedExpression& expression(const cBlock& block, const QString& source);
    // An older action's operand or target, field 1 to 3, written
    // `name[index]`; an empty handle for any other text.
    const PlannedExpression& element(const cBlock& block, int field, const QString& source);

    ExpressionEvaluator& evaluator() { return m_evaluator; }

    // Forgets every block (a new run).
    void clear() { m_blocks.clear(); }

private:
    // A text read once and kept planned: planned again only when the text
    // was read again.
    struct Planned {
        explicit Planned(CachedExpression::Form form) : read(form) {}
        const PlannedExpression& get(const QString& source);

        CachedExpression read;
        PlannedExpression plan;
    };
    struct Entry {
        Planned target{CachedExpression::Form::Target};
        Planned expression{CachedExpression::Form::Expression};
        Planned elements[3]{Planned{CachedExpression::Form::Element},
                            Planned{CachedExpression::Form::Element},
                            Planned{CachedExpression::Form::Element}};
    };
    Entry& entry(const cBlock& block);

    ExpressionEvaluator m_evaluator;
    std::unordered_map<const cBlock*, std::unique_ptr<Entry>> m_blocks;
};
