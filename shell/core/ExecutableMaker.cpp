#include "ExecutableMaker.h"

#include "AppSettings.h"
#include "FlowBundle.h"
#include "TextHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <utility>

namespace {

constexpr qint64 kCopyChunk = 1024 * 1024;

// Copies the file's bytes and its permissions, the executable bits above
// all. The new file takes the place of an old one only once it is complete,
// so a failed copy leaves the old one as it was, and a program that is
// running under the target's name does not stand in the way.
QString copyFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("ExecutableMaker", "Cannot read ") + source +
               QStringLiteral(": ") + in.errorString();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("ExecutableMaker", "Cannot write ") + target +
               QStringLiteral(": ") + out.errorString();
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kCopyChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return QCoreApplication::translate("ExecutableMaker", "Cannot read ") + source +
                   QStringLiteral(": ") + in.errorString();
        }
        if (out.write(chunk) != chunk.size())
            break; // the error is the save file's, reported by commit
    }
    if (!out.commit())
        return QCoreApplication::translate("ExecutableMaker", "Cannot write ") + target +
               QStringLiteral(": ") + out.errorString();
    if (!QFile::setPermissions(target, in.permissions()))
        return QCoreApplication::translate("ExecutableMaker", "Cannot make ") + target +
               QCoreApplication::translate("ExecutableMaker", " executable.");
    return QString();
}

bool sameBytes(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) ||
        !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd())
        if (first.read(kCopyChunk) != second.read(kCopyChunk))
            return false;
    return true;
}

bool samePath(const QString& a, const QString& b)
{
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

ExecutableMaker::ExecutableMaker(QString programFile) : m_programFile(std::move(programFile)) {}

QString ExecutableMaker::settingsPathFor(const QString& target)
{
    return GetFolder(target) + AppSettings::SettingsFileName(GetFileName(target));
}

QString ExecutableMaker::make(const QString& startUpFlow, const QString& target, const ReplaceQuestion& ask,
                              QStringList* written) const
{
    const QFileInfo targetInfo(target);
    if (GetFileName(target).isEmpty() || targetInfo.isDir())
        return target + QCoreApplication::translate("ExecutableMaker", " is a folder, not a file name.");
    const QString settingsPath = settingsPathFor(target);
    // Either would destroy what the copy is made from, or the copy itself.
    if (samePath(settingsPath, target))
        return QCoreApplication::translate("ExecutableMaker",
                                           "The program and its settings file would both be ") +
               target +
               QCoreApplication::translate("ExecutableMaker", "; choose a name that does not end in .ini.");
    // Checked first, so that nothing is half made: an installed program's
    // folder, for one, belongs to root.
    const QFileInfo folder(targetInfo.absolutePath());
    if (!folder.isDir())
        return QCoreApplication::translate("ExecutableMaker", "The folder ") +
               QDir::toNativeSeparators(folder.filePath()) +
               QCoreApplication::translate("ExecutableMaker",
                                           " does not exist. Choose a folder of your own for the program.");
    if (!CanWriteIn(folder.filePath()))
        return QCoreApplication::translate("ExecutableMaker", "The folder ") +
               QDir::toNativeSeparators(folder.filePath()) +
               QCoreApplication::translate(
                   "ExecutableMaker", " cannot be written. Choose a folder of your own for the program.");
    const QString program = QFileInfo(m_programFile).canonicalFilePath();
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == program)
        return target + QCoreApplication::translate("ExecutableMaker", " is the running program itself.");

    QStringList done;
    const auto report = qScopeGuard([&] {
        if (written)
            *written = done;
    });
    QString error = copyFile(m_programFile, target);
    if (error.isEmpty()) {
        done << target;
        error = copyLibrary(targetInfo.absolutePath());
    }
    if (!error.isEmpty())
        return error;

    AppSettings settings;
    settings.SetSetting(QStringLiteral("SHOULD_ASSOCIATE"), QLatin1String(AppSettings::kAssociateNo));
    settings.SetSetting(QStringLiteral("START_UP_FLOW"), GetFileName(startUpFlow));
    // Without its settings the copy would open as an editor; that is no
    // success to report.
    if (!settings.SaveSettings(settingsPath))
        return QCoreApplication::translate("ExecutableMaker", "Cannot write the settings file ") +
               settingsPath + QLatin1Char('.');
    done << settingsPath;
    return copyFlows(startUpFlow, targetInfo.absolutePath(), ask, done);
}

QString ExecutableMaker::copyFlows(const QString& startUpFlow, const QString& targetFolder,
                                   const ReplaceQuestion& ask, QStringList& written)
{
    const QString start = FindFileNoCase(QFileInfo(startUpFlow).absoluteFilePath());
    // A flow named without a folder, or one already beside the program, is
    // where the program will look for it.
    if (start.isEmpty() || QDir(GetFolder(start)).canonicalPath() == QDir(targetFolder).canonicalPath())
        return QString();
    const QDir from(GetFolder(start));
    const QDir to(targetFolder);
    for (const QString& file : FlowBundle::collect(start).files) {
        const QString relative = from.relativeFilePath(file);
        // A name that leads out of the flow's folder would lead out of the
        // program's too; such a file stays for the user to place.
        if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
            continue;
        const QString dest = to.filePath(relative);
        if (QFileInfo::exists(dest)) {
            if (sameBytes(file, dest))
                continue;
            if (!ask || !ask(dest))
                continue;
        }
        if (!QDir().mkpath(QFileInfo(dest).absolutePath()))
            return QCoreApplication::translate("ExecutableMaker", "Cannot create the folder of ") + dest +
                   QLatin1Char('.');
        const QString error = copyFile(file, dest);
        if (!error.isEmpty())
            return error;
        written << dest;
    }
    return QString();
}

QString ExecutableMaker::copyLibrary(const QString& targetFolder) const
{
    const QFileInfo programInfo(m_programFile);
    const QDir programDir = programInfo.absoluteDir();
    const QDir targetDir(targetFolder);
    if (programDir.canonicalPath() == targetDir.canonicalPath())
        return QString();

    // System: links are listed even when what they point to is missing.
    const QStringList names =
        programDir.entryList({QLatin1String(kLibraryPattern)}, QDir::Files | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QFileInfo source(programDir.filePath(name));
        const QString dest = targetDir.filePath(name);
        const QFileInfo destInfo(dest);
        if (destInfo.exists() || destInfo.isSymLink())
            continue;
        if (source.isSymLink()) {
            // A version link beside the library stays a link to the file of
            // the same name beside the copy; a link elsewhere becomes a copy
            // of what it points to, so the new folder is complete by itself.
            const QFileInfo pointed(source.symLinkTarget());
            if (QDir(pointed.absolutePath()).canonicalPath() == programDir.canonicalPath()) {
                if (!QFile::link(pointed.fileName(), dest))
                    return QCoreApplication::translate("ExecutableMaker", "Cannot create the link ") + dest +
                           QLatin1Char('.');
                continue;
            }
            const QString error = copyFile(pointed.absoluteFilePath(), dest);
            if (!error.isEmpty())
                return error;
            continue;
        }
        const QString error = copyFile(source.absoluteFilePath(), dest);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}
