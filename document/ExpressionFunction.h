#pragma once

#include <QString>
#include <QStringView>

// The functions an expression may call. Names are case-insensitive; a wrong
// number of arguments is a reading error. Positions count characters
// (Unicode code points) from 0, as array indexes do.
//
// | Function            | Result                                                           |
// |---------------------|------------------------------------------------------------------|
// | LEN(x)              | the elements of an array, or the characters of a text            |
// | INT(x)              | x toward zero: INT(-2.5) = -2                                    |
// | ROUND(x)            | the nearest whole number, halves away from zero: ROUND(-2.5) = -3 |
// | ABS(x)              | x without its sign                                               |
// | SQRT(x)             | the square root; a negative x fails                              |
// | RANDOM(n)           | a whole number from 0 to n - 1; n must be a whole number >= 1    |
// | UPPER(t)            | t in capitals                                                    |
// | LOWER(t)            | t in small letters                                               |
// | PART(t, start, n)   | n characters of t from position start; past the end, fewer       |
// | FIND(t, sought)     | the position of the first sought in t, or -1                     |
// | TRIM(t)             | t without blanks, tabs and line breaks at either end             |
//
// PART's start and n must be whole numbers >= 0.
enum class ExpressionFunction : quint8 {
    Len,
    Int,
    Round,
    Abs,
    Sqrt,
    Random,
    Upper,
    Lower,
    Part,
    Find,
    Trim,
};

struct ExpressionFunctionInfo {
    ExpressionFunction function;
    // As the help and the README write it, in capitals.
    const char* name;
    int arity;
};

// The function of that name in any case, or nullptr.
const ExpressionFunctionInfo* findExpressionFunction(QStringView name);
const ExpressionFunctionInfo& expressionFunctionInfo(ExpressionFunction function);
