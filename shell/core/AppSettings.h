#pragma once

#include <QByteArray>
#include <QString>

// The settings file beside the program: three lines read and written by
// position (the association switch, the language, the start-up flow), not
// key=value pairs. Its name is the program's file name with its extension,
// if any, replaced by ".ini".
class AppSettings {
public:
    // A settings file is three short lines. Anything bigger, a line longer
    // than this, or a NUL byte means the file is not a settings file at all;
    // it is then treated like a missing one. The caps keep a stray binary or
    // huge file from costing memory or time at every start.
    static constexpr qint64 kMaxFileBytes = 64 * 1024;
    static constexpr qsizetype kMaxLineBytes = 4096;

    static constexpr char kAssociateYes[] = "ASSOCIATE_IF_REQUIRED=YES";
    static constexpr char kAssociateNo[] = "ASSOCIATE_IF_REQUIRED=NO";

    AppSettings();

    QString sShouldAssociate;
    QString sLanguage;
    QString sStartUpFlow;

    void SetDefaultSettings();

    // Reads programFolder + fileName. When that fails (missing, fewer than
    // three lines, unreadable) the defaults take the place of whatever was
    // read and are written to that same file. True when the file was read.
    //
    // With a user folder set, a program folder that cannot be written (an
    // installed program started by a normal user) makes the user folder's
    // file of the same name the settings file: it is read from there, and
    // the defaults are written there when it is missing.
    bool LoadSettings(const QString& programFolder, const QString& fileName);

    // The folder, with a trailing "/", that holds the settings of a user
    // who may not write the program's folder; "" for none.
    void setUserFolder(const QString& folder) { m_userFolder = folder; }
    // The file the settings were read from or written to by the last
    // LoadSettings; "" when neither could be done.
    const QString& settingsPath() const { return m_settingsPath; }

    // Reads the three lines of the file at `path` and nothing else: no
    // defaults, no writing. False (values unchanged) when it is not a
    // readable settings file.
    bool readFrom(const QString& path);
    // The same for the file's bytes.
    bool parse(const QByteArray& bytes);

    // Writes the three lines, each ending in CR LF. False when the file could
    // not be written whole; the old file, if any, then stays as it was.
    bool SaveSettings(const QString& path) const;

    // Keys compare after conversion to upper case: "SHOULD_ASSOCIATE",
    // "LANGUAGE", "START_UP_FLOW". Another key reads as "" and writes nothing.
    QString GetSetting(const QString& key) const;
    void SetSetting(const QString& key, const QString& value);

    // Whether the file association is to be verified at start-up.
    bool shouldAssociate() const;

    // The settings file's name for a program file name: "zentrel" gives
    // "zentrel.ini", "Program1.exe" gives "Program1.ini". A leading dot does
    // not start an extension.
    static QString SettingsFileName(const QString& programFileName);

private:
    QString m_userFolder;
    QString m_settingsPath;
};
