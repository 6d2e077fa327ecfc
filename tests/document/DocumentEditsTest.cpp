/*
 * Checks the edit operations of a document: what each writes, what it refuses, and how it reports
 * a change. Edits go through doc.edits, which returns whether anything changed, or the new block
 * in the case of insertBlock, and doc.bModified has to agree with that. Most tests start from
 * EditedFlow, a small flow on a fake canvas, so they can look at the block and line collections
 * and at the widgets behind them. The table of cases covers return value and flag together, while
 * the single tests below it follow one edit in detail.
 */
#include "CanvasDocument.h"
#include "DocumentContext.h"
#include "FlowBuilder.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Converted to std::string so that a failed comparison prints readable text.
std::string text(const QString& value)
{
    return value.toStdString();
}

// Writes each connection as "from>to:caption" in collection order, for example "id1>id2:YES". The
// colon is left out when the caption is empty, so one list comparison checks ends, captions and
// places together.
QStringList connections(const DocumentContext& doc)
{
    QStringList out;
    for (const auto& line : doc.theLineCollection)
        out << line->sFrom() + ">" + line->sTo() + (line->sCaption().isEmpty() ? "" : ":" + line->sCaption());
    return out;
}

// An editor canvas holding id1 (an Output block) connected to id2 (Stop)
// under "YES", and id3 on its own; widgets 1, 2 and 3. Unmodified.
class EditedFlow : public CanvasDocument {
public:
    // FlowBuilder adds the blocks to the inherited doc, so id1, id2 and id3 follow from the order
    // of the block() calls. connect() needs both blocks to exist under these identifiers.
    EditedFlow()
    {
        FlowBuilder flow(doc);
        output = flow.block(0, 10, 20, 70, 30, "OUTPUT", "Hi");
        stop = flow.block(2, 10, 200, 70, 30, "STOP");
        lone = flow.block(0, 300, 20, 70, 30);
        flow.connect("id1", "id2", "YES");
        // Cleared last, so that a raised flag in a test can only come from the edit under test.
        doc.setModified(false);
    }

    // The fixture keeps its own handles, so action_deleted_block can still pass lone after id3 has
    // left the collection.
    Block_Collection::BlockPtr output;
    Block_Collection::BlockPtr stop;
    Block_Collection::BlockPtr lone;
};

// One edit and its expected outcome. The field changed serves twice: as the value the edit must
// return and as the state bModified must have afterwards.
struct EditCase {
    const char* name;
    std::function<bool(EditedFlow&)> edit;
    bool changed;
};

class EachEdit : public testing::TestWithParam<EditCase> {};

TEST_P(EachEdit, MarksTheFlowModifiedExactlyWhenItChangedSomething)
{
    EditedFlow f;
    const EditCase& c = GetParam();
    // The edit has to run before the flag is read, since the fixture starts unmodified.
    EXPECT_EQ(c.edit(f), c.changed);
    EXPECT_EQ(f.doc.bModified, c.changed);
}

const EditCase kEdits[] = {
    {"action_new_text",
     [](EditedFlow& f) {
         return f.doc.edits.setBlockAction(*f.output, {"OUTPUT", "Bye", "", ""});
     },
     true},
    {"action_as_it_is",
     [](EditedFlow& f) { return f.doc.edits.setBlockAction(*f.output, BlockAction::of(*f.output)); }, false},
    // Fields as they were, but a caption typed over by hand is refreshed.
    {"action_as_it_is_stale_caption",
     [](EditedFlow& f) {
         f.output->setSCaption("hand-made");
         return f.doc.edits.setBlockAction(*f.output, BlockAction::of(*f.output));
     },
     true},
    {"action_block_of_another_flow",
     [](EditedFlow& f) {
         // The stranger carries the identifier id1 as well, so a match by identifier alone would
         // wrongly accept it. The result also turns true if the stranger's action was written, so
         // false means both refused and untouched.
         DocumentContext other;
         const auto stranger = other.theBlockCollection.AddShape(0, "id1", 0, 0);
         const bool changed = f.doc.edits.setBlockAction(*stranger, {"STOP", "", "", ""});
         return changed || !stranger->zAction.isEmpty();
     },
     false},
    {"action_deleted_block",
     [](EditedFlow& f) {
         f.doc.edits.removeBlock("id3");
         // The removal is itself a change and raises the flag. Without this line the refused edit
         // after it could not be told from the removal.
         f.doc.setModified(false);
         return f.doc.edits.setBlockAction(*f.lone, {"STOP", "", "", ""});
     },
     false},
    {"colour_new",
     [](EditedFlow& f) { return f.doc.edits.setBlockColor(*f.output, ColorRole::Back, 0x00FF00); }, true},
    {"colour_same",
     [](EditedFlow& f) {
         return f.doc.edits.setBlockColor(*f.output, ColorRole::Border, f.output->BorderColor());
     },
     false},
    {"size_new", [](EditedFlow& f) { return f.doc.edits.setBlockSize(*f.output, 70, 31); }, true},
    {"size_same", [](EditedFlow& f) { return f.doc.edits.setBlockSize(*f.lone, 70, 30); }, false},
    {"position_new", [](EditedFlow& f) { return f.doc.edits.setBlockPosition(*f.output, 10.5f, 20); }, true},
    {"position_same", [](EditedFlow& f) { return f.doc.edits.setBlockPosition(*f.output, 10, 20); }, false},
    {"connection_in",
     [](EditedFlow& f) {
         // Places count from 1, so this puts the new connection before the existing one.
         return f.doc.edits.insertConnection(1, {"id2", "id3", "", 0});
     },
     true},
    {"connection_out", [](EditedFlow& f) { return f.doc.edits.removeConnection(1); }, true},
    {"connection_out_no_such_place", [](EditedFlow& f) { return f.doc.edits.removeConnection(2); }, false},
    {"caption_new", [](EditedFlow& f) { return f.doc.edits.setConnectionCaption(1, "NO"); }, true},
    {"caption_same", [](EditedFlow& f) { return f.doc.edits.setConnectionCaption(1, "YES"); }, false},
    {"caption_no_connection", [](EditedFlow& f) { return f.doc.edits.setConnectionCaption(2, "x"); }, false},
    // A connected block goes too: its step takes its connections out first.
    {"block_out_connected", [](EditedFlow& f) { return f.doc.edits.removeBlock("id2"); }, true},
    {"block_out_unknown", [](EditedFlow& f) { return f.doc.edits.removeBlock("id9"); }, false},
    {"block_in",
     [](EditedFlow& f) {
         return f.doc.edits.insertBlock(2, {"id4", 0, 5, 5, 70, 30}) != nullptr;
     },
     true},
    {"block_in_taken_identifier",
     [](EditedFlow& f) {
         // Identifiers are compared without regard to case: ID3 collides with id3, and the
         // insertion gives nullptr.
         return f.doc.edits.insertBlock(2, {"ID3", 0, 5, 5, 70, 30}) != nullptr;
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(DocumentEdits, EachEdit, testing::ValuesIn(kEdits),
                         [](const testing::TestParamInfo<EditCase>& info) {
                             // The name becomes part of the test's name, so googletest needs it
                             // unique and made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// The caption is built from the action's fields: the first parameter in quotes, then the second.
// It has 26 characters, so the block becomes 26 * 8 + 20 = 228 wide instead of 70. The last field,
// "kept", is stored but does not show in the caption.
TEST(DocumentEdits, SetBlockActionWritesTheFieldsAndWidensToTheCaption)
{
    EditedFlow f;
    const BlockAction action{"OUTPUT", "The factorial is", "result", "kept"};
    ASSERT_TRUE(f.doc.edits.setBlockAction(*f.output, action));
    EXPECT_EQ(BlockAction::of(*f.output), action);
    const QString caption = "\"The factorial is\", result";
    EXPECT_EQ(text(f.output->sCaption()), text(caption));
    EXPECT_EQ(text(f.output->sCaptionUp()), "output");
    EXPECT_EQ(double(f.output->shapeWidth()), NumberText::roundHalfEven(caption.size() * 8.0 + 20));
}

// Widget 3 belongs to id3, so removing that block resets selectedIndex to -1. prevSelectedIndex
// names widget 1, which stays, and must not be touched.
TEST(DocumentEdits, ARemovedBlockLeavesTheCanvasAndTheSelection)
{
    EditedFlow f;
    f.doc.selectedIndex = 3;
    f.doc.prevSelectedIndex = 1;
    EXPECT_TRUE(f.doc.edits.removeBlock("id3"));
    EXPECT_EQ(f.doc.theBlockCollection.Item("id3"), nullptr);
    EXPECT_FALSE(f.host.shape(3)->isShown());
    EXPECT_FALSE(f.host.selectorShown);
    EXPECT_EQ(f.doc.selectedIndex, -1);
    EXPECT_EQ(f.doc.prevSelectedIndex, 1);
    EXPECT_EQ(connections(f.doc), QStringList{"id1>id2:YES"});
    EXPECT_TRUE(f.sink.messages.isEmpty());
}

TEST(DocumentEdits, AConnectionGoesInAtItsPlaceUnderItsCaption)
{
    EditedFlow f;
    ASSERT_TRUE(f.doc.edits.insertConnection(1, {"id3", "id1", "NO", 0}));
    EXPECT_EQ(connections(f.doc), (QStringList{"id3>id1:NO", "id1>id2:YES"}));
    // Line widgets are numbered by creation, not by place: the new connection stands first in the
    // collection but owns widgets 2, because id1>id2 took number 1.
    const FakeLineWidgets* label = f.host.lineWidgets(2);
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->lineShown);
    EXPECT_TRUE(label->labelShown);
    EXPECT_EQ(text(label->labelText), "NO");
    // Out again: the line and its decorations are hidden.
    ASSERT_TRUE(f.doc.edits.removeConnection(1));
    EXPECT_EQ(connections(f.doc), QStringList{"id1>id2:YES"});
    EXPECT_FALSE(label->lineShown);
    EXPECT_FALSE(label->decorationsShown);
}

// Free identifiers are found without regard to case. With id1 to id3, ID4 and id6 in use the first
// gap is id5, and once that is filled the next is id7.
TEST(DocumentEdits, ABlockGoesInAtItsPlaceAsRecordedUnderAFreeIdentifier)
{
    EditedFlow f;
    Block_Collection& blocks = f.doc.theBlockCollection;
    // As a hand-edited file may hold it: "ID4" where "id4" would be made.
    ASSERT_TRUE(blocks.AddShape(0, "ID4", 0, 0));
    ASSERT_TRUE(blocks.AddShape(0, "id6", 0, 0));
    EXPECT_EQ(text(blocks.getFreeTagID()), "id5");
    f.doc.setModified(false);

    // The values differ from one another where a mix-up is possible, such as the three colours, so
    // a swapped field would show when the record is read back.
    FlowBlockRecord r{"id5", 92, 40.5f, 60, 112, 50, 0x00FFFF, 0x0000FF, 0xFF0000, "OUTPUT", "Hi", "", ""};
    const auto block = f.doc.edits.insertBlock(2, r);
    ASSERT_TRUE(block && block->theObjectShape);
    EXPECT_TRUE(f.doc.bModified);
    EXPECT_EQ(blocks.Item(2), block);
    const FlowBlockRecord back = block->record();
    EXPECT_EQ(text(back.tagId), "id5");
    EXPECT_EQ(back.shape, 92);
    EXPECT_EQ(back.left, 40.5f);
    EXPECT_EQ(back.top, 60.0f);
    EXPECT_EQ(back.width, 112);
    EXPECT_EQ(back.height, 50);
    EXPECT_EQ(back.bgColor, 0x00FFFF);
    EXPECT_EQ(back.borderColor, 0x0000FF);
    EXPECT_EQ(back.textColor, 0xFF0000);
    EXPECT_EQ(text(back.action), "OUTPUT");
    EXPECT_EQ(text(block->sCaption()), "\"Hi\"");
    // An inserted block becomes the selected one. The selection holds its widget's index, which is
    // separate from its place 2 in the collection.
    EXPECT_EQ(f.doc.selectedIndex, block->theObjectShape->index());
    EXPECT_EQ(text(blocks.getFreeTagID()), "id7");
}

// Without a host a block has no theObjectShape to carry colour, size or position, so those edits
// return false and leave the flag down. The action fields live in the block itself and can still
// be changed.
TEST(DocumentEdits, WithoutWidgetsOnlyTheActionCanChange)
{
    DocumentContext doc;
    const auto block = FlowBuilder(doc).block(0, 10, 20, 70, 30);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->theObjectShape, nullptr);
    doc.setModified(false);

    EXPECT_FALSE(doc.edits.setBlockColor(*block, ColorRole::Text, 255));
    EXPECT_FALSE(doc.edits.setBlockSize(*block, 90, 40));
    EXPECT_FALSE(doc.edits.setBlockPosition(*block, 1, 2));
    EXPECT_FALSE(doc.bModified);

    EXPECT_TRUE(doc.edits.setBlockAction(*block, {"DEFINITION", "n", "5", ""}));
    EXPECT_EQ(text(block->zAction), "DEFINITION");
    EXPECT_TRUE(doc.bModified);
}

// The lookup goes from widget number to tag to block, so a number without a widget and a tag
// without a block both end in nullptr.
TEST(DocumentEdits, BlockAtWidgetGoesThroughTheWidgetsTag)
{
    EditedFlow f;
    EXPECT_EQ(f.doc.blockAtWidget(2), f.stop);
    EXPECT_EQ(f.doc.blockAtWidget(-1), nullptr);
    EXPECT_EQ(f.doc.blockAtWidget(9), nullptr);
    // A widget whose tag names no block.
    f.host.shape(3)->setTag("gone");
    EXPECT_EQ(f.doc.blockAtWidget(3), nullptr);

    f.doc.selectedIndex = 1;
    EXPECT_EQ(f.doc.currentBlock(), f.output);
    // The selected index is still 1 here, but without a host there is no widget to look up.
    f.doc.setHost(nullptr);
    EXPECT_EQ(f.doc.currentBlock(), nullptr);
}

} // namespace
