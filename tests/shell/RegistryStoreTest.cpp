/*
 * Checks what RegistryStore does with its two sorts of root: the HK names, whose values share one
 * store file, and the path of an existing ini file, which is edited in place. The tests write with
 * WriteRegistryValue, read back with ReadRegistryValue, and compare the result, the text handed
 * back and the warnings the fixture collects. Failures matter as much as successes here, since a
 * read that finds nothing must hand back the default and a refused write must leave the files
 * alone.
 */
#include "RegistryStore.h"
#include "QStringPrinter.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Warnings are compared as text and title joined by a bar, the form in which the fixture's store()
// records them.
const QString kTopKey = QStringLiteral("Unable to decode registry key or find .ini file.|fTopKey");
const QString kWriteValue = QStringLiteral("Unable to write registry or .ini file value.|fWriteValue");

using TestFiles::readAll;
using TestFiles::writeAll;

class Registry : public testing::Test {
protected:
    QString root() const { return dir.path() + '/'; }
    QString storePath() const { return RegistryStore::storePathIn(root() + "config"); }
    // Each call makes a new store on the same file, reporting to the same list. The callback holds
    // a pointer to the fixture, so a store must not outlive its test.
    RegistryStore store()
    {
        return RegistryStore(storePath(), [this](const QString& text, const QString& title) {
            warnings << text + '|' + title;
        });
    }

    QTemporaryDir dir;
    QStringList warnings;
};

TEST_F(Registry, RootNamesInAnyCaseAndExistingFilesAreRoots)
{
    ASSERT_TRUE(writeAll(root() + "settings.ini", "[a]\nb=c\n"));
    // A folder whose name ends in .ini exists but is not a file, so it must not be taken for an
    // ini root.
    ASSERT_TRUE(QDir().mkpath(root() + "folder.ini"));
    using R = RegistryStore::RootKey;
    const struct {
        QString name;
        R root;
    } cases[] = {{"HKCR", R::ClassesRoot},
                 {"hkcu", R::CurrentUser},
                 {"Hklm", R::LocalMachine},
                 {"hku", R::Users},
                 {"HKDD", R::DynData},
                 {"hkCC", R::CurrentConfig},
                 {root() + "settings.ini", R::IniFile},
                 {"HKXX", R::None},
                 {"", R::None},
                 {root() + "missing.ini", R::None},
                 {root() + "folder.ini", R::None}};
    RegistryStore s = store();
    for (const auto& c : cases) {
        // Cleared for each case, so that a warning can only come from the name being tried.
        warnings.clear();
        EXPECT_EQ(s.GetRootKey(c.name), c.root) << c.name.toStdString();
        // Only a name that is no root at all is worth a warning.
        EXPECT_EQ(warnings, c.root == R::None ? QStringList{kTopKey} : QStringList{}) << c.name.toStdString();
    }
}

TEST_F(Registry, TextValuesComeBackExactly)
{
    // These are texts that a simple line of name=value would damage: outer blanks, quotes,
    // backslashes, line breaks, separators, comment signs and a letter beyond ASCII. The empty
    // text must count as a value that is there.
    const QString values[] = {"Zentrel Project",   "",
                              "  blanks around  ", "\"quoted\"",
                              "back\\slash\\",     "two\r\nlines",
                              "a=b; [c] # d",      QString::fromUtf8("fl\xC3\xB6w")};
    RegistryStore s = store();
    for (const QString& v : values) {
        // All texts go to the same key, so each write also has to replace the one before it.
        ASSERT_TRUE(s.WriteRegistryValue("HKCR", "Zentrel\\shell\\open\\command", "", "S", v));
        QString read;
        // The kind is written as "S" and read as "s", so its case does not matter. None of the
        // texts equals "default", so falling back to it would show.
        EXPECT_TRUE(s.ReadRegistryValue("HKCR", "Zentrel\\shell\\open\\command", "", "s", "default", read));
        EXPECT_EQ(read, v);
    }
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(Registry, KeysAreFoundWithoutRegardToCaseButRootsAndNamesKeepApart)
{
    RegistryStore s = store();
    // Written under "hkcr" and found below under "HKCR", so the root's spelling does not split the
    // store.
    ASSERT_TRUE(s.WriteRegistryValue("hkcr", "Zentrel\\DefaultIcon", "", "S", "icon,0"));
    // A named value on the same key must not replace the unnamed one.
    ASSERT_TRUE(s.WriteRegistryValue("HKCR", "Zentrel\\DefaultIcon", "Other", "S", "other"));
    // The row with the key "Zentrel" asks for the parent of a key that has values. It has none of
    // its own, so the default comes back.
    const struct {
        const char* root;
        const char* key;
        const char* name;
        bool found;
        const char* value;
    } cases[] = {{"HKCR", "Zentrel\\DefaultIcon", "", true, "icon,0"},
                 {"HKCR", "ZENTREL\\defaulticon", "", true, "icon,0"},
                 {"HKCR", "Zentrel\\DefaultIcon", "other", true, "other"},
                 {"HKCU", "Zentrel\\DefaultIcon", "", false, "dflt"},
                 {"HKCR", "Zentrel", "", false, "dflt"},
                 {"HKCR", "Zentrel\\DefaultIcon", "Missing", false, "dflt"}};
    for (const auto& c : cases) {
        // Filled beforehand to show that a failed read replaces the old text with the default
        // instead of leaving it.
        QString read = "stale";
        EXPECT_EQ(s.ReadRegistryValue(c.root, c.key, c.name, "S", "dflt", read), c.found) << c.key;
        EXPECT_EQ(read, c.value) << c.key;
    }
}

TEST_F(Registry, TruthValuesAreAKindOfTheirOwn)
{
    RegistryStore s = store();
    // What is written comes back as either "True" or "False": "-1" and "yes" become "True", while
    // "0" and the empty text become "False". An empty truth value is still found, not treated as
    // missing.
    const struct {
        const char* written;
        const char* read;
    } cases[] = {{"True", "True"}, {"-1", "True"},     {"yes", "True"},
                 {"0", "False"},   {"false", "False"}, {"", "False"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(s.WriteRegistryValue("HKCU", "Software\\Zentrel", "Flag", "B", c.written));
        QString read;
        EXPECT_TRUE(s.ReadRegistryValue("HKCU", "Software\\Zentrel", "Flag", "B", "x", read));
        EXPECT_EQ(read, c.read) << c.written;
        // Read as text, a truth value is not there.
        EXPECT_FALSE(s.ReadRegistryValue("HKCU", "Software\\Zentrel", "Flag", "S", "x", read));
        EXPECT_EQ(read, "x");
    }
}

TEST_F(Registry, InvalidRootWarnsAndTouchesNothing)
{
    RegistryStore s = store();
    EXPECT_FALSE(s.WriteRegistryValue("HKEY_NOWHERE", ".ztp", "", "S", "Zentrel"));
    // Writing warns twice, first about the root and then about the failed write. Reading, checked
    // below, gives only the first of these.
    EXPECT_EQ(warnings, (QStringList{kTopKey, kWriteValue}));
    warnings.clear();
    QString read;
    EXPECT_FALSE(s.ReadRegistryValue("HKEY_NOWHERE", ".ztp", "", "S", "dflt", read));
    EXPECT_EQ(read, "dflt");
    EXPECT_EQ(warnings, QStringList{kTopKey});
    EXPECT_FALSE(QFileInfo::exists(storePath()));
}

TEST_F(Registry, StoreThatCannotBeWrittenWarns)
{
    // The configuration folder is a file, so the store's folder cannot be made.
    ASSERT_TRUE(writeAll(root() + "config", "not a folder"));
    RegistryStore s = store();
    EXPECT_FALSE(s.WriteRegistryValue("HKCR", ".ztp", "", "S", "Zentrel"));
    // HKCR is a valid root, so the failed write is the only thing to warn about.
    EXPECT_EQ(warnings, QStringList{kWriteValue});
    QString read;
    EXPECT_FALSE(s.ReadRegistryValue("HKCR", ".ztp", "", "S", "", read));
    EXPECT_EQ(read, "");
}

TEST_F(Registry, IniFileRootReadsAndWritesSectionsAndEntries)
{
    const QString ini = root() + "app.ini";
    // The file mixes a comment, CR LF line ends, blanks around the equals sign and a quoted value,
    // so that both reading and rewriting can go wrong.
    ASSERT_TRUE(
        writeAll(ini, "; kept\r\n[Window]\r\nLeft = 10 \r\nTitle=\"  My Flow  \"\r\n\r\n[Other]\r\nx=1\r\n"));
    RegistryStore s = store();

    // Blanks around an unquoted value are dropped, so "Left = 10 " gives "10", while quotes are
    // removed and the blanks inside them kept. Sections and names match in any case, an entry
    // belongs to its own section only, and asking for kind "B" finds nothing in an ini file.
    const struct {
        const char* section;
        const char* name;
        const char* kind;
        bool found;
        const char* value;
    } reads[] = {{"Window", "Left", "S", true, "10"},     {"window", "TITLE", "s", true, "  My Flow  "},
                 {"Other", "x", "S", true, "1"},          {"Window", "x", "S", false, "dflt"},
                 {"Missing", "Left", "S", false, "dflt"}, {"Window", "Left", "B", false, "dflt"}};
    for (const auto& r : reads) {
        QString read;
        EXPECT_EQ(s.ReadRegistryValue(ini, r.section, r.name, r.kind, "dflt", read), r.found) << r.name;
        EXPECT_EQ(read, r.value) << r.name;
    }

    // Replaces the line "Left = 10 " by "left=20": the entry takes the caller's spelling, while
    // the section header keeps its own.
    ASSERT_TRUE(s.WriteRegistryValue(ini, "WINDOW", "left", "S", "20"));
    // A new entry goes after the last one of its section, before the blank line, so it does not
    // slip into [Other].
    ASSERT_TRUE(s.WriteRegistryValue(ini, "Window", "Top", "S", "5"));
    // A section not yet in the file is added at the end, after a blank line.
    ASSERT_TRUE(s.WriteRegistryValue(ini, "New", "Name", "S", "value"));
    EXPECT_EQ(readAll(ini),
              QByteArray("; kept\r\n[Window]\r\nleft=20\r\nTitle=\"  My Flow  \"\r\nTop=5\r\n\r\n"
                         "[Other]\r\nx=1\r\n\r\n[New]\r\nName=value\r\n"));

    // Only text goes into an ini file, and only what fits on a line.
    const QByteArray before = readAll(ini);
    EXPECT_FALSE(s.WriteRegistryValue(ini, "Window", "Flag", "B", "True"));
    EXPECT_EQ(warnings, QStringList{kWriteValue});
    warnings.clear();
    // Unlike the wrong kind above, a text with a line break is refused without a warning, so the
    // caller learns of it only from the result.
    EXPECT_FALSE(s.WriteRegistryValue(ini, "Window", "Text", "S", "two\nlines"));
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(readAll(ini), before);
    // An ini root works on its own file and never creates the store.
    EXPECT_FALSE(QFileInfo::exists(storePath()));
}

TEST_F(Registry, IniEntriesAreCutTo254Characters)
{
    const QString ini = root() + "long.ini";
    // 300 letters are more than the limit, and the read still succeeds with the shortened text.
    ASSERT_TRUE(writeAll(ini, "[s]\nv=" + QByteArray(300, 'a') + "\n"));
    QString read;
    ASSERT_TRUE(store().ReadRegistryValue(ini, "s", "v", "S", "", read));
    EXPECT_EQ(read, QString(RegistryStore::kMaxIniValueLength, 'a'));
}

} // namespace
