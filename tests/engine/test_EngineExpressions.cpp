// LET, IF_EXPRESSION and ARRAY in a run, and the elements `name[index]` that
// the older actions read and write.
#include "EngineHarness.h"
#include "IStepObserver.h"

#include <random>

namespace {

const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");

// Wraps a list of steps into a straight flow and reports either its success or its one failure
// message. The tests then read variables through var(), which shows the store as the last run left
// it.
class EngineExpressions : public EngineHarness {
protected:
    // Runs START, the steps, STOP; true when the run reached STOP.
    bool runSteps(const QList<QStringList>& steps)
    {
        // START becomes block id1, so the first step given is id2 and the second id3; the messages
        // expected further down rely on that numbering.
        QList<QStringList> all{{S}};
        all << steps;
        all << QStringList{E};
        // Messages outlive a run, and several tests call runSteps in a loop. Without clearing, a
        // failure from one round would be counted again in the next.
        ctx.messages.clear();
        run(all);
        // Success is taken from the engine, not from the return value of run(), which is also true
        // for a run that a failing block ended.
        return engine.lastRunCompleted();
    }
    // The one message of a run that must fail.
    QString failure(const QList<QStringList>& steps)
    {
        // EXPECT and not ASSERT, because googletest's fatal assertions work only in functions that
        // return void.
        EXPECT_FALSE(runSteps(steps));
        const QStringList all = messages();
        EXPECT_EQ(all.size(), 1) << all.join('|').toStdString();
        // constLast() must not be called on an empty list, so a run without messages gives an
        // empty text and fails in the caller's comparison.
        return all.isEmpty() ? QString() : all.constLast();
    }
};

TEST_F(EngineExpressions, LetStoresWhatTheExpressionGives)
{
    struct Case {
        const char* expression;
        const char* result;
    };
    // The table fixes how operators bind. `2 ^ 3 ^ 2` groups from the right, 2 ^ 9 = 512; `"a" & 1
    // + 1` adds first and gives a2; MOD takes the sign of its left side, so -7 MOD 3 is -1. PART
    // counts from 0: character 4 of flowchart is its c, and five characters make chart.
    const Case cases[] = {
        {"2 + 3 * 4", "14"},
        {"2 / 3", "0.666666666666667"},
        {"1 / 3 * 3", "1"},
        {"0.1 + 0.2 = 0.3", "1"},
        {"-7 MOD 3", "-1"},
        {"2 ^ 3 ^ 2", "512"},
        {"1E10 * 1E10", "1E+20"},
        {"2.50", "2.5"},
        {"\"a\" & 1 + 1", "a2"},
        {"x & \"!\"", "5!"},
        {"x > 4 AND NOT x > 5", "1"},
        {"LEN(\"héllo\")", "5"},
        {"UPPER(PART(\"flowchart\", 4, 5))", "CHART"},
    };
    for (const Case& c : cases) {
        // fromUtf8 is needed for the é in the LEN case. x is the text 5 in each round, so `x > 4
        // AND NOT x > 5` becomes 1 AND NOT 0, which holds because NOT takes in the whole
        // comparison after it.
        EXPECT_TRUE(runSteps({{"DEFINITION", "x", "5"}, {"LET", "r", QString::fromUtf8(c.expression)}}))
            << c.expression;
        EXPECT_EQ(var(QStringLiteral("r")), QString::fromLatin1(c.result)) << c.expression;
    }
}

TEST_F(EngineExpressions, IfExpressionBranchesLikeEveryJunction)
{
    // With i = 2 the first condition holds and the second does not. An empty text is no number and
    // therefore takes the NO line without failing.
    for (const auto& [condition, taken] : {std::pair{"i < 3 AND i <> 1", "yes"}, std::pair{"i = 1", "no"},
                                           std::pair{"\"abc\" < \"abd\"", "yes"}, std::pair{"\"\"", "no"}}) {
        FlowText flow;
        // The junction is id3. Its YES line leads to id4 and its NO line to id5, which store
        // different texts in r before both meet at STOP, so r tells which way was taken.
        flow.block("id1", S).block("id2", "LET", "i", "2").block("id3", "IF_EXPRESSION", condition);
        flow.block("id4", "DEFINITION", "r", "yes").block("id5", "DEFINITION", "r", "no").block("id6", E);
        flow.line("id1", "id2").line("id2", "id3").line("id3", "id4", "YES").line("id3", "id5", "NO");
        flow.line("id4", "id6").line("id5", "id6");
        EXPECT_TRUE(run(flow));
        EXPECT_EQ(var(QStringLiteral("r")), QString::fromLatin1(taken)) << condition;
    }
}

TEST_F(EngineExpressions, ArraysInLetAndInTheOlderActions)
{
    // ARRAY makes four zeros from 2 + 2. ADD then stores 1.5 + 1 = 2.5 in a[2], n is LEN(b) + b[0]
    // = 4 + 7 = 11, and the last step subtracts a[0] from a[3], 10 - 0 = 10. Later steps build on
    // earlier ones, so their order matters.
    EXPECT_TRUE(runSteps({
        {"ARRAY", "a", "2 + 2"},
        {"LET", "a[1]", "1.5"},
        {"ADD", "a[1]", "1", "a[2]"}, // an element as operand and as target
        {"DEFINITION", "a[3]", "10"}, // DEFINITION into an element
        {"DEFINITION", "b", "a"},     // copies the array
        {"LET", "b[0]", "7"},         // the copy alone changes
        {"JOIN", "\"a=\"", "a", "t"}, // an array's text as a text operand
        {"DEFINITION", "u", "c[1]"},  // no array c: the text as it is
        {"LET", "n", "LEN(b) + b[0]"},
        {"DEFINITION", "i", "3"},
        {"SUBTRACT", "a[i]", "a[0]", "d"},
    }));
    // a[0] is still 0 although b[0] became 7 after the copy.
    EXPECT_EQ(var(QStringLiteral("a")), QStringLiteral("[0, 1.5, 2.5, 10]"));
    EXPECT_EQ(var(QStringLiteral("b")), QStringLiteral("[7, 1.5, 2.5, 10]"));
    EXPECT_EQ(var(QStringLiteral("t")), QStringLiteral("a=[0, 1.5, 2.5, 10]"));
    EXPECT_EQ(var(QStringLiteral("u")), QStringLiteral("c[1]"));
    EXPECT_EQ(var(QStringLiteral("n")), QStringLiteral("11"));
    EXPECT_EQ(var(QStringLiteral("d")), QStringLiteral("10"));
    // Has to come before the next runSteps, which clears the messages of this run.
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();

    // An arithmetic action into an array's name replaces the array.
    EXPECT_TRUE(runSteps({{"ARRAY", "a", "3"}, {"ADD", "1", "2", "a"}}));
    // The plain text 3, without brackets, shows that nothing of the array is left.
    EXPECT_EQ(var(QStringLiteral("a")), QStringLiteral("3"));
}

TEST_F(EngineExpressions, BuiltinsReadAndWriteElementsAsTheOtherActionsDo)
{
    struct Case {
        // Appended to FUNCTION as its three arguments. Where no array b or c exists, `b[0]` is an
        // ordinary text: FIX finds no number in it and gives 0, and `c[0]` becomes the name of a
        // plain variable.
        QStringList call; // FUNCTION's name, argument, result
        // The variable to look at afterwards. When the result goes into an element this is the
        // whole array, so a write that touched a neighbour shows up as well.
        const char* variable;
        const char* value;
    };
    // a = [7.9, "c:/x/\"y.txt\"", -2.5], i = 1; the filter the dialog saw
    // shows which text FILEDIALOG read.
    const Case cases[] = {
        {{"FIX", "a[0]", "r"}, "r", "7"},
        {{"fix", "a[i + 1]", "r"}, "r", "-2"},
        {{"FIX", "a[0]", "a[2]"}, "a", "[7.9, c:/x/\"y.txt\", 7]"},
        {{"EXTRACTFILENAME", "a[i]", "r"}, "r", "\"y.txt\""},
        {{"EXTRACTFILENAME", "a[i]", "a[0]"}, "a", "[\"y.txt\", c:/x/\"y.txt\", -2.5]"},
        {{"FILEDIALOG", "a[2]", "a[i]"}, "a", "[7.9, chosen, -2.5]"},
        {{"", "", "a[0]"}, "a", "[, c:/x/\"y.txt\", -2.5]"},
        // No array of that name: the texts stay what they are.
        {{"FIX", "b[0]", "r"}, "r", "0"},
        {{"EXTRACTFILENAME", "b[0]", "c[0]"}, "c[0]", "b[0]"},
    };
    // The dialog's answer is what the FILEDIALOG case must find in a[1], since its result is named
    // a[i] and i is 1.
    host.fileDialogAnswer = QStringLiteral("chosen");
    for (const Case& c : cases) {
        // The array is built anew in each round because some cases overwrite an element. Doubled
        // quotes inside a text stand for one quote, so a[1] holds c:/x/"y.txt". For `a[i + 1]` the
        // index is 2, and FIX cuts -2.5 towards zero to -2.
        EXPECT_TRUE(runSteps({{"ARRAY", "a", "3"},
                              {"LET", "a[0]", "7.9"},
                              {"LET", "a[1]", "\"c:/x/\"\"y.txt\"\"\""},
                              {"LET", "a[2]", "-2.5"},
                              {"LET", "i", "1"},
                              QStringList{"FUNCTION"} + c.call}))
            << c.call.join(' ').toStdString();
        EXPECT_EQ(var(QString::fromLatin1(c.variable)), QString::fromLatin1(c.value))
            << c.call.join(' ').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    }
    // Checked after the loop, as one case alone opens the dialog and the later ones leave its
    // filter in place. The filter is built from -2.5, the value of a[2], not from the text `a[2]`.
    EXPECT_EQ(host.lastFilter, QStringLiteral("-2.5 files|*.-2.5"));
}

TEST_F(EngineExpressions, FailuresEndTheRunNamingTheBlock)
{
    struct Case {
        // Two steps each, the second being the one that fails. Cases that need no array still
        // begin with a harmless DEFINITION of q, which keeps the failing block at id3.
        QList<QStringList> steps;
        // Compared in full, with the block prefix. Character positions count from 1 and may lie
        // one past the end: `(1 + 2` has six characters and the missing bracket is reported at 7.
        const char* message;
    };
    // The failing block is always id3 (id1 is Start).
    const Case cases[] = {
        {{{"ARRAY", "a", "3"}, {"LET", "r", "a[3]"}},
         "Block: id3 - the index 3 is outside the array a of size 3"},
        {{{"ARRAY", "a", "3"}, {"LET", "r", "a[1.5]"}},
         "Block: id3 - the index 1.5 of the array a is not a whole number"},
        {{{"DEFINITION", "q", "1"}, {"LET", "r", "y + 1"}}, "Block: id3 - the variable y is not defined"},
        {{{"ARRAY", "a", "3"}, {"LET", "r", "a + 1"}}, "Block: id3 - the array a is used as a number"},
        {{{"ARRAY", "a", "3"}, {"ADD", "a", "1", "r"}}, "Block: id3 - the array a is used as a number"},
        {{{"ARRAY", "a", "3"}, {"IF_LESS", "1", "a"}}, "Block: id3 - the array a is used as a number"},
        {{{"DEFINITION", "t", "x"}, {"LET", "t[0]", "1"}}, "Block: id3 - t is not an array"},
        {{{"ARRAY", "a", "3"}, {"DEFINITION", "a[5]", "1"}},
         "Block: id3 - the index 5 is outside the array a of size 3"},
        {{{"ARRAY", "a", "3"}, {"FUNCTION", "FIX", "a", "r"}},
         "Block: id3 - the array a is used as a number"},
        {{{"ARRAY", "a", "3"}, {"FUNCTION", "FIX", "a[3]", "r"}},
         "Block: id3 - the index 3 is outside the array a of size 3"},
        {{{"ARRAY", "a", "3"}, {"FUNCTION", "EXTRACTFILENAME", "x", "a[-1]"}},
         "Block: id3 - the index -1 is outside the array a of size 3"},
        {{{"ARRAY", "a", "3"}, {"FUNCTION", "FILEDIALOG", "a[0.5]", "r"}},
         "Block: id3 - the index 0.5 of the array a is not a whole number"},
        {{{"DEFINITION", "q", "1"}, {"LET", "r", "(1 + 2"}},
         "Block: id3 - cannot read the expression at character 7: \")\" expected"},
        {{{"DEFINITION", "q", "1"}, {"IF_EXPRESSION", "1 +"}},
         "Block: id3 - cannot read the expression at character 4: an operand expected"},
        {{{"DEFINITION", "q", "1"}, {"ARRAY", "a", "-1"}},
         "Block: id3 - the size of the array a must be a whole number from 0 to 10,000,000, not -1"},
    };
    // failure() also checks that the run did not complete and left exactly one message, so a fault
    // reported twice would be caught here too.
    for (const Case& c : cases)
        EXPECT_EQ(failure(c.steps).toStdString(), std::string(c.message));
}

TEST_F(EngineExpressions, ArithmeticFaultsAreTheOlderActionsFaults)
{
    // The same two numbers fail LET exactly as they fail DIVIDE or MULTIPLY.
    const QString division = failure({{"DEFINITION", "q", "1"}, {"DIVIDE", "1", "0", "r"}});
    // Whole messages are compared. The failing step is id3 in both runs, so a difference can come
    // only from the kind of fault, not from the place.
    EXPECT_EQ(failure({{"DEFINITION", "q", "1"}, {"LET", "r", "1 / 0"}}), division);
    EXPECT_EQ(failure({{"DEFINITION", "q", "1"}, {"LET", "r", "1 MOD 0"}}), division);
    // The product would be 1E600, and a double ends near 1.8E308. 10 ^ 400 passes the same limit
    // by way of the power operator.
    const QString overflow = failure({{"DEFINITION", "q", "1"}, {"MULTIPLY", "1E300", "1E300", "r"}});
    EXPECT_EQ(failure({{"DEFINITION", "q", "1"}, {"LET", "r", "1E300 * 1E300"}}), overflow);
    EXPECT_EQ(failure({{"DEFINITION", "q", "1"}, {"LET", "r", "10 ^ 400"}}), overflow);
    // Equality alone would also hold for two messages that are wrong in the same way, so the error
    // number is pinned once.
    EXPECT_TRUE(division.contains(QStringLiteral("Error number: 11"))) << division.toStdString();
}

TEST_F(EngineExpressions, ArraysPassThroughCallsAsCopies)
{
    // The callee changes its PARAM, a copy, and returns it whole.
    write(QStringLiteral("change.ztp"),
          FlowText::straight({{S}, {"LET", "PARAM[0]", "99"}, {"LET", "RETURN", "PARAM"}, {E}}));
    // Returns a text, whereas change.ztp returns an array, so both kinds of result pass through
    // RETURN.
    write(QStringLiteral("shout.ztp"), FlowText::straight({{S}, {"LET", "RETURN", "PARAM & \"!\""}, {E}}));
    // The array starts as [0, 5, 0]. change gets a copy and hands back [99, 5, 0] for b; shout
    // turns a[1] into 5!. There is no variable x, so the argument is the text x and x! lands in
    // a[2].
    EXPECT_TRUE(runSteps({
        {"ARRAY", "a", "3"},
        {"LET", "a[1]", "5"},
        {"FUNCTION", "change", "a", "b"},
        {"FUNCTION", "shout", "a[1]", "s"}, // an element as the argument
        {"FUNCTION", "shout", "x", "a[2]"}, // an element as the result
        {"LET", "n", "LEN(b)"},
    }));
    // a[0] is still 0, so the callee's write to PARAM[0] did not reach the caller.
    EXPECT_EQ(var(QStringLiteral("a")), QStringLiteral("[0, 5, x!]"));
    EXPECT_EQ(var(QStringLiteral("b")), QStringLiteral("[99, 5, 0]"));
    EXPECT_EQ(var(QStringLiteral("s")), QStringLiteral("5!"));
    // LEN counts the elements of an array but the characters of a text. The text [99, 5, 0] would
    // give 10, so 3 proves that b came back as an array.
    EXPECT_EQ(var(QStringLiteral("n")), QStringLiteral("3"));
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

TEST_F(EngineExpressions, AnArrayAmongStartsLocalsIsLocal)
{
    // The callee makes its own `a` and `n`; the caller's come back whole.
    write(QStringLiteral("own.ztp"), FlowText::straight({{S, "a, n"},
                                                         {"ARRAY", "a", "2"},
                                                         {"LET", "n", "\"callee\""},
                                                         {"LET", "RETURN", "LEN(a)"},
                                                         {E}}));
    // own has an empty argument and uses the same two names as the caller. k is worked out after
    // the call: LEN(a) + a[4] = 5 + 9 = 14, which needs both the size and the elements of the
    // caller's array.
    EXPECT_TRUE(runSteps({{"ARRAY", "a", "5"},
                          {"LET", "a[4]", "9"},
                          {"LET", "n", "1"},
                          {"FUNCTION", "own", "", "r"},
                          {"LET", "k", "LEN(a) + a[4]"}}));
    EXPECT_EQ(var(QStringLiteral("a")), QStringLiteral("[0, 0, 0, 0, 9]"));
    EXPECT_EQ(var(QStringLiteral("k")), QStringLiteral("14")); // still an array, not its text
    EXPECT_EQ(var(QStringLiteral("n")), QStringLiteral("1"));
    // The callee saw its own two-element array, not the caller's five elements.
    EXPECT_EQ(var(QStringLiteral("r")), QStringLiteral("2"));
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

TEST_F(EngineExpressions, RecursionKeepsEachCallersArray)
{
    // sum(PARAM) = PARAM[0] + sum(the rest); each level's PARAM is its own
    // array again when the call below it returns.
    FlowText sum;
    // first is a local of START because id11 reads it after the recursive call. rest and i are not
    // read again after that call.
    sum.block("id1", S, "first").block("id2", "IF_EXPRESSION", "LEN(PARAM) = 0");
    // An empty PARAM ends the recursion with 0; it has to be tested before id4, since PARAM[0] of
    // an empty array is an index outside it.
    sum.block("id3", "LET", "RETURN", "0").block("id4", "LET", "first", "PARAM[0]");
    sum.block("id5", "ARRAY", "rest", "LEN(PARAM) - 1").block("id6", "LET", "i", "0");
    // The loop moves the elements down by one. i stays below LEN(rest) = LEN(PARAM) - 1, so `i +
    // 1` is at most the last index of PARAM; with one element rest is empty and the loop body is
    // skipped.
    sum.block("id7", "IF_EXPRESSION", "i < LEN(rest)").block("id8", "LET", "rest[i]", "PARAM[i + 1]");
    sum.block("id9", "LET", "i", "i + 1").block("id10", "FUNCTION", "sum", "rest", "s");
    // The term `0 * LEN(PARAM)` adds nothing to the sum but reads PARAM once more after the call
    // below has returned.
    sum.block("id11", "LET", "RETURN", "first + s + 0 * LEN(PARAM)").block("id12", E);
    sum.line("id1", "id2").line("id2", "id3", "YES").line("id2", "id4", "NO").line("id3", "id12");
    // id9 leads back to id7, closing the copy loop; its NO line goes on to the recursive call in
    // id10.
    sum.line("id4", "id5").line("id5", "id6").line("id6", "id7").line("id7", "id8", "YES");
    sum.line("id7", "id10", "NO").line("id8", "id9").line("id9", "id7").line("id10", "id11");
    sum.line("id11", "id12");
    write(QStringLiteral("sum.ztp"), sum);
    // Elements not set stay 0, so the array is [3, 0, 0, 0, 0, 4.5]. The calls see lengths 6 down
    // to 0, and the sum is 3 + 4.5 = 7.5.
    EXPECT_TRUE(runSteps({{"ARRAY", "a", "6"},
                          {"LET", "a[0]", "3"},
                          {"LET", "a[5]", "4.5"},
                          {"FUNCTION", "sum", "a", "total"}}));
    EXPECT_EQ(var(QStringLiteral("total")), QStringLiteral("7.5"));
    EXPECT_EQ(var(QStringLiteral("a")), QStringLiteral("[3, 0, 0, 0, 0, 4.5]"));
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

// Asked before every block, which makes every block a full step.
class EveryBlock : public IStepObserver {
public:
    // Letting the run continue each time means that being asked is the only thing that differs
    // from a run without an observer.
    Answer beforeBlock(const cBlock&, int) override { return Answer::Continue; }
    void flowCalled(const QString&, const cBlock&, int) override {}
    void flowReturned(const QString&, const cBlock&, int) override {}
};

// A random expression over numbers, texts, variables, an array and every
// operator, some of which fail (a zero divisor, an index outside).
QString randomExpression(std::mt19937& random, int depth)
{
    // Gives 0 to n - 1. The modulo is taken unsigned so that the result cannot be negative,
    // whatever the generator returns.
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    // Depth 0 must give a leaf, which ends the recursion; above it a leaf still comes one time in
    // four, so the expressions vary in size.
    if (depth == 0 || pick(4) == 0) {
        static const char* leaves[] = {"x",  "y",   "t",      "0",      "1",    "2.5",
                                       "-3", "1E3", "\"ab\"", "\"10\"", "a[1]", "LEN(a)"};
        // The 12 has to match the number of leaves, as do the 6 and the 13 for the two lists
        // below; a larger number would read past the array.
        return QString::fromLatin1(leaves[pick(12)]);
    }
    static const char* binary[] = {"+", "-", "*", "/", "MOD", "^", "&", "=", "<>", "<", ">=", "AND", "OR"};
    // 4 and 5 both fall to the default, which makes a binary operator twice as likely as each of
    // the other shapes.
    switch (pick(6)) {
    case 0:
        // The operand gets no brackets, so precedence is tried too: in `(NOT x = 1)` the
        // comparison belongs to NOT.
        return QStringLiteral("NOT ") + randomExpression(random, depth - 1);
    case 1:
        return QStringLiteral("-(") + randomExpression(random, depth - 1) + QLatin1Char(')');
    case 2: {
        static const char* functions[] = {"ABS", "INT", "ROUND", "LEN", "UPPER", "SQRT"};
        return QString::fromLatin1(functions[pick(6)]) + QLatin1Char('(') +
               randomExpression(random, depth - 1) + QLatin1Char(')');
    }
    case 3:
        // The index is itself random, so it is often a fraction, a text or a number outside the
        // four elements; many of the failures come from here.
        return QStringLiteral("a[") + randomExpression(random, depth - 1) + QLatin1Char(']');
    default:
        return QLatin1Char('(') + randomExpression(random, depth - 1) + QLatin1Char(' ') +
               QString::fromLatin1(binary[pick(13)]) + QLatin1Char(' ') +
               randomExpression(random, depth - 1) + QLatin1Char(')');
    }
}

TEST_F(EngineExpressions, TheFastPathAndTheFullStepAgreeOnRandomExpressions)
{
    // A fixed seed makes a failing expression come back on the next run.
    std::mt19937 random(25);
    EveryBlock observer;
    int failures = 0;
    for (int i = 0; i < 300; ++i) {
        const QString expression = randomExpression(random, 3);
        FlowText flow;
        flow.block("id1", S).block("id2", "LET", "x", "3").block("id3", "LET", "y", "-2.5");
        flow.block("id4", "LET", "t", "\"ab\"")
            .block("id5", "ARRAY", "a", "4")
            .block("id6", "LET", "a[1]", "7");
        // The same expression is used as a value and as a condition. If LET fails, the run ends
        // there and b is not set, which both runs must then agree on.
        flow.block("id7", "LET", "r", expression).block("id8", "IF_EXPRESSION", expression);
        flow.block("id9", "DEFINITION", "b", "yes").block("id10", "DEFINITION", "b", "no").block("id11", E);
        flow.line("id1", "id2").line("id2", "id3").line("id3", "id4").line("id4", "id5").line("id5", "id6");
        flow.line("id6", "id7").line("id7", "id8").line("id8", "id9", "YES").line("id8", "id10", "NO");
        flow.line("id9", "id11").line("id10", "id11");
        QStringList outcomes[2];
        for (int full = 0; full < 2; ++full) {
            // Round 0 runs without an observer and takes the fast path where the engine can; round
            // 1 has every block asked about and so takes full steps.
            engine.setStepObserver(full ? &observer : nullptr);
            ctx.messages.clear();
            EXPECT_TRUE(run(flow));
            // Result, branch and messages go into one list, so a different error text counts as a
            // disagreement just like a different value.
            outcomes[full] = QStringList{var(QStringLiteral("r")), var(QStringLiteral("b"))} + messages();
        }
        // The observer is a local of this test while the engine belongs to the fixture, so the
        // pointer must not stay behind.
        engine.setStepObserver(nullptr);
        // These are the messages of the second round. The comparison gives 0 or 1, so an
        // expression counts once.
        failures += !messages().isEmpty();
        EXPECT_EQ(outcomes[0].join('|').toStdString(), outcomes[1].join('|').toStdString())
            << expression.toStdString();
    }
    // Both kinds of outcome were compared, not only failures or successes.
    EXPECT_GT(failures, 10);
    // Together with the lower bound this demands 11 to 289 failures among the 300 expressions.
    EXPECT_LT(failures, 290);
}

} // namespace
