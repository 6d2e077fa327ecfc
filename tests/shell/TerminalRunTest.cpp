/*
 * Runs flows through runFlowInTerminal and checks the exit status, the text on standard output and
 * the text on standard error. The fixture saves a flow into a temporary folder, feeds the input
 * from a string and collects both outputs in strings, which the tests then compare whole or by
 * their start. Called flows and databases are put in that same folder, so the tests also show
 * where a run looks for them. Across the tests 0 stands for a finished run, 1 for one that an
 * error ended and 2 for a flow that could not be loaded.
 */
#include "TerminalRun.h"
#include "FlowText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");

// One `zentrel --run` with string streams for standard input, output and
// error.
class TerminalRun : public ::testing::Test {
protected:
    // A failed save is recorded with EXPECT, which does not end the test, so the path is returned
    // either way.
    QString write(const QString& name, const FlowText& flow)
    {
        const QString file = dir.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(flow.save(file));
        return file;
    }

    // Both outputs are cleared first, so a test can call this several times and compare just the
    // latest run. The input is copied because QTextStream wants a string it may change, and the
    // flushes put all text into out and err before they are read.
    int run(const QString& file, const QString& input = QString(), bool terminal = false)
    {
        QString in = input;
        out.clear();
        err.clear();
        QTextStream inStream(&in, QIODevice::ReadOnly);
        QTextStream outStream(&out, QIODevice::WriteOnly);
        QTextStream errStream(&err, QIODevice::WriteOnly);
        const int status = runFlowInTerminal(file, inStream, outStream, errStream, terminal);
        outStream.flush();
        errStream.flush();
        return status;
    }

    // Each call saves its steps under a new number, flow1.ztp, then flow2.ztp, so a second run in
    // one test cannot pick up the flow of the first.
    int run(const QList<QStringList>& steps, const QString& input = QString(), bool terminal = false)
    {
        return run(write(QStringLiteral("flow%1.ztp").arg(++written), FlowText::straight(steps)), input,
                   terminal);
    }

    QTemporaryDir dir;
    QString out;
    QString err;
    int written = 0;
};

TEST_F(TerminalRun, HelloWorldPrintsItsTranscriptAndSucceeds)
{
    EXPECT_EQ(run({{S}, {"OUTPUT", "Hello World"}, {E}}), 0);
    EXPECT_EQ(out, QStringLiteral("Hello World\n"));
    EXPECT_EQ(err, QString());
}

TEST_F(TerminalRun, MissingOrUnreadableFlowExitsWithTwo)
{
    const QString missing = dir.path() + QStringLiteral("/none.ztp");
    EXPECT_EQ(run(missing), 2);
    EXPECT_EQ(err, QStringLiteral("File: ") + missing + QStringLiteral("\nNot found\n"));
    EXPECT_EQ(out, QString());

    // An empty path is reported like a missing file, with nothing after "File: ".
    EXPECT_EQ(run(QString()), 2);
    EXPECT_EQ(err, QStringLiteral("File: \nNot found\n"));

    const QString broken = dir.path() + QStringLiteral("/broken.ztp");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This file exists and can be opened but does not load as a flow, so the message differs from
    // the missing one while the status is still 2.
    file.write("2\r\n0\r\nid1\r\n2\r\n");
    file.close();
    EXPECT_EQ(run(broken), 2);
    EXPECT_TRUE(err.startsWith(QStringLiteral("Error loading: ") + broken + QLatin1Char('\n')))
        << err.toStdString();
    EXPECT_EQ(out, QString());
}

TEST_F(TerminalRun, RelativePathsAreTakenFromTheWorkingFolder)
{
    write("rel.ztp", FlowText::straight({{S}, {"OUTPUT", "relative"}, {E}}));
    // The working folder belongs to the whole process, so it is put back before the results are
    // checked.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // The file was saved as rel.ztp; asking for REL.ztp shows that a name differing in case is
    // still found.
    const int status = run(QStringLiteral("REL.ztp"));
    QDir::setCurrent(before);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, QStringLiteral("relative\n"));
}

TEST_F(TerminalRun, CalledFlowsComeFromTheFlowsFolder)
{
    // The callee doubles its parameter into RETURN, and the caller stores that in r: 21 becomes
    // 42. The caller names the flow without its extension.
    write("callee.ztp", FlowText::straight({{S}, {"MULTIPLY", "PARAM", "2", "RETURN"}, {E}}));
    EXPECT_EQ(run({{S}, {"FUNCTION", "callee", "21", "r"}, {"OUTPUT", "r =", "r"}, {E}}), 0);
    EXPECT_EQ(out, QStringLiteral("r = 42\n"));
}

TEST_F(TerminalRun, PipedInputIsEchoedIntoTheTranscript)
{
    const QList<QStringList> flow{
        {S}, {"INPUT", "Name", "n"}, {"INPUT", "Age", "a"}, {"OUTPUT", "Hi", "n"}, {E}};
    // The first line ends in CR LF and the second in LF alone. Both endings must be stripped, or a
    // stray carriage return would show up after Bob.
    EXPECT_EQ(run(flow, QStringLiteral("Bob\r\n7\n")), 0);
    EXPECT_EQ(out, QStringLiteral("Name >Bob\nAge >7\nHi Bob\n"));
    EXPECT_EQ(err, QString());
}

TEST_F(TerminalRun, TerminalInputWritesThePromptAndLetsTheTerminalEcho)
{
    const QList<QStringList> flow{{S}, {"INPUT", "Name", "n"}, {"OUTPUT", "Hi", "n"}, {E}};
    // A real terminal shows the typed text and its line break itself, so neither is in the output
    // here and "Hi Bob" follows the prompt directly.
    EXPECT_EQ(run(flow, QStringLiteral("Bob\n"), true), 0);
    EXPECT_EQ(out, QStringLiteral("Name >Hi Bob\n"));
}

TEST_F(TerminalRun, EndOfInputEndsTheRunWithAMessage)
{
    const QList<QStringList> flow{{S}, {"INPUT", "Name", "n"}, {"OUTPUT", "Hi", "n"}, {E}};
    // With no input at all both modes must behave alike: the prompt line is closed with a line
    // break and the output block after it does not run.
    for (const bool terminal : {false, true}) {
        EXPECT_EQ(run(flow, QString(), terminal), 1) << "terminal: " << terminal;
        EXPECT_EQ(out, QStringLiteral("Name >\n")) << "terminal: " << terminal;
        EXPECT_EQ(err, QStringLiteral("Block: id2 - input ended, no line to read!\n"))
            << "terminal: " << terminal;
    }
}

TEST_F(TerminalRun, MessagesGoToStandardErrorWithPlainLineBreaks)
{
    // The undefined x is printed as 0 and reported on the error stream, yet the run reaches its
    // end.
    EXPECT_EQ(run({{S}, {"OUTPUT", "x is", "x"}, {E}}), 0) << "a message alone does not stop the run";
    EXPECT_EQ(out, QStringLiteral("x is 0\n"));
    EXPECT_EQ(err, QStringLiteral("Variable: x - not defined!\n"));

    EXPECT_EQ(run({{S}, {"DEFINITION", "x", "3.5"}, {E}}), 1);
    EXPECT_EQ(err, QStringLiteral("This operation requires\nwindow to be loaded!\n"));

    // This error, unlike the message above, ends the run with 1. Its text must hold plain line
    // feeds, with no carriage returns.
    EXPECT_EQ(run({{S}, {"DIVIDE", "1", "0", "x"}, {E}}), 1);
    EXPECT_EQ(err, QStringLiteral("timerRunner_Timer(). ERROR CATCHED: \nSource: ExecutionEngine\n"
                                  "Description: Division by zero\nError number: 11\n"));
}

TEST_F(TerminalRun, BuiltinsWithoutADisplay)
{
    // CLEAR leaves the earlier "a" in place, and FileDialog leaves f empty. Joining the brackets
    // around f therefore gives "[" and then "[]", which makes an empty value visible in the
    // output.
    EXPECT_EQ(run({{S},
                   {"OUTPUT", "a"},
                   {"FUNCTION", "CLEAR", "", ""},
                   {"OUTPUT", "b"},
                   {"FUNCTION", "FileDialog", "gif", "f"},
                   {"JOIN", "\"[\"", "f", "t"},
                   {"JOIN", "t", "\"]\"", "t"},
                   {"OUTPUT", "", "t"},
                   {E}}),
              0);
    EXPECT_EQ(out, QStringLiteral("a\nb\n[]\n"));
    EXPECT_EQ(err, QString());
}

TEST_F(TerminalRun, WindowBlockNeedsTheProgramWindow)
{
    // The window block is the third, hence id3. What was printed before it stays, and "after" is
    // not reached.
    EXPECT_EQ(run({{S}, {"OUTPUT", "before"}, {"WINDOW", "100|100|", "", "|"}, {"OUTPUT", "after"}, {E}}), 1);
    EXPECT_EQ(out, QStringLiteral("before\n"));
    EXPECT_EQ(err, QStringLiteral("Block: id3 - this flow needs the program window, which a run without a "
                                  "display cannot show.\n"));
}

TEST_F(TerminalRun, ErrorsOtherThanStopExitWithOne)
{
    // Built block by block because the flow must lack its end: id2 has no line leaving it. It
    // still prints x before the missing connection is reported.
    EXPECT_EQ(
        run(write("nostop.ztp", FlowText().block("id1", S).block("id2", "OUTPUT", "x").line("id1", "id2"))),
        1);
    EXPECT_EQ(out, QStringLiteral("x\n"));
    EXPECT_EQ(err, QStringLiteral("Block: id2 - NOT CONNECTED!\n"));

    EXPECT_EQ(run(write("nostart.ztp", FlowText().block("id1", "OUTPUT", "x"))), 1);
    EXPECT_EQ(err, QStringLiteral("Block: START - not found!\n"));
}

TEST_F(TerminalRun, SqlRowsAreOneLineEach)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() + "/t.db").toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t(v); INSERT INTO t VALUES(-1);", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // The database is given by bare name and found in the flow's folder, though the test does not
    // change the working folder.
    EXPECT_EQ(run({{S}, {"SQL", "t.db", "SELECT v FROM t"}, {E}}), 0);
    // The single row is numbered from 0, and the value -1 stands under its column heading.
    EXPECT_EQ(out, QStringLiteral("There are 1 records containing 1\n fields in the recordset.\n\n"
                                  "Record  v              \n\n     0  -1             \n"));
}

} // namespace
