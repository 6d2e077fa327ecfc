// Flow files damaged the way files from classmates, mail programs and old
// disks are: cut short anywhere, with NUL bytes, with lines of megabytes, with
// bytes that are not UTF-8. Each must load or fail with "Error loading: ",
// never crash, and whatever loads must save and load again unchanged.
#include "DocumentContext.h"
#include "FakeDocumentHost.h"
#include "FixedMetrics.h"
#include "FlowText.h"
#include "RecordingSink.h"
#include "TextHelpers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A document as the editor has it, or as a made executable has it.
struct Document {
    explicit Document(bool editor) : host(doc)
    {
        doc.messages = &sink;
        doc.metrics = &metrics;
        if (editor)
            doc.setHost(&host);
    }
    DocumentContext doc;
    FakeDocumentHost host;
    RecordingSink sink;
    FixedMetrics metrics;
};

class FlowFileDamage : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = AddBackslash(dir.path()) + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(f.write(bytes), bytes.size());
        return path;
    }

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Saves what `from` holds and loads it into a new editor document.
    std::unique_ptr<Document> saveAndReload(Document& from, const QString& name)
    {
        const QString path = AddBackslash(dir.path()) + name;
        EXPECT_TRUE(from.doc.save_FILE(path));
        auto again = std::make_unique<Document>(true);
        EXPECT_TRUE(again->doc.load_FILE(path)) << again->sink.messages.join('|').toStdString();
        return again;
    }

    QTemporaryDir dir;
};

// Three blocks, a multi-line parameter, a captioned connection, and an empty
// caption on the last line, so that only the final line break can go
// missing without losing part of a record.
QByteArray sampleFlow()
{
    return FlowText()
        .block("id1", "START", "n")
        .block("id2", "OUTPUT", "two\r\nlines", "n")
        .block("id3", "IF_LESS", "n", "10", "", 92)
        .block("id4", "STOP")
        .line("id1", "id2")
        .line("id2", "id3")
        .line("id3", "id2", "YES")
        .line("id3", "id4", "")
        .bytes();
}

TEST_F(FlowFileDamage, AFileCutShortAnywhereFailsWithAMessageAndKeepsWhatCameBefore)
{
    const QByteArray whole = sampleFlow();
    for (const bool editor : {false, true}) {
        int keptBefore = 0;
        for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
            const QString path = write(QStringLiteral("cut.ztp"), whole.left(cut));
            Document d(editor);
            const bool loaded = d.doc.load_FILE(path);
            const std::string where = (editor ? "editor, cut at " : "no-GUI, cut at ") + std::to_string(cut);
            // Only the last line break may be missing: its empty caption
            // line still ends at the CR.
            ASSERT_EQ(loaded, cut >= whole.size() - 1) << where;
            EXPECT_FALSE(d.doc.bModified) << where;
            const int kept = d.doc.theBlockCollection.Count();
            EXPECT_GE(kept, keptBefore) << where << ": a longer file never keeps fewer blocks";
            keptBefore = kept;
            if (loaded)
                continue;
            ASSERT_FALSE(d.sink.messages.isEmpty()) << where;
            EXPECT_TRUE(d.sink.messages.last().startsWith("Error loading: " + path + "\r\nLine "))
                << where << ": " << d.sink.messages.last().toStdString();
            EXPECT_EQ(d.doc.currentFile, "") << where;
        }
        EXPECT_EQ(keptBefore, 4);
    }
}

TEST_F(FlowFileDamage, NulBytesAreCharactersLikeAnyOther)
{
    QByteArray bytes =
        FlowText().block("id1", "START").block("id2", "OUTPUT", "a@b", "x@").line("id1", "id2", "c@").bytes();
    bytes.replace('@', '\0');
    const char widthLine[] = "90\0\0 <--WIDTH"; // NUL after a number
    bytes.replace("70       \t <--WIDTH", QByteArray(widthLine, sizeof widthLine - 1));
    Document d(true);
    ASSERT_TRUE(d.doc.load_FILE(write(QStringLiteral("nul.ztp"), bytes)))
        << d.sink.messages.join('|').toStdString();
    const auto block = d.doc.theBlockCollection.Item(QStringLiteral("id2"));
    ASSERT_TRUE(block);
    EXPECT_EQ(block->zParam1, QString::fromUtf8("a\0b", 3));
    EXPECT_EQ(block->zParam2, QString::fromUtf8("x\0", 2));
    EXPECT_EQ(d.doc.theBlockCollection.Item(QStringLiteral("id1"))->shapeWidth(), 90);
    EXPECT_EQ(d.doc.theLineCollection.Item(1)->sCaption(), QString::fromUtf8("c\0", 2));

    const auto again = saveAndReload(d, QStringLiteral("nul-saved.ztp"));
    const auto back = again->doc.theBlockCollection.Item(QStringLiteral("id2"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->zParam1, block->zParam1);
    EXPECT_EQ(back->zParam2, block->zParam2);
    EXPECT_EQ(again->doc.theLineCollection.Item(1)->sCaption(), QString::fromUtf8("c\0", 2));
}

struct LongLineCase {
    const char* name;
    QByteArray bytes;
    bool loads;
    const char* why; // in the message when it does not load
};

class LongLines : public FlowFileDamage, public testing::WithParamInterface<LongLineCase> {};

TEST_P(LongLines, LoadOrFailWithAShortMessage)
{
    const LongLineCase& c = GetParam();
    Document d(true);
    const bool loaded = d.doc.load_FILE(write(QStringLiteral("long.ztp"), c.bytes));
    EXPECT_EQ(loaded, c.loads) << d.sink.messages.join('|').left(300).toStdString();
    if (!c.loads) {
        ASSERT_EQ(d.sink.messages.size(), 1);
        EXPECT_TRUE(d.sink.messages.front().contains(QLatin1String(c.why)))
            << d.sink.messages.front().left(300).toStdString();
        // The message window gets a line, not a copy of the megabytes.
        EXPECT_LT(d.sink.messages.front().size(), 400);
    }
}

const QByteArray kMegabytes(3 * 1024 * 1024, 'x');

INSTANTIATE_TEST_SUITE_P(
    Table, LongLines,
    testing::Values(
        LongLineCase{"digitsInTheCountLine", QByteArray(3 * 1024 * 1024, '7') + "\r\n0\r\n", false,
                     "Line 1: the number"},
        LongLineCase{"blanksBeforeTheCount", QByteArray(3 * 1024 * 1024, ' ') + "0\r\n0\r\n\r\n\r\n", true,
                     ""},
        LongLineCase{"noLineBreakAtAll", "1" + kMegabytes, false, "Line 2: the file ends"},
        LongLineCase{"megabyteIdentifier", FlowText().block(QString::fromLatin1(kMegabytes), "START").bytes(),
                     true, ""},
        LongLineCase{"megabyteLabelAfterANumber",
                     FlowText().block("id1", "START").bytes().replace("<--TYPE", "<--" + kMegabytes), true,
                     ""}),
    [](const testing::TestParamInfo<LongLineCase>& info) { return std::string(info.param.name); });

TEST_F(FlowFileDamage, AMegabyteParameterSurvivesLoadAndSave)
{
    QString text;
    for (int i = 0; i < 200000; ++i)
        text += QStringLiteral("line %1\r\n").arg(i);
    Document d(true);
    ASSERT_TRUE(
        d.doc.load_FILE(write(QStringLiteral("big.ztp"), FlowText().block("id1", "OUTPUT", text).bytes())));
    EXPECT_EQ(d.doc.theBlockCollection.Item(1)->zParam1, text);
    const auto again = saveAndReload(d, QStringLiteral("big-saved.ztp"));
    EXPECT_EQ(again->doc.theBlockCollection.Item(1)->zParam1, text);
}

TEST_F(FlowFileDamage, BytesThatAreNotUtf8AreReadAsWindows1252AndSurviveASave)
{
    // One valid UTF-8 sequence among Windows-1252 bytes: the file as a whole
    // is not UTF-8, so every byte is a Windows-1252 character.
    QByteArray bytes = FlowText().block("id1", "OUTPUT", "caf#", "\xC3\xA9", "%-^").bytes();
    bytes.replace('#', '\xE9').replace('%', '\x80').replace('^', '\x9F');
    // A multi-byte sequence cut off by the end of the file.
    bytes += "\xE2\x82";
    Document d(true);
    ASSERT_TRUE(d.doc.load_FILE(write(QStringLiteral("latin.ztp"), bytes)));
    const auto block = d.doc.theBlockCollection.Item(1);
    EXPECT_EQ(block->zParam1, QString::fromUtf8("café"));
    EXPECT_EQ(block->zParam2, QString::fromUtf8("Ã©"));
    EXPECT_EQ(block->zParam3, QString::fromUtf8("€-Ÿ"));

    const auto again = saveAndReload(d, QStringLiteral("latin-saved.ztp"));
    const auto back = again->doc.theBlockCollection.Item(1);
    EXPECT_EQ(back->zParam1, block->zParam1);
    EXPECT_EQ(back->zParam2, block->zParam2);
    EXPECT_EQ(back->zParam3, block->zParam3);
}

} // namespace
