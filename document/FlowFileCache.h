#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>

#include "FlowFileData.h"

// Parsed flow files kept between loads, so that a recursive call does not
// parse the same file again and again. An entry is used only while the file
// on disk still has the size and modification time it had when parsed.
class FlowFileCache {
public:
    using DataPtr = std::shared_ptr<const FlowFileData>;

    // The parsed file, read from disk when not cached or changed since.
    // Returns nullptr when the file cannot be opened; `error` then says why.
    DataPtr read(const QString& path, QString* error);
    void invalidate(const QString& path);
    void clear() { m_entries.clear(); }

private:
    struct Entry {
        qint64 size = -1;
        QDateTime modified;
        DataPtr data;
    };
    static constexpr int kMaxEntries = 64;
    static constexpr qint64 kSettleMs = 2000;
    QHash<QString, Entry> m_entries;
};
