#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Makes a program that runs one flow at its start: a byte-for-byte copy of
// the running program's executable under a new name, its control library
// beside it, and a settings file that names the flow. When the flow lies in
// another folder, it is copied beside the new program with every flow and
// picture it needs (FlowBundle), so the program runs where it is put.
class ExecutableMaker {
public:
    // The control library's files beside the program: the library and the
    // links that carry its version (libformlet.so, .so.1, .so.1.0.0).
    static constexpr char kLibraryPattern[] = "libformlet.so*";

    // `programFile` is the executable to copy; its folder holds the library.
    explicit ExecutableMaker(QString programFile);

    // Asked before a different file of the same name beside the target is
    // replaced by a flow or picture; true replaces it.
    using ReplaceQuestion = std::function<bool(const QString& path)>;

    // Creates `target` (replacing a file of that name) and its settings
    // file, and copies the flows. "" on success, otherwise what went wrong;
    // a copy already made stays. Without `ask` no different file is
    // replaced. `written` receives every file written, the program first.
    QString make(const QString& startUpFlow, const QString& target, const ReplaceQuestion& ask = {},
                 QStringList* written = nullptr) const;

    // The target's settings file: the target with its extension, if any,
    // replaced by ".ini" (Program1 and Program1.exe both give Program1.ini).
    static QString settingsPathFor(const QString& target);

private:
    QString copyLibrary(const QString& targetFolder) const;
    static QString copyFlows(const QString& startUpFlow, const QString& targetFolder,
                             const ReplaceQuestion& ask, QStringList& written);

    QString m_programFile;
};
