/*
 * Pushes editor commands onto a QUndoStack against a small in-memory flow and judges them mostly
 * by the flow's serialized text. A table of steps runs through one shared push, undo, redo cycle.
 * Further tests cover what that cycle can't show: steps that merge, steps that drop out of the
 * history because they change nothing, and how pasted pieces are named and placed. Positions of
 * blocks and connections count from 1, and a command is given the old state along with the new.
 */
#include "CanvasDocument.h"
#include "CaptionLinesCommand.h"
#include "ConnectCommand.h"
#include "DeleteBlocksCommand.h"
#include "DeleteLinesCommand.h"
#include "DocumentContext.h"
#include "EditBlockCommand.h"
#include "FlowBuilder.h"
#include "FlowFileWriter.h"
#include "InsertBlocksCommand.h"
#include "MoveBlocksCommand.h"
#include "RecolorBlockCommand.h"
#include "ReconnectCommand.h"
#include "ResizeBlockCommand.h"
#include "SwapBranchesCommand.h"
#include "TidyUpCommand.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

namespace {

// id1 (Output) connected to id2 (Stop) under "YES", and id3 (Output) on its
// own; widgets 1, 2 and 3.
class Flow : public CanvasDocument {
public:
    // Identifiers are handed out in building order, which is why the third block can be called id3
    // below without being named here. The tests rely on these exact coordinates as the "from"
    // values of their moves and resizes.
    Flow()
    {
        FlowBuilder flow(doc);
        flow.block(0, 10, 20, 70, 30, "OUTPUT", "Hi");
        flow.block(2, 10, 200, 70, 30, "STOP");
        flow.block(0, 300, 20, 70, 30, "OUTPUT", "Bye");
        flow.connect("id1", "id2", "YES");
    }

    // Serializing the whole document makes a comparison cover everything the file format stores,
    // not just the property a test is about.
    QByteArray text() const { return FlowFileWriter::serialize(doc); }
};

// The record is named id4, the next identifier after the fixture's three blocks, so it goes in at
// position 4 without a clash.
FlowBlockRecord newBlock()
{
    FlowBlockRecord r;
    r.tagId = "id4";
    r.shape = 0;
    r.left = 120;
    r.top = 300;
    r.width = 80;
    r.height = 40;
    r.action = "OUTPUT";
    r.param1 = "New";
    return r;
}

// The command is built by a function rather than stored ready made, because it needs the document
// of the test that runs it and some rows first read blocks from that document.
struct StepCase {
    const char* name;
    std::function<QUndoCommand*(DocumentContext&)> make;
    // A piece of the flow's text that the step writes, and one it takes out.
    const char* gains;
    const char* loses;
};

// Every row of the table becomes a test of its own with a new Flow, so no step sees another's
// changes.
class EachStep : public testing::TestWithParam<StepCase> {};

// The push makes the change, undo restores the flow byte for byte, redo
// makes it again the same way.
TEST_P(EachStep, PushMakesTheChangeUndoTakesItBackRedoMakesItAgain)
{
    const StepCase& c = GetParam();
    Flow f;
    const QByteArray before = f.text();
    QUndoStack stack;
    // The stack takes ownership of the command and calls its redo() at once, so no separate call
    // is needed to make the change.
    stack.push(c.make(f.doc));
    const QByteArray after = f.text();
    // A fatal assertion, since a step that changed nothing would let all the undo and redo
    // comparisons below pass without proving anything.
    ASSERT_NE(after, before) << "the push changed nothing";
    // An empty piece switches its check off, for steps that only add or only remove text.
    if (*c.gains)
        EXPECT_TRUE(after.contains(c.gains)) << after.constData();
    // The piece must also be present beforehand; otherwise its absence afterwards would say
    // nothing about the step.
    if (*c.loses) {
        EXPECT_TRUE(before.contains(c.loses));
        EXPECT_FALSE(after.contains(c.loses)) << after.constData();
    }
    stack.undo();
    EXPECT_EQ(f.text(), before);
    stack.redo();
    EXPECT_EQ(f.text(), after);
    // The second undo starts from a redone state, so a redo that leaves the right text but spoils
    // what the command remembers shows up here.
    stack.undo();
    EXPECT_EQ(f.text(), before);
}

const StepCase kSteps[] = {
    {"Connect",
     [](DocumentContext& d) {
         // Position 2 puts the new connection right after the fixture's only one.
         return new ConnectCommand(d, 2, {"id3", "id2", "", 0});
     },
     "id3", ""},
    {"DeleteLine",
     [](DocumentContext& d) {
         return new DeleteLinesCommand(d, {{1, {"id1", "id2", "YES", 0}}});
     },
     "", "YES"},
    {"DeleteBlockWithItsConnection",
     [](DocumentContext& d) { return new DeleteBlocksCommand(d, "Cut", FlowPieces::of(d, {"id1"})); }, "",
     "Hi"},
    {"InsertBlockWithAConnection",
     [](DocumentContext& d) {
         FlowPieces pieces;
         pieces.blocks.append({4, newBlock()});
         pieces.lines.append({2, {"id4", "id2", "", 0}});
         return new InsertBlocksCommand(d, "Paste", pieces);
     },
     "New", ""},
    {"Move",
     [](DocumentContext& d) {
         // The last argument is the gesture number; moves that share it can merge. Here a single
         // step is pushed, so its value has no effect on the result.
         return new MoveBlocksCommand(d, {{"id3", QPointF(300, 20), QPointF(333, 44)}}, 1);
     },
     "333", ""},
    {"Resize",
     [](DocumentContext& d) { return new ResizeBlockCommand(d, "id3", QSize(70, 30), QSize(91, 57), 1); },
     "91", ""},
    {"Recolor",
     [](DocumentContext& d) {
         // The old colour is read from the block, as undo has to put back whatever it had. The new
         // one, 0x123456, is 1193046 in decimal, which is how the saved text spells it.
         return new RecolorBlockCommand(d, "id3", ColorRole::Back,
                                        d.theBlockCollection.findByTag("id3")->BGColor(), 0x123456);
     },
     "1193046", ""},
    {"EditBlock",
     [](DocumentContext& d) {
         const auto block = d.theBlockCollection.findByTag("id3");
         // The new state starts as a copy of the current one, so only the first parameter differs
         // and undo has just "Bye" to bring back.
         EditBlockCommand::State to = EditBlockCommand::stateOf(*block);
         to.action.zParam1 = "Changed";
         return new EditBlockCommand(d, "id3", EditBlockCommand::stateOf(*block), to);
     },
     "Changed", "Bye"},
    {"Caption", [](DocumentContext& d) { return new CaptionLinesCommand(d, {1}, {"YES"}, "NO"); }, "NO",
     "YES"},
    {"SwapBranches", [](DocumentContext& d) { return new SwapBranchesCommand(d, {1}, {"YES"}); }, "NO",
     "YES"},
    {"Reconnect",
     [](DocumentContext& d) {
         return new ReconnectCommand(d, 1, {"id1", "id2", "YES", 0}, "id3");
     },
     "id3", ""},
    {"TidyUp",
     [](DocumentContext& d) {
         // Each entry gives old position and width, then new position and width. Only id3 widens,
         // from 70 to 95, and that 95 is what the row looks for.
         return new TidyUpCommand(d, {{"id1", QPointF(10, 20), 70, QPointF(40, 40), 70},
                                      {"id2", QPointF(10, 200), 70, QPointF(40, 110), 70},
                                      {"id3", QPointF(300, 20), 70, QPointF(160, 40), 95}});
     },
     "95", ""},
};

INSTANTIATE_TEST_SUITE_P(Commands, EachStep, testing::ValuesIn(kSteps),
                         [](const testing::TestParamInfo<StepCase>& info) {
                             // GoogleTest builds the test name from this, so names in the table
                             // must be unique and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(MoveSteps, OneGestureIsOneStepAndOneThatEndsWhereItBeganIsNone)
{
    Flow f;
    const QByteArray before = f.text();
    QUndoStack stack;
    stack.push(new MoveBlocksCommand(f.doc, {{"id3", QPointF(300, 20), QPointF(301, 20)}}, 7));
    // Starts at 301, where the step before ended, under the same gesture 7. The two merge into one
    // step from 300 to 302, so a single undo below returns to 300.
    stack.push(new MoveBlocksCommand(f.doc, {{"id3", QPointF(301, 20), QPointF(302, 20)}}, 7));
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(f.doc.theBlockCollection.findByTag("id3")->shapeLeft(), 302);
    stack.undo();
    EXPECT_EQ(f.text(), before);
    stack.redo();
    // Back to where the gesture began: the merged step moves nothing and
    // leaves the history.
    stack.push(new MoveBlocksCommand(f.doc, {{"id3", QPointF(302, 20), QPointF(300, 20)}}, 7));
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(f.text(), before);
    // Another gesture is another step.
    stack.push(new MoveBlocksCommand(f.doc, {{"id3", QPointF(300, 20), QPointF(300, 25)}}, 8));
    // Gestures 8 and 9 differ, so these two moves stay apart although the second continues exactly
    // where the first ended.
    stack.push(new MoveBlocksCommand(f.doc, {{"id3", QPointF(300, 25), QPointF(300, 30)}}, 9));
    EXPECT_EQ(stack.count(), 2);
}

TEST(InsertSteps, APlacedBlockIsKeptAsItsDialogFilledIt)
{
    // Placing from the palette: the push puts the block down, its dialog
    // fills it where it stands, and the step keeps it so.
    Flow f;
    const QByteArray before = f.text();
    FlowPieces pieces;
    pieces.blocks.append({4, newBlock()});
    // The block goes in without its action and text, as one just dropped from the palette; the
    // dialog's part is played by setBlockAction below.
    pieces.blocks[0].record.action.clear();
    pieces.blocks[0].record.param1.clear();
    QUndoStack stack;
    // The pointer is kept because the step is used again after the push, which has by then handed
    // it to the stack. The test must not delete it.
    auto* step = new InsertBlocksCommand(f.doc, "Place Block", pieces);
    stack.push(step);
    const auto placed = f.doc.theBlockCollection.findByTag("id4");
    ASSERT_TRUE(placed);
    EXPECT_EQ(f.doc.theBlockCollection.Count(), 4);
    f.doc.edits.setBlockAction(*placed, {"OUTPUT", "A much longer text than the block is wide", "", ""});
    // Has to come after the edit and before the undo. The edit bypasses the stack, so without this
    // call redo would bring back the block as first placed, without its text.
    step->keepBlocksAsTheyStand();
    const QByteArray after = f.text();
    stack.undo();
    EXPECT_EQ(f.text(), before);
    stack.redo();
    EXPECT_EQ(f.text(), after);
    EXPECT_EQ(f.doc.theBlockCollection.findByTag("id4")->zParam1,
              "A much longer text than the block is wide");
}

// Covers an empty list of connections, an empty set of pieces, a caption equal to the old one and
// a size equal to the old one. Each must be dropped by the push itself, so the user never meets an
// undo that does nothing.
TEST(Steps, StepsThatChangeNothingStayOutOfTheHistory)
{
    Flow f;
    const QByteArray before = f.text();
    QUndoStack stack;
    stack.push(new DeleteLinesCommand(f.doc, {}));
    stack.push(new DeleteBlocksCommand(f.doc, "Delete", FlowPieces()));
    stack.push(new CaptionLinesCommand(f.doc, {1}, {"YES"}, "YES"));
    stack.push(new ResizeBlockCommand(f.doc, "id3", QSize(70, 30), QSize(70, 30), 1));
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(f.text(), before);
}

TEST(TidyUpSteps, EveryBlockMovesAndWidensInOneStepThatUndoTakesBackWhole)
{
    Flow f;
    const QByteArray before = f.text();
    QUndoStack stack;
    stack.push(new TidyUpCommand(f.doc, {{"id1", QPointF(10, 20), 70, QPointF(40, 40), 70},
                                         {"id2", QPointF(10, 200), 70, QPointF(40, 110), 70},
                                         {"id3", QPointF(300, 20), 70, QPointF(160, 40), 95}}));
    EXPECT_EQ(stack.count(), 1);
    // The block is looked up once and read again after the undo, so the step must alter the
    // existing block and not put a new one in its place.
    const auto lone = f.doc.theBlockCollection.findByTag("id3");
    EXPECT_EQ(lone->shapeLeft(), 160);
    EXPECT_EQ(lone->shapeWidth(), 95);
    EXPECT_EQ(f.doc.theBlockCollection.findByTag("id2")->shapeTop(), 110);
    // Connections and actions are untouched.
    EXPECT_EQ(f.doc.theLineCollection.Count(), 1);
    EXPECT_TRUE(f.doc.theLineCollection.connects("id1", "id2"));
    stack.undo();
    EXPECT_EQ(f.text(), before);
    EXPECT_EQ(lone->shapeWidth(), 70);
    // A chart already where the layout would put it is no step.
    stack.clear();
    stack.push(new TidyUpCommand(f.doc, {{"id1", QPointF(10, 20), 70, QPointF(10, 20), 70}}));
    EXPECT_EQ(stack.count(), 0);
}

TEST(BranchSteps, SwapTurnsYesIntoNoAndBackAndLeavesOtherCaptions)
{
    // Case is ignored when reading a caption, but the answer is in capitals: "no" gives "YES".
    EXPECT_EQ(SwapBranchesCommand::swapped("YES"), "NO");
    EXPECT_EQ(SwapBranchesCommand::swapped("no"), "YES");
    EXPECT_EQ(SwapBranchesCommand::swapped("later"), "later");
    Flow f;
    FlowBuilder(f.doc).connect("id3", "id2", "NO");
    const QByteArray before = f.text();
    QUndoStack stack;
    stack.push(new SwapBranchesCommand(f.doc, {1, 2}, {"YES", "NO"}));
    EXPECT_EQ(f.doc.theLineCollection.Item(1)->sCaption(), "NO");
    EXPECT_EQ(f.doc.theLineCollection.Item(2)->sCaption(), "YES");
    stack.undo();
    EXPECT_EQ(f.text(), before);
    // Nothing to swap is no step.
    stack.clear();
    // Connection 1 really reads "YES" here, so staying out of the history depends on the command
    // deciding from the captions it is handed.
    stack.push(new SwapBranchesCommand(f.doc, {1}, {"later"}));
    EXPECT_EQ(stack.count(), 0);
}

TEST(ReconnectSteps, TheConnectionKeepsItsPlaceStartAndCaption)
{
    Flow f;
    FlowBuilder(f.doc).connect("id3", "id2");
    QUndoStack stack;
    // Only the end moves: connection 1 goes from id1 to id3 instead of id2 and stays first of the
    // two.
    stack.push(new ReconnectCommand(f.doc, 1, {"id1", "id2", "YES", 0}, "id3"));
    EXPECT_EQ(f.doc.theLineCollection.Count(), 2);
    EXPECT_TRUE(f.doc.theLineCollection.connects("id1", "id3"));
    EXPECT_FALSE(f.doc.theLineCollection.connects("id1", "id2"));
    const auto first = f.doc.theLineCollection.Item(1);
    EXPECT_EQ(first->sCaption(), "YES");
    stack.undo();
    EXPECT_TRUE(f.doc.theLineCollection.connects("id1", "id2"));
    EXPECT_EQ(f.doc.theLineCollection.Item(1)->sCaption(), "YES");
    // The push also discards the step undone just before, as QUndoStack does with anything still
    // redoable, so the count falls to 0 and not back to 1.
    stack.push(new ReconnectCommand(f.doc, 1, {"id1", "id2", "YES", 0}, "id2"));
    EXPECT_EQ(stack.count(), 0) << "a drop on the same end is no step";
}

TEST(BetweenSteps, CaptionAndDeleteActOnTheConnectionsEitherWayRound)
{
    Flow f;
    FlowBuilder flow(f.doc);
    flow.connect("id2", "id1");
    flow.connect("id1", "id3");
    const QByteArray before = f.text();
    // Asked for as id2, id1, the reverse of connection 1, to show that direction doesn't matter.
    // Connection 3 goes to id3 and is left out.
    const FlowPieces between = FlowPieces::between(f.doc, "id2", "id1");
    EXPECT_TRUE(between.blocks.isEmpty());
    ASSERT_EQ(between.lines.size(), 2);
    EXPECT_EQ(between.lines[0].position, 1);
    EXPECT_EQ(between.lines[1].position, 2);
    EXPECT_EQ(between.lines[0].record.caption, "YES");

    QUndoStack stack;
    stack.push(new CaptionLinesCommand(f.doc, {1, 2}, {"YES", ""}, "NO"));
    // A reference to the live collection, so the later checks see the state after each step
    // without fetching it again.
    const Line_Collection& lines = f.doc.theLineCollection;
    EXPECT_EQ(lines.Item(1)->sCaption(), "NO");
    EXPECT_EQ(lines.Item(2)->sCaption(), "NO");
    EXPECT_EQ(lines.Item(3)->sCaption(), "");
    EXPECT_TRUE(f.host.lineWidgets(2)->labelShown);
    EXPECT_EQ(f.host.lineWidgets(2)->labelText, "NO");

    // The pieces are gathered after the captions changed, so the step remembers "NO" and its undo
    // restores that, leaving the old captions to the second undo.
    stack.push(new DeleteLinesCommand(f.doc, FlowPieces::between(f.doc, "id1", "id2").lines));
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.Item(1)->sTo(), "id3");
    // Widgets keep their numbers when positions shift: the connection to id3 is now at position 1,
    // yet widgets 1 and 2 are the ones hidden.
    EXPECT_FALSE(f.host.lineWidgets(1)->lineShown);
    EXPECT_FALSE(f.host.lineWidgets(2)->decorationsShown);
    EXPECT_TRUE(lines.linesFrom("id2").isEmpty());
    stack.undo();
    stack.undo();
    EXPECT_EQ(f.text(), before);
}

TEST(PastedPieces, TakeFreeIdentifiersAndKeepOnlyTheConnectionsAmongThem)
{
    Flow f;
    // The connection goes before the block it ends at, leaving two blocks and no connection, from
    // which the positions expected below follow.
    f.doc.edits.removeConnection(1);
    f.doc.edits.removeBlock("id2"); // id2 is free again; id1 and id3 are taken
    FlowFileData data;
    FlowBlockRecord a = newBlock();
    a.tagId = "id1";
    FlowBlockRecord b = newBlock();
    b.tagId = "ID7";
    b.left = 5;
    FlowBlockRecord again = newBlock();
    again.tagId = "id1"; // a second block under a name already given is dropped
    data.blocks = {a, b, again};
    // The second connection ends at id9, which is not among the pasted blocks, so it is expected
    // to be dropped.
    data.lines = {{"id1", "ID7", "YES", 0}, {"ID7", "id9", "", 0}};

    // The identifiers given are id2, then id4, as id3 is taken. Positions follow the two blocks
    // present, and the offset is added to each corner: 5 + 20 = 25 and 300 + 30 = 330.
    const FlowPieces pieces = FlowPieces::addedTo(f.doc, data, QPointF(20, 30));
    ASSERT_EQ(pieces.blocks.size(), 2);
    EXPECT_EQ(pieces.blocks[0].record.tagId, QStringLiteral("id2"));
    EXPECT_EQ(pieces.blocks[1].record.tagId, QStringLiteral("id4"));
    EXPECT_EQ(pieces.blocks[0].position, 3);
    EXPECT_EQ(pieces.blocks[1].position, 4);
    EXPECT_EQ(pieces.blocks[1].record.left, 25);
    EXPECT_EQ(pieces.blocks[1].record.top, 330);
    // Only the connection between two pasted blocks comes along, renamed.
    ASSERT_EQ(pieces.lines.size(), 1);
    EXPECT_EQ(pieces.lines[0].record.from, QStringLiteral("id2"));
    EXPECT_EQ(pieces.lines[0].record.to, QStringLiteral("id4"));
    EXPECT_EQ(pieces.lines[0].position, 1);

    QUndoStack stack;
    stack.push(new InsertBlocksCommand(f.doc, "Paste", pieces));
    EXPECT_EQ(f.doc.theBlockCollection.Count(), 4);
    EXPECT_TRUE(f.doc.theLineCollection.connects("id2", "id4"));
}

} // namespace
