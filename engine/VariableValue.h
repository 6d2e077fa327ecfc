#pragma once

#include "ArrayValue.h"

#include <QString>

#include <cmath>

// The value of a variable, of an array element, or of a part of an
// expression: a text, a number, or an array.
//
// A text keeps beside it the number it reads as (read as ADD reads it, at
// most once). A number is a number in full precision while an expression
// works on it; `stored()` turns it into what a variable keeps, the number
// written as ADD writes it.
class VariableValue {
public:
    enum class Kind : quint8 {
        Text,
        Number,
        Array,
    };

    // The empty text.
    VariableValue() = default;
    static VariableValue fromText(const QString& text);
    // A text whose number is already known (what the text reads as).
    static VariableValue fromText(const QString& text, double number);
    static VariableValue fromNumber(double number);
    static VariableValue fromArray(const ArrayValue& array);

    Kind kind() const { return m_kind; }
    bool isArray() const { return m_kind == Kind::Array; }

    // A number written as ADD writes it; an array as "[1, 2, 3]".
    QString text() const;
    // The number the value reads as (as ADD reads it); 0 for an array.
    double number() const;
    // Whether the value is a number by the strict rule of comparisons,
    // truth and indexes (the whole text one number, blanks apart); if so,
    // `value` is that number.
    bool readsAsNumber(double* value) const;

    const ArrayValue& array() const { return m_array; }
    ArrayValue& array() { return m_array; }

    // The value as a variable or an element keeps it: a number that is not
    // a whole number below 10^15 becomes its written text (with the number
    // that text reads as), since the text is what the user sees and what
    // reads back.
    VariableValue stored() const;
    // Whether a number is kept as a number: a whole number below 10^15,
    // which, written with all its digits, reads back as itself.
    static bool keepsNumber(double number)
    {
        // A conversion, where std::trunc would be a library call.
        return std::fabs(number) < 1e15 && number == double(qint64(number));
    }

private:
    Kind m_kind = Kind::Text;
    mutable bool m_numberKnown = false;
    mutable bool m_textKnown = true;
    mutable double m_number = 0;
    mutable QString m_text;
    ArrayValue m_array;
};
