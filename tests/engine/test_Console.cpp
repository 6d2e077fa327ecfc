/*
 * Checks the console's line buffer, its drawing and its keyboard input, and then the message log.
 * The fixture gathers each completed entry from the console's signal. Tests that look at drawing
 * attach a fake surface, which turns each draw call into text with position, colour and content.
 * Since clearing the surface also empties that record, it holds just what was drawn since the last
 * clear.
 */
#include "Console.h"
#include "IConsoleSurface.h"
#include "MessageLog.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A surface that shows a fixed number of 10-pixel lines and records what is
// drawn and with which colour.
class FakeSurface : public IConsoleSurface {
public:
    // The height follows from the line height of 10, so a surface for 5 lines is 50 high.
    explicit FakeSurface(int visibleLines) : height(10.0 * visibleLines) {}
    void clear() override
    {
        ++clears;
        drawn.clear();
    }
    void drawText(double x, double y, const QString& text) override
    {
        // Text drawn in the background colour is marked bg, which tells an erase from a visible
        // draw. An entry reads like 0,10:fg:L4, with x, y, colour and text.
        drawn.append(QStringLiteral("%1,%2:%3:%4").arg(x).arg(y).arg(colour == back ? "bg" : "fg", text));
    }
    double textWidth(const QString& text) const override { return 8.0 * text.size(); }
    double lineHeight() const override { return 10.0; }
    double innerHeight() const override { return height; }
    quint32 textColor() const override { return colour; }
    void setTextColor(quint32 value) override { colour = value; }
    quint32 backColor() const override { return back; }

    double height;
    quint32 colour = 0xFFFFFF;
    quint32 back = 0;
    int clears = 0;
    QStringList drawn;
};

QStringList bufferOf(const Console& console)
{
    QStringList lines;
    for (int i = 0; i < Console::kLines; ++i)
        lines.append(console.line(i));
    return lines;
}

class ConsoleTest : public ::testing::Test {
protected:
    ConsoleTest()
    {
        QObject::connect(&console, &Console::lineCompleted,
                         [this](const QString& text) { completed.append(text); });
    }
    Console console;
    QStringList completed;
};

TEST_F(ConsoleTest, BufferKeepsTheLastThirtySevenLines)
{
    for (int i = 1; i <= 40; ++i)
        console.printLine(QStringLiteral("line %1").arg(i));
    EXPECT_EQ(console.rowCount(), 37);
    EXPECT_EQ(console.linesUsed(), 37);
    EXPECT_EQ(console.line(0), QStringLiteral("line 4"));
    EXPECT_EQ(console.line(36), QStringLiteral("line 40"));
    EXPECT_EQ(completed.size(), 40);
    EXPECT_EQ(completed.back(), QStringLiteral("line 40"));
}

TEST_F(ConsoleTest, PrintsOnTheSameLineMakeOneEntry)
{
    console.printLine(QStringLiteral("     0  "), true);
    console.printLine(QStringLiteral("abc"), true);
    EXPECT_TRUE(completed.isEmpty());
    // An empty print without the same-line flag closes the open entry and adds no text to it.
    console.printLine(QString());
    console.printLine(QStringLiteral("two\r\nlines"));
    EXPECT_EQ(completed, (QStringList{QStringLiteral("     0  abc"), QStringLiteral("two\r\nlines")}));
    // The text with a line break inside takes one buffer row and is one entry, so two rows are
    // used, not three.
    EXPECT_EQ(console.linesUsed(), 2);
}

TEST_F(ConsoleTest, ClearScreenEmptiesTheBuffer)
{
    FakeSurface surface(30);
    console.setSurface(&surface);
    console.printLine(QStringLiteral("x"));
    console.clearScreen();
    EXPECT_EQ(console.linesUsed(), 0);
    // Unused rows read as empty strings, so the whole buffer can be compared with 37 of them.
    EXPECT_EQ(bufferOf(console), QStringList(37, QString()));
    EXPECT_TRUE(surface.drawn.isEmpty());
    console.printLine(QStringLiteral("y"));
    EXPECT_EQ(surface.drawn, QStringList{QStringLiteral("0,0:fg:y")}) << "drawing starts at the top again";
}

TEST_F(ConsoleTest, SmallWindowScrollsOnEveryPrintOnceFull)
{
    FakeSurface surface(5);
    console.setSurface(&surface);
    for (int i = 1; i <= 5; ++i)
        console.printLine(QStringLiteral("L%1").arg(i));
    // Five lines exactly fill the surface, so nothing has scrolled yet.
    EXPECT_EQ(surface.clears, 0);
    console.printLine(QStringLiteral("L6"));
    EXPECT_EQ(surface.clears, 1);
    console.printLine(QStringLiteral("L7"));
    // Once full, each print drops the oldest line, clears the surface and draws the rest again.
    // After L7 the rows hold L3 to L7, which is why the record below starts at height 0 with L3.
    EXPECT_EQ(surface.clears, 2);
    EXPECT_EQ(console.line(0), QStringLiteral("L3"));
    EXPECT_EQ(console.linesUsed(), 5);
    EXPECT_EQ(surface.drawn,
              (QStringList{"0,0:fg:L3", "0,10:fg:L4", "0,20:fg:L5", "0,30:fg:L6", "0,40:fg:L7"}));
}

TEST_F(ConsoleTest, InputLineShowsPromptTypingAndCaretThenStays)
{
    FakeSurface surface(30);
    console.setSurface(&surface);
    console.printLine(QStringLiteral("before"));
    console.beginInputLine(QStringLiteral("Name"));
    EXPECT_TRUE(console.inputPending());
    EXPECT_EQ(console.caretChar(), QStringLiteral("_"));
    console.processKey('B');
    console.processKey('x');
    // Key 8 is Backspace and removes the x, so B followed by the typed ob makes Bob.
    console.processKey(8);
    console.typeText(QStringLiteral("ob"));
    EXPECT_EQ(console.lastInputLine(), QStringLiteral("Name >Bob_"));
    console.inputTimerTick(); // draws, then the caret blinks off
    EXPECT_EQ(console.caretChar(), QStringLiteral(" "));
    console.inputTimerTick();
    // The hidden caret is a blank in place of the underscore, so the line keeps its length. The
    // erase checked below therefore has a trailing blank too.
    EXPECT_EQ(console.lastInputLine(), QStringLiteral("Name >Bob "));
    console.processKey(13);
    EXPECT_FALSE(console.inputPending());
    // The result is the typed text alone, while the buffer row keeps the prompt with it and drops
    // the caret.
    EXPECT_EQ(console.endInputLine(), QStringLiteral("Bob"));
    EXPECT_EQ(console.line(1), QStringLiteral("Name >Bob"));
    EXPECT_EQ(console.linesUsed(), 2);
    EXPECT_EQ(completed.back(), QStringLiteral("Name >Bob"));
    // Every redraw first erases the previous line in the background colour.
    EXPECT_TRUE(surface.drawn.contains(QStringLiteral("0,10:bg:Name >Bob ")));
    // The input line is the second row, after the line printed before it, so it is drawn at height
    // 10.
    EXPECT_EQ(surface.drawn.back(), QStringLiteral("0,10:fg:Name >Bob"));
    EXPECT_EQ(surface.colour, 0xFFFFFFu) << "the text colour is restored";
}

TEST_F(ConsoleTest, KeysOutsideAnInputDrawNothing)
{
    FakeSurface surface(30);
    console.setSurface(&surface);
    console.processKey('a');
    console.processKey(8);
    console.processKey(13);
    EXPECT_TRUE(surface.drawn.isEmpty());
    // Keys that arrive with no input open are dropped, not saved up for the next prompt.
    EXPECT_EQ(console.inputText(), QString());
    console.beginInputLine(QStringLiteral("P"));
    console.processKey(8); // Backspace on an empty input does nothing
    EXPECT_EQ(console.lastInputLine(), QStringLiteral("P >_"));
}

TEST_F(ConsoleTest, CancelledInputIsFinishedWithoutCaret)
{
    console.beginInputLine(QStringLiteral("Age"));
    console.typeText(QStringLiteral("4"));
    // Cancelling ends the input as Enter does: the text typed so far is still returned, and the
    // line is completed once.
    console.cancelInput();
    EXPECT_FALSE(console.inputPending());
    EXPECT_EQ(console.endInputLine(), QStringLiteral("4"));
    EXPECT_EQ(console.line(0), QStringLiteral("Age >4"));
    EXPECT_EQ(completed, QStringList{QStringLiteral("Age >4")});
}

TEST(MessageLogTest, MessagesAccumulateUntilCleared)
{
    MessageLog log;
    QStringList seen;
    QObject::connect(&log, &MessageLog::messageAdded, [&seen](const QString& text) { seen.append(text); });
    log.ShowMessage(QStringLiteral("one"));
    log.ShowMessage(QStringLiteral("two\r\nlines"));
    log.ShowMessage(QStringLiteral("three"));
    EXPECT_EQ(log.rowCount(), 3);
    // Each message is followed by CRLF. A break inside a message is kept, so three rows give four
    // lines of text.
    EXPECT_EQ(log.text(), QStringLiteral("one\r\ntwo\r\nlines\r\nthree\r\n"));
    EXPECT_EQ(seen.size(), 3);
    log.clear();
    EXPECT_EQ(log.rowCount(), 0);
    EXPECT_EQ(log.text(), QString());
}

TEST(MessageLogTest, EndlessReportingKeepsOnlyTheNewestRows)
{
    MessageLog log;
    int seen = 0;
    QObject::connect(&log, &MessageLog::messageAdded, [&seen](const QString&) { ++seen; });
    // The messages are numbered from 0, and going five over the limit drops 0 to 4, so the oldest
    // one left is 5. The signal fires for the dropped ones as well.
    for (int i = 0; i < MessageLog::kMaxRows + 5; ++i)
        log.ShowMessage(QString::number(i));
    EXPECT_EQ(log.rowCount(), MessageLog::kMaxRows);
    EXPECT_EQ(log.messages().front(), QStringLiteral("5"));
    EXPECT_EQ(seen, MessageLog::kMaxRows + 5);
}

} // namespace
