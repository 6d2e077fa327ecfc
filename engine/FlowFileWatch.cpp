#include "FlowFileWatch.h"

#include <QFile>

#if defined(Q_OS_LINUX)
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

#if defined(Q_OS_LINUX)
// File systems whose every change passes through this kernel, so that a
// watch sees it. A network share or a FUSE mount can change without one.
bool localFileSystem(const QByteArray& folder)
{
    struct statfs fs {};
    if (::statfs(folder.constData(), &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53UL:     // ext2, ext3, ext4
    case 0x58465342UL: // xfs
    case 0x9123683EUL: // btrfs
    case 0x01021994UL: // tmpfs
    case 0xF2F52010UL: // f2fs
        return true;
    default:
        return false;
    }
}

constexpr uint32_t kEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                             IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
#endif

} // namespace

FlowFileWatch::FlowFileWatch() = default;

FlowFileWatch::~FlowFileWatch()
{
    clear();
}

FileIdentity FlowFileWatch::identity(const QString& path)
{
    const auto known = m_known.constFind(path);
    if (known != m_known.cend())
        return known->identity;
    // The watch comes first: a change after it is sure to be told, so the
    // identity read next stays good until then.
    const int watch = watchFolderOf(path);
    const FileIdentity id = FileIdentity::of(path);
#if defined(Q_OS_LINUX)
    // A file with another name elsewhere (a hard link) or a link to one can
    // change without an event in this folder; such files are asked again.
    if (watch >= 0 && id.valid() && id.settled()) {
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1)
            m_known.insert(path, Known{id, watch, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)});
    }
#else
    Q_UNUSED(watch);
#endif
    return id;
}

int FlowFileWatch::watchFolderOf(const QString& path)
{
#if defined(Q_OS_LINUX)
    if (m_unavailable)
        return -1;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return -1;
    const QString folder = path.left(slash + 1);
    const auto found = m_watchOfFolder.constFind(folder);
    if (found != m_watchOfFolder.cend())
        return found.value();
    if (m_fd < 0) {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd < 0) {
            m_unavailable = true;
            return -1;
        }
    }
    const QByteArray encoded = QFile::encodeName(folder);
    int watch = -1;
    if (localFileSystem(encoded))
        watch = ::inotify_add_watch(m_fd, encoded.constData(), kEvents);
    // A folder that cannot be watched is not tried again at every call.
    m_watchOfFolder.insert(folder, watch < 0 ? -1 : watch);
    return watch < 0 ? -1 : watch;
#else
    Q_UNUSED(path);
    return -1;
#endif
}

void FlowFileWatch::sync()
{
#if defined(Q_OS_LINUX)
    if (m_fd < 0 || m_known.isEmpty())
        return;
    alignas(struct inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return; // EAGAIN: nothing more is queued
        }
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
            at += ssize_t(sizeof(struct inotify_event)) + ssize_t(event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                // Events were lost: nothing remembered can be trusted.
                m_known.clear();
            } else if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                forgetWatch(event->wd);
            } else if (event->len > 0) {
                forgetName(event->wd, QFile::decodeName(event->name));
            }
        }
    }
#endif
}

void FlowFileWatch::forgetWatch(int watch)
{
    for (auto it = m_known.begin(); it != m_known.end();)
        it = it->watch == watch ? m_known.erase(it) : std::next(it);
    // The folder itself went or moved: its watch is no more, and a folder
    // of that name is watched afresh when asked about.
    for (auto it = m_watchOfFolder.begin(); it != m_watchOfFolder.end();)
        it = it.value() == watch ? m_watchOfFolder.erase(it) : std::next(it);
}

void FlowFileWatch::forgetName(int watch, const QString& name)
{
    for (auto it = m_known.begin(); it != m_known.end();)
        it = it->watch == watch && it->name == name ? m_known.erase(it) : std::next(it);
}

void FlowFileWatch::clear()
{
    m_known.clear();
    m_watchOfFolder.clear();
#if defined(Q_OS_LINUX)
    if (m_fd >= 0)
        ::close(m_fd); // removes every watch
#endif
    m_fd = -1;
    m_unavailable = false;
}
