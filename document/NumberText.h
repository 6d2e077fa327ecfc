#pragma once

#include <QString>
#include <QStringView>

// Reading and writing numbers as text, with the full stop as the decimal
// point whatever the locale.
namespace NumberText {

// The number at the start of a flow-file line: leading spaces and tabs are
// skipped, then sign, digits, fraction and exponent are taken up to the first
// character that cannot continue the number. No number reads as 0.
double readLeading(QStringView text);

// The engine's operand rule: blanks, tabs and line feeds are ignored wherever
// they stand (a carriage return is not, and ends the number); otherwise as
// readLeading. May return an infinity for a
// magnitude beyond the double range.
double readOperand(QStringView text);

// Whether the whole text is one number, blanks, tabs and line feeds apart:
// an optional sign, digits with at most one full stop (at least one digit),
// an optional exponent (E or e, an optional sign, digits), and nothing else.
// The empty text is no number. On success `value` is what readOperand gives.
bool readComplete(QStringView text, double* value);

// General number format: at most `digits` significant digits, no trailing
// zeros, no decimal point for integral values, "E+20" / "E-05" exponent form
// for very large or small magnitudes, never "-0". Finite values only.
QString format(double value, int digits = 15);

// The number that format(value) reads back as: value cut to 15 significant
// digits. Comparisons and indexes see a number this way, so that 0.1 + 0.2
// equals 0.3 as their written texts do.
double asWritten(double value);

// Round to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

} // namespace NumberText
