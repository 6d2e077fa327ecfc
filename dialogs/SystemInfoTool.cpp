/*
 * Looks up a fixed list of program names one after the other and stops at the first that is found.
 */
#include "SystemInfoTool.h"

#include <QStandardPaths>

QStringList SystemInfoTool::programs()
{
    return {
        QStringLiteral("hardinfo2"),
        QStringLiteral("hardinfo"),
        QStringLiteral("kinfocenter"),
        QStringLiteral("gnome-system-monitor"),
        QStringLiteral("plasma-systemmonitor"),
        QStringLiteral("ksysguard"),
        QStringLiteral("mate-system-monitor"),
        QStringLiteral("xfce4-taskmanager"),
        QStringLiteral("lxtask"),
    };
}

QString SystemInfoTool::find(const QStringList& folders)
{
    // The order of names outranks the order of folders: hardinfo2 in the last folder wins over
    // lxtask in the first.
    for (const QString& name : programs()) {
        const QString path = QStandardPaths::findExecutable(name, folders);
        if (!path.isEmpty())
            return path;
    }
    return {};
}
