#pragma once

#include "ExpressionFailure.h"
#include "PlannedExpression.h"
#include "VariableStore.h"
#include "VariableValue.h"

#include <cmath>
#include <random>
#include <vector>

// Evaluates read expressions against the run's variables: the one place
// where what an expression means is decided, for the step and the fast path
// alike.
//
// - Numbers keep full double precision inside an expression; a number
//   becomes text, written as ADD writes it, when it is stored, joined with
//   `&` or compared as text.
// - Arithmetic reads its operands as ADD does; a zero divisor of `/` or MOD
//   fails as DIVIDE does for the same two numbers; a result that is not
//   finite is "Overflow" (6), one that is not real "Invalid procedure call
//   or argument" (5). MOD is fmod: the sign of the left side.
// - A comparison is numeric when both sides are numbers by the strict rule
//   (NumberText::readComplete), compared as they are written (15 significant
//   digits, NumberText::asWritten); otherwise it compares the texts by
//   Unicode code points. Comparisons, NOT, AND and OR give 1 or 0; AND and
//   OR evaluate their right side only when it decides.
// - A value is true when it is a number by the strict rule and not 0.
// - Every failure is returned (false) and described by failure().
//
// It runs planned expressions (PlannedExpression): their steps one after
// another, each node's value kept in a register of its own (a plain number,
// the place where the value stands, or a value object only when one is
// made), read by the operator that uses it in the way that operator reads.
// An expression that is only read is planned for the one evaluation.
class ExpressionEvaluator {
public:
    explicit ExpressionEvaluator(VariableStore& variables);

    // The longest text a value may hold, as JOIN allows.
    static constexpr qsizetype kMaxTextLength = qsizetype(16) * 1024 * 1024;
    // The most elements an array may have.
    static constexpr qsizetype kMaxArraySize = 10'000'000;

    // The value of `expression`. An expression that could not be read fails
    // here with its reading error.
    bool evaluate(const PlannedExpression& expression, VariableValue* result);
    // Whether `condition` is true, for a junction.
    bool evaluateCondition(const PlannedExpression& condition, bool* holds);
    // Stores the value of `value` into `target` (a name or an element, as
    // Expression::parseTarget reads it). The value is evaluated first, then
    // the target's index. A name takes any value, an array included (the
    // copy shares its elements); an element takes no array.
    bool assign(const PlannedExpression& target, const PlannedExpression& value);
    // Stores an already evaluated value into `target`, as assign does: for
    // the older actions' `name[index]` targets.
    bool assignValue(const PlannedExpression& target, const VariableValue& value);
    // Makes `name` an array of `size` elements, each "0", replacing whatever
    // it held. The size must be a whole number from 0 to kMaxArraySize.
    bool createArray(const QString& name, const PlannedExpression& size);
    // Whether the element `name[index]` (Expression::parseElementOperand)
    // names an array variable, as an older action's operand asks before it
    // reads the text as an element.
    bool namesArray(const PlannedExpression& element);

    // The same for an expression that is not kept planned.
    bool evaluate(const Expression& expression, VariableValue* result)
    {
        return evaluate(PlannedExpression(expression), result);
    }
    bool evaluateCondition(const Expression& condition, bool* holds)
    {
        return evaluateCondition(PlannedExpression(condition), holds);
    }
    bool assign(const Expression& target, const Expression& value)
    {
        return assign(PlannedExpression(target), PlannedExpression(value));
    }
    bool assignValue(const Expression& target, const VariableValue& value)
    {
        return assignValue(PlannedExpression(target), value);
    }
    bool createArray(const QString& name, const Expression& size)
    {
        return createArray(name, PlannedExpression(size));
    }

    const ExpressionFailure& failure() const { return m_failure; }

    // RANDOM draws from a generator seeded at random; a test seeds it.
    void seedRandom(quint64 seed) { m_random.seed(seed); }

private:
    using Node = PlannedExpression::Node;
    using Step = PlannedExpression::Step;
    using Code = PlannedExpression::Code;
    using Read = PlannedExpression::Read;

    // A node's value: a plain number (from arithmetic, a comparison or a
    // function, or one stored without a text), where the value stands (the
    // variables do not change while an expression is evaluated, so the
    // place stays good until the value is read), or a value made for it.
    // After a Number or Whole read it is the plain number; after a Text
    // read `string` holds the text.
    struct Register {
        enum class Kind : quint8 { Number, Column, Element, Text, Value };
        Kind kind = Kind::Number;
        // AndOrTest: whether the left side decided.
        bool decided = false;
        int column = -1; // Column, and an element's array
        double number = 0;
        const ArrayValue* array = nullptr;
        qsizetype position = 0;
        const QString* text = nullptr;
        VariableValue value;
        QString string;
    };

    bool startWith(const PlannedExpression& expression);
    bool assignNumber(const PlannedExpression& target, double number);
    // Runs the first `count` steps of the plan startWith took.
    bool run(std::size_t count);
    // Lets go of the texts and value objects the run left in registers.
    void release();
    const Node& node(int index) const { return m_plan->node(index); }
    Register& reg(int node) { return m_registers[std::size_t(node)]; }
    // The column of a name's or an element's variable, or -1.
    int columnOf(const Node& node) const { return m_store.columnOf(*node.text, node.slot); }

    // The register read as its operator reads it (a Read other than Operand).
    bool read(Register& r, const Node& node, Read how);
    VariableValue valueOf(const Register& r) const;
    bool textOf(const VariableValue& value, QString* out);
    // Truth: a number by the strict rule, not 0.
    bool truth(const Register& r) const;
    static bool isTrue(const VariableValue& value);
    // Comparisons: numeric when both values are numbers by the strict rule,
    // compared as written; else by their texts.
    bool compare(const Register& a, const Register& b, int* order);
    bool order(const VariableValue& a, const VariableValue& b, int* order);
    static int numericOrder(double x, double y);
    // An element node's array and index, into its register, from the
    // column FindArray found and the index's register.
    bool locate(const Node& node, Register& r);
    // The index rule, for a plain number (`value` nullptr) or a value.
    bool indexInto(const Node& node, qsizetype size, double number, const VariableValue* value,
                   qsizetype* index);
    Q_NEVER_INLINE bool indexOf(const Node& node, qsizetype size, const Register& index, qsizetype* out);
    // An arithmetic operator on its two numbers.
    bool arithmetic(ExpressionNode::Operator op, double a, double b, double* out);
    bool call(const Node& node, Register& r);

    // `value` as a result: not real is a failure (5), not finite one (6).
    bool checked(double value, double* out)
    {
        if (!std::isfinite(value))
            return notFinite(value);
        *out = value;
        return true;
    }

    // The failures, kept apart from the paths that do not fail.
    enum class Fault { Overflow, DivisionByZero, InvalidOperation, OutOfStringSpace };
    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE bool fault(Fault which);
    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE bool unreadable(const PlannedExpression& expression);
    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE bool notFinite(double value);
    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE bool notDefined(const Node& node);
    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE bool usedAsNumber(const Node& node);
    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE bool notAnArray(const Node& node);
    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE bool indexNotWhole(const Node& node, const VariableValue* index,
                                                           double number);
    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE bool indexOutside(const Node& node, double index, qsizetype size);
    bool fail(const ExpressionFailure& failure);
    bool failMessage(const QString& reason);

    VariableStore& m_store;
    // The expression being evaluated.
    const PlannedExpression* m_plan = nullptr;
    // One per node of the largest plan run so far.
    std::vector<Register> m_registers;
    int m_registerCount = 0;
    ExpressionFailure m_failure;
    std::mt19937_64 m_random;
};
