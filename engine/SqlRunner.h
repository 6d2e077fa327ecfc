#pragma once

#include "SqlRecordset.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>

class Console;
class IRunHost;
struct sqlite3;
struct sqlite3_stmt;

// Runs one read-only query against an existing SQLite database and prints
// the result on the console. Every failure is thrown as an EngineFault for
// the step's catch-all.
class SqlRunner {
public:
    static constexpr int kColumnWidth = 15;
    // Bounds on what one query may collect, so that a huge table cannot
    // exhaust memory.
    static constexpr int kMaxRecords = 100000;
    static constexpr qint64 kMaxCells = 2000000;

    SqlRunner(Console& console, IRunHost& host);
    ~SqlRunner();
    SqlRunner(const SqlRunner&) = delete;
    SqlRunner& operator=(const SqlRunner&) = delete;

    // Called while a long query runs; returning true abandons the query
    // quietly (the run was stopped meanwhile).
    void setStopCheck(std::function<bool()> stopRequested) { m_stopRequested = std::move(stopRequested); }

    // Opens the file read-only; it must exist, nothing is created. The file
    // name compares without regard to case when no exact match exists.
    void openDatabase(const QString& path);
    // Runs exactly one statement that returns records and changes nothing,
    // then dumps the records.
    void RunSql(const QString& sqlText);
    SqlRecordset query(const QString& sqlText);
    void DumpRecordset(const SqlRecordset& records, int width);

    // A value's printed text: "<null>", "" for a blob, text as it is, numbers
    // in the general number format with a blank in front unless negative.
    static QString valueText(sqlite3_stmt* statement, int column, int width);

private:
    [[noreturn]] void fail(const QString& description) const;
    static int progress(void* self);

    Console& m_console;
    IRunHost& m_host;
    sqlite3* m_db = nullptr;
    std::function<bool()> m_stopRequested;
    QElapsedTimer m_sinceEvents;
    bool m_abandoned = false;
};
