#pragma once

#include <QString>

// The language the program speaks, chosen by the settings file's second
// line. Its texts come from zentrel_<code>.qm beside the program; Qt's own
// texts (standard buttons, file dialogs) from Qt's translations when they
// are installed. Only the editor and the programs it makes install one:
// the command line always speaks English, so scripts can rely on it.
class Language {
public:
    enum class Choice { English, German, Spanish };

    // ENGLISH, GERMAN or SPANISH, without regard to case or surrounding
    // blanks; anything else is English.
    static Choice fromSetting(const QString& line);
    // The line that chooses it: "ENGLISH", "GERMAN", "SPANISH".
    static QString settingOf(Choice choice);
    // The language's own name, as a speaker looks for it in a list.
    static QString nativeName(Choice choice);
    // The ISO 639-1 code the translation files are named with.
    static QString codeOf(Choice choice);

    // Installs the translations into the running application: the program's
    // from `programFolder`, Qt's from its own folder. English installs
    // nothing. False when the program's translation could not be loaded.
    static bool install(Choice choice, const QString& programFolder);

    // Writes the choice as the second line of the settings file at `path`,
    // keeping its other lines (the defaults for a file that cannot be read).
    static bool writeTo(const QString& path, Choice choice);
};
