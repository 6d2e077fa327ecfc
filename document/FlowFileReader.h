#pragma once

#include <QByteArray>
#include <QString>

#include "FlowFileData.h"

// Parses the bytes of a .ztp file. Never trusts the counts: records are read
// only as far as the file has lines, so a huge count on a short file fails
// quickly without allocating for it.
class FlowFileReader {
public:
    // Files beyond this size are refused rather than read into memory.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    static FlowFileData parse(const QByteArray& bytes);
    // Valid UTF-8 is read as UTF-8, anything else as Windows-1252.
    static QString decode(const QByteArray& bytes);
};
