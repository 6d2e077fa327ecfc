#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for tests that check what the program wrote.
namespace TestFiles {

// The file's bytes, or "<missing>" when it cannot be read, so that a
// comparison failure shows the difference plainly.
QByteArray readAll(const QString& path);
// Writes the bytes, creating the folder first; true when all were written.
bool writeAll(const QString& path, const QByteArray& bytes);

} // namespace TestFiles
