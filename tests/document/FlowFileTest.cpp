/*
 * Checks saving a flow to its text file and loading it back, down to exact bytes, tolerated
 * variations and error messages. The FlowFile fixture holds one document with a recording message
 * sink, and works without widgets until useEditor() attaches the fake host. Tests write files
 * directly or through FlowText, call load_FILE or save_FILE, then look at the collections, the
 * document's file name, folder and modified flag, and the messages. BrokenFiles runs a table of
 * damaged inputs, and the last test covers the question asked before unsaved changes are dropped.
 */
#include "DocumentContext.h"
#include "FakeDocumentHost.h"
#include "FixedMetrics.h"
#include "FlowFileWriter.h"
#include "FlowText.h"
#include "IProjectPrompts.h"
#include "RecordingSink.h"
#include "TestFiles.h"
#include "TextHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <new>

namespace {

using TestFiles::readAll;

// ASSERT_TRUE needs a function that returns void, which is why this wrapper exists. A failure
// leaves only the wrapper, and the calling test goes on with its failure recorded.
void writeAll(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(TestFiles::writeAll(path, bytes));
}

// The members depend on their order: host is built from doc, so doc has to be declared before it.
class FlowFile : public testing::Test {
protected:
    // The document only gets pointers to the sink and the metrics, both members of the same
    // fixture. The folder ends in a separator, so tests can simply append a file name.
    FlowFile() : host(doc)
    {
        doc.messages = &sink;
        doc.metrics = &metrics;
        folder = AddBackslash(dir.path());
    }
    // Must be called before blocks are placed or loaded if they are to have widgets.
    void useEditor() { doc.setHost(&host); }

    // Adds a block straight to the collection, without the edit operations. Shape, width and
    // height are narrowed to 16 bits, so callers have to stay within that range.
    std::shared_ptr<cBlock> place(const char* id, int shape, float left, float top, int width, int height,
                                  const char* action, const char* p1 = "")
    {
        auto b = doc.theBlockCollection.AddShape(qint16(shape), id, left, top);
        b->setShapeWidth(qint16(width));
        b->setShapeHeight(qint16(height));
        b->zAction = action;
        b->zParam1 = p1;
        return b;
    }

    QTemporaryDir dir;
    QString folder;
    DocumentContext doc;
    FakeDocumentHost host;
    RecordingSink sink;
    FixedMetrics metrics;
};

// Pins the exact file format, including line ends, padding and reserved lines, so that a change in
// the writer cannot slip through as harmless.
TEST_F(FlowFile, HelloWorldIsWrittenByteForByte)
{
    useEditor();
    place("id1", 2, 200, 40, 70, 30, "START");
    place("id2", 91, 190, 110, 124, 40, "OUTPUT", "Hello World");
    place("id3", 2, 200, 190, 70, 30, "STOP");
    doc.theLineCollection.AddLine("id1", "id2", "");
    doc.theLineCollection.AddLine("id2", "id3", "");

    // Stands between a value and its label on each labelled line.
    const QByteArray s = "       \t <--";
    QByteArray expected = "3" + s + "SHAPES\r\n2" + s + "LINES\r\n";
    // One block takes 15 lines: the identifier, eight labelled values, two reserved lines, the
    // action and three parameters, of which the last two are empty here. The line numbers expected
    // in BrokenFiles rest on this count.
    const auto record = [&](const char* id, const char* shape, const char* left, const char* top,
                            const char* w, const char* h, const char* action, const char* p1) {
        expected += QByteArray(id) + "\r\n" + shape + s + "TYPE\r\n" + left + s + "LEFT\r\n" + top + s +
                    "TOP\r\n" + w + s + "WIDTH\r\n" + h + s + "HEIGHT\r\n16777215" + s + "BACKCOLOR\r\n0" +
                    s + "BORDERCOLOR\r\n0" + s + "BORDERCOLOR\r\n-reserved 1-\r\n-reserved 2-\r\n" + action +
                    "\r\n" + p1 + "\r\n\r\n\r\n";
    };
    record("id1", "2", "200", "40", "70", "30", "START", "");
    record("id2", "91", "190", "110", "124", "40", "OUTPUT", "Hello World");
    record("id3", "2", "200", "190", "70", "30", "STOP", "");
    // The connections follow after a line of two spaces and a heading. Each takes three lines: the
    // two ends, a reserved line and the caption, empty here.
    expected +=
        "  \r\n---- LINES ---- from,to ----\r\nid1,id2\r\nreserved 1\r\n\r\nid2,id3\r\nreserved 1\r\n\r\n";

    const QString path = folder + "hello.ztp";
    ASSERT_TRUE(doc.save_FILE(path));
    EXPECT_EQ(readAll(path), expected);
    EXPECT_FALSE(doc.bModified);
    EXPECT_EQ(doc.currentFile, ""); // saving does not name the flow
}

// Saves, loads into a second document and saves again. Comparing the two files byte by byte
// catches a value that is lost or altered on the way, even one the single checks do not name.
TEST_F(FlowFile, WhatTheProgramWroteReadsBackToTheSameBytes)
{
    useEditor();
    const auto sql = place("id1", 0, 10.5f, 20.25f, 90, 30, "SQL", "Project1.db");
    // A line break inside a parameter is written as the marker [\n], which keeps the parameter on
    // one line and the record at its fixed length.
    sql->zParam2 = "SELECT *\r\nFROM Names";
    sql->setBGColor(255);
    sql->setBorderColor(65280);
    // A negative colour must survive as it is, and the fractions and the negative left edge used
    // here must do so too.
    sql->setTextColor(-1);
    place("id2", 92, -4, 0.1f, 112, 50, "IF_LESS", "a");
    doc.theLineCollection.AddLine("id1", "id2", "");
    doc.theLineCollection.AddLine("id2", "id1", "YES");
    const QString first = folder + "first.ztp";
    ASSERT_TRUE(doc.save_FILE(first));
    EXPECT_TRUE(readAll(first).contains("SELECT *[\\n]FROM Names\r\n"));

    DocumentContext other;
    FakeDocumentHost otherHost(other);
    other.setHost(&otherHost);
    other.metrics = &metrics;
    ASSERT_TRUE(other.load_FILE(first));
    EXPECT_FALSE(other.bModified);
    // Loading names the flow, which saving does not: file, folder and title are all taken from the
    // path.
    EXPECT_EQ(other.currentFile, first);
    EXPECT_EQ(other.currentFolder, folder);
    EXPECT_EQ(other.title, "first.ztp");
    const auto back = other.theBlockCollection.Item("id1");
    EXPECT_EQ(back->zParam2, "SELECT *\r\nFROM Names");
    EXPECT_FLOAT_EQ(back->shapeLeft(), 10.5f);
    EXPECT_EQ(back->TextColor(), -1);
    EXPECT_EQ(other.theLineCollection.Item(2)->sCaption(), "YES");

    const QString second = folder + "second.ztp";
    ASSERT_TRUE(other.save_FILE(second));
    EXPECT_EQ(readAll(second), readAll(first));
}

// Line breaks are unified rather than kept: a lone line feed and a lone carriage return both come
// back as a CR LF pair.
TEST_F(FlowFile, LoneLineBreaksInsideAParameterDoNotSplitTheRecord)
{
    const auto b = place("id1", 0, 0, 0, 70, 30, "OUTPUT", "one\ntwo\rthree");
    ASSERT_TRUE(doc.save_FILE(folder + "breaks.ztp"));
    DocumentContext other;
    ASSERT_TRUE(other.load_FILE(folder + "breaks.ztp"));
    EXPECT_EQ(other.theBlockCollection.Item(1)->zParam1, "one\r\ntwo\r\nthree");
}

TEST_F(FlowFile, ReaderIsTolerantOfWhatHumansAndOlderProgramsWrite)
{
    // Labels changed or missing, LF line ends, a caption with commas in the
    // target, an upper-case line-break marker.
    const QByteArray text = "2 blocks\n1\nid1\n2\n10\n20\n70\n30\n0\n0\n0\nx\ny\nSTART\na,b\n\n\n"
                            "id2\n2\n10\n90\n70\n30\n0\n0\n0\n\n\nOUTPUT\nHi[\\N]there\n\n\n"
                            "\n\nid1,id2,x\nreserved 1\nNO\n";
    writeAll(folder + "human.ztp", text);
    ASSERT_TRUE(doc.load_FILE(folder + "human.ztp")) << sink.messages.join("|").toStdString();
    // The count line says "2 blocks", so a leading number is enough and the words after it are
    // ignored.
    EXPECT_EQ(doc.theBlockCollection.Count(), 2);
    EXPECT_EQ(doc.theBlockCollection.Item("id2")->zParam1, "Hi\r\nthere");
    EXPECT_EQ(doc.theLineCollection.Item(1)->sFrom(), "id1");
    // The line is split at its first comma, and the rest belongs to the target. No block is called
    // "id2,x", which passes here because no editor is attached; see
    // ConnectionToAMissingBlockStopsTheEditorsLoadOnly.
    EXPECT_EQ(doc.theLineCollection.Item(1)->sTo(), "id2,x");
    EXPECT_EQ(doc.theLineCollection.Item(1)->sCaption(), "NO");
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(FlowFile, LoneCarriageReturnsEndLinesToo)
{
    writeAll(folder + "cr.ztp",
             FlowText().block("id1", "START").block("id2", "STOP").line("id1", "id2").bytes("\r"));
    ASSERT_TRUE(doc.load_FILE(folder + "cr.ztp"));
    EXPECT_EQ(doc.theBlockCollection.Count(), 2);
    EXPECT_EQ(doc.theLineCollection.Count(), 1);
}

// Bytes that are not valid UTF-8 are taken as Windows-1252, where E9, 80 and 96 are é, € and an en
// dash. The second half saves the same text as UTF-8 and must get the same result, so the choice
// is made for each file by its content.
TEST_F(FlowFile, EightBitFilesAreReadAsWindows1252)
{
    QByteArray bytes = FlowText().block("id1", "OUTPUT", "caf\xC3\xA9").bytes();
    bytes.replace("caf\xC3\xA9", "caf\xE9 \x80 \x96");
    writeAll(folder + "old.ztp", bytes);
    ASSERT_TRUE(doc.load_FILE(folder + "old.ztp"));
    EXPECT_EQ(doc.theBlockCollection.Item(1)->zParam1, QString::fromUtf8("café € –"));

    writeAll(folder + "new.ztp", FlowText().block("id1", "OUTPUT", QString::fromUtf8("café € –")).bytes());
    ASSERT_TRUE(doc.load_FILE(folder + "new.ztp"));
    EXPECT_EQ(doc.theBlockCollection.Item(1)->zParam1, QString::fromUtf8("café € –"));
}

// The file gives a position of 300, 400, but without a host there is no shape to hold it, and
// shapeCount stays 0.
TEST_F(FlowFile, NoGuiModeDiscardsGeometryAndMakesNoWidgets)
{
    const QString path =
        FlowText().block("id1", "START", "", "", "", 2, 300, 400).writeTo(dir.path(), "a.ztp");
    ASSERT_TRUE(doc.load_FILE(path));
    const auto b = doc.theBlockCollection.Item(1);
    EXPECT_EQ(b->theObjectShape, nullptr);
    EXPECT_EQ(b->zAction, "START");
    EXPECT_EQ(doc.shapeCount, 0);
}

// The caption of id1 is its 22 characters of text plus two quotes, so 24 * 8 + 20 = 212 replaces
// the stored width of 50. The 90 of id2 stays, as fitting a caption does not shrink a block.
TEST_F(FlowFile, LoadingWidensBlocksWhoseCaptionNeedsIt)
{
    useEditor();
    const QString path = FlowText()
                             .block("id1", "OUTPUT", "a rather long greeting", "", "", 91, 0, 0, 50, 40)
                             .block("id2", "STOP", "", "", "", 2, 0, 0, 90, 30)
                             .writeTo(dir.path(), "wide.ztp");
    ASSERT_TRUE(doc.load_FILE(path));
    EXPECT_EQ(doc.theBlockCollection.Item("id1")->shapeWidth(), 24 * 8 + 20);
    EXPECT_EQ(doc.theBlockCollection.Item("id1")->sCaptionUp(), "output");
    EXPECT_EQ(doc.theBlockCollection.Item("id2")->shapeWidth(), 90);
    EXPECT_TRUE(host.shape(1)->isShown());
}

// loadUnseen loads a flow without widgets for the duration of the callback. Host, bLoadGUI and
// message sink have to be put back even when the callback leaves by an exception, or the editor
// would go on without its canvas.
TEST_F(FlowFile, AnUnseenLoadThatThrowsLeavesTheEditorItsCanvas)
{
    useEditor();
    const QString shown = FlowText().block("id1", "START").writeTo(dir.path(), "shown.ztp");
    const QString called = FlowText().block("id1", "STOP").writeTo(dir.path(), "called.ztp");
    ASSERT_TRUE(doc.load_FILE(shown));
    EXPECT_THROW(doc.loadUnseen(called, []() -> bool { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_EQ(doc.host, &host);
    EXPECT_TRUE(doc.bLoadGUI);
    EXPECT_EQ(doc.messages, &sink);
    // The editor builds the next flow with widgets again.
    ASSERT_TRUE(doc.load_FILE(called));
    EXPECT_NE(doc.theBlockCollection.Item("id1")->theObjectShape, nullptr);
}

// A missing file is noticed before the current flow is cleared, so blocks and file name stay. The
// only sign is the false return value, which makes telling the user the caller's task.
TEST_F(FlowFile, MissingFileChangesNothingAndSaysNothing)
{
    place("id1", 0, 0, 0, 70, 30, "START");
    doc.currentFile = "/somewhere/else.ztp";
    EXPECT_FALSE(doc.load_FILE(folder + "missing.ztp"));
    EXPECT_EQ(doc.theBlockCollection.Count(), 1);
    EXPECT_EQ(doc.currentFile, "/somewhere/else.ztp");
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(FlowFile, FlowNamesAreFoundWithoutRegardToCase)
{
    FlowText().block("id1", "START").writeTo(dir.path(), "fact.ztp");
    ASSERT_TRUE(doc.load_FILE(folder + "Fact.ztp"));
    // The name recorded is the one on disk, "fact.ztp", not the spelling that was asked for.
    EXPECT_EQ(doc.currentFile, folder + "fact.ztp");
}

// A damaged file with the part of the message it must cause. blocksKept counts the records read in
// full before the fault.
struct BrokenCase {
    const char* name;
    QByteArray bytes;
    const char* why; // expected in the description
    int blocksKept;
};

class BrokenFiles : public testing::TestWithParam<BrokenCase> {};

// Unlike a missing file, a broken one has already replaced the old flow when the fault is found.
TEST_P(BrokenFiles, StopWithErrorLoadingNamingTheLineAndKeepWhatWasRead)
{
    const BrokenCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = AddBackslash(dir.path()) + "broken.ztp";
    writeAll(path, c.bytes);
    DocumentContext doc;
    RecordingSink sink;
    doc.messages = &sink;
    // Folder and flag start with values of their own, so the checks below can tell what a failed
    // load resets from what it leaves alone: the file name is emptied and the flag lowered, but
    // the folder stays.
    doc.currentFolder = "/previous/";
    doc.setModified(true);
    EXPECT_FALSE(doc.load_FILE(path));
    ASSERT_EQ(sink.messages.size(), 1) << sink.messages.join("|").toStdString();
    const QString message = sink.messages.front();
    EXPECT_TRUE(message.startsWith("Error loading: " + path + "\r\n")) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.why))) << message.toStdString();
    EXPECT_EQ(doc.theBlockCollection.Count(), c.blocksKept);
    EXPECT_EQ(doc.currentFile, "");
    EXPECT_EQ(doc.currentFolder, "/previous/");
    EXPECT_FALSE(doc.bModified);
}

// A sound file that the table damages in one respect at a time.
QByteArray twoBlocks()
{
    return FlowText().block("id1", "START").block("id2", "STOP").line("id1", "id2").bytes();
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenFiles,
    testing::Values(BrokenCase{"empty", "", "Line 1: the file ends", 0},
                    BrokenCase{"endsInsideSecondBlock", twoBlocks().left(twoBlocks().indexOf("id2") + 20),
                               "the file ends where the LEFT of block 2", 1},
                    BrokenCase{"hugeCountShortFile", "30000\r\n0\r\nid1\r\n", "Line 4: the file ends", 0},
                    BrokenCase{"countTooBig", "70000\r\n0\r\n", "Line 1: the number", 0},
                    BrokenCase{"widthTooBig", twoBlocks().replace("70       \t <--WIDTH", "40000"),
                               "Line 7: the number", 0},
                    BrokenCase{"duplicateIdentifier",
                               FlowText().block("id1", "START").block("ID1", "STOP").bytes(),
                               "Line 18: the identifier ID1", 1},
                    BrokenCase{"connectionWithoutComma", twoBlocks().replace("id1,id2", "id1 id2"),
                               "connection 1 has no comma", 2},
                    BrokenCase{"separatorMissing",
                               FlowText().block("id1", "START").bytes().left(200) + "\r\n", "the file ends",
                               0}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// A count line without a number reads as 0. With no blocks and no connections only the two
// separator lines remain, and their content is not checked. A file with no lines at all is an
// error instead, as the case "empty" shows.
TEST_F(FlowFile, FourLinesWithoutNumbersReadAsAnEmptyFlow)
{
    writeAll(folder + "empty.ztp", "x\r\ny\r\n\r\n\r\n");
    EXPECT_TRUE(doc.load_FILE(folder + "empty.ztp"));
    EXPECT_EQ(doc.theBlockCollection.Count(), 0);
}

// The noise is the same on each run. The factor 7919 is odd, so each stretch of 256 bytes holds
// every byte value once.
TEST_F(FlowFile, BinaryGarbageEndsInAMessageNotACrash)
{
    QByteArray garbage;
    for (int i = 0; i < 5000; ++i)
        garbage += char((i * 7919) % 256);
    // A lone carriage return would end a line too. Taking them out leaves the line feed as the
    // only line end in the noise, and it has to happen before the counts with their CR LF are put
    // in front.
    garbage.replace('\r', 'x');
    garbage.prepend("2\r\n0\r\nid1\r\n"); // counts that point into the noise
    writeAll(folder + "noise.ztp", garbage);
    EXPECT_FALSE(doc.load_FILE(folder + "noise.ztp"));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages.front().startsWith("Error loading: "));
}

// Without an editor the connection is just stored with its two identifiers. With one, a line has
// to be drawn between two shapes, so a missing end stops the load with a message naming the
// connection and both ends.
TEST_F(FlowFile, ConnectionToAMissingBlockStopsTheEditorsLoadOnly)
{
    const QByteArray bytes = FlowText().block("id1", "START").line("id1", "id9").bytes();
    writeAll(folder + "dangling.ztp", bytes);
    EXPECT_TRUE(doc.load_FILE(folder + "dangling.ztp")); // no-GUI: the engine finds out later
    EXPECT_EQ(doc.theLineCollection.Count(), 1);

    useEditor();
    EXPECT_FALSE(doc.load_FILE(folder + "dangling.ztp"));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages.front().contains("connection 1 leads from id1 to id9"));
}

// An empty end is milder than an unknown block: a message is recorded, that connection is left out
// and the load still succeeds with the one after it.
TEST_F(FlowFile, AnEmptyConnectionEndIsReportedAndSkipped)
{
    writeAll(folder + "half.ztp",
             FlowText().block("id1", "START").line("id1", "").line("id1", "id1").bytes());
    EXPECT_TRUE(doc.load_FILE(folder + "half.ztp"));
    EXPECT_EQ(doc.theLineCollection.Count(), 1);
    EXPECT_EQ(sink.messages, QStringList{"Cannot make a link!!!!"});
}

TEST_F(FlowFile, LoadSeesTheFileAsItIsOnDiskNow)
{
    const QString path = folder + "changing.ztp";
    writeAll(path, FlowText().block("id1", "OUTPUT", "aaaa").bytes());
    ASSERT_TRUE(doc.load_FILE(path));
    // Same size, different text and time: the cached parse must not be used.
    writeAll(path, FlowText().block("id1", "OUTPUT", "bbbb").bytes());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Moving the time five seconds ahead makes sure it differs even on a file system with coarse
    // time stamps. Qt can set it only while the file is open.
    f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    f.close();
    ASSERT_TRUE(doc.load_FILE(path));
    EXPECT_EQ(doc.theBlockCollection.Item(1)->zParam1, "bbbb");
}

// Here neither size nor time gives the change away: all three versions have four letters and one
// stamp. A parse kept under size and time alone would return "aaaa" in the second round.
TEST_F(FlowFile, AFileRewrittenWithinOneClockTickIsStillReadAgain)
{
    const QString path = folder + "quick.ztp";
    const QDateTime stamp = QDateTime::currentDateTime();
    for (const char* text : {"aaaa", "bbbb", "cccc"}) {
        writeAll(path, FlowText().block("id1", "OUTPUT", text).bytes());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(stamp, QFileDevice::FileModificationTime); // same size, same time
        f.close();
        ASSERT_TRUE(doc.load_FILE(path));
        EXPECT_EQ(doc.theBlockCollection.Item(1)->zParam1, text);
    }
}

// Placing the block has raised the flag. A failed save must leave it up, so that the user is still
// asked about the unsaved changes later.
TEST_F(FlowFile, FailedSaveKeepsTheOldFileAndTheModifiedFlag)
{
    place("id1", 0, 0, 0, 70, 30, "START");
    const QString missingFolder = folder + "no/such/folder/x.ztp";
    EXPECT_FALSE(doc.save_FILE(missingFolder));
    EXPECT_TRUE(doc.bModified);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages.front().startsWith("Error saving: " + missingFolder + "\r\n"));

    // A folder standing where the file should be cannot be replaced.
    QDir(folder).mkdir("taken.ztp");
    EXPECT_FALSE(doc.save_FILE(folder + "taken.ztp"));
    // The folder must still be there, which shows that the failed save did not remove it to make
    // room.
    EXPECT_TRUE(QFileInfo(folder + "taken.ztp").isDir());
    EXPECT_TRUE(doc.bModified);
}

// Stands in for the user: gives the same answer each time and records what was asked.
class ScriptedPrompts : public IProjectPrompts {
public:
    explicit ScriptedPrompts(Answer answer) : m_answer(answer) {}
    Answer askYesNoCancel(const QString& title, const QString& text) override
    {
        asked << title + "|" + text;
        return m_answer;
    }
    // Only counts the call and does not lower the modified flag. That is why the test below can
    // ask again with No and Cancel without raising it anew.
    void saveProject() override { ++saves; }
    QStringList asked;
    int saves = 0;

private:
    Answer m_answer;
};

// The return value says whether the caller may go on. It is true without a question when nothing
// was modified, true after Yes, which saves first, and after No, which does not, and false after
// Cancel.
TEST(AskSaveChanges, AsksOnlyWhenModifiedAndCancelStops)
{
    DocumentContext doc;
    ScriptedPrompts yes(IProjectPrompts::Answer::Yes);
    EXPECT_TRUE(doc.askSaveChanges(yes));
    EXPECT_TRUE(yes.asked.isEmpty());

    doc.setModified(true);
    EXPECT_TRUE(doc.askSaveChanges(yes));
    EXPECT_EQ(yes.saves, 1);
    EXPECT_EQ(yes.asked, QStringList{"Save changes?|Project Untitled isn't saved!\r\n\r\nSave changes?"});

    // The question names the file without its folder, main.ztp here. The flow without a file name
    // was called Untitled above.
    doc.currentFile = "/flows/main.ztp";
    ScriptedPrompts no(IProjectPrompts::Answer::No);
    EXPECT_TRUE(doc.askSaveChanges(no));
    EXPECT_EQ(no.saves, 0);
    EXPECT_EQ(no.asked, QStringList{"Save changes?|Project main.ztp isn't saved!\r\n\r\nSave changes?"});

    ScriptedPrompts cancel(IProjectPrompts::Answer::Cancel);
    EXPECT_FALSE(doc.askSaveChanges(cancel));
    EXPECT_EQ(cancel.saves, 0);
}

} // namespace
