#pragma once

#include <QString>

#include <optional>

// A text file of "[section]" headers and "name=value" entries, read and
// changed one entry at a time. Section and entry names compare without regard
// to case; comments, blank lines and anything else in the file stay as they
// are when an entry is written.
class IniFile {
public:
    // A bigger file is not read (no entry is found, nothing is written): an
    // ini file is small, and the path may name any file at all.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    explicit IniFile(QString path);

    const QString& path() const { return m_path; }

    // The entry's value with the blanks around it removed, and one pair of
    // double quotes around it too; nothing when the file, the section or the
    // entry is missing. The first of several equal entries counts.
    std::optional<QString> value(const QString& section, const QString& name) const;

    // Sets the entry, adding the section and the entry where they are
    // missing; the file is created when it does not exist. False when it
    // could not be written, or when the section, the name or the value cannot
    // be kept on one line (a line break in any of them, "=" in the name or
    // "]" in the section); the file is then left as it was.
    bool setValue(const QString& section, const QString& name, const QString& value) const;

private:
    QString m_path;
};
