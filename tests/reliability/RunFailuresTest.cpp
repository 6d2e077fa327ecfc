// What a run meets when files change under it: a called or calling flow
// deleted or overwritten while the run uses it, a database file that is not
// a database, or one that another program holds locked. Each ends the run
// with a message; none hangs or goes on as if nothing had happened.
#include "EngineHarness.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <tuple>

#include <sqlite3.h>

namespace {

const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");

enum class Damage { Delete, Garbage };

struct ChangedFlowCase {
    const char* name;
    const char* file; // the flow changed while the called flow waits for input
    Damage damage;
    QStringList messageStarts;
};

// Files changed moments before the run are read again at every call; files
// older than that are kept built between calls while nothing says they
// changed. Both must notice a change made while the run waits for input.
enum class Age { Fresh, Settled };

// Waits until files written now count as settled (FileIdentity).
void letFilesSettle()
{
    QThread::msleep(80);
}

class FlowChangedDuringARun : public EngineHarness,
                              public testing::WithParamInterface<std::tuple<ChangedFlowCase, Age>> {};

TEST_P(FlowChangedDuringARun, EndsTheRunWithAMessage)
{
    const ChangedFlowCase& c = std::get<0>(GetParam());
    // The called flow asks for a line; while it waits, a file changes. The
    // caller then returns from the first call and makes a second one.
    write("sub.ztp", FlowText::straight({{S}, {"INPUT", "", "v"}, {"OUTPUT", "got", "v"}, {E}}));
    write("main1.ztp",
          FlowText::straight(
              {{S}, {"FUNCTION", "sub", "1", "r"}, {"FUNCTION", "sub", "2", "r"}, {"OUTPUT", "after"}, {E}}));
    if (std::get<1>(GetParam()) == Age::Settled)
        letFilesSettle();
    host.inputLines = QStringList{"one", "two"};
    host.onWait = [&]() {
        if (host.inputWaits > 1)
            return;
        const QString target = path(QString::fromLatin1(c.file));
        if (c.damage == Damage::Delete) {
            QFile::remove(target);
        } else {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("3\r\n0\r\nid1\r\n\x01\x02\x03 not a flow any more");
        }
    };
    ASSERT_TRUE(run(QStringLiteral("main1.ztp")));

    EXPECT_FALSE(engine.lastRunCompleted());
    EXPECT_FALSE(engine.runInProgress());
    EXPECT_FALSE(output.contains("after"));
    ASSERT_EQ(messages().size(), c.messageStarts.size()) << messages().join('|').toStdString();
    for (qsizetype i = 0; i < messages().size(); ++i)
        EXPECT_TRUE(messages()[i].startsWith(c.messageStarts[i])) << messages()[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, FlowChangedDuringARun,
    testing::Combine(
        testing::Values(
            // The called flow runs on from memory; the next call cannot find it.
            ChangedFlowCase{"calledFlowDeleted", "sub.ztp", Damage::Delete, {"Cannot load function: sub"}},
            ChangedFlowCase{"calledFlowOverwritten",
                            "sub.ztp",
                            Damage::Garbage,
                            {"Error loading: ", "Cannot load function: sub"}},
            // The return to the caller reloads it.
            ChangedFlowCase{
                "callerDeleted",
                "main1.ztp",
                Damage::Delete,
                {"Cannot return to calling function\r\nStack contains wrong data for return CS: main1.ztp"}},
            ChangedFlowCase{"callerOverwritten",
                            "main1.ztp",
                            Damage::Garbage,
                            {"Error loading: ", "Cannot return to calling function"}}),
        testing::Values(Age::Fresh, Age::Settled)),
    [](const testing::TestParamInfo<std::tuple<ChangedFlowCase, Age>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Age::Settled ? "_settled" : "_fresh");
    });

// How a flow file is replaced while the run waits for input.
enum class Rewrite {
    InPlace,         // opened and written over
    SameSizeAndTime, // written over with as many bytes, its modification time put back
    RenamedOver,     // a new file renamed over the old one, as editors save
};

class FlowRewrittenDuringARun : public EngineHarness,
                                public testing::WithParamInterface<std::tuple<Rewrite, Age>> {};

TEST_P(FlowRewrittenDuringARun, TheNextCallRunsTheNewFlow)
{
    const auto [rewrite, age] = GetParam();
    const auto sub = [](const char* word) {
        return FlowText::straight({{S}, {"DEFINITION", "RETURN", QString::fromLatin1(word)}, {E}});
    };
    write("sub.ztp", sub("old"));
    // Calls sub, reads a line (the file changes meanwhile), calls sub again.
    write("main.ztp", FlowText::straight({{S},
                                          {"FUNCTION", "sub", "", "a"},
                                          {"FUNCTION", "sub", "", "b"},
                                          {"INPUT", "", "v"},
                                          {"FUNCTION", "sub", "", "c"},
                                          {E}}));
    if (age == Age::Settled)
        letFilesSettle();
    host.inputLines = QStringList{"go"};
    host.onWait = [&, rewrite = rewrite]() {
        const QString target = path(QStringLiteral("sub.ztp"));
        const QDateTime modified = QFileInfo(target).lastModified();
        const QByteArray bytes = sub("new").bytes();
        if (rewrite == Rewrite::RenamedOver) {
            QFile f(target + QStringLiteral(".tmp"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            f.close();
            ASSERT_EQ(
                ::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(target).constData()),
                0);
        } else {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
            if (rewrite == Rewrite::SameSizeAndTime) {
                ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
            }
        }
    };
    ASSERT_TRUE(run(QStringLiteral("main.ztp")));

    EXPECT_TRUE(engine.lastRunCompleted());
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(var("a"), QStringLiteral("old"));
    EXPECT_EQ(var("b"), QStringLiteral("old"));
    EXPECT_EQ(var("c"), QStringLiteral("new"));
}

std::string rewriteCaseName(const testing::TestParamInfo<std::tuple<Rewrite, Age>>& info)
{
    static const char* const names[] = {"inPlace", "sameSizeAndTime", "renamedOver"};
    return std::string(names[int(std::get<0>(info.param))]) +
           (std::get<1>(info.param) == Age::Settled ? "_settled" : "_fresh");
}

INSTANTIATE_TEST_SUITE_P(Table, FlowRewrittenDuringARun,
                         testing::Combine(testing::Values(Rewrite::InPlace, Rewrite::SameSizeAndTime,
                                                          Rewrite::RenamedOver),
                                          testing::Values(Age::Fresh, Age::Settled)),
                         rewriteCaseName);

class BadDatabase : public EngineHarness {
protected:
    void exec(sqlite3* db, const char* sql)
    {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
    }

    sqlite3* open(const QString& file)
    {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path(file).toUtf8().constData(), &db), SQLITE_OK);
        return db;
    }

    QByteArray bytesOf(const QString& file) const
    {
        QFile f(path(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // START, SQL on the file, OUTPUT "after", STOP.
    void query(const QString& file)
    {
        output.clear();
        ctx.messages.clear();
        ASSERT_TRUE(run({{S}, {"SQL", file, "SELECT name FROM people"}, {"OUTPUT", "after"}, {E}}));
    }

    void expectFailure(const QString& description, int number)
    {
        EXPECT_EQ(messages(), QStringList{caughtMessage("SQLite", description, number)});
        EXPECT_TRUE(output.isEmpty()) << output.join('|').toStdString();
        EXPECT_FALSE(engine.lastRunCompleted());
        EXPECT_FALSE(engine.runInProgress());
    }
};

TEST_F(BadDatabase, AFileThatIsNotADatabaseIsReportedAndLeftAlone)
{
    for (const QByteArray& content : {QByteArray("just some text, not a database\r\n"),
                                      QByteArray(4096, '\xFF'), QByteArray("SQLite format 3")}) {
        QFile f(path("notes.db"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        query("notes.db");
        expectFailure("file is not a database", SQLITE_NOTADB);
        EXPECT_EQ(bytesOf("notes.db"), content);
    }
}

TEST_F(BadDatabase, ADatabaseLockedByAnotherProgramIsReportedAtOnce)
{
    sqlite3* db = open("people.db");
    exec(db, "CREATE TABLE people(name TEXT); INSERT INTO people VALUES('Ann');");
    // Another program is in the middle of writing.
    exec(db, "BEGIN EXCLUSIVE; INSERT INTO people VALUES('Bob');");
    query("people.db");
    expectFailure("database is locked", SQLITE_BUSY);

    exec(db, "COMMIT;");
    sqlite3_close(db);
    query("people.db");
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_TRUE(output.contains("after"));
    EXPECT_TRUE(engine.lastRunCompleted());
}

} // namespace
