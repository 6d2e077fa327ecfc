/*
 * Checks when the .ztp association is written and what then ends up in the registry store and the
 * desktop's own files. The main fixture gives each test a new temporary configuration and data
 * folder, a RegistryStore kept in a file there, and a FileAssociation built on that store. A test
 * prepares the store, the settings or an existing mimeapps.list, calls AssociateFileType, and then
 * compares values, files, recorded commands or warnings. The tests outside that fixture work on
 * the static parts: the escaping of the Exec path, the search for an installed declaration, and
 * the packaged file type.
 */
#include "FileAssociation.h"
#include "AppSettings.h"
#include "QStringPrinter.h"
#include "RegistryStore.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An absolute path without blanks or special characters, so it appears unquoted in the expected
// Exec line.
const QString kProgram = QStringLiteral("/opt/zentrel/zentrel");

using TestFiles::readAll;
using TestFiles::writeAll;

// A user's configuration and data folders in a temporary folder, the
// program's registry store in it, and the tools the association would run
// written down instead of run.
class Association : public testing::Test {
protected:
    // Both folder paths end in a slash, because the tests and the expected commands append names
    // to them directly.
    Association()
        : folders{dir.path() + "/config/", dir.path() + "/data/"}
        , registry(RegistryStore::storePathIn(folders.configHome),
                   [this](const QString& text, const QString& title) { warnings << title + ": " + text; })
        , association(registry, kProgram, folders)
    {
        // Set before a test body runs, so no desktop tool is started on the machine running the
        // tests. A call is kept as one string, the program and its arguments joined by blanks.
        association.setCommandRunner([this](const QString& program, const QStringList& args) {
            commands << program + ' ' + args.join(' ');
        });
    }

    QString value(const QString& key)
    {
        QString read;
        registry.ReadRegistryValue("HKCR", key, "", "S", "<none>", read);
        return read;
    }

    // The order of these members matters, as they are initialized in the order they are declared:
    // folders needs the path of dir, registry needs folders, and association needs registry.
    // Destruction runs the other way, so the temporary folder goes last.
    QTemporaryDir dir;
    XdgFolders folders;
    QStringList warnings;
    QStringList commands;
    RegistryStore registry;
    FileAssociation association;
    // Left as constructed, the settings ask for the association; tests that want something else
    // set sShouldAssociate first.
    AppSettings settings;
};

TEST_F(Association, FirstStartWritesTheFourValuesAndTheDesktopFiles)
{
    // The store has no file yet, so the values cannot match and the result is true.
    EXPECT_TRUE(association.AssociateFileType(settings));

    EXPECT_EQ(value(".ztp"), "Zentrel");
    EXPECT_EQ(value("Zentrel"), "Zentrel Project");
    EXPECT_EQ(value("Zentrel\\DefaultIcon"), kProgram + ",0");
    // The quotes around %1 are part of the stored value. They keep a file name with blanks
    // together as one argument.
    EXPECT_EQ(value("Zentrel\\shell\\open\\command"), kProgram + " \"%1\"");

    const QString mime = QString::fromUtf8(readAll(folders.dataHome + "mime/packages/zentrel-flow.xml"));
    EXPECT_TRUE(mime.contains("<mime-type type=\"application/x-zentrel-flow\">")) << mime.toStdString();
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.ztp\"/>")) << mime.toStdString();

    // Splitting into lines makes the checks below compare whole lines, so extra text after %f
    // would fail. Only the group header has a fixed place, the first line; the other entries may
    // stand in any order.
    const QStringList entry =
        QString::fromUtf8(readAll(folders.dataHome + "applications/zentrel.desktop")).split('\n');
    EXPECT_EQ(entry.value(0), "[Desktop Entry]");
    for (const char* line : {"Type=Application", "Name=Zentrel", "Exec=/opt/zentrel/zentrel %f",
                             "MimeType=application/x-zentrel-flow;"})
        EXPECT_TRUE(entry.contains(line)) << line;

    EXPECT_EQ(readAll(folders.configHome + "mimeapps.list"),
              QByteArray("[Default Applications]\napplication/x-zentrel-flow=zentrel.desktop\n"));
    // The list is compared in order, the MIME database before the desktop database. The first tool
    // gets the mime folder, not the packages folder below it that holds the new file.
    EXPECT_EQ(commands, (QStringList{"update-mime-database " + folders.dataHome + "mime",
                                     "update-desktop-database " + folders.dataHome + "applications"}));
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(Association, AllFourValuesRightWritesNothing)
{
    // The values go in through the registry alone, so the store is right while no desktop file
    // exists yet.
    for (const FileAssociation::Value& v : association.associationValues())
        ASSERT_TRUE(registry.WriteRegistryValue("HKCR", v.key, "", "S", v.value));
    const QByteArray store = readAll(registry.storePath());

    EXPECT_FALSE(association.AssociateFileType(settings));
    EXPECT_EQ(readAll(registry.storePath()), store);
    // Matching registry values are enough to skip the desktop files too, even though these were
    // never written. The data folder is not even created.
    EXPECT_FALSE(QFileInfo::exists(folders.dataHome));
    EXPECT_FALSE(QFileInfo::exists(folders.configHome + "mimeapps.list"));
    EXPECT_TRUE(commands.isEmpty());
}

// The parameter is the index in associationValues() of the value to spoil.
class OneValueWrong : public Association, public testing::WithParamInterface<int> {};

TEST_P(OneValueWrong, RewritesAllFour)
{
    const QList<FileAssociation::Value> values = association.associationValues();
    for (int i = 0; i < values.size(); ++i) {
        // With parameter 2, the values at 0, 1 and 3 are stored correctly and the one at 2 becomes
        // the old path.
        const QString v = i == GetParam() ? "/old/place/zentrel" : values[i].value;
        ASSERT_TRUE(registry.WriteRegistryValue("HKCR", values[i].key, "", "S", v));
    }
    EXPECT_TRUE(association.AssociateFileType(settings));
    for (const FileAssociation::Value& v : values)
        EXPECT_EQ(value(v.key), v.value);
    // A single wrong value also brings the desktop entry, not just the registry values.
    EXPECT_TRUE(QFileInfo::exists(association.desktopEntryPath()));
}

// The indexes must fit the list: one past its end would spoil nothing, AssociateFileType would
// return false, and the test would fail.
INSTANTIATE_TEST_SUITE_P(EachValue, OneValueWrong, testing::Values(0, 1, 2, 3));

TEST_F(Association, OnlyTheYesLineAsksForIt)
{
    // The last line differs from the accepted one only by a trailing blank, so the line is not
    // trimmed before it is compared.
    for (const char* line : {"ASSOCIATE_IF_REQUIRED=NO", "", "ASSOCIATE_IF_REQUIRED=YES "}) {
        settings.sShouldAssociate = line;
        EXPECT_FALSE(association.AssociateFileType(settings)) << line;
    }
    // The store file itself is missing, which shows that a refusal comes before anything is
    // written.
    EXPECT_FALSE(QFileInfo::exists(registry.storePath()));
    EXPECT_FALSE(QFileInfo::exists(folders.dataHome));

    // The same fixture now accepts the line in lower case, so upper and lower case count as equal.
    settings.sShouldAssociate = "associate_if_required=yes";
    EXPECT_TRUE(association.AssociateFileType(settings));
    EXPECT_EQ(value(".ztp"), "Zentrel");
}

// One mimeapps.list before and after the association. The name also becomes part of the test's
// name, so it must be unique and made of letters and digits.
struct MimeAppsCase {
    const char* name;
    QByteArray before;
    QByteArray after;
};

// GoogleTest finds this by the namespace of its argument, so it has to stay in the same namespace
// as MimeAppsCase.
void PrintTo(const MimeAppsCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExistingMimeApps : public Association, public testing::WithParamInterface<MimeAppsCase> {};

TEST_P(ExistingMimeApps, KeepsEverythingElse)
{
    ASSERT_TRUE(writeAll(folders.configHome + "mimeapps.list", GetParam().before));
    ASSERT_TRUE(association.AssociateFileType(settings));
    // Comparing all bytes also catches changed line ends, moved lines and lost comments.
    EXPECT_EQ(readAll(folders.configHome + "mimeapps.list"), GetParam().after);
}

// The new line goes at the end of an existing [Default Applications] group, before the blank line
// that parts it from the next group. An entry for the same type is replaced where it stands, a
// missing group is added at the end after a blank line, and CR LF files get a CR LF line.
INSTANTIATE_TEST_SUITE_P(
    Files, ExistingMimeApps,
    testing::Values(
        MimeAppsCase{
            "OtherDefaults",
            "[Default Applications]\ntext/plain=gedit.desktop\n\n[Added "
            "Associations]\nimage/png=eog.desktop;\n",
            "[Default Applications]\ntext/plain=gedit.desktop\napplication/x-zentrel-flow=zentrel.desktop\n\n"
            "[Added Associations]\nimage/png=eog.desktop;\n"},
        MimeAppsCase{"OurTypeElsewhere",
                     "# mine\n[Default "
                     "Applications]\napplication/x-zentrel-flow=other.desktop\nimage/png=eog.desktop\n",
                     "# mine\n[Default "
                     "Applications]\napplication/x-zentrel-flow=zentrel.desktop\nimage/png=eog.desktop\n"},
        MimeAppsCase{"NoDefaultsGroup", "[Added Associations]\nimage/png=eog.desktop;\n",
                     "[Added Associations]\nimage/png=eog.desktop;\n\n[Default Applications]\n"
                     "application/x-zentrel-flow=zentrel.desktop\n"},
        MimeAppsCase{
            "CrLfKept", "[Default Applications]\r\ntext/plain=gedit.desktop\r\n",
            "[Default "
            "Applications]\r\ntext/plain=gedit.desktop\r\napplication/x-zentrel-flow=zentrel.desktop\r\n"},
        MimeAppsCase{"Empty", "", "[Default Applications]\napplication/x-zentrel-flow=zentrel.desktop\n"}),
    [](const testing::TestParamInfo<MimeAppsCase>& info) { return std::string(info.param.name); });

TEST_F(Association, UnwritableConfigurationWarnsAndGoesOn)
{
    // chopped(1) takes off the final slash, so a plain file gets the folder's name and nothing can
    // be created below it.
    ASSERT_TRUE(writeAll(folders.configHome.chopped(1), "a file where the folder should be"));
    // The result is true although no value could be stored, so it does not tell that the writes
    // succeeded.
    EXPECT_TRUE(association.AssociateFileType(settings));
    // One warning for each of the four values, as each write fails.
    EXPECT_EQ(warnings, QStringList(4, "fWriteValue: Unable to write registry or .ini file value."));
    // The data folder lies apart from the blocked one, so the desktop entry is still written.
    EXPECT_TRUE(QFileInfo::exists(association.desktopEntryPath()));
}

TEST(DesktopExecPath, QuotesAndEscapesWhatTheExecLineWouldReadOtherwise)
{
    // Two layers of escaping add up. Inside quotes a $, a double quote or a backslash gets a
    // backslash before it, and then each backslash is doubled for the file: $ becomes \\$ and a
    // single backslash becomes four. A percent sign is doubled without needing quotes, and a blank
    // needs only the quotes.
    const struct {
        const char* path;
        const char* exec; // as it stands in the file
    } cases[] = {{"/opt/zentrel/zentrel", "/opt/zentrel/zentrel"},
                 {"/home/ann/my programs/zentrel", "\"/home/ann/my programs/zentrel\""},
                 {"/srv/100%/zentrel", "/srv/100%%/zentrel"},
                 {"/srv/$HOME/zentrel", "\"/srv/\\\\$HOME/zentrel\""},
                 {"/srv/say \"hi\"/zentrel", "\"/srv/say \\\\\"hi\\\\\"/zentrel\""},
                 {"/srv/back\\slash/zentrel", "\"/srv/back\\\\\\\\slash/zentrel\""}};
    for (const auto& c : cases)
        EXPECT_EQ(FileAssociation::desktopExecPath(c.path), c.exec) << c.path;
}

} // namespace

namespace {

// The program folder of an installation, and its share folder two levels up.
class Installation : public testing::Test {
protected:
    QString programFolder() const { return dir.path() + "/usr/lib/zentrel/"; }
    // Creates a file below share/ together with its folders. The text in it is arbitrary, since
    // the test below accepts it for the entry and the file type alike.
    void declare(const QString& relative)
    {
        const QString path = dir.path() + "/usr/share/" + relative;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        writeAll(path, "declared");
    }
    QTemporaryDir dir;
};

TEST_F(Installation, DeclaresTheAssociationOnlyWithBothTheEntryAndTheFileType)
{
    // The same folder is asked three times as the files appear: with neither, with the desktop
    // entry alone, and with both.
    ASSERT_TRUE(QDir().mkpath(programFolder()));
    EXPECT_FALSE(FileAssociation::declaredByInstallation(programFolder()));
    declare("applications/zentrel.desktop");
    EXPECT_FALSE(FileAssociation::declaredByInstallation(programFolder()));
    declare("mime/packages/zentrel.xml");
    EXPECT_TRUE(FileAssociation::declaredByInstallation(programFolder()));
    // A build folder or a made executable has no share folder beside it.
    EXPECT_FALSE(FileAssociation::declaredByInstallation(dir.path() + "/usr/"));
}

TEST(InstalledFileType, IsTheOneTheProgramWritesForAUser)
{
    // The comparison is byte for byte, so a change to mimePackage() has to be made in the packaged
    // file as well.
    EXPECT_EQ(readAll(ZENTREL_SOURCE_DIR "/data/package/zentrel.xml"), FileAssociation::mimePackage());
}

} // namespace
