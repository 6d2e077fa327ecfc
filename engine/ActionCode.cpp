/*
 * Turns a block's action text into its code by a linear search of a fixed table, with cheap tests
 * ahead of the full comparison.
 */
#include "ActionCode.h"

#include <QLatin1StringView>

#include <array>

namespace {

struct Entry {
    QLatin1StringView text;
    ActionCode code;
};

// The size is part of the type: an entry too many does not compile, while one too few leaves an
// empty text, which no search matches because empty input is turned away first.
constexpr std::array<Entry, 20> kCodes{{
    {QLatin1StringView("START"), ActionCode::Start},
    {QLatin1StringView("INPUT"), ActionCode::Input},
    {QLatin1StringView("OUTPUT"), ActionCode::Output},
    {QLatin1StringView("DEFINITION"), ActionCode::Definition},
    {QLatin1StringView("IF_EQUAL"), ActionCode::IfEqual},
    {QLatin1StringView("IF_LESS"), ActionCode::IfLess},
    {QLatin1StringView("IF_GREATER"), ActionCode::IfGreater},
    {QLatin1StringView("IF_GREATER_EQUAL"), ActionCode::IfGreaterEqual},
    {QLatin1StringView("IF_LESS_EQUAL"), ActionCode::IfLessEqual},
    {QLatin1StringView("ADD"), ActionCode::Add},
    {QLatin1StringView("SUBTRACT"), ActionCode::Subtract},
    {QLatin1StringView("MULTIPLY"), ActionCode::Multiply},
    {QLatin1StringView("DIVIDE"), ActionCode::Divide},
    {QLatin1StringView("JOIN"), ActionCode::Join},
    {QLatin1StringView("COMP"), ActionCode::Comp},
    {QLatin1StringView("SQL"), ActionCode::Sql},
    {QLatin1StringView("INTERSECTION"), ActionCode::Intersection},
    {QLatin1StringView("FUNCTION"), ActionCode::Function},
    {QLatin1StringView("WINDOW"), ActionCode::Window},
    {QLatin1StringView("STOP"), ActionCode::Stop},
}};

} // namespace

ActionCode actionCodeOf(const QString& zAction)
{
    // The codes differ in length or first letter often enough that this
    // settles most texts with one or two comparisons.
    const qsizetype size = zAction.size();
    // front() needs at least one character.
    if (size == 0)
        return ActionCode::Unknown;
    const QChar first = zAction.front();
    for (const Entry& entry : kCodes) {
        // No two entries share both length and first letter, so at most one full comparison is
        // made. For "STOP", JOIN and COMP have the right length but fail on the first letter. Keep
        // the size test first: it also guards front() on the entry.
        if (entry.text.size() == size && entry.text.front() == first && zAction == entry.text)
            return entry.code;
    }
    return ActionCode::Unknown;
}
