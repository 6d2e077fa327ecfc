#include "DocumentContext.h"
#include "FakeDocumentHost.h"
#include "FixedMetrics.h"
#include "NumberText.h"
#include "RecordingSink.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::string text(const QString& value)
{
    return value.toStdString();
}

QStringList connections(const DocumentContext& doc)
{
    QStringList out;
    for (const auto& line : doc.theLineCollection)
        out << line->sFrom() + ">" + line->sTo() + (line->sCaption().isEmpty() ? "" : ":" + line->sCaption());
    return out;
}

// An editor canvas holding id1 (an Output block) connected to id2 (Stop)
// under "YES", and id3 on its own; widgets 1, 2 and 3. Unmodified.
class EditedFlow {
public:
    EditedFlow() : host(doc)
    {
        doc.setHost(&host);
        doc.metrics = &metrics;
        doc.messages = &sink;
        DocumentEdits& edits = doc.edits;
        output = edits.addBlock(0, 10, 20, 70, 30);
        stop = edits.addBlock(2, 10, 200, 70, 30);
        lone = edits.addBlock(0, 300, 20, 70, 30);
        edits.setBlockAction(*output, {"OUTPUT", "Hi", "", ""});
        edits.setBlockAction(*stop, {"STOP", "", "", ""});
        edits.connect("id1", "id2", "YES");
        doc.bModified = false;
    }

    DocumentContext doc;
    FakeDocumentHost host;
    FixedMetrics metrics;
    RecordingSink sink;
    Block_Collection::BlockPtr output;
    Block_Collection::BlockPtr stop;
    Block_Collection::BlockPtr lone;
};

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
         DocumentContext other;
         const auto stranger = other.theBlockCollection.AddShape(0, "id1", 0, 0);
         const bool changed = f.doc.edits.setBlockAction(*stranger, {"STOP", "", "", ""});
         return changed || !stranger->zAction.isEmpty();
     },
     false},
    {"action_deleted_block",
     [](EditedFlow& f) {
         f.doc.edits.deleteBlock(3);
         f.doc.bModified = false;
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
    {"connect_new_pair", [](EditedFlow& f) { return f.doc.edits.connect("id2", "id3", ""); }, true},
    {"connect_connected_pair_the_other_way",
     [](EditedFlow& f) { return f.doc.edits.connect("id2", "id1", ""); }, false},
    {"connect_unknown_block", [](EditedFlow& f) { return f.doc.edits.connect("id1", "id9", ""); }, false},
    {"caption_new", [](EditedFlow& f) { return f.doc.edits.captionConnection("id2", "id1", "NO"); }, true},
    {"caption_same", [](EditedFlow& f) { return f.doc.edits.captionConnection("id1", "id2", "YES"); }, false},
    {"caption_no_connection", [](EditedFlow& f) { return f.doc.edits.captionConnection("id1", "id3", "x"); },
     false},
    {"delete_connection", [](EditedFlow& f) { return f.doc.edits.deleteConnection(2, 1); }, true},
    {"delete_connection_none_between", [](EditedFlow& f) { return f.doc.edits.deleteConnection(1, 3); },
     false},
    {"delete_block_unconnected", [](EditedFlow& f) { return f.doc.edits.deleteBlock(3); }, true},
    {"delete_block_connected", [](EditedFlow& f) { return f.doc.edits.deleteBlock(2); }, false},
    {"delete_block_no_such_widget", [](EditedFlow& f) { return f.doc.edits.deleteBlock(9); }, false},
};

INSTANTIATE_TEST_SUITE_P(DocumentEdits, EachEdit, testing::ValuesIn(kEdits),
                         [](const testing::TestParamInfo<EditCase>& info) {
                             return std::string(info.param.name);
                         });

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

TEST(DocumentEdits, AConnectedBlockStaysUntilItsConnectionsAreDeleted)
{
    EditedFlow f;
    f.doc.selectedIndex = 2;
    EXPECT_FALSE(f.doc.edits.deleteBlock(2));
    EXPECT_EQ(f.sink.messages, QStringList{"Cannot delete connected object."});
    EXPECT_EQ(f.doc.theBlockCollection.Count(), 3);
    EXPECT_EQ(connections(f.doc), QStringList{"id1>id2:YES"});
    EXPECT_TRUE(f.host.shape(2)->isShown());

    EXPECT_TRUE(f.doc.edits.deleteConnection(1, 2));
    EXPECT_TRUE(f.doc.edits.deleteBlock(2));
    EXPECT_EQ(f.doc.theBlockCollection.Item("id2"), nullptr);
    EXPECT_FALSE(f.host.shape(2)->isShown());
    EXPECT_EQ(f.doc.selectedIndex, -1);
    EXPECT_TRUE(connections(f.doc).isEmpty());
    EXPECT_EQ(f.sink.messages.size(), 1);
}

TEST(DocumentEdits, ConnectAddsOneConnectionUnderTheCaption)
{
    EditedFlow f;
    ASSERT_TRUE(f.doc.edits.connect("id3", "id1", "NO"));
    EXPECT_EQ(connections(f.doc), (QStringList{"id1>id2:YES", "id3>id1:NO"}));
    const FakeLineWidgets* label = f.host.lineWidgets(2);
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->lineShown);
    EXPECT_TRUE(label->labelShown);
    EXPECT_EQ(text(label->labelText), "NO");
    // Refused a second time either way round.
    EXPECT_FALSE(f.doc.edits.connect("id1", "id3", ""));
    EXPECT_EQ(f.doc.theLineCollection.Count(), 2);
}

TEST(DocumentEdits, AddBlockTakesAnIdentifierFreeInEverySpelling)
{
    EditedFlow f;
    Block_Collection& blocks = f.doc.theBlockCollection;
    // As a hand-edited file may hold it: "ID4" where "id4" would be made.
    ASSERT_TRUE(blocks.AddShape(0, "ID4", 0, 0));
    ASSERT_TRUE(blocks.AddShape(0, "id6", 0, 0));
    EXPECT_EQ(text(blocks.getFreeTagID()), "id5");
    f.doc.bModified = false;

    const auto block = f.doc.edits.addBlock(92, 40.5f, 60, 112, 50);
    ASSERT_TRUE(block && block->theObjectShape);
    EXPECT_EQ(text(block->TagID()), "id5");
    EXPECT_TRUE(f.doc.bModified);
    EXPECT_EQ(block->Shape(), 92);
    EXPECT_EQ(block->shapeLeft(), 40.5f);
    EXPECT_EQ(block->shapeTop(), 60.0f);
    EXPECT_EQ(block->shapeWidth(), 112);
    EXPECT_EQ(block->shapeHeight(), 50);
    EXPECT_EQ(f.doc.selectedIndex, block->theObjectShape->index());
    EXPECT_EQ(text(f.doc.edits.addBlock(0, 0, 0, 70, 30)->TagID()), "id7");
}

TEST(DocumentEdits, WithoutWidgetsOnlyTheActionCanChange)
{
    DocumentContext doc;
    const auto block = doc.edits.addBlock(0, 10, 20, 70, 30);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->theObjectShape, nullptr);
    doc.bModified = false;

    EXPECT_FALSE(doc.edits.setBlockColor(*block, ColorRole::Text, 255));
    EXPECT_FALSE(doc.edits.setBlockSize(*block, 90, 40));
    EXPECT_FALSE(doc.edits.setBlockPosition(*block, 1, 2));
    EXPECT_FALSE(doc.edits.deleteBlock(1));
    EXPECT_FALSE(doc.bModified);

    EXPECT_TRUE(doc.edits.setBlockAction(*block, {"DEFINITION", "n", "5", ""}));
    EXPECT_EQ(text(block->zAction), "DEFINITION");
    EXPECT_TRUE(doc.bModified);
}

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
    f.doc.setHost(nullptr);
    EXPECT_EQ(f.doc.currentBlock(), nullptr);
}

} // namespace
