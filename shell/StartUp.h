#pragma once

#include <QString>

#include <functional>

class AppSettings;

// How the program starts when no option asks for something else: the
// editor with an empty chart, the editor with a flow file, or, in a made
// executable, a run of its start-up flow without the editor. Deciding needs
// no display, so every way of starting can be tried out by itself.
class StartUp {
public:
    struct Decision {
        enum class Kind {
            EmptyEditor,    // the editor with an empty chart
            EditorWithFile, // the editor with `path` loaded, nothing selected
            RunFlow,        // run `path` with no editor, no delay
            NotFound        // show `message` in a box, then end the program
        };
        Kind kind = Kind::EmptyEditor;
        QString path;
        QString message;
    };

    // The association is verified with the settings just read; it is called
    // only for the editor with an empty chart.
    using Associate = std::function<void(const AppSettings&)>;

    // `commandLine` is the program's arguments as one text, `programFile`
    // the running program's own path and `workingFolder` the folder it was
    // started from. Changes to the program's folder and reads the settings
    // file beside the program into `settings`, writing one with the defaults
    // when it is missing or unreadable.
    //
    // A command line wins over a start-up flow. A name in double quotes loses
    // them. A flow is looked for as an absolute path, then in the program's
    // folder; a name given on the command line is also looked for in the
    // working folder, as a terminal's user means it. A start-up flow is only
    // looked for beside the program.
    static Decision decide(const QString& commandLine, AppSettings& settings, const QString& programFile,
                           const QString& workingFolder, const Associate& associate);

    // The program's folder with a trailing "/".
    static QString programFolderOf(const QString& programFile);

    // Makes the folder the current one; failures and "" are ignored.
    static void ChangeDirectory(const QString& folder);
};
