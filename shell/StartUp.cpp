#include "StartUp.h"

#include "AppSettings.h"
#include "TextHelpers.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A found flow must be a file; a folder of that name is not a flow.
QString existingFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

} // namespace

StartUp::Decision StartUp::decide(const QString& commandLine, AppSettings& settings,
                                  const QString& programFile, const QString& workingFolder,
                                  const Associate& associate)
{
    QString text = commandLine.trimmed();
    const bool fromCommandLine = !text.isEmpty();

    // Before the folder changes: a relative name typed on a terminal means
    // the folder the user is in.
    QString inWorkingFolder;
    if (fromCommandLine) {
        const QString name = StripQuotes(text);
        if (!name.isEmpty() && !QDir::isAbsolutePath(name) && !workingFolder.isEmpty())
            inWorkingFolder = existingFile(FindFileNoCase(AddBackslash(workingFolder) + name));
    }

    const QString programFolder = programFolderOf(programFile);
    ChangeDirectory(programFolder);

    const QString programName = GetFileName(programFile);
    const QString settingsName = AppSettings::SettingsFileName(programName);
    // A program whose own name ends in ".ini" would read, and then overwrite,
    // itself as its settings file.
    if (settingsName == programName)
        settings.SetDefaultSettings();
    else
        settings.LoadSettings(programFolder, settingsName);

    if (!fromCommandLine)
        text = settings.GetSetting(QStringLiteral("START_UP_FLOW")).trimmed();
    if (text.isEmpty()) {
        if (associate)
            associate(settings);
        return {Decision::Kind::EmptyEditor, QString(), QString()};
    }

    // Only a name that both begins and ends with a double quote loses them: a
    // lone quote, or one without its partner, stays part of the name.
    const QString name = StripQuotes(text);
    QString path = existingFile(ResolveFlowPath(name, programFolder));
    if (path.isEmpty())
        path = inWorkingFolder;
    if (path.isEmpty()) {
        // An empty name ("") is shown as it was given, so the box names something.
        const QString shown = name.isEmpty() ? text : name;
        return {Decision::Kind::NotFound, QString(),
                QStringLiteral("File: ") + shown + QLatin1String(kCrLf) + QStringLiteral("Not found")};
    }
    return {fromCommandLine ? Decision::Kind::EditorWithFile : Decision::Kind::RunFlow, path, QString()};
}

QString StartUp::programFolderOf(const QString& programFile)
{
    const QString folder = GetFolder(programFile);
    return folder.isEmpty() ? AddBackslash(QDir::currentPath()) : folder;
}

void StartUp::ChangeDirectory(const QString& folder)
{
    if (folder.isEmpty())
        return;
    QDir::setCurrent(folder);
}
