/*
 * Answers questions about actions from one constant table, kRows, in which a row's index equals
 * its enum value. A stored text goes through actionCodeOf() to a code and from there through
 * ActionInfo::of() to its row, which supplies the group, symbol and caption pattern. Lookups that
 * fail end at Unknown, so that callers get a usable row and never a null. The tables are made at
 * compile time and do not change.
 */
#include "ActionCode.h"

#include "ShapeCode.h"
#include "TextHelpers.h"

#include <array>

namespace {

using L = QLatin1StringView;
using G = ActionGroup;
using C = CaptionPattern;
using D = BlockDialogKind;

// The order of rows matters twice: the index has to equal the enum value, and within a group it is
// the order of the drop-down. Moving an entry therefore means moving its enum value as well.
constexpr std::array<ActionInfo, 24> kRows{{
    // code, text, group, symbol, caption, word, upper caption, dialog, shape
    {ActionCode::Unknown, L(), G::None, L(), C::Unchanged, L(), L(), D::None, ShapeCode::Rectangle},
    {ActionCode::Start, L("START"), G::None, L(), C::TranslatedWord, L("start"), L(), D::GeneralOptions,
     ShapeCode::Ellipse},
    {ActionCode::Input, L("INPUT"), G::None, L(), C::Prompt, L(), L("input"), D::Input,
     ShapeCode::Parallelogram},
    {ActionCode::Output, L("OUTPUT"), G::None, L(), C::Message, L(), L("output"), D::Output,
     ShapeCode::Parallelogram},
    {ActionCode::Definition, L("DEFINITION"), G::None, L("="), C::Relation, L(), L(), D::Action,
     ShapeCode::Rectangle},
    // The conditions in the order of the Equation dialog's drop-down.
    {ActionCode::IfEqual, L("IF_EQUAL"), G::Condition, L("="), C::Relation, L(), L(), D::Equation,
     ShapeCode::Diamond},
    {ActionCode::IfLess, L("IF_LESS"), G::Condition, L("<"), C::Relation, L(), L(), D::Equation,
     ShapeCode::Diamond},
    {ActionCode::IfGreater, L("IF_GREATER"), G::Condition, L(">"), C::Relation, L(), L(), D::Equation,
     ShapeCode::Diamond},
    {ActionCode::IfGreaterEqual, L("IF_GREATER_EQUAL"), G::Condition, L(">="), C::Relation, L(), L(),
     D::Equation, ShapeCode::Diamond},
    {ActionCode::IfLessEqual, L("IF_LESS_EQUAL"), G::Condition, L("<="), C::Relation, L(), L(), D::Equation,
     ShapeCode::Diamond},
    // Arithmetic, then strings, each in the order of the Action dialog's drop-downs.
    {ActionCode::Add, L("ADD"), G::Arithmetic, L("+"), C::Assignment, L(), L(), D::Action,
     ShapeCode::Rectangle},
    {ActionCode::Subtract, L("SUBTRACT"), G::Arithmetic, L("-"), C::Assignment, L(), L(), D::Action,
     ShapeCode::Rectangle},
    {ActionCode::Multiply, L("MULTIPLY"), G::Arithmetic, L("*"), C::Assignment, L(), L(), D::Action,
     ShapeCode::Rectangle},
    {ActionCode::Divide, L("DIVIDE"), G::Arithmetic, L("/"), C::Assignment, L(), L(), D::Action,
     ShapeCode::Rectangle},
    {ActionCode::Join, L("JOIN"), G::Strings, L("&"), C::Assignment, L(), L(), D::Action,
     ShapeCode::Rectangle},
    {ActionCode::Comp, L("COMP"), G::Strings, L("COMP"), C::Assignment, L(), L(), D::Action,
     ShapeCode::Rectangle},
    {ActionCode::Sql, L("SQL"), G::None, L(), C::Word, L("SQL"), L(), D::Action, ShapeCode::Rectangle},
    {ActionCode::Intersection, L("INTERSECTION"), G::None, L(), C::Unchanged, L(), L(), D::None,
     ShapeCode::Circle},
    {ActionCode::Function, L("FUNCTION"), G::None, L(), C::Call, L(), L(), D::Function, ShapeCode::Hexagon},
    {ActionCode::Window, L("WINDOW"), G::None, L(), C::TranslatedWord, L("window"), L(), D::Window,
     ShapeCode::Rectangle},
    {ActionCode::Stop, L("STOP"), G::None, L(), C::TranslatedWord, L("stop"), L(), D::None,
     ShapeCode::Ellipse},
    // The expression actions: a formula and an array from the Action dialog,
    // an expression condition from the Equation dialog.
    {ActionCode::Let, L("LET"), G::None, L(), C::Formula, L(), L(), D::Action, ShapeCode::Rectangle},
    {ActionCode::IfExpression, L("IF_EXPRESSION"), G::None, L(), C::Expression, L(), L(), D::Equation,
     ShapeCode::Diamond},
    {ActionCode::Array, L("ARRAY"), G::None, L(), C::ArrayOf, L("array of"), L(), D::Action,
     ShapeCode::Rectangle},
}};

// A row left out at the end is caught too: the array then fills its last place with a zeroed row,
// whose code 0 does not equal index 23.
constexpr bool rowsFollowTheEnum()
{
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (std::size_t(kRows[i].code) != i)
            return false;
    }
    return true;
}
static_assert(rowsFollowTheEnum(), "one row per ActionCode, in the enum's order");

// The codes' texts alone, packed together: actionCodeOf runs for every step
// of a run, and scanning the whole rows would touch several times the memory.
constexpr std::array<L, kRows.size()> kTexts = [] {
    // Text i belongs to ActionCode i because the rows follow the enum; actionCodeOf() relies on
    // this when it turns an index back into a code.
    std::array<L, kRows.size()> texts{};
    for (std::size_t i = 0; i < kRows.size(); ++i)
        texts[i] = kRows[i].text;
    return texts;
}();

constexpr L kConditionPrefix("IF_");

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

const ActionInfo& ActionInfo::of(ActionCode code)
{
    // A negative value becomes a huge unsigned one, so the single upper bound check covers both
    // ends.
    const auto at = std::size_t(code);
    return at < kRows.size() ? kRows[at] : kRows.front();
}

const ActionInfo& ActionInfo::of(const QString& zAction)
{
    return of(actionCodeOf(zAction));
}

QList<ActionCode> ActionInfo::members(ActionGroup group)
{
    QList<ActionCode> codes;
    // None marks rows without a drop-down; without this return the loop would collect all of them
    // as if they were one group.
    if (group == ActionGroup::None)
        return codes;
    for (const ActionInfo& row : kRows) {
        if (row.group == group)
            codes << row.code;
    }
    return codes;
}

QStringList ActionInfo::symbols(ActionGroup group)
{
    QStringList list;
    for (const ActionCode code : members(group))
        list << QString(of(code).symbol);
    return list;
}

ActionCode ActionInfo::codeForSymbol(ActionGroup group, const QString& symbol)
{
    // The search stays within the group since symbols repeat across the table: "=" belongs to both
    // DEFINITION and IF_EQUAL, but only the latter is in Condition.
    for (const ActionCode code : members(group)) {
        if (symbol == of(code).symbol)
            return code;
    }
    return ActionCode::Unknown;
}

QString ActionInfo::captionFor(const QString& p1, const QString& p2, const QString& p3) const
{
    // Used by Relation and Assignment only; for IF_LESS it is " < ".
    const QString spacedSymbol = QLatin1Char(' ') + QString(symbol) + QLatin1Char(' ');
    switch (caption) {
    case CaptionPattern::Unchanged:
        return QString();
    case CaptionPattern::Word:
        return QString(word);
    case CaptionPattern::TranslatedWord:
        return Translate(QString(word));
    case CaptionPattern::Prompt:
        // With p1 = Name? and p2 = n the caption is "Name?", n; without p1 it is just n.
        return p1.isEmpty() ? p2 : quoted(p1) + QStringLiteral(", ") + p2;
    case CaptionPattern::Message:
        // Tested before p1, so that a block with both parts empty shows a pair of quotes and not
        // an empty caption.
        if (p2.isEmpty())
            return quoted(p1);
        if (p1.isEmpty())
            return p2;
        return quoted(p1) + QStringLiteral(", ") + p2;
    case CaptionPattern::Relation:
        return p1 + spacedSymbol + p2;
    case CaptionPattern::Assignment:
        // ADD with p1 = a, p2 = b and p3 = c gives c = a + b: the target is the third parameter,
        // not the first.
        return p3 + QStringLiteral(" = ") + p1 + spacedSymbol + p2;
    case CaptionPattern::Call: {
        const QString call = p1 + QLatin1Char('(') + p2 + QLatin1Char(')');
        // p1 = Fix and p2 = x give Fix(x); with p3 = y the caption becomes y = Fix(x).
        return p3.isEmpty() ? call : p3 + QStringLiteral(" = ") + call;
    }
    case CaptionPattern::Formula:
        return p1 + QStringLiteral(" = ") + p2;
    case CaptionPattern::Expression:
        return p1;
    case CaptionPattern::ArrayOf:
        return p1 + QStringLiteral(" = ") + Translate(QString(word)) + QLatin1Char(' ') + p2;
    }
    // Each pattern returns inside the switch, so only a value that is no enumerator gets here.
    return QString();
}

QString ActionInfo::upperCaptionText() const
{
    return upperCaption.isEmpty() ? QString() : Translate(QString(upperCaption));
}

ActionCode actionCodeOf(const QString& zAction)
{
    // The codes differ in length or first letter often enough that this
    // settles most texts with one or two comparisons.
    const qsizetype size = zAction.size();
    // Also guards front() below, which needs at least one character.
    if (size == 0)
        return ActionCode::Unknown;
    const QChar first = zAction.front();
    // Starts at 1 because Unknown's text is empty and has no front() to compare.
    for (std::size_t i = 1; i < kTexts.size(); ++i) {
        const L text = kTexts[i];
        // Cheap tests come first: for "IF_LESS", the length 7 rules out INPUT and the other IF_
        // codes, so a single full comparison is made.
        if (text.size() == size && text.front() == first && zAction == text)
            return ActionCode(i);
    }
    return ActionCode::Unknown;
}

QString actionText(ActionCode code)
{
    return QString(ActionInfo::of(code).text);
}

bool isCondition(ActionCode code)
{
    // IfExpression needs naming here: it branches, but has no group because it is not an entry of
    // the comparisons drop-down.
    return ActionInfo::of(code).group == ActionGroup::Condition || code == ActionCode::IfExpression;
}

bool hasConditionPrefix(const QString& zAction)
{
    // "IF_FOO" passes here, although actionCodeOf() gives Unknown for it and isCondition() is then
    // false.
    return zAction.startsWith(kConditionPrefix);
}
