#pragma once

#include <QString>

// The user's configuration and data folders of the desktop, each with a
// trailing "/": $XDG_CONFIG_HOME and $XDG_DATA_HOME, or ~/.config and
// ~/.local/share when they are unset, empty or not absolute paths.
struct XdgFolders {
    QString configHome;
    QString dataHome;

    static XdgFolders fromEnvironment();
};
