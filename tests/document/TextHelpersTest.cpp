/*
 * Covers the small text and path helpers: splitting a path, replacing text without regard to case,
 * encoding line breaks, stripping quotes and finding files. The path and text tests compare plain
 * strings, while the file tests create real files in a temporary folder that is removed when the
 * test ends.
 */
#include "TextHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* path;
    const char* folder;
    const char* file;
};

class PathSplit : public testing::TestWithParam<PathCase> {};

TEST_P(PathSplit, FolderKeepsItsSeparatorAndFileNameIsTheRest)
{
    const PathCase& c = GetParam();
    EXPECT_EQ(GetFolder(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder));
    EXPECT_EQ(GetFileName(QString::fromUtf8(c.path)), QString::fromUtf8(c.file));
}

// In each row folder and file joined give the path back. The cut comes after the last slash, so
// "/flows/" has an empty file name and "main.ztp" an empty folder.
INSTANTIATE_TEST_SUITE_P(Paths, PathSplit,
                         testing::Values(PathCase{"/home/ann/flows/main.ztp", "/home/ann/flows/", "main.ztp"},
                                         PathCase{"main.ztp", "", "main.ztp"},
                                         PathCase{"/main.ztp", "/", "main.ztp"},
                                         PathCase{"/flows/", "/flows/", ""}, PathCase{"", "", ""}));

// The separator added is a forward slash, despite the helper's name. Empty text also gets one and
// so becomes the root folder.
TEST(TextHelpers, AddBackslashAppendsOneSeparatorOnlyWhenMissing)
{
    EXPECT_EQ(AddBackslash("/home/flows"), "/home/flows/");
    EXPECT_EQ(AddBackslash("/home/flows/"), "/home/flows/");
    EXPECT_EQ(AddBackslash(""), "/");
}

TEST(TextHelpers, ReplaceFirstIgnoresCaseAndReportsWhetherItReplaced)
{
    QString text = "aXbx";
    // The lower case x matches the capital X at index 1, and the later x stays because only the
    // first match is replaced.
    EXPECT_TRUE(ReplaceFirst(text, "x", "-"));
    EXPECT_EQ(text, "a-bx");
    QString none = "abc";
    EXPECT_FALSE(ReplaceFirst(none, "z", "-"));
    EXPECT_EQ(none, "abc");
}

// In the second case "aab" becomes "ab" after one pass and "b" after the next. In the third each
// original x is doubled once, giving four.
TEST(TextHelpers, ReplaceAllReplacesEveryOccurrenceInAnyCase)
{
    EXPECT_EQ(ReplaceAll("AbAB", "b", "c"), "AcAc");
    // Text produced by a replacement takes part in later passes.
    EXPECT_EQ(ReplaceAll("aab", "ab", "b"), "b");
    // A replacement containing the search text must still end.
    EXPECT_EQ(ReplaceAll("xx", "x", "xx"), "xxxx");
}

TEST(TextHelpers, NewlineEncodingRoundTripsAndDecodesAnyCase)
{
    const QString twoLines = "SELECT *\r\nFROM T";
    // The escaped literal stands for four characters: a bracket, a backslash, an n and a bracket.
    // They replace the whole carriage return and line feed pair.
    EXPECT_EQ(EncodeNewlines(twoLines), "SELECT *[\\n]FROM T");
    EXPECT_EQ(DecodeNewlines(EncodeNewlines(twoLines)), twoLines);
    EXPECT_EQ(DecodeNewlines("a[\\N]b"), "a\r\nb");
    EXPECT_EQ(DecodeNewlines("a[\\n][\\n]b"), "a\r\n\r\nb");
}

TEST(TextHelpers, StripQuotesRemovesOnlyOneSurroundingPair)
{
    EXPECT_EQ(StripQuotes("\"Hello\""), "Hello");
    EXPECT_EQ(StripQuotes("\"Hello"), "\"Hello");
    EXPECT_EQ(StripQuotes("\"\"x\"\""), "\"x\"");
    EXPECT_EQ(StripQuotes("\"\""), "");
    // A single quote cannot be both the opening and the closing one, so it is left alone.
    EXPECT_EQ(StripQuotes("\""), "\"");
    EXPECT_EQ(StripQuotes(""), "");
}

TEST(TextHelpers, FlowFilesAreFoundWithoutRegardToCaseExactMatchFirst)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = AddBackslash(dir.path());
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(folder + "fact.ztp").open(QIODevice::WriteOnly);
    EXPECT_EQ(ResolveFlowPath("Fact.ztp", folder), folder + "fact.ztp");
    EXPECT_EQ(ResolveFlowPath("fact.ztp", folder), folder + "fact.ztp");
    // A path that already names its folder is not joined to the one passed in.
    EXPECT_EQ(ResolveFlowPath(folder + "FACT.ZTP", "/nowhere/"), folder + "fact.ztp");
    EXPECT_EQ(ResolveFlowPath("other.ztp", folder), "");
    EXPECT_EQ(ResolveFlowPath("", folder), "");

    // Adds a second spelling, which is a separate file only where the file system tells case
    // apart. Each exact spelling must then find itself.
    QFile(folder + "Fact.ztp").open(QIODevice::WriteOnly);
    EXPECT_EQ(FindFileNoCase(folder + "Fact.ztp"), folder + "Fact.ztp");
    EXPECT_EQ(FindFileNoCase(folder + "fact.ztp"), folder + "fact.ztp");
}

TEST(TextHelpers, FileExistsIsFalseForAnythingMissing)
{
    QTemporaryDir dir;
    // A folder counts as existing too, not just a regular file.
    EXPECT_TRUE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(dir.path() + "/missing"));
    EXPECT_FALSE(FileExists(""));
}

} // namespace
