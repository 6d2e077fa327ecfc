/*
 * Tests how a document adds, finds and removes its blocks, with and without an editor canvas.
 * Without a host a block is pure data; with the fake host, adding one also creates a widget,
 * counts it and selects it. Blocks are found by key or position and widgets by their own index,
 * and the tests keep these numberings apart. Connections refer to blocks by key, which is why they
 * can block a removal or point to nothing.
 */
#include "DocumentContext.h"
#include "FakeDocumentHost.h"
#include "RecordingSink.h"

#include <gtest/gtest.h>

namespace {

// A document with an editor canvas attached.
class EditorDocument : public testing::Test {
protected:
    // The host is built from doc, so doc must stay declared before it: members are constructed in
    // the order of declaration.
    EditorDocument() : host(doc)
    {
        doc.setHost(&host);
        // Messages for the user end up in the sink, where a test can read them.
        doc.messages = &sink;
    }
    DocumentContext doc;
    FakeDocumentHost host;
    RecordingSink sink;
};

// A gap is filled before the numbering goes on: with id1 and id2 taken the next is id3, but once
// id1 is removed it is id1 again.
TEST(BlockCollection, FreeTagIdTakesTheLowestUnusedNumber)
{
    DocumentContext doc;
    Block_Collection& blocks = doc.theBlockCollection;
    EXPECT_EQ(blocks.getFreeTagID(), "id1");
    blocks.AddShape(0, "id1", 0, 0);
    blocks.AddShape(0, "id2", 0, 0);
    EXPECT_EQ(blocks.getFreeTagID(), "id3");
    blocks.Remove("id1");
    EXPECT_EQ(blocks.getFreeTagID(), "id1");
}

// A key that differs only in case counts as a duplicate: AddShape returns null and the count stays
// at 1.
TEST(BlockCollection, KeysAreUniqueWithoutRegardToCase)
{
    DocumentContext doc;
    Block_Collection& blocks = doc.theBlockCollection;
    ASSERT_TRUE(blocks.AddShape(0, "id3", 0, 0));
    EXPECT_EQ(blocks.AddShape(0, "ID3", 0, 0), nullptr);
    EXPECT_EQ(blocks.Count(), 1);
    // Positions start at 1. With one block, 0 and 2 are both out of range and give null, as does
    // an unknown key.
    EXPECT_EQ(blocks.Item("ID3"), blocks.Item(1));
    EXPECT_EQ(blocks.Item(2), nullptr);
    EXPECT_EQ(blocks.Item(0), nullptr);
    EXPECT_EQ(blocks.Item("id4"), nullptr);
    EXPECT_FALSE(blocks.Remove("id4"));
    EXPECT_TRUE(blocks.objectNameExists("ID3"));
    EXPECT_FALSE(blocks.objectNameExists("id4"));
}

TEST(BlockCollection, NoGuiModeCreatesNoWidgetAndLeavesTheSelectionAlone)
{
    DocumentContext doc;
    // Any values AddShape would not set by itself, so that a change to the selection would be
    // noticed.
    doc.selectedIndex = 4;
    doc.prevSelectedIndex = 2;
    const auto block = doc.theBlockCollection.AddShape(92, "id1", 10, 20);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->theObjectShape, nullptr);
    EXPECT_EQ(block->TagID(), "id1");
    // shapeCount counts widgets, not blocks, so it stays 0 although a block was added.
    EXPECT_EQ(doc.shapeCount, 0);
    EXPECT_EQ(doc.selectedIndex, 4);
    EXPECT_EQ(doc.prevSelectedIndex, 2);
    EXPECT_TRUE(doc.bModified);
    // Widget-held properties read as defaults and ignore writes.
    block->setShapeWidth(200);
    EXPECT_EQ(block->shapeWidth(), 0);
}

TEST_F(EditorDocument, AddShapeShowsTheWidgetAndSelectsIt)
{
    // This index must move on to prevSelectedIndex when the new widget takes over the selection.
    doc.selectedIndex = 7;
    const auto block = doc.theBlockCollection.AddShape(91, "id1", 12.5f, 40);
    ASSERT_TRUE(block && block->theObjectShape);
    EXPECT_EQ(doc.shapeCount, 1);
    EXPECT_EQ(doc.selectedIndex, 1);
    EXPECT_EQ(doc.prevSelectedIndex, 7);
    EXPECT_TRUE(doc.bModified);
    FakeShapeWidget* w = host.shape(1);
    EXPECT_TRUE(w->isShown());
    EXPECT_EQ(w->tag(), "id1");
    EXPECT_EQ(w->shape(), 91);
    EXPECT_FLOAT_EQ(w->left(), 12.5f);
    EXPECT_EQ(doc.theBlockCollection.getIndexFromTag("id1"), 1);
    // Tags compare exactly here, unlike keys.
    EXPECT_EQ(doc.theBlockCollection.getIndexFromTag("ID1"), -1);
}

// 70.5 is the telling value: it goes down to the even 70, where ordinary rounding would give 71.
// 71.5 goes up to 72 either way.
TEST_F(EditorDocument, WidgetWidthReadsRoundedHalvesToEven)
{
    const auto block = doc.theBlockCollection.AddShape(0, "id1", 0, 0);
    host.shape(1)->setWidth(70.5f);
    EXPECT_EQ(block->shapeWidth(), 70);
    host.shape(1)->setWidth(71.5f);
    EXPECT_EQ(block->shapeWidth(), 72);
}

// Both ends of a connection are protected, and a refusal is a text with the reason. Once the
// connection is gone the text is empty, which means the block may be deleted.
TEST_F(EditorDocument, ConnectedBlockCannotBeDeletedUntilItsConnectionsAreGone)
{
    Block_Collection& blocks = doc.theBlockCollection;
    blocks.AddShape(2, "id1", 0, 0);
    blocks.AddShape(2, "id2", 0, 100);
    doc.theLineCollection.AddLine("id1", "id2", "");

    // Asked before a delete: why not, and nothing said or changed by asking.
    EXPECT_EQ(blocks.deleteRefusal("id2"), "Cannot delete connected object.");
    EXPECT_EQ(blocks.deleteRefusal("id1"), "Cannot delete connected object.");
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(blocks.Count(), 2);

    doc.edits.removeConnection(1);
    EXPECT_EQ(blocks.deleteRefusal("id2"), "");
    // Set by hand so the last check can show that a removal clears the current selection but keeps
    // the previous one.
    doc.prevSelectedIndex = 1;
    EXPECT_TRUE(doc.edits.removeBlock("id2"));
    EXPECT_EQ(blocks.Count(), 1);
    // The widget can still be reached by its index after the removal, but it is hidden.
    EXPECT_FALSE(host.shape(2)->isShown());
    EXPECT_FALSE(host.selectorShown);
    EXPECT_EQ(doc.selectedIndex, -1);
    EXPECT_EQ(doc.prevSelectedIndex, 1);
}

// After id1 is removed, the third block gets the free key id1 but widget index 3, so a key must
// not be used to work out an index.
TEST_F(EditorDocument, WidgetIndicesAreNotReusedButIdentifiersAre)
{
    Block_Collection& blocks = doc.theBlockCollection;
    blocks.AddShape(0, blocks.getFreeTagID(), 0, 0);
    blocks.AddShape(0, blocks.getFreeTagID(), 0, 0);
    doc.edits.removeBlock("id1");
    const auto block = blocks.AddShape(0, blocks.getFreeTagID(), 0, 0);
    EXPECT_EQ(block->TagID(), "id1");
    EXPECT_EQ(block->theObjectShape->index(), 3);
    EXPECT_EQ(doc.shapeCount, 3);
}

TEST_F(EditorDocument, CheckLinksReportsEachBrokenConnectionOnce)
{
    doc.theBlockCollection.AddShape(0, "id1", 0, 0);
    doc.theBlockCollection.AddShape(0, "id2", 0, 0);
    doc.theLineCollection.AddLine("id1", "id2", "");
    // Connections to missing blocks exist only in files made elsewhere;
    // build them without routing by going through the no-GUI path.
    doc.bLoadGUI = false;
    // Both ends of this connection are missing, yet one message is expected, about FROM. The next
    // one has a valid start, so there TO is reported.
    doc.theLineCollection.AddLine("id9", "id8", "");
    doc.theLineCollection.AddLine("id1", "id7", "");
    doc.bLoadGUI = true;
    // Drops whatever was reported so far, so the list holds the messages of checkLinks alone.
    sink.messages.clear();
    doc.theBlockCollection.checkLinks();
    EXPECT_EQ(sink.messages, (QStringList{"Line #2 has wrong FROM", "Line #3 has wrong TO"}));
}

} // namespace
