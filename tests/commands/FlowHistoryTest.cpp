// The history as the one owner of the flow's modified mark: the mark
// follows its clean state, and nothing the document does by itself changes
// the mark while the history holds it.
#include "FlowHistory.h"
#include "CanvasDocument.h"
#include "FlowFileReader.h"
#include "FlowFileWriter.h"
#include "FlowText.h"
#include "InsertBlocksCommand.h"
#include "MoveBlocksCommand.h"
#include "cBlock.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// id1 (Start) connected to id2 (Stop), saved as flow.ztp, on a canvas.
class SavedFlow : public testing::Test, public CanvasDocument {
protected:
    SavedFlow()
    {
        path = FlowText::straight({{"START"}, {"STOP"}}).writeTo(folder.path(), "flow.ztp");
        doc.load_FILE(path);
    }

    QByteArray text() const { return FlowFileWriter::serialize(doc); }
    MoveBlocksCommand* move(const QString& tag, float left, int gesture)
    {
        const auto block = doc.theBlockCollection.findByTag(tag);
        return new MoveBlocksCommand(
            doc, {{tag, QPointF(block->shapeLeft(), block->shapeTop()), QPointF(left, block->shapeTop())}},
            gesture);
    }

    // The saved flow with one block moved, as a run keeps an unsaved copy.
    FlowFileData movedCopy(const QString& tag, float left) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        FlowFileData data = FlowFileReader::parse(file.readAll());
        for (FlowBlockRecord& block : data.blocks)
            if (block.tagId == tag)
                block.left = left;
        return data;
    }

    // Whether the flow is still modified after a new step and its undo:
    // whether the history has a clean state to come back to.
    bool modifiedAfterAStepTakenBack(FlowHistory& history)
    {
        ++m_steps;
        history.push(move("id1", 300 + float(m_steps), 100 + m_steps));
        history.undo();
        return doc.bModified;
    }

    QTemporaryDir folder;
    QString path;
    int m_steps = 0;
};

TEST_F(SavedFlow, TheMarkFollowsTheCleanStateThroughUndoRedoAndSaves)
{
    FlowHistory history(doc);
    EXPECT_FALSE(doc.bModified);
    history.push(move("id1", 300, 1));
    EXPECT_TRUE(doc.bModified);
    history.undo();
    EXPECT_FALSE(doc.bModified) << "back at the flow as loaded";
    history.redo();
    EXPECT_TRUE(doc.bModified);

    ASSERT_TRUE(doc.save_FILE(path));
    history.saved();
    EXPECT_FALSE(doc.bModified);
    history.undo();
    EXPECT_TRUE(doc.bModified) << "before the save the flow differs from the file";
    history.redo();
    EXPECT_FALSE(doc.bModified);
}

TEST_F(SavedFlow, WhileTheHistoryHoldsTheMarkTheDocumentLeavesItAlone)
{
    FlowHistory history(doc);
    // An edit outside the history is no step, and no change to the mark.
    doc.edits.setBlockPosition(*doc.theBlockCollection.findByTag("id1"), 250, 40);
    EXPECT_FALSE(doc.bModified);
    history.push(move("id2", 300, 1));
    ASSERT_TRUE(doc.bModified);
    // A save or a load says nothing until the history does.
    ASSERT_TRUE(doc.save_FILE(folder.filePath("copy.ztp")));
    EXPECT_TRUE(doc.bModified);
    ASSERT_TRUE(doc.load_FILE(path));
    EXPECT_TRUE(doc.bModified);
    history.restart();
    EXPECT_FALSE(doc.bModified);
    EXPECT_EQ(history.count(), 0);
}

TEST_F(SavedFlow, WithoutAHistoryTheDocumentKeepsTheMark)
{
    {
        FlowHistory history(doc);
        history.push(move("id2", 300, 1));
    }
    // Gone, the history leaves the mark as it said it last.
    EXPECT_TRUE(doc.bModified);
    ASSERT_TRUE(doc.load_FILE(path));
    EXPECT_FALSE(doc.bModified);
    doc.edits.setBlockPosition(*doc.theBlockCollection.findByTag("id1"), 260, 40);
    EXPECT_TRUE(doc.bModified);
}

TEST_F(SavedFlow, AConfirmedStepIsAChangeToSaveEvenWhenItChangesNothing)
{
    FlowHistory history(doc);
    const QByteArray loaded = text();
    // A drag that ended where it began: no step, yet a change to save.
    history.pushConfirmed(move("id1", doc.theBlockCollection.findByTag("id1")->shapeLeft(), 1));
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(text(), loaded);
    EXPECT_TRUE(doc.bModified);
    // No step leads back to a clean state; a save is one again.
    EXPECT_TRUE(modifiedAfterAStepTakenBack(history));
    history.saved();
    EXPECT_FALSE(doc.bModified);
    // A confirmed step that changes something is an ordinary step.
    history.pushConfirmed(move("id1", 330, 3));
    EXPECT_TRUE(doc.bModified);
    history.undo();
    EXPECT_FALSE(doc.bModified);
}

TEST_F(SavedFlow, AWithdrawnStepIsTakenBackAndLeavesNoRedo)
{
    FlowHistory history(doc);
    const QByteArray loaded = text();
    FlowPieces pieces;
    pieces.blocks.append({3, {"id3", 0, 300, 200, 70, 30}});
    auto* step = new InsertBlocksCommand(doc, "Place Block", pieces);
    history.push(step);
    ASSERT_TRUE(doc.theBlockCollection.findByTag("id3"));
    EXPECT_TRUE(doc.bModified);

    history.withdraw(step);
    EXPECT_EQ(text(), loaded);
    EXPECT_EQ(history.count(), 0);
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(doc.bModified);
}

TEST_F(SavedFlow, ARestartMakesTheFlowTheFilesOrAnUnsavedCopy)
{
    FlowHistory history(doc);
    // A recovered copy: no steps, and no step back to the file's text.
    history.restart(true);
    EXPECT_TRUE(doc.bModified);
    EXPECT_TRUE(modifiedAfterAStepTakenBack(history));
    // The next flow loaded is its file's again.
    history.restart();
    EXPECT_FALSE(doc.bModified);
    EXPECT_FALSE(modifiedAfterAStepTakenBack(history));
}

TEST_F(SavedFlow, ARestingHistoryLeavesTheMarkToTheRunsLoads)
{
    FlowHistory history(doc);
    history.push(move("id1", 300, 1));
    const QByteArray edited = text();
    history.rest();
    // A run's load of the file: the document's own word.
    ASSERT_TRUE(doc.load_FILE(path));
    EXPECT_FALSE(doc.bModified);
    // The run returns into the edited copy, which differs from its file.
    ASSERT_TRUE(doc.loadUnsaved(path, movedCopy("id1", 300)));
    EXPECT_TRUE(doc.bModified);
    EXPECT_EQ(text(), edited);
    // Back on the flow it rested on, the history says the mark again: its
    // step still stands.
    EXPECT_FALSE(history.resume());
    EXPECT_TRUE(doc.bModified);
    EXPECT_EQ(history.count(), 1);
    history.undo();
    EXPECT_FALSE(doc.bModified);
}

TEST_F(SavedFlow, ARunThatEndsInAnotherFlowLeavesItANewHistory)
{
    FlowHistory history(doc);
    history.push(move("id1", 300, 1));
    history.rest();
    // Ended in a called flow, as its file has it: a history of its own, at
    // its clean state.
    const QString called =
        FlowText::straight({{"START"}, {"OUTPUT", "x"}, {"STOP"}}).writeTo(folder.path(), "called.ztp");
    ASSERT_TRUE(doc.load_FILE(called));
    EXPECT_TRUE(history.resume());
    EXPECT_EQ(history.count(), 0);
    EXPECT_FALSE(doc.bModified);
    EXPECT_FALSE(modifiedAfterAStepTakenBack(history));

    // Ended in an unsaved copy of another flow: no step leads to its file.
    history.rest();
    ASSERT_TRUE(doc.loadUnsaved(path, movedCopy("id2", 310)));
    EXPECT_TRUE(history.resume());
    EXPECT_EQ(history.count(), 0);
    EXPECT_TRUE(doc.bModified);
    EXPECT_TRUE(modifiedAfterAStepTakenBack(history));
}

} // namespace
