#include "FlowFileCache.h"

#include "FlowFileReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// The whole file, which was `expected` bytes long when looked at. The buffer
// is sized for what the file holds (QIODevice::read(max) would reserve the
// full limit at every load) and grows only if the file grew meanwhile,
// never beyond one byte past the limit.
QByteArray readBounded(QFile& file, qint64 expected, QString* error)
{
    const qint64 limit = FlowFileReader::kMaxFileSize;
    QByteArray bytes;
    bytes.resize(qsizetype(qBound<qint64>(0, expected, limit) + 1));
    qsizetype filled = 0;
    for (;;) {
        const qint64 got = file.read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            *error = QCoreApplication::translate("FlowFileCache", "The file cannot be read: %1")
                         .arg(file.errorString());
            return QByteArray();
        }
        if (got == 0)
            break;
        filled += qsizetype(got);
        if (filled < bytes.size())
            continue;
        if (filled > limit) {
            *error = QCoreApplication::translate("FlowFileCache", "The file is more than %1 bytes long.")
                         .arg(limit);
            return QByteArray();
        }
        bytes.resize(qsizetype(qMin<qint64>(2 * qint64(bytes.size()), limit + 1)));
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace

FlowFileCache::DataPtr FlowFileCache::read(const QString& path, QString* error)
{
    const QFileInfo info(path);
    const QString key = info.absoluteFilePath();
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    const auto it = m_entries.constFind(key);
    if (it != m_entries.cend() && it->size == size && it->modified == modified)
        return it->data;

    if (size > FlowFileReader::kMaxFileSize) {
        if (error)
            *error = QCoreApplication::translate(
                         "FlowFileCache", "The file is %1 bytes long, more than a flow can be (%2 bytes).")
                         .arg(size)
                         .arg(FlowFileReader::kMaxFileSize);
        return nullptr;
    }
    // A pipe would block the program until someone writes to it, and a
    // device such as /dev/zero never ends; only plain files are flows.
    if (!info.isFile()) {
        if (error)
            *error = QCoreApplication::translate("FlowFileCache",
                                                 "This is not a plain file, so it cannot be a flow.");
        return nullptr;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("FlowFileCache", "The file cannot be read: %1")
                         .arg(file.errorString());
        return nullptr;
    }
    QString readError;
    const QByteArray bytes = readBounded(file, size, &readError);
    if (!readError.isEmpty()) {
        if (error)
            *error = readError;
        return nullptr;
    }
    auto data = std::make_shared<const FlowFileData>(FlowFileReader::parse(bytes));
    // A file written within the file system's clock resolution of now could
    // be rewritten with the same size and time stamp; such a parse is not
    // kept, so the next read looks at the file again.
    const bool settled = modified.isValid() && modified.msecsTo(QDateTime::currentDateTimeUtc()) > kSettleMs;
    if (!settled) {
        m_entries.remove(key);
        return data;
    }
    if (m_entries.size() >= kMaxEntries && !m_entries.contains(key))
        m_entries.clear();
    m_entries.insert(key, Entry{size, modified, data});
    return data;
}

void FlowFileCache::invalidate(const QString& path)
{
    m_entries.remove(QFileInfo(path).absoluteFilePath());
}
