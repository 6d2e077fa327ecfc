#pragma once

#include "Expression.h"
#include "ExpressionFailure.h"
#include "VariableValue.h"

#include <random>

class IExpressionVariables;

// Evaluates read expressions against the variables: the one place where
// what an expression means is decided, for the step and the fast path alike.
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
class ExpressionEvaluator {
public:
    explicit ExpressionEvaluator(IExpressionVariables& variables);

    // The longest text a value may hold, as JOIN allows.
    static constexpr qsizetype kMaxTextLength = qsizetype(16) * 1024 * 1024;
    // The most elements an array may have.
    static constexpr qsizetype kMaxArraySize = 10'000'000;

    // The value of `expression`. An expression that could not be read fails
    // here with its reading error.
    bool evaluate(const Expression& expression, VariableValue* result);
    // Whether `condition` is true, for a junction.
    bool evaluateCondition(const Expression& condition, bool* holds);
    // Stores the value of `value` into `target` (a name or an element, as
    // Expression::parseTarget reads it). The value is evaluated first, then
    // the target's index. A name takes any value, an array included (the
    // copy shares its elements); an element takes no array.
    bool assign(const Expression& target, const Expression& value);
    // Stores an already evaluated value into `target`, as assign does: for
    // the older actions' `name[index]` targets.
    bool assignValue(const Expression& target, const VariableValue& value);
    // Makes `name` an array of `size` elements, each "0", replacing whatever
    // it held. The size must be a whole number from 0 to kMaxArraySize.
    bool createArray(const QString& name, const Expression& size);

    const ExpressionFailure& failure() const { return m_failure; }

    // RANDOM draws from a generator seeded at random; a test seeds it.
    void seedRandom(quint64 seed) { m_random.seed(seed); }

private:
    bool eval(int node, VariableValue& out);
    bool evalNumber(int node, double* out);
    bool evalText(int node, QString* out);
    bool evalTruth(int node, bool* out);
    bool numberOf(int node, const VariableValue& value, double* out);
    bool textOf(const VariableValue& value, QString* out);
    bool evalBinary(const ExpressionNode& node, VariableValue& out);
    bool evalCall(const ExpressionNode& node, VariableValue& out);
    bool evalElement(const ExpressionNode& node, VariableValue& out);
    // Finds the array `name` and checks the index node's value against it.
    bool locateElement(const ExpressionNode& node, const ArrayValue** array, qsizetype* index);
    bool wholeArgument(int node, double* out);
    bool number(double value, VariableValue& out);
    // `value` as a result: not real is a failure (5), not finite one (6).
    bool checked(double value, double* out);
    // An arithmetic operator (`^`, `*`, `/`, MOD, `+`, `-`) on its operands.
    bool arithmetic(const ExpressionNode& node, double* out);

    bool fail(const ExpressionFailure& failure);
    bool failMessage(const QString& reason);
    bool startWith(const Expression& expression);

    IExpressionVariables& m_variables;
    // The expression being evaluated.
    const Expression* m_expression = nullptr;
    ExpressionFailure m_failure;
    std::mt19937_64 m_random;
};
