#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do on its command line.
struct CommandLine {
    enum class Mode {
        Editor, // open the editor, with `file` if given
        Run,    // run `file` on the terminal, no window
        Check,  // report the problems of `file`
        Export, // write `file` as the picture or program that `output` names
        Tidy,   // write `file` laid out anew as `output`
        Help,
        Version,
        Invalid // `error` says what is wrong
    };

    Mode mode = Mode::Editor;
    QString file;
    QString output;
    // With --run: where to write how often each block ran ("" for nowhere).
    QString coverage;
    // With --export: "straight" or "right-angle" ("" for right-angle).
    QString connections;
    QString error;

    // `arguments` excludes the program name. A bare file argument may come
    // wrapped in double quotes, as a desktop launcher may pass it.
    static CommandLine parse(const QStringList& arguments);
    static QString usage();
};
