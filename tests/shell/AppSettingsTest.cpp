/*
 * Checks how AppSettings turns bytes into three settings lines, how it loads and saves them as a
 * file, and which folder that file ends up in. The parsing cases run on bytes in memory, while the
 * file cases work in a temporary folder and compare the bytes on disk with the values in the
 * object. A false result from LoadSettings still leaves a usable object: the tests then expect the
 * defaults in memory and, where a folder can be written, on disk as well. The tables for keys, the
 * association line and file names touch no file.
 */
#include "AppSettings.h"
#include "QStringPrinter.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>

namespace {

// The exact bytes LoadSettings must write when it falls back. The third line is empty, so the text
// ends in two line ends; with only one it would hold two lines and be refused at the next start.
const QByteArray kDefaultFile = "ASSOCIATE_IF_REQUIRED=YES\r\nENGLISH\r\n\r\n";

using TestFiles::readAll;
using TestFiles::writeAll;

struct Lines {
    QByteArray associate;
    QByteArray language;
    QByteArray startUpFlow;
};

// One input for parse() and its expected result. The name becomes the last part of the test's
// name, so it must be unique and made of letters, digits and underscores.
struct ReadCase {
    const char* name;
    QByteArray bytes;
    std::optional<Lines> lines; // nothing: not a settings file
};

// GoogleTest finds this function by the type of its argument, so it has to stay in the same
// namespace as ReadCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

// Builds a line of an exact length from kMaxLineBytes, so the cases stay right at the limit and
// one byte over it when the constant changes.
QByteArray repeated(char c, qsizetype n)
{
    return QByteArray(n, c);
}

class ReadSettings : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadSettings, TakesThreeLinesByPositionOrNothing)
{
    const ReadCase& c = GetParam();
    AppSettings s;
    // Values that no case expects as a result, so a field that parse() forgot to set, or set in
    // spite of failing, shows up.
    s.sShouldAssociate = "before1";
    s.sLanguage = "before2";
    s.sStartUpFlow = "before3";
    const bool read = s.parse(c.bytes);
    // This has to stop the test: the comparisons below depend on which outcome was expected and
    // would only add misleading failures.
    ASSERT_EQ(read, c.lines.has_value());
    if (!c.lines) {
        // A failed read leaves the values alone; LoadSettings decides.
        EXPECT_EQ(s.sShouldAssociate, "before1");
        EXPECT_EQ(s.sStartUpFlow, "before3");
        return;
    }
    // The expected bytes are decoded as UTF-8 before comparing. In Utf8Name the two bytes C3 B6
    // must have become one character, not two.
    EXPECT_EQ(s.sShouldAssociate, QString::fromUtf8(c.lines->associate));
    EXPECT_EQ(s.sLanguage, QString::fromUtf8(c.lines->language));
    EXPECT_EQ(s.sStartUpFlow, QString::fromUtf8(c.lines->startUpFlow));
}

// CR LF, LF and a bare CR all end a line, and the last line needs no end. Two line ends alone give
// two empty lines, one short of three, and are refused. NulByte passes its length of 11 because
// the constructor would otherwise stop at the NUL and leave two lines, which are refused for their
// number and prove nothing about the NUL. The literal with 7F is closed before ELF since E is a
// hex digit and would be taken into the escape.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadSettings,
    testing::Values(
        ReadCase{"CrLf", "ASSOCIATE_IF_REQUIRED=NO\r\nENGLISH\r\nhello.ztp\r\n",
                 Lines{"ASSOCIATE_IF_REQUIRED=NO", "ENGLISH", "hello.ztp"}},
        ReadCase{"LfWithoutLastLineEnd", "a\nb\nc", Lines{"a", "b", "c"}},
        ReadCase{"BareCr", "a\rb\rc\r", Lines{"a", "b", "c"}},
        ReadCase{"EmptyThirdLine", kDefaultFile, Lines{"ASSOCIATE_IF_REQUIRED=YES", "ENGLISH", ""}},
        ReadCase{"EmptyLinesInBetween", "\r\n\r\nflow.ztp\r\n", Lines{"", "", "flow.ztp"}},
        ReadCase{"BlanksKept", " yes \r\nENGLISH\r\n  flow.ztp  \r\n",
                 Lines{" yes ", "ENGLISH", "  flow.ztp  "}},
        ReadCase{"MoreLinesIgnored", "a\r\nb\r\nc\r\nd\r\ne\r\n", Lines{"a", "b", "c"}},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBFYES\r\nENGLISH\r\nc\r\n", Lines{"YES", "ENGLISH", "c"}},
        ReadCase{"Utf8Name", "a\nb\nfl\xC3\xB6w.ztp\n", Lines{"a", "b", "fl\xC3\xB6w.ztp"}},
        ReadCase{"LongestLine", repeated('x', AppSettings::kMaxLineBytes) + "\nb\nc\n",
                 Lines{repeated('x', AppSettings::kMaxLineBytes), "b", "c"}},
        ReadCase{"TwoLines", "a\r\nb\r\n", std::nullopt}, ReadCase{"TwoLinesNoEnd", "a\r\nb", std::nullopt},
        ReadCase{"Empty", "", std::nullopt}, ReadCase{"OnlyLineEnds", "\r\n\r\n", std::nullopt},
        ReadCase{"NulByte", QByteArray("a\r\nb\0x\r\nc\r\n", 11), std::nullopt},
        ReadCase{"LineTooLong", repeated('x', AppSettings::kMaxLineBytes + 1) + "\nb\nc\n", std::nullopt},
        ReadCase{"BinaryGarbage",
                 QByteArray("\x7F"
                            "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                            16),
                 std::nullopt}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// GoogleTest builds a new fixture for each test, so no test sees the files of another, and the
// folder is deleted with the fixture.
class SettingsFile : public testing::Test {
protected:
    // Ends in a slash because file names are appended to it directly, here and in the calls to
    // LoadSettings.
    QString folder() const { return dir.path() + '/'; }
    QTemporaryDir dir;
};

// No file at all and a file with two lines must end the same way: false as the result, the
// defaults in the object and the default file on disk.
TEST_F(SettingsFile, MissingOrShortFileIsReplacedByTheDefaults)
{
    for (const std::optional<QByteArray>& before :
         {std::optional<QByteArray>(), std::optional<QByteArray>("ASSOCIATE_IF_REQUIRED=NO\r\nGERMAN\r\n")}) {
        const QString path = folder() + "prog.ini";
        // The first pass leaves the default file behind, so it is removed before the second. The
        // result is not checked because in the first pass there is nothing to remove.
        QFile::remove(path);
        if (before)
            ASSERT_TRUE(writeAll(path, *before));
        AppSettings s;
        // The default third line is empty, which a new object could hold anyway. Only a value put
        // in beforehand shows that loading resets the field.
        s.sStartUpFlow = "left over";
        EXPECT_FALSE(s.LoadSettings(folder(), "prog.ini"));
        // Even the lines read before the failure give way to the defaults.
        EXPECT_EQ(s.sShouldAssociate, "ASSOCIATE_IF_REQUIRED=YES");
        EXPECT_EQ(s.sLanguage, "ENGLISH");
        EXPECT_EQ(s.sStartUpFlow, "");
        EXPECT_EQ(readAll(path), kDefaultFile);
    }
}

// The bytes differ from what SaveSettings writes: LF instead of CR LF and no last line end.
// Loading that saved the file again would therefore change them and fail the last check.
TEST_F(SettingsFile, ReadableFileIsLeftAsItIs)
{
    const QString path = folder() + "Program1.ini";
    const QByteArray bytes = "associate_if_required=no\nENGLISH\nhello.ztp";
    ASSERT_TRUE(writeAll(path, bytes));
    AppSettings s;
    EXPECT_TRUE(s.LoadSettings(folder(), "Program1.ini"));
    EXPECT_EQ(s.GetSetting("start_up_flow"), "hello.ztp");
    EXPECT_EQ(readAll(path), bytes);
}

TEST_F(SettingsFile, OversizedFileCountsAsUnreadable)
{
    const QString path = folder() + "prog.ini";
    // These lines take 46 bytes and line feeds fill the file up to the limit. The padding counts
    // as further empty lines, which parsing ignores, so the size alone decides between the two
    // halves of the test.
    const QByteArray lines = "ASSOCIATE_IF_REQUIRED=NO\r\nENGLISH\r\nhello.ztp\r\n";
    // Exactly at the limit it is read; one byte more and it is not.
    const QByteArray atLimit = lines + QByteArray(AppSettings::kMaxFileBytes - lines.size(), '\n');
    ASSERT_TRUE(writeAll(path, atLimit));
    AppSettings s;
    EXPECT_TRUE(s.LoadSettings(folder(), "prog.ini"));
    EXPECT_EQ(s.sStartUpFlow, "hello.ztp");

    // The same object is loaded again and still holds hello.ztp from the first half, so the empty
    // value below can only come from the defaults.
    ASSERT_TRUE(writeAll(path, atLimit + "\n"));
    EXPECT_FALSE(s.LoadSettings(folder(), "prog.ini"));
    EXPECT_EQ(s.sStartUpFlow, "");
    EXPECT_EQ(readAll(path), kDefaultFile);
}

// Nothing can be saved here, yet the program must be able to start with the defaults. The folder
// must not be created on the way either.
TEST_F(SettingsFile, UnwritableFolderStillGivesTheDefaults)
{
    const QString missing = folder() + "no such folder/";
    AppSettings s;
    s.sLanguage = "GERMAN";
    EXPECT_FALSE(s.LoadSettings(missing, "prog.ini"));
    EXPECT_EQ(s.sLanguage, "ENGLISH");
    EXPECT_FALSE(QDir(missing).exists());
}

TEST_F(SettingsFile, APipeOrAFolderInItsPlaceGivesTheDefaultsAndIsLeftAlone)
{
    // Opening a pipe would wait for a writer for ever and start-up would
    // never finish; saving would put a plain file in the pipe's place.
    const QString path = folder() + "prog.ini";
    // Both passes use the same path, so each removes what it made before the next begins. The pipe
    // has mode 0600, which lets its owner read and write: the refusal has to come from the kind of
    // file, not from missing rights.
    for (const bool pipe : {true, false}) {
        if (pipe)
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            ASSERT_TRUE(QDir().mkdir(path));
        AppSettings s;
        s.sLanguage = "GERMAN";
        EXPECT_FALSE(s.LoadSettings(folder(), "prog.ini"));
        EXPECT_EQ(s.sLanguage, "ENGLISH");
        EXPECT_FALSE(s.SaveSettings(path));
        const QFileInfo after(path);
        // isFile() is true for plain files only, so this one condition covers the pipe and the
        // folder: something is still there and it is not a settings file.
        EXPECT_TRUE(after.exists() && !after.isFile()) << (pipe ? "pipe" : "folder") << " was replaced";
        if (pipe)
            ASSERT_TRUE(QFile::remove(path));
        else
            ASSERT_TRUE(QDir().rmdir(path));
    }
}

// Goes the whole way round: SetSetting with keys in mixed case, the bytes on disk, then a second
// object that reads them. The second object matters, as the first would hold the right values even
// if reading failed.
TEST_F(SettingsFile, SaveWritesThreeCrLfLinesAndReadsBack)
{
    AppSettings s;
    s.SetSetting("SHOULD_ASSOCIATE", "ASSOCIATE_IF_REQUIRED=NO");
    s.SetSetting("Language", "ENGLISH");
    s.SetSetting("start_up_flow", QString::fromUtf8("my fl\xC3\xB6w.ztp"));
    const QString path = folder() + "out.ini";
    ASSERT_TRUE(s.SaveSettings(path));
    EXPECT_EQ(readAll(path), QByteArray("ASSOCIATE_IF_REQUIRED=NO\r\nENGLISH\r\nmy fl\xC3\xB6w.ztp\r\n"));

    AppSettings back;
    ASSERT_TRUE(back.readFrom(path));
    EXPECT_EQ(back.sStartUpFlow, s.sStartUpFlow);
    // A missing folder makes saving fail; it is not created for the caller.
    EXPECT_FALSE(s.SaveSettings(folder() + "missing/out.ini"));
}

struct KeyCase {
    const char* key;
    const char* value; // what the key reads after SetSetting(key, "v")
    // The three fields after the call, which start as 1, 2 and 3. A digit that is still there
    // shows that its field was left alone.
    Lines after;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.key;
}

class SettingKeys : public testing::TestWithParam<KeyCase> {};

// Writes and reads through the same key, then looks at the fields themselves, since a key mapped
// to the wrong field in both directions would pass the first check. STARTUPFLOW lacks the
// underscores and matches nothing: the fields stay 1, 2, 3 and GetSetting gives an empty string.
TEST_P(SettingKeys, CompareInUpperCaseAndIgnoreUnknownKeys)
{
    AppSettings s;
    s.sShouldAssociate = "1";
    s.sLanguage = "2";
    s.sStartUpFlow = "3";
    s.SetSetting(GetParam().key, "v");
    EXPECT_EQ(s.GetSetting(GetParam().key), GetParam().value);
    EXPECT_EQ(s.sShouldAssociate, QString::fromUtf8(GetParam().after.associate));
    EXPECT_EQ(s.sLanguage, QString::fromUtf8(GetParam().after.language));
    EXPECT_EQ(s.sStartUpFlow, QString::fromUtf8(GetParam().after.startUpFlow));
}

// Without a name generator the tests are numbered, which is what allows the empty key as a case.
// PrintTo shows the key next to the number.
INSTANTIATE_TEST_SUITE_P(Keys, SettingKeys,
                         testing::Values(KeyCase{"SHOULD_ASSOCIATE", "v", {"v", "2", "3"}},
                                         KeyCase{"should_associate", "v", {"v", "2", "3"}},
                                         KeyCase{"Language", "v", {"1", "v", "3"}},
                                         KeyCase{"START_UP_FLOW", "v", {"1", "2", "v"}},
                                         KeyCase{"Start_Up_Flow", "v", {"1", "2", "v"}},
                                         KeyCase{"STARTUPFLOW", "", {"1", "2", "3"}},
                                         KeyCase{"", "", {"1", "2", "3"}}));

// The whole line is compared, with only the case of its letters ignored. parse() keeps blanks, so
// a line with a leading blank arrives here unchanged and does not ask for the association.
TEST(AssociationSwitch, OnlyTheYesLineInAnyCaseAsksForTheAssociation)
{
    const struct {
        const char* line;
        bool associate;
    } cases[] = {{"ASSOCIATE_IF_REQUIRED=YES", true},
                 {"associate_if_required=yes", true},
                 {"Associate_If_Required=Yes", true},
                 {"ASSOCIATE_IF_REQUIRED=NO", false},
                 {" ASSOCIATE_IF_REQUIRED=YES", false},
                 {"YES", false},
                 {"", false}};
    for (const auto& c : cases) {
        AppSettings s;
        s.sShouldAssociate = c.line;
        EXPECT_EQ(s.shouldAssociate(), c.associate) << c.line;
    }
}

// The name is cut at its last dot: my.game.bin gives my.game.ini, and a dot at the end is dropped
// before .ini is added. A dot at the very front does not begin an extension, so .hidden keeps its
// name and gives .hidden.ini.
TEST(SettingsFileName, ReplacesTheLastExtensionOrAddsOne)
{
    const struct {
        const char* program;
        const char* settings;
    } cases[] = {{"zentrel", "zentrel.ini"},       {"Program1", "Program1.ini"},
                 {"Program1.exe", "Program1.ini"}, {"my.game.bin", "my.game.ini"},
                 {".hidden", ".hidden.ini"},       {"odd.ini", "odd.ini"},
                 {"trailing.", "trailing.ini"}};
    for (const auto& c : cases)
        EXPECT_EQ(AppSettings::SettingsFileName(c.program), c.settings) << c.program;
}

} // namespace

namespace {

// A program folder that cannot be written (here: one that is not there, since
// the suite may run as root, whom write bits do not stop) and a user folder.
class UserSettings : public testing::Test {
protected:
    QString programFolder() const { return dir.path() + "/no program folder/"; }
    // Two levels deep, and neither exists when a test begins, so saving here also has to create
    // the folders.
    QString userFolder() const { return dir.path() + "/config/zentrel/"; }
    QTemporaryDir dir;
};

// The result is still false, because no settings were found, although the defaults were saved.
// settingsPath() must name the place that was really used, and the program folder must not be
// created in the attempt.
TEST_F(UserSettings, UnwritableProgramFolderWritesTheDefaultsToTheUserFolder)
{
    AppSettings s;
    s.setUserFolder(userFolder());
    EXPECT_FALSE(s.LoadSettings(programFolder(), "zentrel.ini"));
    EXPECT_EQ(s.settingsPath(), userFolder() + "zentrel.ini");
    EXPECT_EQ(readAll(userFolder() + "zentrel.ini"), kDefaultFile);
    EXPECT_FALSE(QDir(programFolder()).exists());
}

TEST_F(UserSettings, AreReadFromTheUserFolderFromThenOn)
{
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    // GERMAN is not the default, so it can only have come from this file. The bytes are compared
    // afterwards to show that reading did not write the defaults over it.
    const QByteArray bytes = "ASSOCIATE_IF_REQUIRED=NO\r\nGERMAN\r\n\r\n";
    ASSERT_TRUE(writeAll(userFolder() + "zentrel.ini", bytes));
    AppSettings s;
    s.setUserFolder(userFolder());
    EXPECT_TRUE(s.LoadSettings(programFolder(), "zentrel.ini"));
    EXPECT_EQ(s.sLanguage, "GERMAN");
    EXPECT_EQ(readAll(userFolder() + "zentrel.ini"), bytes);
}

// First the program folder has no settings: the defaults are written there and GERMAN from the
// user folder is passed over. Then it has its own file, and that one is read.
TEST_F(UserSettings, AWritableProgramFolderKeepsItsOwnSettings)
{
    // A build folder or a made executable: the user folder is not touched,
    // even when it holds settings.
    const QString program = dir.path() + "/program/";
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    ASSERT_TRUE(writeAll(userFolder() + "zentrel.ini", "ASSOCIATE_IF_REQUIRED=NO\r\nGERMAN\r\n\r\n"));
    AppSettings s;
    s.setUserFolder(userFolder());
    EXPECT_FALSE(s.LoadSettings(program, "zentrel.ini"));
    EXPECT_EQ(s.sLanguage, "ENGLISH");
    EXPECT_EQ(s.settingsPath(), program + "zentrel.ini");
    EXPECT_EQ(readAll(program + "zentrel.ini"), kDefaultFile);

    // SPANISH is neither the default nor in the user folder, so it tells which file the second
    // load took.
    const QByteArray own = "ASSOCIATE_IF_REQUIRED=YES\r\nSPANISH\r\n\r\n";
    ASSERT_TRUE(writeAll(program + "zentrel.ini", own));
    EXPECT_TRUE(s.LoadSettings(program, "zentrel.ini"));
    EXPECT_EQ(s.sLanguage, "SPANISH");
}

} // namespace
