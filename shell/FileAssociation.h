#pragma once

#include "XdgFolders.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class AppSettings;
class RegistryStore;

// Makes flow files (*.ztp) open with this program. The program keeps four
// values of its own below the class root "HKCR" in its registry store; when
// they are not all as expected it writes them, and installs the desktop's
// own association for the user: a MIME type for *.ztp, a desktop entry that
// opens such a file with the program, and that entry as the type's default
// application.
class FileAssociation {
public:
    struct Value {
        QString key;
        QString value;
    };

    // Runs an installed tool with its arguments; failures do not matter.
    using CommandRunner = std::function<void(const QString& program, const QStringList& arguments)>;

    static constexpr char kMimeType[] = "application/x-zentrel-flow";
    static constexpr char kDesktopFileName[] = "zentrel.desktop";

    // `programPath` is the program that flow files are to open with.
    FileAssociation(RegistryStore& registry, QString programPath, XdgFolders folders);

    // The default runner looks the program up on the PATH, skips it when it
    // is not installed and waits a while for it to finish.
    void setCommandRunner(CommandRunner runner);

    // The four values, in the order in which they are written.
    QList<Value> associationValues() const;

    // Nothing unless the settings ask for the association to be verified.
    // Reads the values one after the other and stops at the first that is
    // not as expected; then writes all four and installs the desktop files.
    // True when it wrote.
    bool AssociateFileType(const AppSettings& settings);

    // The MIME package, the desktop entry and the default application, then
    // the desktop's caches of them brought up to date. False when one of the
    // files could not be written.
    bool installDesktopFiles();

    QString mimePackagePath() const;
    QString desktopEntryPath() const;
    QString mimeAppsListPath() const;

    // The program path as a desktop entry's Exec line needs it: quoted and
    // escaped when it holds characters that the line would read otherwise.
    static QString desktopExecPath(const QString& path);

    // The MIME package that declares the flow file type.
    static QByteArray mimePackage();

    // True when the installation that holds the program (a Debian package,
    // `cmake --install`) declares the file type and the desktop entry
    // itself, beside the program in its share folder: the program then
    // leaves the user's folders alone. `programFolder` ends in "/".
    static bool declaredByInstallation(const QString& programFolder);

private:
    QString desktopEntryText() const;

    RegistryStore& m_registry;
    QString m_programPath;
    XdgFolders m_folders;
    CommandRunner m_runner;
};
