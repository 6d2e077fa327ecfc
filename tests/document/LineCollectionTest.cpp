#include "DocumentContext.h"
#include "FakeDocumentHost.h"
#include "RecordingSink.h"

#include <gtest/gtest.h>

namespace {

class Lines : public testing::Test {
protected:
    Lines() : host(doc)
    {
        doc.setHost(&host);
        doc.messages = &sink;
        doc.theBlockCollection.AddShape(0, "id1", 0, 0);
        doc.theBlockCollection.AddShape(0, "id2", 100, 0);
        doc.theBlockCollection.AddShape(0, "id3", 0, 100);
    }
    DocumentContext doc;
    FakeDocumentHost host;
    RecordingSink sink;
};

TEST_F(Lines, AnEmptyEndMakesNoConnection)
{
    EXPECT_EQ(doc.theLineCollection.AddLine("", "id2", ""), nullptr);
    EXPECT_EQ(doc.theLineCollection.AddLine("id1", "", ""), nullptr);
    EXPECT_EQ(sink.messages, (QStringList{"Cannot make a link!!!!", "Cannot make a link!!!!"}));
    EXPECT_EQ(doc.theLineCollection.Count(), 0);
    EXPECT_EQ(doc.lineCount, 0);
}

TEST_F(Lines, CaptionLabelIsShownExactlyWhenThereIsText)
{
    doc.bModified = false;
    const auto yes = doc.theLineCollection.AddLine("id1", "id2", "YES");
    const auto plain = doc.theLineCollection.AddLine("id1", "id3", "");
    EXPECT_TRUE(host.lineWidgets(1)->labelShown);
    EXPECT_TRUE(host.lineWidgets(1)->lineShown);
    EXPECT_FALSE(host.lineWidgets(2)->labelShown);
    yes->setSCaption("");
    EXPECT_FALSE(host.lineWidgets(1)->labelShown);
    EXPECT_FALSE(doc.bModified); // connecting dirties the flow, not AddLine
}

TEST_F(Lines, CaptionAndDeleteActOnBothDirections)
{
    Line_Collection& lines = doc.theLineCollection;
    lines.AddLine("id1", "id2", "");
    lines.AddLine("id2", "id1", "");
    lines.AddLine("id1", "id3", "");
    lines.AddCaptionToLine("id1", "id2", "NO");
    EXPECT_EQ(lines.Item(1)->sCaption(), "NO");
    EXPECT_EQ(lines.Item(2)->sCaption(), "NO");
    EXPECT_EQ(lines.Item(3)->sCaption(), "");
    // The label is centred on the line's midpoint: (0+35..100+35)/2 - 16/2.
    EXPECT_DOUBLE_EQ(host.lineWidgets(1)->labelPos.x(), 85.0 - 8.0);

    lines.deleteLine(1, 2);
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.Item(1)->sTo(), "id3");
    EXPECT_FALSE(host.lineWidgets(1)->lineShown);
    EXPECT_FALSE(host.lineWidgets(2)->decorationsShown);
    EXPECT_TRUE(lines.linesFrom("id2").isEmpty());

    const auto next = lines.AddLine("id2", "id3", "");
    EXPECT_EQ(next->theObjectLine->index(), 4);
}

TEST_F(Lines, DeleteWithoutTwoSelectedBlocksReportsAndKeepsEverything)
{
    doc.theLineCollection.AddLine("id1", "id2", "");
    doc.theLineCollection.deleteLine(1, -1);
    EXPECT_EQ(sink.messages, QStringList{"Cannot determine which arrow to delete."});
    EXPECT_EQ(doc.theLineCollection.Count(), 1);
}

TEST(LinesNoGui, StoreCaptionsWithoutWidgets)
{
    DocumentContext doc;
    const auto line = doc.theLineCollection.AddLine("id1", "id2", "YES");
    EXPECT_EQ(line->theObjectLine, nullptr);
    EXPECT_EQ(line->sCaption(), "YES");
    EXPECT_EQ(doc.lineCount, 0);
}

TEST(LinesNoGui, SourceIndexKeepsCollectionOrderThroughChanges)
{
    DocumentContext doc;
    Line_Collection& lines = doc.theLineCollection;
    lines.AddLine("a", "b", "NO");
    lines.AddLine("x", "y", "");
    lines.AddLine("a", "c", "YES");
    ASSERT_EQ(lines.linesFrom("a").size(), 2);
    EXPECT_EQ(lines.linesFrom("a")[0]->sTo(), "b");
    lines.Item(2)->setSFrom("a");
    ASSERT_EQ(lines.linesFrom("a").size(), 3);
    EXPECT_EQ(lines.linesFrom("a")[1]->sTo(), "y");
    lines.Remove(1);
    EXPECT_EQ(lines.linesFrom("a")[0]->sTo(), "y");
    EXPECT_TRUE(lines.linesFrom("A").isEmpty()); // sources compare exactly
}

} // namespace
