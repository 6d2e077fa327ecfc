/*
 * Puts input bytes into files of a temporary folder. A folder, open or write that fails aborts
 * through fuzzRequire, so a target does not go on without its input.
 */
#include "FuzzFolder.h"

#include "FuzzCheck.h"

#include <QFile>

FuzzFolder::FuzzFolder()
{
    fuzzRequire(m_dir.isValid(), "a temporary folder can be made");
}

QString FuzzFolder::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString FuzzFolder::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    fuzzRequire(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input file can be written");
    fuzzRequire(file.write(bytes) == bytes.size(), "the whole input is written");
    return path;
}
