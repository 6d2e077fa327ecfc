/*
 * Checks the text form of a window definition, where each field ends with a bar. getNextToken cuts
 * one field off the front of the text, and the size, the events and the object records are all
 * laid out as such fields. Reading is tolerant: missing fields become empty or 0. The write
 * functions produce the same layout, so the last test can feed their output back to the reader and
 * compare.
 */
#include "WindowDefinition.h"

#include <gtest/gtest.h>

using namespace WindowDefinition;

TEST(WindowDefinitionTest, GetNextTokenTakesUpToTheSeparatorOrLeavesTheTextAlone)
{
    QString text = QStringLiteral("BUTTON|Ok|");
    EXPECT_EQ(getNextToken(text), "BUTTON");
    EXPECT_EQ(text, "Ok|");
    EXPECT_EQ(getNextToken(text), "Ok");
    EXPECT_EQ(text, "");

    // The bar is a terminator, not a divider. Without one the result is empty and the text stays
    // whole, so a caller that loops until the text is empty would never end.
    QString noSeparator = QStringLiteral("4365");
    EXPECT_EQ(getNextToken(noSeparator), "");
    EXPECT_EQ(noSeparator, "4365");

    // Only one bar goes per call, so an empty field still holds its place.
    QString empties = QStringLiteral("||x");
    EXPECT_EQ(getNextToken(empties), "");
    EXPECT_EQ(empties, "|x");
}

TEST(WindowDefinitionTest, SizeAndEventsReadTolerantly)
{
    struct Case {
        const char* text;
        double width;
        double height;
    };
    // In "4365|3585" the first token is 4365, and the rest has no bar, so the height comes from an
    // empty token and reads as 0.
    const Case cases[] = {
        {"4365|3585|", 4365, 3585},
        {"4365|3585", 4365, 0}, // the second field lacks its terminator
        {"4365 3585", 0, 0},    // no terminators at all
        {"", 0, 0},
        {" 12.5e2|x|", 1250, 0}, // leading blanks, exponent; no number reads 0
        {"4365|3585|junk after", 4365, 3585},
    };
    for (const Case& c : cases) {
        const WindowSize size = readSize(QString::fromLatin1(c.text));
        EXPECT_EQ(size.width, c.width) << c.text;
        EXPECT_EQ(size.height, c.height) << c.text;
    }

    const WindowEvents both = readEvents(QStringLiteral("Loaded|Resized|"));
    EXPECT_EQ(both.onLoad, "Loaded");
    EXPECT_EQ(both.onResize, "Resized");
    const WindowEvents none = readEvents(QStringLiteral("||"));
    EXPECT_TRUE(none.onLoad.isEmpty());
    EXPECT_TRUE(none.onResize.isEmpty());
    EXPECT_TRUE(readEvents(QString()).onLoad.isEmpty());
}

TEST(WindowDefinitionTest, ObjectRecordsReadInOrderUpToAnEmptyType)
{
    // A record has nine fields. Only the bar separates them, so the line break stays inside the
    // text of the second record. The third begins with an empty type, which ends the reading, and
    // what follows yields no record.
    const QString text = QStringLiteral("BUTTON|OkButton|button|705|600|1245|480|Greet||"
                                        "TAREA|Notes|line one\r\nline two|1950|1380|1590|660||Menu|"
                                        "|ignored|after|the|empty|type|");
    const QList<ObjectRecord> records = readObjects(text);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0], (ObjectRecord{"BUTTON", "OkButton", "button", 705, 600, 1245, 480, "Greet", ""}));
    EXPECT_EQ(records[1].text, "line one\r\nline two");
    EXPECT_EQ(records[1].function1, "");
    EXPECT_EQ(records[1].function2, "Menu");
    EXPECT_TRUE(readObjects(QString()).isEmpty());
}

TEST(WindowDefinitionTest, TruncatedAndOddRecordsStillGiveWholeRecords)
{
    // A record cut short: the fields that are missing read as empty or 0.
    const QList<ObjectRecord> cut = readObjects(QStringLiteral("PIC|Map||10|20|"));
    ASSERT_EQ(cut.size(), 1);
    EXPECT_EQ(cut[0], (ObjectRecord{"PIC", "Map", "", 10, 20, 0, 0, "", ""}));

    // An unknown kind is handed on as it stands: the form decides.
    const QList<ObjectRecord> odd = readObjects(QStringLiteral("LABEL|L1|x|1|2|3|4|||TBOX|T1|t|5|6|7|8|||"));
    // The unknown kind still uses up its nine fields, otherwise TBOX would not be read as the
    // start of the next record.
    ASSERT_EQ(odd.size(), 2);
    EXPECT_EQ(odd[0].type, "LABEL");
    EXPECT_EQ(odd[1].name, "T1");
}

TEST(WindowDefinitionTest, GeometryRoundsHalvesToEvenAndStaysInSixteenBits)
{
    struct Case {
        const char* token;
        qint16 value;
    };
    // Halves go to the even neighbour: 10.5 to 10, 11.5 to 12, -3.5 to -4. Values outside -32768
    // to 32767 stop at the nearer limit; 40000 cut down to sixteen bits would instead turn into
    // -25536. Text without a number, "nan" included, gives 0.
    const Case cases[] = {
        {"705", 705}, {"10.5", 10},     {"11.5", 12},       {"-3.5", -4},     {"abc", 0},
        {"", 0},      {"40000", 32767}, {"-40000", -32768}, {"1e300", 32767}, {"nan", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(geometryValue(QString::fromLatin1(c.token)), c.value) << c.token;
}

TEST(WindowDefinitionTest, WritingGivesTheTextReadingAccepts)
{
    EXPECT_EQ(writeSize(4365, 3585), "4365|3585|");
    EXPECT_EQ(writeEvents({"", ""}), "||");
    EXPECT_EQ(writeEvents({"Start", "Fit"}), "Start|Fit|");
    const ObjectRecord button{"BUTTON", "OkButton", "button", 705, 600, 1245, 480, "Greet", ""};
    // Both function fields are closed by their own bar, so the empty last one shows as a second
    // bar at the end.
    EXPECT_EQ(writeObject(button), "BUTTON|OkButton|button|705|600|1245|480|Greet||");

    const ObjectRecord area{"TAREA", "Notes", "a\r\nb", -5, 0, 1, 32767, "", "Menu"};
    // Records can be joined directly because each one ends with a bar.
    const QList<ObjectRecord> back = readObjects(writeObject(button) + writeObject(area));
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0], button);
    EXPECT_EQ(back[1], area);
}
