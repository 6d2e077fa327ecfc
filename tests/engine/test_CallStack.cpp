/*
 * Checks the stack that holds values and saved local variables during a run. The stack reports
 * faults to the message log and ends the run through a run control, so the fixture gives it a fake
 * one that counts terminations. The variable store shares the same log and serves the tests that
 * save and restore locals. The stack grows downwards, from row 249 when empty to row 0 when full.
 */
#include "CallStack.h"
#include "CellText.h"
#include "IRunControl.h"
#include "MessageLog.h"
#include "VariableStore.h"

#include <gtest/gtest.h>

namespace {

// Ending the run also clears running, so whatever the stack does next sees no run in progress, as
// it would after a real stop.
class FakeRun : public IRunControl {
public:
    bool running = true;
    int terminations = 0;
    bool runInProgress() const override { return running; }
    void TerminateExecution() override
    {
        running = false;
        ++terminations;
    }
};

class CallStackTest : public ::testing::Test {
protected:
    CallStackTest() { stack.setRunControl(&run); }
    // The log is declared before the stack and the variable store because both are constructed
    // with it, and members are built in the order of declaration.
    MessageLog log;
    FakeRun run;
    CallStack stack{log};
    VariableStore vars{log};
};

TEST_F(CallStackTest, FreshStackIsEmptyWithTheMarkerOnTheLastRow)
{
    EXPECT_EQ(stack.rowCount(), 250);
    EXPECT_EQ(stack.columnCount(), 3);
    EXPECT_EQ(stack.SP(), 249);
    EXPECT_EQ(stack.marker(249), QStringLiteral("SP >"));
    EXPECT_EQ(stack.value(0), QStringLiteral("?"));
    EXPECT_EQ(stack.data(stack.index(17, CallStack::RowNumberColumn)).toString(), QStringLiteral("17"));
}

TEST_F(CallStackTest, PushAndPopMoveTheMarkerAndKeepPoppedValues)
{
    stack.PUSH(QStringLiteral("a"));
    stack.PUSH(QStringLiteral("b"));
    // A push moves the marker down first and then writes, so the two values lie in rows 248 and
    // 247 and row 249 stays unused.
    EXPECT_EQ(stack.SP(), 247);
    EXPECT_EQ(stack.marker(247), QStringLiteral("SP >"));
    EXPECT_EQ(stack.marker(248), QString());
    EXPECT_EQ(stack.marker(249), QString());
    EXPECT_EQ(stack.POP(), QStringLiteral("b"));
    EXPECT_EQ(stack.marker(248), QStringLiteral("SP >"));
    EXPECT_EQ(stack.value(247), QStringLiteral("b")) << "a popped row keeps its text";
    EXPECT_EQ(stack.POP(), QStringLiteral("a"));
    EXPECT_EQ(stack.SP(), 249);
    EXPECT_TRUE(log.messages().isEmpty());
}

TEST_F(CallStackTest, TheGridShowsTheStartOfALongValueAndThePopGivesItWhole)
{
    // The text is three times the cell limit, so a stack that kept only what the grid shows would
    // fail the pop below.
    const QString longValue = QString(3 * kCellTextLimit, QLatin1Char('v'));
    stack.PUSH(longValue);
    EXPECT_EQ(stack.data(stack.index(248, CallStack::ValueColumn)).toString(), CellText(longValue));
    EXPECT_EQ(stack.POP(), longValue);
}

TEST_F(CallStackTest, TheTwoHundredFiftiethPushOverflowsAndEndsTheRun)
{
    // The 249 pushes fill rows 248 down to 0. The last one writes the text 248 into row 0, which
    // leaves no row for another.
    for (int i = 0; i < 249; ++i)
        stack.PUSH(QString::number(i));
    EXPECT_EQ(stack.SP(), 0);
    EXPECT_EQ(stack.value(0), QStringLiteral("248"));
    EXPECT_TRUE(log.messages().isEmpty());
    stack.PUSH(QStringLiteral("one too many"));
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("STACK OVERFLOW!")});
    EXPECT_EQ(run.terminations, 1);
    // After an overflow the pointer stays below row 0, so the next push overflows as well;
    // clearStack brings it back to 249.
    EXPECT_LT(stack.SP(), 0);
    EXPECT_EQ(stack.value(0), QStringLiteral("248")) << "nothing is written";
    // With no run in progress the overflow ends the run without a message.
    stack.PUSH(QStringLiteral("again"));
    EXPECT_EQ(log.messages().size(), 1);
    stack.clearStack();
    EXPECT_EQ(stack.SP(), 249);
    EXPECT_EQ(stack.marker(0), QString());
    EXPECT_EQ(stack.marker(249), QStringLiteral("SP >"));
    EXPECT_EQ(stack.value(0), QStringLiteral("?"));
}

TEST_F(CallStackTest, PopFromEmptyStackReportsEachTimeAndYieldsEmpty)
{
    EXPECT_EQ(stack.POP(), QString());
    // The first pop has already ended the run, yet the second is reported again. A repeated
    // overflow differs: it adds no message once the run has stopped.
    EXPECT_EQ(stack.POP(), QString());
    EXPECT_EQ(log.messages(),
              (QStringList{QStringLiteral("STACK IS EMPTY!"), QStringLiteral("STACK IS EMPTY!")}));
    EXPECT_EQ(run.terminations, 2);
    EXPECT_EQ(stack.SP(), 249);
}

TEST_F(CallStackTest, ListItemsSplitAtTheDelimiter)
{
    struct Case {
        const char* text;
        int index;
        const char* item;
    };
    // An empty item and an index past the end both give empty text, so the result alone does not
    // tell them apart: in a,b,,c items 2 and 4 look the same.
    const Case cases[] = {
        {"a,b,,c", 0, "a"}, {"a,b,,c", 1, "b"}, {"a,b,,c", 2, ""}, {"a,b,,c", 3, "c"},
        {"a,b,,c", 4, ""},  {"", 0, ""},        {",x", 0, ""},     {",x", 1, "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CallStack::GetListItem(QString::fromLatin1(c.text), c.index, QLatin1Char(',')),
                  QString::fromLatin1(c.item))
            << c.text << " #" << c.index;
    EXPECT_EQ(CallStack::GetListItem(QStringLiteral("x|y"), 1, QLatin1Char('|')), QStringLiteral("y"));
    // GetCommaItem takes the index first. It trims the blanks around the item but keeps those
    // inside it.
    EXPECT_EQ(CallStack::GetCommaItem(1, QStringLiteral(" a ,  b c  ,d")), QStringLiteral("b c"));
    // The list stops at the first empty item, so c is left out although it has text.
    EXPECT_EQ(CallStack::commaItems(QStringLiteral(" a , b ,, c")), (QStringList{"a", "b"}));
}

TEST_F(CallStackTest, LocalsAreSavedInOrderAndRestoredInReverse)
{
    vars.setVar(QStringLiteral("a"), QStringLiteral("1"));
    vars.setVar(QStringLiteral("b"), QStringLiteral("2"));
    stack.SaveLocals(QStringLiteral("a, b,,c"), vars);
    EXPECT_EQ(stack.SP(), 247) << "an empty item ends the list";
    EXPECT_EQ(stack.value(248), QStringLiteral("1"));
    EXPECT_EQ(stack.value(247), QStringLiteral("2"));
    vars.setVar(QStringLiteral("a"), QStringLiteral("changed"));
    vars.setVar(QStringLiteral("b"), QStringLiteral("changed"));
    // The last local saved is on top, so b is taken from row 247 before a from row 248. The same
    // list must be passed to both calls, or values would go to the wrong names.
    stack.RestoreLocals(QStringLiteral("a, b,,c"), vars);
    EXPECT_EQ(vars.getVar(QStringLiteral("a")), QStringLiteral("1"));
    EXPECT_EQ(vars.getVar(QStringLiteral("b")), QStringLiteral("2"));
    EXPECT_EQ(stack.SP(), 249);
}

TEST_F(CallStackTest, LocalThatDidNotExistComesBackHoldingItsName)
{
    stack.SaveLocals(QStringLiteral("fresh"), vars);
    // Saving a missing variable takes a row on the stack but does not create the variable.
    EXPECT_EQ(vars.FindVar(QStringLiteral("fresh")), -1);
    stack.RestoreLocals(QStringLiteral("fresh"), vars);
    EXPECT_EQ(vars.getVar(QStringLiteral("fresh")), QStringLiteral("fresh"));
}

// A row holds a value: an array pushed whole comes back whole, sharing its
// elements, while the grid and a plain POP see it abridged; a local array
// saved at a call is the same array when the return restores it.
TEST_F(CallStackTest, ArraysStayArraysOnTheStack)
{
    ArrayValue elements(10000);
    elements.setElement(1, VariableValue::fromText(QStringLiteral("7")));
    const VariableValue array = VariableValue::fromArray(elements);
    stack.PUSH(array);
    stack.PUSH(QStringLiteral("text"));

    // The array was pushed first and lies in row 248, under the text in row 247. Reading it in
    // place leaves the pointer alone, and the shared elements show that the 10000 entries were not
    // copied.
    const VariableValue held = stack.valueAt(248);
    ASSERT_TRUE(held.isArray());
    EXPECT_TRUE(held.array().sharesElementsWith(elements));
    EXPECT_EQ(stack.value(248), elements.abridgedText());
    EXPECT_EQ(stack.data(stack.index(248, CallStack::ValueColumn)).toString(), elements.abridgedText());
    EXPECT_FALSE(stack.valueAt(247).isArray());
    EXPECT_EQ(stack.POP(), QStringLiteral("text"));
    // Only popValue hands back the array itself, so it is used here in place of POP.
    const VariableValue popped = stack.popValue();
    ASSERT_TRUE(popped.isArray());
    EXPECT_EQ(popped.array().elementText(1), QStringLiteral("7"));
    EXPECT_EQ(stack.SP(), CallStack::kEmpty);

    vars.setValue(QStringLiteral("a"), array);
    vars.setVar(QStringLiteral("n"), QStringLiteral("3"));
    stack.SaveLocals(QStringLiteral("a, n"), vars);
    // The array is overwritten with plain text, so the restore has to bring back the kind of value
    // as well as its contents.
    vars.setVar(QStringLiteral("a"), QStringLiteral("replaced"));
    vars.setVar(QStringLiteral("n"), QStringLiteral("4"));
    stack.RestoreLocals(QStringLiteral("a, n"), vars);
    const int column = vars.FindVar(QStringLiteral("a"));
    // FindVar gives -1 for a missing name, so the test stops here before using that as a column.
    ASSERT_GE(column, 0);
    ASSERT_TRUE(vars.isArrayAt(column));
    EXPECT_EQ(vars.arrayAt(column)->size(), 10000);
    EXPECT_EQ(vars.arrayAt(column)->elementText(1), QStringLiteral("7"));
    EXPECT_EQ(vars.getVar(QStringLiteral("n")), QStringLiteral("3"));
}

} // namespace
