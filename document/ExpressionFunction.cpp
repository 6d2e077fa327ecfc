/*
 * Keeps one fixed table of the callable functions and serves it two ways: by name, scanned row by
 * row without regard to case, and by enum value, used directly as an index.
 */
#include "ExpressionFunction.h"

#include <iterator>

namespace {

// Rows must stand in the enum's order, since expressionFunctionInfo() indexes by the value: Part
// is 8, so row 8 has to be PART.
constexpr ExpressionFunctionInfo kFunctions[] = {
    {ExpressionFunction::Len, "LEN", 1},     {ExpressionFunction::Int, "INT", 1},
    {ExpressionFunction::Round, "ROUND", 1}, {ExpressionFunction::Abs, "ABS", 1},
    {ExpressionFunction::Sqrt, "SQRT", 1},   {ExpressionFunction::Random, "RANDOM", 1},
    {ExpressionFunction::Upper, "UPPER", 1}, {ExpressionFunction::Lower, "LOWER", 1},
    {ExpressionFunction::Part, "PART", 3},   {ExpressionFunction::Find, "FIND", 2},
    {ExpressionFunction::Trim, "TRIM", 1},
};

} // namespace

const ExpressionFunctionInfo* findExpressionFunction(QStringView name)
{
    for (const ExpressionFunctionInfo& info : kFunctions) {
        if (name.compare(QLatin1String(info.name), Qt::CaseInsensitive) == 0)
            return &info;
    }
    return nullptr;
}

const ExpressionFunctionInfo& expressionFunctionInfo(ExpressionFunction function)
{
    return kFunctions[std::size_t(function)];
}
