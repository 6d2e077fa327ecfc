#pragma once

#include <QHash>
#include <QString>

#include "FileIdentity.h"

// Tells whether the flow files a run goes back into are unchanged without
// asking the file system at every call and return. On Linux one inotify
// descriptor watches the folders of the files asked about: an identity read
// while its folder was watched stays good until an event names the file.
// The descriptor is read, never waiting, only at sync(): whoever asks must
// sync whenever a file could have changed since the last question in a way
// it could know about (anything that let other code run), and now and then
// for changes made by other programs. Where inotify is missing, a watch
// cannot be added or the file system may change behind the kernel's back (a
// network share), every question is one stat, as FileIdentity::of.
class FlowFileWatch {
public:
    FlowFileWatch();
    ~FlowFileWatch();
    FlowFileWatch(const FlowFileWatch&) = delete;
    FlowFileWatch& operator=(const FlowFileWatch&) = delete;

    // The identity of the file at the path, as FileIdentity::of gives it.
    FileIdentity identity(const QString& path);
    // Reads the events queued since the last sync and forgets the identities
    // they may have changed.
    void sync();
    // Forgets every identity and watch, and closes the descriptor.
    void clear();
    // How many identities are remembered (for tests and benchmarks).
    int remembered() const { return int(m_known.size()); }

private:
    struct Known {
        FileIdentity identity;
        int watch = -1;
        QString name; // the file name inside the watched folder
    };
    // The watch on the file's folder, added when missing; -1 when the file
    // cannot be watched.
    int watchFolderOf(const QString& path);
    void forgetWatch(int watch);
    void forgetName(int watch, const QString& name);

    int m_fd = -1;
    bool m_unavailable = false;
    QHash<QString, int> m_watchOfFolder;
    QHash<QString, Known> m_known;
};
