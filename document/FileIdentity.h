#pragma once

#include <QString>
#include <QtGlobal>

// What tells one state of a file from another without reading it: device,
// inode, size and the modification and change times, from one stat call.
// An edit in place changes the times, a save that renames a new file over
// the old one changes the inode.
class FileIdentity {
public:
    // The identity of the plain file at the path; an invalid one when there
    // is no such file or it is no plain file.
    static FileIdentity of(const QString& path);

    bool valid() const { return m_valid; }
    // Whether a later change of the file is sure to show: a file changed
    // within the file system's time-stamp resolution of the look could
    // change again with the same size and times.
    bool settled() const { return m_settled; }
    bool operator==(const FileIdentity& other) const;

private:
    bool m_valid = false;
    bool m_settled = false;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_size = 0;
    qint64 m_modifiedNs = 0;
    qint64 m_changedNs = 0;
};
