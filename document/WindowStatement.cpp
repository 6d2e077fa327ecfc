/*
 * Judges each side of an assignment by its text alone, without looking up any object.
 */
#include "WindowStatement.h"

namespace {

bool namesProperty(const QString& text)
{
    return text.contains(QLatin1Char('.')) && !text.startsWith(QLatin1Char('"'));
}

} // namespace

bool isWindowStatement(const QString& left, const QString& right)
{
    return namesProperty(left) || namesProperty(right);
}
