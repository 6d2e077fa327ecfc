/*
 * Builds the two folder paths from the environment, with a fallback below the home folder for
 * each.
 */
#include "XdgFolders.h"

#include "TextHelpers.h"

#include <QDir>

namespace {

QString folderFromEnvironment(const char* variable, const QString& fallbackBelowHome)
{
    // An unset variable reads as an empty string, so unset and empty both reach the fallback.
    const QString value = qEnvironmentVariable(variable);
    // Relative paths are invalid in these variables and must be ignored.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return AddBackslash(value);
    return AddBackslash(QDir::homePath()) + fallbackBelowHome;
}

} // namespace

XdgFolders XdgFolders::fromEnvironment()
{
    return XdgFolders{folderFromEnvironment("XDG_CONFIG_HOME", QStringLiteral(".config/")),
                      folderFromEnvironment("XDG_DATA_HOME", QStringLiteral(".local/share/"))};
}
