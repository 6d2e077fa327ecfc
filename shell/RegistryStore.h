#pragma once

#include <QString>

#include <functional>

// Values by root, key path and value name, the way the program keeps its
// file association: in one file of the program's own below the user's
// configuration folder, one section per root and key ("HKCR\Zentrel\shell"),
// one entry per value ("@" for a key's default value, the empty value name).
// A root name that is the path of an existing file reads and writes that
// file as an ini file instead: the key path is the section, the value name
// the entry.
class RegistryStore {
public:
    enum class RootKey {
        None, // not a valid root
        ClassesRoot,
        CurrentUser,
        LocalMachine,
        Users,
        DynData,
        CurrentConfig,
        IniFile
    };

    // A warning shown to the user: the text and the title of its box.
    using Warning = std::function<void(const QString& text, const QString& title)>;

    // Entries read from an ini file are cut to this many characters.
    static constexpr int kMaxIniValueLength = 254;

    RegistryStore(QString storePath, Warning warning);

    // zentrel/registry.ini below the configuration folder (with its "/").
    static QString storePathIn(const QString& configHome);

    const QString& storePath() const { return m_storePath; }

    // "HKCU", "HKLM", "HKU", "HKDD", "HKCC", "HKCR" in any case, or the path of
    // an existing file. Anything else warns "Unable to decode registry key or
    // find .ini file." (title "fTopKey") and gives None.
    RootKey GetRootKey(const QString& rootName) const;

    // Kind "S" (any case) reads a text value, any other kind a truth value
    // ("True" or "False"). `value` is the default unless the value was read;
    // the result says whether it was. From an ini file only kind "S" reads.
    bool ReadRegistryValue(const QString& rootName, const QString& keyPath, const QString& valueName,
                           const QString& kind, const QString& defaultValue, QString& value) const;

    // Kind "S" writes the text, any other kind a truth value: false for "",
    // "0" and "False" (any case), true for anything else. Creates the key as
    // needed. Warns "Unable to write registry or .ini file value." (title
    // "fWriteValue") when the root is not valid, when an ini file is given
    // another kind than "S", or when the store cannot be written; a value
    // that cannot be kept in an ini file fails silently. True when written.
    bool WriteRegistryValue(const QString& rootName, const QString& keyPath, const QString& valueName,
                            const QString& kind, const QString& value);

private:
    void warnWrite() const;

    QString m_storePath;
    Warning m_warning;
};
