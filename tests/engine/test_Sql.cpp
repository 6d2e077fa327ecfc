/*
 * Runs SQL blocks against a small SQLite database and checks what reaches the output, the message
 * list and the disk. Each test goes through runSql(), which puts the statement in a four-block
 * flow ending in an OUTPUT of "after". That last line tells whether the run got past the SQL
 * block: it follows the dump on success and is absent after a failure or a stop. The database is
 * filled through SQLite directly, so its content does not depend on the engine.
 */
#include "EngineHarness.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");
// Start of the message for a failure inside SQLite; the description and the error number follow
// it.
const QString kCatchAll = QStringLiteral("timerRunner_Timer(). ERROR CATCHED: \r\nSource: SQLite\r\n");

class SqlTest : public EngineHarness {
protected:
    SqlTest()
    {
        exec("people.db", "CREATE TABLE people(name TEXT, age INTEGER);"
                          "INSERT INTO people VALUES('Ann', 42), ('Bob', NULL);");
    }

    void exec(const QString& file, const char* sql)
    {
        sqlite3* db = nullptr;
        // SQLite takes file names as UTF-8 and creates the file if it is not there, which is how
        // people.db comes to exist.
        ASSERT_EQ(sqlite3_open(path(file).toUtf8().constData(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        // SQLite allocates the error text, so SQLite must free it; a null pointer is accepted and
        // does nothing.
        sqlite3_free(error);
        sqlite3_close(db);
    }

    QByteArray bytesOf(const QString& file) const
    {
        QFile f(path(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Runs START, SQL, OUTPUT "after", STOP.
    void runSql(const QString& database, const QString& sql)
    {
        // Cleared on each call, so a test can run many statements in a loop and judge each alone.
        output.clear();
        ctx.messages.clear();
        ASSERT_TRUE(run({{S}, {"SQL", database, sql}, {"OUTPUT", "after"}, {E}}));
    }

    // Pads to 15 characters and, because of the final true, cuts longer text to 15.
    static QString cell(const QString& text) { return text.leftJustified(15, QLatin1Char(' '), true); }
};

TEST_F(SqlTest, DumpShowsSummaryHeadingAndNumberedRows)
{
    runSql("people.db", "SELECT name, age FROM people ORDER BY name");
    const QStringList expected{
        "There are 2 records containing 2\r\n fields in the recordset.",
        "",
        "Record  " + cell("name") + cell("age"),
        "",
        "     0  " + cell("Ann") + cell(" 42"),
        "     1  " + cell("Bob") + cell("<null>"),
        "after",
    };
    EXPECT_EQ(output, expected);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_TRUE(engine.lastRunCompleted());
}

TEST_F(SqlTest, ValuesPrintByTheirType)
{
    // Covers each storage class: a blob prints as nothing, zero and positive numbers get a leading
    // blank, and a negative one has its minus sign there. The sum of 0.1 and 0.2 must print as
    // 0.3, without the binary remainder.
    runSql("people.db",
           "SELECT NULL AS n, x'00ff' AS b, 'text' AS t, 42 AS i, -2.5 AS r, 0.1 + 0.2 AS s, "
           "1e20 AS big, 0 AS z, 'a text longer than fifteen' AS long, 7 AS a_name_longer_than_15");
    // Stops the test before the indexing below could go past the end of the list.
    ASSERT_GE(output.size(), 5);
    EXPECT_EQ(output[2], "Record  " + cell("n") + cell("b") + cell("t") + cell("i") + cell("r") + cell("s") +
                             cell("big") + cell("z") + cell("long") + "a_name_longer_t");
    EXPECT_EQ(output[4], "     0  " + cell("<null>") + cell("") + cell("text") + cell(" 42") + cell("-2.5") +
                             cell(" 0.3") + cell(" 1E+20") + cell(" 0") + "a text longer t" + cell(" 7"));
}

// A column is 15 characters: one beyond the Basic Multilingual Plane (two
// UTF-16 units) counts once, is never cut in half, and pads as one.
TEST_F(SqlTest, ColumnsCountCharactersNotUtf16Units)
{
    const QString smile = QString::fromUcs4(U"\U0001F600");
    runSql("people.db", "SELECT 'abcdefghijklmn" + smile + "xyz' AS \"" + smile + "\", '" + smile + "'");
    ASSERT_GE(output.size(), 5);
    // The second column has no alias, so its heading is the expression itself: two quotes and one
    // character, padded with 12 blanks to 15.
    EXPECT_EQ(output[2], "Record  " + smile + QString(14, QLatin1Char(' ')) + "'" + smile + "'" +
                             QString(12, QLatin1Char(' ')));
    // Fourteen letters and the smile make exactly 15 characters, so "xyz" is cut off. The second
    // value is a single character and gets 14 blanks.
    EXPECT_EQ(output[4], "     0  abcdefghijklmn" + smile + smile + QString(14, QLatin1Char(' ')));
    EXPECT_FALSE(output[4].contains(QChar::ReplacementCharacter));
}

TEST_F(SqlTest, QueryWithoutRowsPrintsZeroRecords)
{
    runSql("people.db", "SELECT name, age FROM people WHERE age > 100");
    EXPECT_EQ(output, (QStringList{"There are 0 records containing 2\r\n fields in the recordset.", "",
                                   "Record  " + cell("name") + cell("age"), "", "after"}));
    EXPECT_TRUE(engine.lastRunCompleted());
}

TEST_F(SqlTest, StatementTextMaySpanLinesEndInASemicolonAndNameTheFileInAnyCase)
{
    // The file on disk is people.db, so the lookup must ignore case even where the file system
    // does not.
    runSql("PEOPLE.DB", "SELECT name\r\nFROM people\r\nWHERE age = 42; -- the answer");
    ASSERT_EQ(output.size(), 6);
    EXPECT_EQ(output[4], "     0  " + cell("Ann"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SqlTest, StatementsThatWouldChangeTheDatabaseAreRefused)
{
    const QByteArray before = bytesOf("people.db");
    const QString statements[] = {
        "INSERT INTO people VALUES('Eve', 1)",
        "UPDATE people SET age = 0",
        "DELETE FROM people",
        "DROP TABLE people",
        "CREATE TABLE t(x)",
        "SELECT 1; DELETE FROM people",
        "SELECT 1;\r\nDROP TABLE people;",
        "PRAGMA user_version = 5",
        "ATTACH DATABASE 'other.db' AS other",
        "INSERT INTO people VALUES('Eve', 1) RETURNING name",
    };
    for (const QString& sql : statements) {
        runSql("people.db", sql);
        ASSERT_EQ(messages().size(), 1) << sql.toStdString();
        EXPECT_TRUE(messages().front().startsWith(kCatchAll)) << messages().front().toStdString();
        // Not even "after" is printed, so the run ended at the SQL block.
        EXPECT_TRUE(output.isEmpty()) << sql.toStdString();
        EXPECT_FALSE(engine.lastRunCompleted());
    }
    // Comparing the raw bytes would also reveal a change that a query does not show, such as
    // user_version in the file header.
    EXPECT_EQ(bytesOf("people.db"), before);
    EXPECT_FALSE(QFileInfo::exists(path("other.db")));
}

TEST_F(SqlTest, FailuresGoToTheCatchAll)
{
    struct Case {
        const char* database;
        const char* sql;
        const char* description; // "" when SQLite's own text is shown
        int number;
    };
    const Case cases[] = {
        {"missing.db", "SELECT 1", "", SQLITE_CANTOPEN},
        {"people.db", "SELEKT name FROM people", "", SQLITE_ERROR},
        {"people.db", "SELECT * FROM nothere", "no such table: nothere", SQLITE_ERROR},
        {"people.db", "", "The SQL text holds no statement.", SQLITE_ERROR},
        {"people.db", "-- nothing", "The SQL text holds no statement.", SQLITE_ERROR},
        {"people.db", "SELECT 1; SELECT 2", "Only one SQL statement can run at a time.", SQLITE_ERROR},
        {"people.db", "BEGIN", "The statement returns no records.", SQLITE_ERROR},
        {"people.db", "INSERT INTO people VALUES(1, 2)",
         "The database is opened read-only; this statement would change it.", SQLITE_READONLY},
    };
    for (const Case& c : cases) {
        runSql(c.database, c.sql);
        ASSERT_EQ(messages().size(), 1) << c.sql;
        const QString message = messages().front();
        // Messages with a given description are compared whole. For SQLite's own wording only the
        // beginning and the error number are checked, so the test does not depend on its exact
        // text.
        if (*c.description)
            EXPECT_EQ(message, caughtMessage("SQLite", c.description, c.number)) << c.sql;
        else
            EXPECT_TRUE(message.startsWith(kCatchAll) &&
                        message.endsWith("\r\nError number: " + QString::number(c.number)))
                << message.toStdString();
        EXPECT_TRUE(output.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(path("missing.db"))) << "a missing database is not created";
}

TEST_F(SqlTest, HugeResultsAreRefusedBeforeTheyExhaustMemory)
{
    // The recursion has no LIMIT and would never end by itself; the cap on records has to end it.
    runSql("people.db", "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT x FROM n");
    EXPECT_EQ(messages(), QStringList{caughtMessage("SQLite", "The result has more than 100000 records.",
                                                    SQLITE_TOOBIG)});
    // Neither the summary nor the first rows may appear, so nothing is printed until the size is
    // known to be acceptable.
    EXPECT_TRUE(output.isEmpty());
}

TEST_F(SqlTest, StopDuringALongQueryAbandonsItQuietly)
{
    // Presses Stop whenever the engine lets the host process events, which imitates a user doing
    // so in the middle of a query. The engine pointer is set after construction because the
    // inherited constructors do not take one.
    struct StoppingHost : FakeRunHost {
        using FakeRunHost::FakeRunHost;
        void processEvents() override
        {
            if (engine)
                engine->cmdStop_Click();
        }
        ExecutionEngine* engine = nullptr;
    };
    StoppingHost stopper(ctx);
    stopper.engine = &engine;
    engine.setHost(&stopper);
    // Counts far longer than the first look at the user interface.
    runSql("people.db", "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n LIMIT 500000000) "
                        "SELECT count(*) FROM n");
    // The host is a local object, so it is detached before it goes out of scope.
    engine.setHost(nullptr);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_TRUE(output.isEmpty());
    // A stop leaves no message, so this flag is what tells it from a run that reached its end.
    EXPECT_FALSE(engine.lastRunCompleted());
}

} // namespace
