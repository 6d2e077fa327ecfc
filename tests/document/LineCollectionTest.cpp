/*
 * Checks how a document's connections are added, refused, drawn and found by their source. The
 * Lines tests share a document holding three blocks, with a host that supplies widgets and a sink
 * that collects messages. The LinesNoGui tests start from a bare document, where connections are
 * kept as plain data. Connections are numbered from 1 in the collection, while the list linesFrom
 * returns counts from 0.
 */
#include "DocumentContext.h"
#include "FakeDocumentHost.h"
#include "RecordingSink.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class Lines : public testing::Test {
protected:
    Lines() : host(doc)
    {
        doc.setHost(&host);
        doc.messages = &sink;
        // The tests connect these ids by name but ask deleteRefusal by number, 1 to 3, so a change
        // in the number of blocks must keep 9 out of range.
        doc.theBlockCollection.AddShape(0, "id1", 0, 0);
        doc.theBlockCollection.AddShape(0, "id2", 100, 0);
        doc.theBlockCollection.AddShape(0, "id3", 0, 100);
    }
    // Must stay above host: members are built in declaration order, and host takes doc in its
    // constructor.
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
    // Cleared so the last check covers only the two AddLine calls and the caption change.
    doc.setModified(false);
    const auto yes = doc.theLineCollection.AddLine("id1", "id2", "YES");
    const auto plain = doc.theLineCollection.AddLine("id1", "id3", "");
    EXPECT_TRUE(host.lineWidgets(1)->labelShown);
    EXPECT_TRUE(host.lineWidgets(1)->lineShown);
    EXPECT_FALSE(host.lineWidgets(2)->labelShown);
    yes->setSCaption("");
    EXPECT_FALSE(host.lineWidgets(1)->labelShown);
    EXPECT_FALSE(doc.bModified); // connecting dirties the flow, not AddLine
}

TEST_F(Lines, DeleteWithoutTwoSelectedBlocksIsRefusedWithItsReason)
{
    doc.theLineCollection.AddLine("id1", "id2", "");
    // Asked before a delete: a missing widget of the pair is the reason.
    for (const auto& [a, b] : {std::pair{1, -1}, std::pair{-1, 2}, std::pair{1, 9}})
        EXPECT_EQ(doc.theLineCollection.deleteRefusal(a, b), "Cannot determine which arrow to delete.")
            << a << "," << b;
    // A pair with or without connections between them may be asked for.
    EXPECT_EQ(doc.theLineCollection.deleteRefusal(2, 1), "");
    EXPECT_EQ(doc.theLineCollection.deleteRefusal(1, 3), "");
    EXPECT_TRUE(sink.messages.isEmpty());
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
    // The collection now holds a to b, x to y and a to c. Giving the second one source a must
    // place it between the other two, not at the end of a's list.
    lines.Item(2)->setSFrom("a");
    ASSERT_EQ(lines.linesFrom("a").size(), 3);
    EXPECT_EQ(lines.linesFrom("a")[1]->sTo(), "y");
    // Drops a to b, so y moves from index 1 to index 0.
    lines.Remove(1);
    EXPECT_EQ(lines.linesFrom("a")[0]->sTo(), "y");
    EXPECT_TRUE(lines.linesFrom("A").isEmpty()); // sources compare exactly
}

} // namespace
