#pragma once

#include <QString>

// Makes a program that runs one flow at its start: a byte-for-byte copy of
// the running program's executable under a new name, its control library
// beside it, and a settings file that names the flow. The flow itself is not
// copied; it has to be put beside the new program.
class ExecutableMaker {
public:
    // The control library's files beside the program: the library and the
    // links that carry its version (libformlet.so, .so.1, .so.1.0.0).
    static constexpr char kLibraryPattern[] = "libformlet.so*";

    // `programFile` is the executable to copy; its folder holds the library.
    explicit ExecutableMaker(QString programFile);

    // Creates `target` (replacing a file of that name) and its settings
    // file. "" on success, otherwise what went wrong; a copy already made
    // stays.
    QString make(const QString& startUpFlow, const QString& target) const;

    // The target's settings file: the target with its extension, if any,
    // replaced by ".ini" (Program1 and Program1.exe both give Program1.ini).
    static QString settingsPathFor(const QString& target);

private:
    QString copyLibrary(const QString& targetFolder) const;

    QString m_programFile;
};
