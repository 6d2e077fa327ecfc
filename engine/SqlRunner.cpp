/*
 * Runs one read-only SQLite statement against a database file, collects its rows as display text
 * and prints them as a table of fixed-width columns. A database must be opened first; query then
 * compiles the statement, checks it and steps through it, and RunSql hands the resulting recordset
 * to DumpRecordset. While SQLite works, its progress callback lets the host handle events and asks
 * the stop check. A stop sets m_abandoned, which turns the interrupted step into an empty
 * recordset instead of a fault. Other failures leave as an EngineFault that carries a SQLite
 * result code.
 */
#include "SqlRunner.h"

#include "Console.h"
#include "EngineFault.h"
#include "IRunHost.h"
#include "NumberText.h"
#include "TextHelpers.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

#include <sqlite3.h>

namespace {

const QString kSource = QStringLiteral("SQLite");

// Statements run through one prepared handle, finalized on every path.
class Statement {
public:
    // sqlite3_finalize accepts null, so a handle that was never filled needs no check here. The
    // throws in query depend on this destructor to release the statement.
    ~Statement() { sqlite3_finalize(handle); }
    sqlite3_stmt* handle = nullptr;
};

// SQLite asks this while it compiles a statement, so an ATTACH already fails in query's prepare
// call and is reported from there.
int denyAttach(void*, int action, const char*, const char*, const char*, const char*)
{
    // Attaching would open (and could create) another file behind the
    // read-only connection's back.
    return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}

// For "SELECT 1; SELECT 2" the tail is " SELECT 2", which compiles to a statement, so the answer
// is false. For "SELECT 1; -- done" nothing compiles and the answer is true.
bool onlyBlanksOrComments(sqlite3* db, const char* tail, const char* end)
{
    // Preparing what follows the first statement yields no statement exactly
    // when it holds nothing but blanks, comments and semicolons.
    while (tail < end) {
        sqlite3_stmt* next = nullptr;
        const char* rest = nullptr;
        const int rc = sqlite3_prepare_v2(db, tail, int(end - tail), &next, &rest);
        if (next) {
            // The probe is never run, but it must be finalized, or it would keep the connection
            // alive after sqlite3_close_v2.
            sqlite3_finalize(next);
            return false;
        }
        // Trailing text that does not compile counts as further text and gives false. The test for
        // rest == tail ends the loop when SQLite consumed nothing, which would otherwise repeat
        // forever.
        if (rc != SQLITE_OK || rest == tail)
            return rc == SQLITE_OK;
        tail = rest;
    }
    return true;
}

} // namespace

SqlRunner::SqlRunner(Console& console, IRunHost& host) : m_console(console), m_host(host) {}

SqlRunner::~SqlRunner()
{
    sqlite3_close_v2(m_db);
}

void SqlRunner::fail(const QString& description) const
{
    // The code describes the latest call on the connection, so call fail before using the
    // connection for anything else. A success code is replaced, so that a fault never carries
    // SQLITE_OK.
    const int code = m_db ? sqlite3_errcode(m_db) : SQLITE_ERROR;
    throw EngineFault(kSource, description, code == SQLITE_OK ? SQLITE_ERROR : code);
}

void SqlRunner::openDatabase(const QString& path)
{
    const QString found = FindFileNoCase(path);
    // This check comes before the old connection is closed, so a missing file leaves the
    // previously opened database in use.
    if (found.isEmpty() || !QFileInfo(found).isFile())
        throw EngineFault(kSource,
                          QCoreApplication::translate("SqlRunner", "Could not find file '") + path +
                              QStringLiteral("'."),
                          SQLITE_CANTOPEN);
    // An absolute name can never be taken for a "file:" URI.
    const QByteArray name = QFileInfo(found).absoluteFilePath().toUtf8();
    // From here on the previous database is gone: if opening fails, m_db stays null and query
    // answers that no database is open.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    // SQLite reads the content only when a statement needs it, so a file that is not a database
    // can pass here and fail later in query.
    const int rc = sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which owns the message and must be closed.
        // The text is therefore copied before the close; a null handle means that even the handle
        // could not be allocated.
        const QString why = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw EngineFault(kSource,
                          QCoreApplication::translate("SqlRunner", "Cannot open '") + path +
                              QStringLiteral("': ") + why,
                          rc);
    }
    sqlite3_set_authorizer(m_db, denyAttach, nullptr);
    m_sinceEvents.start();
    // SQLite calls progress about every 10000 virtual machine instructions, on the thread that is
    // stepping the statement.
    sqlite3_progress_handler(m_db, 10000, &SqlRunner::progress, this);
}

int SqlRunner::progress(void* self)
{
    // A long query keeps Stop responsive, as the zero-delay loop does.
    auto* runner = static_cast<SqlRunner*>(self);
    // Between two rounds of events at least 10 ms pass; a call after 4 ms returns at once and the
    // query goes on.
    if (runner->m_sinceEvents.isValid() && runner->m_sinceEvents.elapsed() < 10)
        return 0;
    runner->m_sinceEvents.start();
    runner->m_host.processEvents();
    // Asked after the events were handled, so a stop that arrived among them takes effect
    // immediately. The nonzero result makes the running step fail, and m_abandoned lets query tell
    // this from a real error.
    if (runner->m_stopRequested && runner->m_stopRequested()) {
        runner->m_abandoned = true;
        return 1;
    }
    return 0;
}

namespace {

// The first `count` characters of `text`, a character outside the Basic
// Multilingual Plane counting once and never split in half.
QString leadingCharacters(const QString& text, int count)
{
    // Counts UTF-16 units while `taken` counts characters. For a letter, an emoji and a letter
    // with count 2, it moves from 0 to 1 to 3, so the emoji keeps both its units.
    qsizetype at = 0;
    for (int taken = 0; taken < count && at < text.size(); ++taken)
        at +=
            text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
    return text.left(at);
}

} // namespace

QString SqlRunner::valueText(sqlite3_stmt* statement, int column, int width)
{
    // The type is read before any conversion, because SQLite leaves it undefined afterwards.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return QStringLiteral("<null>");
    case SQLITE_BLOB:
        return QString();
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        const double value = sqlite3_column_double(statement, column);
        const QString text = NumberText::format(value);
        return value < 0 ? text : QLatin1Char(' ') + text;
    }
    default: {
        // Only the first `width` characters are ever printed; the first
        // 4 * width bytes of UTF-8 always hold them.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // Asked after sqlite3_column_text, so that it gives the length of the UTF-8 form just
        // made. With width 15 at most 60 bytes are decoded, and a character cut at that edge falls
        // beyond the 15 kept.
        const int size = sqlite3_column_bytes(statement, column);
        return leadingCharacters(QString::fromUtf8(bytes, std::min(size, 4 * width)), width);
    }
    }
}

SqlRecordset SqlRunner::query(const QString& sqlText)
{
    if (!m_db)
        throw EngineFault(kSource, QCoreApplication::translate("SqlRunner", "No database is open."),
                          SQLITE_MISUSE);
    const QByteArray sql = sqlText.toUtf8();
    const char* end = sql.constData() + sql.size();
    const char* tail = nullptr;
    Statement statement;
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &statement.handle, &tail) != SQLITE_OK)
        fail(QString::fromUtf8(sqlite3_errmsg(m_db)));
    // Prepare succeeds without a handle when the text is empty or holds only comments.
    if (!statement.handle)
        throw EngineFault(kSource,
                          QCoreApplication::translate("SqlRunner", "The SQL text holds no statement."),
                          SQLITE_ERROR);
    if (!onlyBlanksOrComments(m_db, tail, end))
        throw EngineFault(
            kSource, QCoreApplication::translate("SqlRunner", "Only one SQL statement can run at a time."),
            SQLITE_ERROR);
    if (!sqlite3_stmt_readonly(statement.handle))
        throw EngineFault(
            kSource,
            QCoreApplication::translate("SqlRunner",
                                        "The database is opened read-only; this statement would change it."),
            SQLITE_READONLY);
    const int fields = sqlite3_column_count(statement.handle);
    // Statements such as BEGIN count as read-only for SQLite, so they pass the check above and are
    // turned away here.
    if (fields == 0)
        throw EngineFault(kSource,
                          QCoreApplication::translate("SqlRunner", "The statement returns no records."),
                          SQLITE_ERROR);

    SqlRecordset result;
    for (int i = 0; i < fields; ++i)
        result.fieldNames.append(QString::fromUtf8(sqlite3_column_name(statement.handle, i)));
    while (true) {
        const int rc = sqlite3_step(statement.handle);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            if (m_abandoned)
                return SqlRecordset();
            fail(QString::fromUtf8(sqlite3_errmsg(m_db)));
        }
        // Tested before the row is stored, so a result exactly at a limit passes. With 30 fields
        // the cell limit comes first: 66666 rows fit, and the next would make 2000010 cells.
        if (result.records.size() >= kMaxRecords || (result.records.size() + 1) * fields > kMaxCells)
            throw EngineFault(kSource,
                              QCoreApplication::translate("SqlRunner", "The result has more than %1 records.")
                                  .arg(result.records.size()),
                              SQLITE_TOOBIG);
        QStringList record;
        record.reserve(fields);
        for (int i = 0; i < fields; ++i)
            record.append(valueText(statement.handle, i, kColumnWidth));
        result.records.append(record);
    }
    return result;
}

void SqlRunner::RunSql(const QString& sqlText)
{
    const SqlRecordset records = query(sqlText);
    // An abandoned query has no field names or records, and printing it would look like a genuine
    // empty result.
    if (m_abandoned)
        return;
    DumpRecordset(records, kColumnWidth);
}

void SqlRunner::DumpRecordset(const SqlRecordset& records, int width)
{
    // A column is `width` characters wide, however many UTF-16 units they take.
    auto cell = [width](const QString& text) {
        const QString shown = leadingCharacters(text, width);
        // Padding goes by code points, not UTF-16 units: "abc" at width 15 gets 12 blanks.
        const auto characters = int(shown.toUcs4().size());
        return shown + QString(std::max(0, width - characters), QLatin1Char(' '));
    };

    m_host.showConsole();
    m_console.printLine(QCoreApplication::translate("SqlRunner", "There are ") +
                        QString::number(records.records.size()) +
                        QCoreApplication::translate("SqlRunner", " records containing ") +
                        QString::number(records.fieldNames.size()) + QLatin1String(kCrLf) +
                        QCoreApplication::translate("SqlRunner", " fields in the recordset."));
    m_console.printLine(QString());
    // Eight characters, matching the six-place record number and two blanks in front of each row.
    // Numbers start at 0.
    QString heading = QStringLiteral("Record  ");
    for (const QString& name : records.fieldNames)
        heading += cell(name);
    m_console.printLine(heading);
    m_console.printLine(QString());
    for (qsizetype number = 0; number < records.records.size(); ++number) {
        m_console.printLine(
            QString::number(number).rightJustified(6, QLatin1Char(' ')) + QStringLiteral("  "), true);
        for (const QString& value : records.records.at(number))
            m_console.printLine(cell(value), true);
        m_console.printLine(QString());
    }
}
