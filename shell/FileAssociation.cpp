/*
 * Registers *.ztp files with this program for the current user, once in the program's registry
 * store and once through the desktop's own files. AssociateFileType compares the store with
 * associationValues; one mismatch rewrites the store and then calls installDesktopFiles, so the
 * store also decides whether the desktop files are written. The two database tools run last
 * because they build their caches from the files written just before. Paths are formed by plain
 * appending, so both folders in m_folders must end in a slash.
 */
#include "FileAssociation.h"

#include "AppSettings.h"
#include "IniFile.h"
#include "RegistryStore.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace {

const QString kClassesRoot = QStringLiteral("HKCR");
const QString kTextKind = QStringLiteral("S");

// The desktop database tools usually take well under a second; a tool that
// hangs must not keep the editor from opening for long.
constexpr int kToolStartMs = 5000;
// With the start limit used again after a kill, one tool can block the caller for about 5 + 30 + 5
// = 40 seconds, and installDesktopFiles runs two.
constexpr int kToolFinishMs = 30000;

void runInstalledTool(const QString& program, const QStringList& arguments)
{
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty())
        return;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(executable, arguments);
    if (!process.waitForStarted(kToolStartMs))
        return;
    if (!process.waitForFinished(kToolFinishMs)) {
        process.kill();
        // Collects the killed process before the QProcess goes out of scope; destroying one that
        // still runs makes Qt warn and wait by itself.
        process.waitForFinished(kToolStartMs);
    }
}

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile creates no folders, so without this a user who lacks mime/packages or applications
    // would get no file.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result can be ignored: QSaveFile remembers a write error, and commit then returns false
    // and leaves the previous file in place.
    file.write(bytes);
    return file.commit();
}

QByteArray mimePackageText()
{
    return FileAssociation::mimePackage();
}

} // namespace

QByteArray FileAssociation::mimePackage()
{
    // The type name comes from kMimeType, which the desktop entry and mimeapps.list use too; the
    // three must agree for the desktop to link a *.ztp file to the program.
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                             "  <mime-type type=\"") +
           QByteArray(FileAssociation::kMimeType) +
           QByteArrayLiteral("\">\n"
                             "    <comment>Zentrel Project</comment>\n"
                             "    <sub-class-of type=\"text/plain\"/>\n"
                             "    <glob pattern=\"*.ztp\"/>\n"
                             "  </mime-type>\n"
                             "</mime-info>\n");
}

bool FileAssociation::declaredByInstallation(const QString& programFolder)
{
    // Where the install rules put the shared files, seen from the program
    // folder they install the program into.
    const QString share = programFolder + QStringLiteral(ZENTREL_DATA_FROM_PROGRAM "/");
    return QFileInfo::exists(share + QStringLiteral("applications/") + QLatin1String(kDesktopFileName)) &&
           QFileInfo::exists(share + QStringLiteral("mime/packages/zentrel.xml"));
}

FileAssociation::FileAssociation(RegistryStore& registry, QString programPath, XdgFolders folders)
    : m_registry(registry)
    , m_programPath(std::move(programPath))
    , m_folders(std::move(folders))
    , m_runner(runInstalledTool)
{
}

void FileAssociation::setCommandRunner(CommandRunner runner)
{
    // An empty runner selects the default one, so m_runner can be called without a check; calling
    // an empty std::function would throw.
    m_runner = runner ? std::move(runner) : CommandRunner(runInstalledTool);
}

QList<FileAssociation::Value> FileAssociation::associationValues() const
{
    // The extension points to the class "Zentrel", whose subkeys hold icon and command. For the
    // program /opt/z the last two values are "/opt/z,0" and "/opt/z "%1"", so a program that has
    // moved no longer matches the store and is registered again.
    return {
        {QStringLiteral(".ztp"), QStringLiteral("Zentrel")},
        {QStringLiteral("Zentrel"), QStringLiteral("Zentrel Project")},
        {QStringLiteral("Zentrel\\DefaultIcon"), m_programPath + QStringLiteral(",0")},
        {QStringLiteral("Zentrel\\shell\\open\\command"), m_programPath + QStringLiteral(" \"%1\"")},
    };
}

bool FileAssociation::AssociateFileType(const AppSettings& settings)
{
    if (!settings.shouldAssociate())
        return false;
    const QList<Value> values = associationValues();
    bool allMatch = true;
    for (const Value& v : values) {
        QString read;
        // The result is not needed: a missing value reads as the empty default, which differs from
        // all four expected values.
        m_registry.ReadRegistryValue(kClassesRoot, v.key, QString(), kTextKind, QString(), read);
        if (read != v.value) {
            allMatch = false;
            break;
        }
    }
    if (allMatch)
        return false;
    for (const Value& v : values)
        m_registry.WriteRegistryValue(kClassesRoot, v.key, QString(), kTextKind, v.value);
    installDesktopFiles();
    return true;
}

bool FileAssociation::installDesktopFiles()
{
    bool ok = writeWholeFile(mimePackagePath(), mimePackageText());
    // The write stands left of "&& ok" so that it still runs when the MIME package failed; the
    // other way round, one failure would skip the later steps.
    ok = writeWholeFile(desktopEntryPath(), desktopEntryText().toUtf8()) && ok;
    // The folder must exist before IniFile saves into it. setValue changes just this one entry, so
    // the user's other default applications stay.
    ok = QDir().mkpath(m_folders.configHome) &&
         IniFile(mimeAppsListPath())
             .setValue(QStringLiteral("Default Applications"), QLatin1String(kMimeType),
                       QLatin1String(kDesktopFileName)) &&
         ok;
    m_runner(QStringLiteral("update-mime-database"), {m_folders.dataHome + QStringLiteral("mime")});
    m_runner(QStringLiteral("update-desktop-database"),
             {m_folders.dataHome + QStringLiteral("applications")});
    return ok;
}

QString FileAssociation::mimePackagePath() const
{
    return m_folders.dataHome + QStringLiteral("mime/packages/zentrel-flow.xml");
}

QString FileAssociation::desktopEntryPath() const
{
    // The file name is also the id under which mimeapps.list refers to this entry, hence the
    // shared constant.
    return m_folders.dataHome + QStringLiteral("applications/") + QLatin1String(kDesktopFileName);
}

QString FileAssociation::mimeAppsListPath() const
{
    return m_folders.configHome + QStringLiteral("mimeapps.list");
}

QString FileAssociation::desktopEntryText() const
{
    // The " %f" is added after the path has been escaped, otherwise its percent sign would be
    // doubled and the desktop would pass no file.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Zentrel\n"
                          "Comment=Draw a program as a flowchart and run it\n"
                          "Exec=") +
           desktopExecPath(m_programPath) +
           QStringLiteral(" %f\n"
                          "Icon=zentrel\n"
                          "Terminal=false\n"
                          "MimeType=") +
           QLatin1String(kMimeType) +
           QStringLiteral(";\n"
                          "Categories=Development;Education;\n");
}

// Escapes in two passes, in the reverse of the order in which a desktop reads the line. For /a b$c
// the first pass gives "/a b\$c" with the quotes, and the second doubles the backslash: "/a
// b\\$c".
QString FileAssociation::desktopExecPath(const QString& path)
{
    // The percent sign is absent here because it needs doubling but no quotes: /opt/50% becomes
    // /opt/50%% and stays unquoted.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool needsQuotes = false;
    for (const QChar c : path)
        needsQuotes = needsQuotes || reserved.contains(c);

    // First the Exec line's own rules: a literal "%" is doubled, and inside
    // double quotes ", `, $ and \ take a backslash.
    QString arg;
    for (const QChar c : path) {
        if (c == QLatin1Char('%'))
            arg += QLatin1String("%%");
        else if (needsQuotes && QStringLiteral("\"`$\\").contains(c))
            arg += QLatin1Char('\\') + c;
        else
            arg += c;
    }
    if (needsQuotes)
        arg = QLatin1Char('"') + arg + QLatin1Char('"');

    // Then the escapes of every string value of a desktop entry.
    QString value;
    // Has to work on the finished argument, since the backslashes added by the first pass need
    // doubling as well.
    for (const QChar c : arg) {
        if (c == QLatin1Char('\\'))
            value += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            value += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            value += QLatin1String("\\r");
        else
            value += c;
    }
    return value;
}
