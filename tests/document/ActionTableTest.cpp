/*
 * Checks the table that links an action's stored text to its code, operator group, dialog, figure
 * and caption. One set of parameterised tests walks through the known codes and another through
 * the operator lists of the groups, in both directions. Plain tests cover texts that are no code,
 * the group without operators and the captions of free expressions. Everything goes through
 * ActionInfo and a few free functions, so no document or widget is needed.
 */
#include "ActionCode.h"
#include "ShapeCode.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using D = BlockDialogKind;
using G = ActionGroup;

// One expected table entry. The array below states its size, so a new row needs the number raised
// too: too many rows do not compile, while too large a number leaves zeroed rows whose text is
// null. The text also names the test, so it must be unique and made of letters, digits and
// underscores.
struct Row {
    const char* text;
    ActionCode code;
    G group;
    D dialog;
    qint16 shape;
};

// Every code, with the dialog the editor opened for it before the table
// existed and the figure the palette gives it.
constexpr std::array<Row, 23> kRows{{
    {"START", ActionCode::Start, G::None, D::GeneralOptions, ShapeCode::Ellipse},
    {"STOP", ActionCode::Stop, G::None, D::None, ShapeCode::Ellipse},
    {"INPUT", ActionCode::Input, G::None, D::Input, ShapeCode::Parallelogram},
    {"OUTPUT", ActionCode::Output, G::None, D::Output, ShapeCode::Parallelogram},
    {"DEFINITION", ActionCode::Definition, G::None, D::Action, ShapeCode::Rectangle},
    {"ADD", ActionCode::Add, G::Arithmetic, D::Action, ShapeCode::Rectangle},
    {"SUBTRACT", ActionCode::Subtract, G::Arithmetic, D::Action, ShapeCode::Rectangle},
    {"MULTIPLY", ActionCode::Multiply, G::Arithmetic, D::Action, ShapeCode::Rectangle},
    {"DIVIDE", ActionCode::Divide, G::Arithmetic, D::Action, ShapeCode::Rectangle},
    {"JOIN", ActionCode::Join, G::Strings, D::Action, ShapeCode::Rectangle},
    {"COMP", ActionCode::Comp, G::Strings, D::Action, ShapeCode::Rectangle},
    {"SQL", ActionCode::Sql, G::None, D::Action, ShapeCode::Rectangle},
    {"IF_EQUAL", ActionCode::IfEqual, G::Condition, D::Equation, ShapeCode::Diamond},
    {"IF_LESS", ActionCode::IfLess, G::Condition, D::Equation, ShapeCode::Diamond},
    {"IF_GREATER", ActionCode::IfGreater, G::Condition, D::Equation, ShapeCode::Diamond},
    {"IF_LESS_EQUAL", ActionCode::IfLessEqual, G::Condition, D::Equation, ShapeCode::Diamond},
    {"IF_GREATER_EQUAL", ActionCode::IfGreaterEqual, G::Condition, D::Equation, ShapeCode::Diamond},
    {"FUNCTION", ActionCode::Function, G::None, D::Function, ShapeCode::Hexagon},
    {"WINDOW", ActionCode::Window, G::None, D::Window, ShapeCode::Rectangle},
    {"INTERSECTION", ActionCode::Intersection, G::None, D::None, ShapeCode::Circle},
    {"LET", ActionCode::Let, G::None, D::Action, ShapeCode::Rectangle},
    {"IF_EXPRESSION", ActionCode::IfExpression, G::None, D::Equation, ShapeCode::Diamond},
    {"ARRAY", ActionCode::Array, G::None, D::Action, ShapeCode::Rectangle},
}};

// Runs its test once for each row of kRows.
class EveryCode : public testing::TestWithParam<Row> {};

// Goes from text to code and back, then reads the entry and compares its fields with the row. A
// code added to the table is covered only once it has a row here.
TEST_P(EveryCode, RoundTripsAndCarriesItsMeaning)
{
    const Row& row = GetParam();
    const QString text = QString::fromLatin1(row.text);
    EXPECT_EQ(actionCodeOf(text), row.code);
    EXPECT_EQ(actionText(row.code), text);

    const ActionInfo& info = ActionInfo::of(text);
    EXPECT_EQ(info.code, row.code);
    // Compares addresses, not contents: lookup by code and lookup by text must lead to the same
    // entry, so the two can't drift apart.
    EXPECT_EQ(&ActionInfo::of(row.code), &info);
    EXPECT_EQ(info.group, row.group);
    EXPECT_EQ(info.dialog, row.dialog);
    EXPECT_EQ(info.shape, row.shape);

    // The comparisons and the expression condition, and only they, branch
    // and share the IF_ prefix.
    const bool branches = row.group == G::Condition || row.code == ActionCode::IfExpression;
    // IF_EXPRESSION has to be named separately because its group is None: it has no operator to
    // choose, yet it branches. So IF_LESS is true by its group, IF_EXPRESSION by its code, and ADD
    // is false.
    EXPECT_EQ(isCondition(row.code), branches);
    EXPECT_EQ(hasConditionPrefix(text), branches);
}

// The function turns the row's text into the last part of the test name, so a failure reads as
// IF_LESS and not as a row number.
INSTANTIATE_TEST_SUITE_P(ActionTable, EveryCode, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& p) { return std::string(p.param.text); });

// The lookup is exact: it neither trims nor ignores case, and a prefix or an extension of a code
// does not match.
TEST(ActionTable, TextsThatAreNotExactlyACodeAreUnknown)
{
    // Lower case, padding, near misses and the palette's and dialog pages'
    // own keys, which never reach zAction.
    for (const char* text : {"", "start", "Start", "START ", " START", "STAR", "STARTS", "IF_", "IF_FOO",
                             "END", "ACTION", "JUNCTION", "ARITHMETIC", "STRINGS", "RETURN", "if_equal"}) {
        const QString zAction = QString::fromLatin1(text);
        // Adds the text to any failure inside this pass, since the checks below look alike for
        // each text.
        SCOPED_TRACE(text);
        EXPECT_EQ(actionCodeOf(zAction), ActionCode::Unknown);
        // An unknown text still yields a usable entry, one with no dialog and no captions, so the
        // result can be read without a test first.
        const ActionInfo& info = ActionInfo::of(zAction);
        EXPECT_EQ(info.code, ActionCode::Unknown);
        EXPECT_EQ(info.dialog, D::None);
        // Tests for null and not just for empty. The caption stays null even though three
        // parameters are given.
        EXPECT_TRUE(info.captionFor(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")).isNull());
        EXPECT_TRUE(info.upperCaptionText().isNull());
        EXPECT_FALSE(isCondition(actionCodeOf(zAction)));
    }
    // The way back is not reversible here: whatever text led to Unknown, it becomes an empty
    // string.
    EXPECT_EQ(actionText(ActionCode::Unknown), QString());
    // A hand-written code that only looks like a condition still has the prefix.
    EXPECT_TRUE(hasConditionPrefix(QStringLiteral("IF_FOO")));
    // The prefix test respects case, just like the lookup of whole codes.
    EXPECT_FALSE(hasConditionPrefix(QStringLiteral("if_equal")));
}

// An operator group with its drop-down. The two lists run in parallel, symbols[i] belonging to
// codes[i], so they must have the same length and follow the order in which the list is shown.
struct GroupCase {
    G group;
    std::vector<const char*> symbols;
    std::vector<ActionCode> codes;
};

// Runs its test once for each group that has a drop-down.
class OperatorGroups : public testing::TestWithParam<GroupCase> {};

// Checks the lists as a whole, which fixes their order, and then each pair from symbol to code and
// from code to symbol.
TEST_P(OperatorGroups, ListTheDropDownInOrderAndMapBack)
{
    const GroupCase& c = GetParam();
    QStringList symbols;
    for (const char* symbol : c.symbols)
        symbols << QString::fromLatin1(symbol);
    EXPECT_EQ(ActionInfo::symbols(c.group), symbols);
    EXPECT_EQ(ActionInfo::members(c.group), QList<ActionCode>(c.codes.begin(), c.codes.end()));
    for (std::size_t i = 0; i < c.codes.size(); ++i) {
        // The group is part of the lookup, so a symbol has a meaning only within its own list.
        EXPECT_EQ(ActionInfo::codeForSymbol(c.group, symbols.at(qsizetype(i))), c.codes[i]);
        EXPECT_EQ(ActionInfo::of(c.codes[i]).symbol, symbols.at(qsizetype(i)));
    }
    // Another group's symbols, and near misses, are not in this list.
    for (const char* other : {"", "==", "comp", "+", "=", "&"}) {
        const QString symbol = QString::fromLatin1(other);
        // The sample texts are shared by the groups, so a group's own symbols are skipped. For
        // Arithmetic "+" is left out and the other five must be unknown; for Strings "&" is left
        // out, but "comp" is not, as the case differs from "COMP".
        if (!symbols.contains(symbol))
            EXPECT_EQ(ActionInfo::codeForSymbol(c.group, symbol), ActionCode::Unknown) << other;
    }
}

// The drop-down order is separate from the order of kRows: here ">=" comes before "<=", while
// kRows has IF_LESS_EQUAL first.
INSTANTIATE_TEST_SUITE_P(
    ActionTable, OperatorGroups,
    testing::Values(GroupCase{G::Arithmetic,
                              {"+", "-", "*", "/"},
                              {ActionCode::Add, ActionCode::Subtract, ActionCode::Multiply,
                               ActionCode::Divide}},
                    GroupCase{G::Strings, {"&", "COMP"}, {ActionCode::Join, ActionCode::Comp}},
                    GroupCase{G::Condition,
                              {"=", "<", ">", ">=", "<="},
                              {ActionCode::IfEqual, ActionCode::IfLess, ActionCode::IfGreater,
                               ActionCode::IfGreaterEqual, ActionCode::IfLessEqual}}));

// Asking for the group None is allowed and gives empty lists, not the ungrouped actions.
TEST(ActionTable, UngroupedActionsHaveNoDropDown)
{
    EXPECT_TRUE(ActionInfo::members(G::None).isEmpty());
    EXPECT_TRUE(ActionInfo::symbols(G::None).isEmpty());
    // DEFINITION shows "=" in its caption but is chosen by its page, not a list.
    EXPECT_EQ(ActionInfo::codeForSymbol(G::None, QStringLiteral("=")), ActionCode::Unknown);
}

// The typed text goes into the caption unchanged, with its brackets, words and operators; it is
// not parsed or reformatted.
TEST(ActionTable, ExpressionActionsShowWhatWasTyped)
{
    // Stands for the parameters an action does not use.
    const QString none;
    EXPECT_EQ(
        ActionInfo::of(ActionCode::Let).captionFor(QStringLiteral("a[i]"), QStringLiteral("x MOD 3"), none),
        QStringLiteral("a[i] = x MOD 3"));
    // The whole condition sits in the first parameter, so the caption is that parameter alone.
    EXPECT_EQ(ActionInfo::of(ActionCode::IfExpression)
                  .captionFor(QStringLiteral("i < LEN(a) AND a[i] > 0"), none, none),
              QStringLiteral("i < LEN(a) AND a[i] > 0"));
    // No translations are loaded in this test, so the words stay English.
    EXPECT_EQ(
        ActionInfo::of(ActionCode::Array).captionFor(QStringLiteral("a"), QStringLiteral("n + 1"), none),
        QStringLiteral("a = array of n + 1"));
}

} // namespace
