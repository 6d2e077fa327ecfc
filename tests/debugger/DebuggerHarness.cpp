/*
 * Builds a three-flow factorial program on disk and turns text commands into debugger calls.
 * command() hands the verb to the debugger, drive() then ticks the engine's timer by hand until
 * the run pauses or ends, and where() turns the resulting place into text to compare.
 * writeNestedFactorial() just writes the files, so load() must follow before a run.
 */
#include "DebuggerHarness.h"

#include "TextHelpers.h"
#include "cBlock.h"

namespace {
const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");
} // namespace

void DebuggerHarness::writeNestedFactorial()
{
    // A PARAM of 1 takes YES and returns 1; a larger one returns n * fact(n - 1), so 3 gives 3 *
    // (2 * 1) = 6. Both branches join at id9, and there is no id8.
    FlowText fact;
    fact.block("id1", S, "n").block("id2", "IF_LESS_EQUAL", "PARAM", "1");
    fact.block("id3", "DEFINITION", "RETURN", "1").block("id4", "DEFINITION", "n", "PARAM");
    fact.block("id5", "SUBTRACT", "n", "1", "k").block("id6", "FUNCTION", "fact", "k", "r");
    fact.block("id7", "MULTIPLY", "n", "r", "RETURN").block("id9", E);
    fact.line("id1", "id2").line("id2", "id3", "YES").line("id2", "id4", "NO").line("id3", "id9");
    fact.line("id4", "id5").line("id5", "id6").line("id6", "id7").line("id7", "id9");
    write("fact.ztp", fact);
    write("wrap.ztp", FlowText::straight({{S}, {"FUNCTION", "fact", "PARAM", "RETURN"}, {E}}));
    write("main.ztp",
          FlowText::straight({{S}, {"FUNCTION", "wrap", "3", "f"}, {"OUTPUT", "f is", "f"}, {E}}));
}

void DebuggerHarness::load(const QString& fileName)
{
    ASSERT_TRUE(ctx.doc.load_FILE(path(fileName))) << fileName.toStdString();
}

void DebuggerHarness::drive()
{
    // At interval 0 nothing is ticked here: the debugger call itself must have brought the run to
    // its pause or end.
    while (engine.interval() != 0 && engine.runInProgress() && engine.timerEnabled())
        engine.timerRunner_Timer();
}

QString DebuggerHarness::where() const
{
    if (!engine.runInProgress())
        return QStringLiteral("end");
    return QStringLiteral("%1:%2@%3")
        .arg(GetFileName(ctx.doc.currentFile), engine.currentBlock()->TagID())
        .arg(engine.callDepth());
}

QString DebuggerHarness::command(const QString& text)
{
    const QStringList words = text.split(QLatin1Char(' '));
    const QString& verb = words.front();
    // Returns before drive(), so toggling a breakpoint does not move the run.
    if (verb == u"break") {
        debugger.breakpoints().toggle(path(words.at(1)), words.at(2));
        return QString();
    }
    if (verb == u"run" || verb == u"continue")
        debugger.continueRun();
    else if (verb == u"into")
        debugger.stepInto();
    else if (verb == u"over")
        debugger.stepOver();
    else if (verb == u"out")
        debugger.stepOut();
    else if (verb == u"to")
        debugger.runTo(path(words.at(1)), words.at(2));
    else
        ADD_FAILURE() << "unknown command " << text.toStdString();
    drive();
    return where();
}
