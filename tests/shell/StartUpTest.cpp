/*
 * Checks how StartUp::decide turns a command line, a settings file and the files on disk into one
 * decision: an empty editor, an editor with a flow, a flow to run, or a message that a file was
 * not found. Each row of a table is built up in its own temporary folder, decide is called once,
 * and the decision is compared along with its side effects on the association, the current folder
 * and the settings file. Since decide changes the current folder of the whole process, each test
 * has to put it back. A separate test covers a program whose own name ends in .ini.
 */
#include "StartUp.h"
#include "AppSettings.h"
#include "FileAssociation.h"
#include "QStringPrinter.h"
#include "RegistryStore.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Kind = StartUp::Decision::Kind;

// The bytes expected in the settings file when it was missing or unreadable. The third line is
// empty, so no start-up flow is named.
const QByteArray kDefaultFile = "ASSOCIATE_IF_REQUIRED=YES\r\nENGLISH\r\n\r\n";

using TestFiles::readAll;
using TestFiles::writeAll;

// In every text "{root}" stands for the temporary folder that holds the
// program's folder prog/, the user's working folder work/ and the rest.
struct StartCase {
    const char* name;
    std::optional<QByteArray> settings; // prog/zentrel.ini; nothing: no file
    std::vector<const char*> files;     // created below {root}; a trailing "/" makes a folder
    const char* commandLine;
    Kind kind;
    // Compared exactly, so it also shows which folder was searched first when a name exists in two
    // of them.
    const char* path;    // the flow to open or run
    const char* message; // for NotFound
    bool associated;     // the file association was verified and written
};

// Failures then show the row's name instead of its raw bytes. It must stay in the namespace of
// StartCase for GoogleTest to find it.
void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartUpPaths : public testing::TestWithParam<StartCase> {
protected:
    // TearDown runs before dir is destroyed, so the process has left the temporary folder by the
    // time it is deleted. Otherwise the next test would start in a folder that no longer exists.
    void SetUp() override { m_cwd = QDir::currentPath(); }
    void TearDown() override { QDir::setCurrent(m_cwd); }

    // Text without "{root}" passes through unchanged, so paths, messages and command lines can all
    // go through here.
    QString expand(const char* text) const { return QString::fromUtf8(text).replace("{root}", dir.path()); }

    QTemporaryDir dir;
    QString m_cwd;
};

TEST_P(StartUpPaths, DecideHowToStart)
{
    const StartCase& c = GetParam();
    const QString prog = dir.path() + "/prog/";
    ASSERT_TRUE(QDir().mkpath(prog));
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/work"));
    const QString settingsPath = prog + "zentrel.ini";
    // Without settings no file is created at all, which is a different case from a file that
    // cannot be understood.
    if (c.settings)
        ASSERT_TRUE(writeAll(settingsPath, *c.settings));
    for (const char* f : c.files) {
        const QString path = expand("{root}/") + f;
        // Each file gets the same text, so only the path in the decision tells which one was
        // chosen.
        ASSERT_TRUE(path.endsWith('/') ? QDir().mkpath(path) : writeAll(path, "flow"));
    }

    // The registry store and the desktop files also go below the temporary folder, so a row that
    // associates leaves the user's own setup alone.
    const XdgFolders xdg{dir.path() + "/config/", dir.path() + "/data/"};
    RegistryStore registry(RegistryStore::storePathIn(xdg.configHome), nullptr);
    FileAssociation association(registry, prog + "zentrel", xdg);
    // Does nothing, so the desktop tools are not started.
    association.setCommandRunner([](const QString&, const QStringList&) {});

    AppSettings settings;
    // The callback gets the settings that decide has read. In the table an association is expected
    // only with an empty editor; whether the switch permits it is settled inside
    // AssociateFileType.
    const StartUp::Decision d =
        StartUp::decide(expand(c.commandLine), settings, prog + "zentrel", dir.path() + "/work",
                        [&](const AppSettings& s) { association.AssociateFileType(s); });

    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.path, expand(c.path));
    EXPECT_EQ(d.message, expand(c.message));
    // Stays empty when nothing was associated, so comparing it with "Zentrel" gives a plain yes or
    // no.
    QString associatedValue;
    registry.ReadRegistryValue("HKCR", ".ztp", "", "S", "", associatedValue);
    EXPECT_EQ(associatedValue == "Zentrel", c.associated);
    // The program runs in its own folder from here on.
    EXPECT_EQ(QDir::currentPath(), QDir(prog).canonicalPath());
    // A readable settings file stays as it is; otherwise it now holds the defaults.
    AppSettings probe;
    // The row's bytes are parsed again here to learn whether they were readable. For the garbage
    // row parse fails and the defaults are expected in their place; with no settings at all, parse
    // is not called.
    EXPECT_EQ(readAll(settingsPath), c.settings && probe.parse(*c.settings) ? *c.settings : kDefaultFile);
}

// Names a start-up flow and switches the association off, so the rows using it differ only in
// files and command line.
const QByteArray kRunsHello = "ASSOCIATE_IF_REQUIRED=NO\r\nENGLISH\r\nhello.ztp\r\n";

// A name on the command line is looked for beside the program first and then in the working
// folder, so both.ztp comes from prog/. The start-up flow is looked for beside the program only,
// which is why hello.ztp in work/ is not found. Quotes are removed to find a file, but the message
// repeats the command line as typed: two quotes alone give "File: \"\"". A folder does not count
// as a flow, and a command line of blanks counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Table, StartUpPaths,
    testing::Values(
        StartCase{"FirstStartWithoutSettings", std::nullopt, {}, "", Kind::EmptyEditor, "", "", true},
        StartCase{"BlankCommandLine", kDefaultFile, {}, "   ", Kind::EmptyEditor, "", "", true},
        StartCase{"LowerCaseSwitchStillAssociates",
                  "associate_if_required=yes\r\nENGLISH\r\n\r\n",
                  {},
                  "",
                  Kind::EmptyEditor,
                  "",
                  "",
                  true},
        StartCase{"SwitchOffDoesNotAssociate",
                  "ASSOCIATE_IF_REQUIRED=NO\r\nENGLISH\r\n\r\n",
                  {},
                  "",
                  Kind::EmptyEditor,
                  "",
                  "",
                  false},
        StartCase{"GarbageSettingsGiveDefaults",
                  QByteArray("\x7F"
                             "ELF\0\0\r\n",
                             8),
                  {},
                  "",
                  Kind::EmptyEditor,
                  "",
                  "",
                  true},
        StartCase{"QuotedAbsolutePath",
                  kDefaultFile,
                  {"my flows/a b.ztp"},
                  "\"{root}/my flows/a b.ztp\"",
                  Kind::EditorWithFile,
                  "{root}/my flows/a b.ztp",
                  "",
                  false},
        StartCase{"RelativeNameBesideTheProgram",
                  kDefaultFile,
                  {"prog/hello.ztp"},
                  "hello.ztp",
                  Kind::EditorWithFile,
                  "{root}/prog/hello.ztp",
                  "",
                  false},
        StartCase{"RelativeNameInTheWorkingFolder",
                  kDefaultFile,
                  {"work/mine.ztp"},
                  "mine.ztp",
                  Kind::EditorWithFile,
                  "{root}/work/mine.ztp",
                  "",
                  false},
        StartCase{"ProgramFolderBeforeWorkingFolder",
                  kDefaultFile,
                  {"prog/both.ztp", "work/both.ztp"},
                  "both.ztp",
                  Kind::EditorWithFile,
                  "{root}/prog/both.ztp",
                  "",
                  false},
        StartCase{"CommandLineFileMissing",
                  kDefaultFile,
                  {},
                  "nothere.ztp",
                  Kind::NotFound,
                  "",
                  "File: nothere.ztp\r\nNot found",
                  false},
        StartCase{"CommandLineNamesAFolder",
                  kDefaultFile,
                  {"prog/flows/"},
                  "flows",
                  Kind::NotFound,
                  "",
                  "File: flows\r\nNot found",
                  false},
        StartCase{
            "LoneDoubleQuote", kDefaultFile, {}, "\"", Kind::NotFound, "", "File: \"\r\nNot found", false},
        StartCase{
            "EmptyQuotes", kDefaultFile, {}, "\"\"", Kind::NotFound, "", "File: \"\"\r\nNot found", false},
        StartCase{"StartUpFlowRuns",
                  kRunsHello,
                  {"prog/hello.ztp"},
                  "",
                  Kind::RunFlow,
                  "{root}/prog/hello.ztp",
                  "",
                  false},
        StartCase{"StartUpFlowQuotedWithBlanks",
                  "ASSOCIATE_IF_REQUIRED=NO\r\nENGLISH\r\n  \"hello.ztp\" \r\n",
                  {"prog/hello.ztp"},
                  "",
                  Kind::RunFlow,
                  "{root}/prog/hello.ztp",
                  "",
                  false},
        StartCase{"StartUpFlowMissing",
                  kRunsHello,
                  {},
                  "",
                  Kind::NotFound,
                  "",
                  "File: hello.ztp\r\nNot found",
                  false},
        StartCase{"StartUpFlowOnlyInTheWorkingFolder",
                  kRunsHello,
                  {"work/hello.ztp"},
                  "",
                  Kind::NotFound,
                  "",
                  "File: hello.ztp\r\nNot found",
                  false},
        StartCase{"StartUpFlowWithSwitchOnDoesNotAssociate",
                  "ASSOCIATE_IF_REQUIRED=YES\r\nENGLISH\r\nhello.ztp\r\n",
                  {"prog/hello.ztp"},
                  "",
                  Kind::RunFlow,
                  "{root}/prog/hello.ztp",
                  "",
                  false},
        StartCase{"CommandLineWinsOverStartUpFlow",
                  kRunsHello,
                  {"prog/hello.ztp", "prog/other.ztp"},
                  "other.ztp",
                  Kind::EditorWithFile,
                  "{root}/prog/other.ztp",
                  "",
                  false}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST(StartUpProgramName, ProgramNamedLikeItsSettingsFileIsNotOverwritten)
{
    QTemporaryDir dir;
    const QString cwd = QDir::currentPath();
    // The settings file has the program's name with the ending .ini, which here is the program
    // itself. Writing the defaults as for any unreadable settings file would destroy it.
    const QString program = dir.path() + "/tool.ini";
    // The literal is split because the E after \x7F would otherwise be read as another hex digit.
    // The length is given so that the zero bytes do not end the array early.
    const QByteArray bytes("\x7F"
                           "ELF binary\0\0",
                           14);
    ASSERT_TRUE(writeAll(program, bytes));
    AppSettings settings;
    // Set beforehand to show that decide clears old settings even when it can read none from the
    // file.
    settings.sStartUpFlow = "left over";
    // No association callback is passed, and an empty editor must still be reached without one.
    const StartUp::Decision d = StartUp::decide("", settings, program, cwd, nullptr);
    // Put back at once, because decide has moved the process into the temporary folder, which is
    // deleted when the test ends.
    QDir::setCurrent(cwd);
    EXPECT_EQ(d.kind, Kind::EmptyEditor);
    EXPECT_EQ(settings.sStartUpFlow, "");
    EXPECT_EQ(readAll(program), bytes);
}

} // namespace
