#include "FlowFileCache.h"

#include "FlowFileReader.h"

#include <QFile>
#include <QFileInfo>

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
            *error = QStringLiteral("The file is %1 bytes long, more than a flow can be (%2 bytes).")
                         .arg(size)
                         .arg(FlowFileReader::kMaxFileSize);
        return nullptr;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The file cannot be read: %1").arg(file.errorString());
        return nullptr;
    }
    // Read at most one byte past the limit, in case the file grew meanwhile.
    const QByteArray bytes = file.read(FlowFileReader::kMaxFileSize + 1);
    if (bytes.size() > FlowFileReader::kMaxFileSize) {
        if (error)
            *error = QStringLiteral("The file is more than %1 bytes long.").arg(FlowFileReader::kMaxFileSize);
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
