#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A private folder for the files a fuzz target has to read through the file
// system, removed when the process ends.
class FuzzFolder {
public:
    FuzzFolder();
    // The folder, with a trailing "/".
    QString path() const;
    // Replaces the file `name` in the folder with `bytes`; returns its path.
    QString write(const QString& name, const QByteArray& bytes);

private:
    QTemporaryDir m_dir;
};
