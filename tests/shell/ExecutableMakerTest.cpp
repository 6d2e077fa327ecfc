/*
 * Checks that ExecutableMaker::make copies a program to a new name, puts its library beside it and
 * writes a settings file that names the flow to start. SetUp builds a small program folder app/
 * and an empty folder out/, and the tests then compare what is on disk after the call. make
 * returns an error text, and an empty one means success. The failing cases also look at what was
 * left behind, which depends on the step that failed.
 */
#include "ExecutableMaker.h"
#include "QStringPrinter.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using TestFiles::readAll;
using TestFiles::writeAll;

// A program folder app/ laid out as the build and the installation lay it
// out: the program and its control library with the two version links.
class MakeExecutable : public testing::Test {
protected:
    void SetUp() override
    {
        // NUL bytes and all, and bigger than what is copied in one go.
        program.resize(1536 * 1024);
        // Multiplying by 7 goes through all 256 byte values before the pattern repeats: 0, 7, 14
        // and so on, with 3 at position 37 because 259 wraps round. Any byte treated specially by
        // the copy would show.
        for (qsizetype i = 0; i < program.size(); ++i)
            program[i] = char(i * 7 % 256);
        ASSERT_TRUE(writeAll(app() + "zentrel", program));
        // Readable and executable for everybody, writable for the owner. The copy must carry the
        // same rights, or it could not be started.
        ASSERT_TRUE(QFile::setPermissions(
            app() + "zentrel", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                   QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        ASSERT_TRUE(writeAll(app() + "libformlet.so.1.0.0", library));
        // Both links name their target without a folder, and one leads to the next: libformlet.so
        // to libformlet.so.1 to the real file.
        ASSERT_TRUE(QFile::link("libformlet.so.1.0.0", app() + "libformlet.so.1"));
        ASSERT_TRUE(QFile::link("libformlet.so.1", app() + "libformlet.so"));
        ASSERT_TRUE(QDir().mkpath(out()));
    }

    QString app() const { return dir.path() + "/app/"; }
    QString out() const { return dir.path() + "/out/"; }
    // The flow is not created by the fixture: only its name, hello.ztp, is expected in the
    // settings.
    QString make(const QString& target) const
    {
        return ExecutableMaker(app() + "zentrel").make("/home/ann/Flows/hello.ztp", target);
    }

    QTemporaryDir dir;
    QByteArray program;
    // The literal is closed after 7F because the E of ELF is a hex digit and would join the
    // escape. The length 12 is that one byte plus the eleven characters after it.
    const QByteArray library = QByteArray("\x7F"
                                          "ELF library",
                                          12);
};

TEST_F(MakeExecutable, CopiesTheProgramItsLibraryAndWritesItsSettings)
{
    ASSERT_EQ(make(out() + "Program1"), "");

    EXPECT_EQ(readAll(out() + "Program1"), program);
    EXPECT_EQ(QFileInfo(out() + "Program1").permissions(), QFileInfo(app() + "zentrel").permissions());
    EXPECT_EQ(readAll(out() + "Program1.ini"),
              QByteArray("ASSOCIATE_IF_REQUIRED=NO\r\nENGLISH\r\nhello.ztp\r\n"));

    EXPECT_EQ(readAll(out() + "libformlet.so.1.0.0"), library);
    EXPECT_FALSE(QFileInfo(out() + "libformlet.so.1.0.0").isSymLink());
    // The links stay links, relative ones, so the folder can move.
    for (const auto& [link, to] : {std::pair{"libformlet.so.1", "libformlet.so.1.0.0"},
                                   std::pair{"libformlet.so", "libformlet.so.1"}}) {
        const QFileInfo info(out() + link);
        EXPECT_TRUE(info.isSymLink()) << link;
        // symLinkTarget() gives a full path even for a relative link, so this shows where the link
        // leads but not how it was written.
        EXPECT_EQ(info.symLinkTarget(), out() + to);
    }
    // After the move an absolute link would point into a folder that is gone. Reading the library
    // through both links proves that they are relative.
    ASSERT_TRUE(QDir().rename(out(), dir.path() + "/moved"));
    EXPECT_EQ(readAll(dir.path() + "/moved/libformlet.so"), library);
}

// settingsPathFor and make have to agree on the name, since the made program can start its flow
// only from the file it looks for. Whatever follows the last dot is replaced, so my.game gives
// my.ini, and Program1 and Program1.exe share one settings file.
TEST_F(MakeExecutable, SettingsFileTakesThePlaceOfTheExtension)
{
    const struct {
        const char* target;
        const char* settings;
    } cases[] = {{"Program1", "Program1.ini"},
                 {"Program1.exe", "Program1.ini"},
                 {"my.game", "my.ini"},
                 {"hello world", "hello world.ini"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExecutableMaker::settingsPathFor(out() + c.target), out() + c.settings);
        ASSERT_EQ(make(out() + c.target), "") << c.target;
        EXPECT_EQ(readAll(out() + c.target), program) << c.target;
        EXPECT_TRUE(readAll(out() + c.settings).endsWith("\r\nhello.ztp\r\n")) << c.settings;
    }
}

// The target is what the user asked to replace, the library is not: a file with that name stays
// even when its content differs. The links that are still missing are added all the same.
TEST_F(MakeExecutable, ReplacesAnOldProgramButKeepsALibraryAlreadyThere)
{
    ASSERT_TRUE(writeAll(out() + "Program1", "old program"));
    ASSERT_TRUE(writeAll(out() + "libformlet.so.1.0.0", "library the user put there"));
    ASSERT_EQ(make(out() + "Program1"), "");
    EXPECT_EQ(readAll(out() + "Program1"), program);
    EXPECT_EQ(readAll(out() + "libformlet.so.1.0.0"), "library the user put there");
    EXPECT_TRUE(QFileInfo(out() + "libformlet.so.1").isSymLink());
}

// Here the library to copy and its place in the target folder are the same file, which must come
// through with its content and its links intact.
TEST_F(MakeExecutable, IntoTheProgramsOwnFolder)
{
    ASSERT_EQ(make(app() + "Program1"), "");
    EXPECT_EQ(readAll(app() + "Program1"), program);
    EXPECT_EQ(readAll(app() + "libformlet.so.1.0.0"), library);
    EXPECT_EQ(QFileInfo(app() + "libformlet.so").symLinkTarget(), app() + "libformlet.so.1");
}

// A link that leads out of the program folder cannot be kept as a relative link beside the copy.
// Its content is copied under the name of the link instead, so the new folder does not depend on
// the system's file.
TEST_F(MakeExecutable, LinkToALibraryElsewhereBecomesACopy)
{
    ASSERT_TRUE(writeAll(dir.path() + "/system/libformlet.so.2.0.0", "system library"));
    ASSERT_TRUE(QFile::link(dir.path() + "/system/libformlet.so.2.0.0", app() + "libformlet.so.2"));
    ASSERT_EQ(make(out() + "Program1"), "");
    EXPECT_FALSE(QFileInfo(out() + "libformlet.so.2").isSymLink());
    EXPECT_EQ(readAll(out() + "libformlet.so.2"), "system library");
}

TEST_F(MakeExecutable, FailuresSayWhatAndLeaveTheProgramAlone)
{
    // Puts a folder where the second case wants its program.
    ASSERT_TRUE(QDir().mkpath(out() + "folder"));
    const struct {
        const char* name;
        QString target;
        const char* saying;
    } cases[] = {{"MissingFolder", out() + "no such folder/Program1", "does not exist"},
                 {"Folder", out() + "folder", "is a folder"},
                 {"SettingsName", out() + "Program1.ini", ".ini"},
                 {"TheProgramItself", app() + "zentrel", "running program itself"},
                 {"TheProgramByAnotherPath", dir.path() + "/app/../app/zentrel", "running program itself"}};
    // For Program1.ini the settings path is the target itself, so program and settings would
    // overwrite each other. The last case spells the path of the running program differently,
    // which a plain comparison of the texts would miss.
    for (const auto& c : cases) {
        const QString error = make(c.target);
        EXPECT_TRUE(error.contains(c.saying)) << c.name << ": " << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(ExecutableMaker::settingsPathFor(c.target))) << c.name;
    }
    EXPECT_EQ(readAll(app() + "zentrel"), program);
    EXPECT_FALSE(QFileInfo::exists(out() + "Program1.ini"));
}

TEST_F(MakeExecutable, AFolderTheUserMayNotWriteIsRefusedBeforeAnythingIsMade)
{
    // The folder of an installed program: root's, and not writable by others.
    const QString folder = out() + "installed/";
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto readable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // A temporary folder is open to its owner only. The other user below must be able to pass
    // through it, or the attempt would fail for the wrong reason.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readable | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(folder, readable));
    QString error;
    {
        // Root may write anywhere: the user is somebody else then.
        const bool root = geteuid() == 0;
        if (root)
            ASSERT_EQ(seteuid(65534), 0);
        error = make(folder + "Program1");
        if (root)
            ASSERT_EQ(seteuid(0), 0);
    }
    ASSERT_TRUE(QFile::setPermissions(folder, readable | QFileDevice::WriteOwner));
    EXPECT_TRUE(error.contains("cannot be written")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + "Program1"));
    EXPECT_FALSE(QFileInfo::exists(folder + "Program1.ini"));
}

// A folder with the name of the settings file gets in the way of writing it. The program is copied
// before that step, so the error is returned while the finished copy stays.
TEST_F(MakeExecutable, SettingsThatCannotBeWrittenAreAFailureButTheCopyStays)
{
    ASSERT_TRUE(QDir().mkpath(out() + "Program1.ini"));
    const QString error = make(out() + "Program1");
    EXPECT_TRUE(error.startsWith("Cannot write the settings file")) << error.toStdString();
    EXPECT_EQ(readAll(out() + "Program1"), program);
}

// A source that cannot be read must not leave an empty or partial program at the target.
TEST_F(MakeExecutable, MissingProgramIsReported)
{
    const QString error = ExecutableMaker(app() + "gone").make("hello.ztp", out() + "Program1");
    EXPECT_TRUE(error.startsWith("Cannot read")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out() + "Program1"));
}

} // namespace
