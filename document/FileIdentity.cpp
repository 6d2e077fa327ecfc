#include "FileIdentity.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <time.h>
#endif

namespace {

// A time stamp without a fraction of a second comes from a file system that
// keeps whole seconds (or two); fine time stamps still advance only with the
// kernel's clock tick.
constexpr qint64 kCoarseSettleNs = qint64(2000) * 1000 * 1000;
constexpr qint64 kFineSettleNs = qint64(50) * 1000 * 1000;

} // namespace

FileIdentity FileIdentity::of(const QString& path)
{
    FileIdentity id;
#if defined(Q_OS_UNIX)
    // Calls and returns ask about the same few paths over and over.
    thread_local QString lastPath;
    thread_local QByteArray lastEncoded;
    if (path != lastPath || lastEncoded.isEmpty()) {
        lastPath = path;
        lastEncoded = QFile::encodeName(path);
    }
    struct stat st {};
    if (::stat(lastEncoded.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return id;
    id.m_valid = true;
    id.m_device = quint64(st.st_dev);
    id.m_inode = quint64(st.st_ino);
    id.m_size = qint64(st.st_size);
    id.m_modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.m_changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 nowNs = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    const bool fine = st.st_mtim.tv_nsec != 0 && st.st_ctim.tv_nsec != 0;
    const qint64 latest = std::max(id.m_modifiedNs, id.m_changedNs);
    id.m_settled = nowNs - latest > (fine ? kFineSettleNs : kCoarseSettleNs);
#else
    const QFileInfo info(path);
    if (!info.isFile())
        return id;
    id.m_valid = true;
    id.m_size = info.size();
    id.m_modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    id.m_changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
    const qint64 latest = std::max(id.m_modifiedNs, id.m_changedNs) / 1000000;
    id.m_settled = QDateTime::currentMSecsSinceEpoch() - latest > kCoarseSettleNs / 1000000;
#endif
    return id;
}

bool FileIdentity::operator==(const FileIdentity& other) const
{
    return m_valid && other.m_valid && m_device == other.m_device && m_inode == other.m_inode &&
           m_size == other.m_size && m_modifiedNs == other.m_modifiedNs && m_changedNs == other.m_changedNs;
}
