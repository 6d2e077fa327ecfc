// Dragging from the palette, clicking connections (select, delete,
// reconnect, swap), Tidy Up as one step, and block names in the editor.
#include "BlockName.h"
#include "Canvas.h"
#include "ConnectionPickMode.h"
#include "ConnectionStyle.h"
#include "ConnectionView.h"
#include "EditorFixture.h"
#include "FlowBuilder.h"
#include "FlowFileData.h"
#include "GShape.h"
#include "MainWindow.h"
#include "PaletteDrag.h"
#include "cBlock.h"
#include "cLine.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QObject>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>
#include <memory>

// Drives the main window with mouse events, drop events and menu actions, then reads the outcome
// from the document's collections, the undo stack and the messages the fixture recorded. init()
// gives each test a fresh EditorFixture, so no chart, selection or undo step carries over. Where
// undo steps are counted on a chart made with FlowBuilder, the history is cleared first, so the
// count belongs to the action under test. Positions count from 1, with 0 meaning nothing selected;
// tags such as id1 follow the order in which blocks were made.
class TestChartUi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dropFromThePaletteLandsCentredOnTheGrid();
    void dropWhoseDialogIsCancelledLeavesNoBlock();
    void dropOfSomethingElseIsRefused();
    void clickSelectsAConnectionAndDeleteRemovesIt();
    void selectedConnectionFollowsItsConnectionThroughUndoAndRedo();
    void hoverEmphasisesTheConnectionUnderThePointer();
    void draggingTheArrowEndReconnects();
    void reconnectFollowsConnectsRules();
    void swapTurnsYesAndNoInOneStep();
    void tidyUpIsOneStepWithoutOverlaps();
    void tidyUpOfTheSelectionKeepsItsCorner();
    void failingLayoutLeavesTheChartAsItWasWithItsMessage();
    void cutCaptionShowsWholeInTheTooltipText();
    void connectionsMenuSwitchesTheStyleAndRemembersIt();
    void showBlockIdentifiersIsAViewSwitch();

private:
    MainWindow& w() { return *m_f->window; }
    // Start at (100, 50) above an Output at (100, 200), connected.
    void twoConnectedBlocks();
    QPoint onConnection(int position);
    void drop(const QString& tool, QPoint at);
    std::unique_ptr<EditorFixture> m_f;
};

// Qt Test calls this before each test function and skips the function when a check here fails, so
// no test sends events to a window that was never exposed.
void TestChartUi::init()
{
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
}

// The prompts are checked before the reset because their list lives inside the fixture; joined
// into the failure text, they show which prompt came up unplanned.
void TestChartUi::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(", ")));
    m_f.reset();
}

void TestChartUi::twoConnectedBlocks()
{
    FlowBuilder flow(m_f->doc());
    QVERIFY(flow.block(2, 100, 50, 70, 30, "START"));
    QVERIFY(flow.block(0, 100, 200, 70, 30, "OUTPUT", "Hi"));
    QVERIFY(flow.connect("id1", "id2"));
    // Drops whatever building the chart left on the undo stack, so that a test expecting one step
    // counts its own action alone.
    w().history()->clear();
}

// A widget point on the connection's longest segment, away from its ends.
QPoint TestChartUi::onConnection(int position)
{
    const auto line = m_f->doc().theLineCollection.Item(position);
    const auto* view = dynamic_cast<const ConnectionView*>(line->theObjectLine);
    QList<QPointF> corners = view->path();
    // A connection without corner points has an empty path, so its two ends serve as a path of one
    // segment.
    if (corners.isEmpty())
        corners = {view->line().p1(), view->line().p2()};
    // Starts at length 0, so the first segment of any length replaces it; on a tie the earlier one
    // stays, because the comparison is strict. Segments of 40, 120 and 40 give the second one.
    QLineF longest;
    for (qsizetype i = 1; i < corners.size(); ++i)
        if (QLineF(corners[i - 1], corners[i]).length() > longest.length())
            longest = QLineF(corners[i - 1], corners[i]);
    // Corners are in chart coordinates, mouse events in widget coordinates. toWidget() takes a
    // rectangle, so the point travels as one of zero size and is read back as its top-left corner.
    return w().canvas->toWidget(QRectF(longest.center(), QSizeF(0, 0))).topLeft().toPoint();
}

// Plays a drag as an enter event followed by a drop. The drop is sent even when the canvas refused
// the enter, so an unknown tool name reaches the drop handling as well.
void TestChartUi::drop(const QString& tool, QPoint at)
{
    // Both events hold only a pointer to this data, so it must live until the second has been
    // handled; sendEvent() returns after the handling, which makes this scope long enough.
    std::unique_ptr<QMimeData> data(PaletteDrag::mimeFor(tool));
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w().canvas, &enter);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w().canvas, &dropped);
}

void TestChartUi::dropFromThePaletteLandsCentredOnTheGrid()
{
    drop(QStringLiteral("OUTPUT"), QPoint(123, 77));
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 1);
    const auto block = m_f->doc().theBlockCollection.findByTag("id1");
    QCOMPARE(block->zAction, QString("OUTPUT"));
    // Centred under the pointer on Tidy Up's grid: the centre line across
    // and the top on the 10-unit grid, the centre within half a step.
    const double centreX = block->shapeLeft() + block->shapeWidth() / 2.0;
    const double centreY = block->shapeTop() + block->shapeHeight() / 2.0;
    // The pointer's 123 goes down to 120. A left edge on the grid would instead put the centre of
    // a 70 wide block at 115 or 125.
    QCOMPARE(centreX, 120.0);
    QCOMPARE(block->shapeTop(), 60.0f);
    // With the top at 60, a block 30 high has its centre at 75, which is 2 away from the pointer's
    // 77.
    QVERIFY(std::abs(centreY - 77) <= 5);
    QCOMPARE(m_f->doc().selectedIndex, 1);
    QCOMPARE(w().history()->count(), 1);
    w().history()->undo();
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 0);
    // No tool stays armed after a drop.
    QVERIFY(!w().cmdOutput->isChecked());

    // A junction, wider, dropped half a step to the other side: its centre
    // still goes on the grid, not its corner.
    drop(QStringLiteral("JUNCTION"), QPoint(356, 203));
    const auto junction = m_f->doc().theBlockCollection.findByTag("id1");
    QVERIFY(junction);
    // Here 356 goes up to 360, where 123 above went down to 120.
    QCOMPARE(junction->shapeLeft() + junction->shapeWidth() / 2.0, 360.0);
    QCOMPARE(junction->shapeTop(), 180.0f);
}

void TestChartUi::dropWhoseDialogIsCancelledLeavesNoBlock()
{
    // The fixture's dialogs now answer as cancelled, so the block must vanish without leaving an
    // undo step that could bring it back.
    m_f->dialogs.confirm = false;
    drop(QStringLiteral("OUTPUT"), QPoint(200, 200));
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 0);
    QCOMPARE(w().history()->count(), 0);
    // value(1) gives null for a missing entry, so the check passes both when there is no control
    // and when one is kept but hidden.
    QVERIFY(!w().canvas->shp().value(1) || !w().canvas->shp().at(1)->isVisible());
}

// Covers two refusals: plain text that merely spells a tool's name, and palette data naming a tool
// that does not exist.
void TestChartUi::dropOfSomethingElseIsRefused()
{
    QMimeData text;
    text.setText(QStringLiteral("OUTPUT"));
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Cleared beforehand, so that an accepted event afterwards can only be the result of sending
    // it to the canvas.
    enter.ignore();
    QCoreApplication::sendEvent(w().canvas, &enter);
    QVERIFY(!enter.isAccepted());
    drop(QStringLiteral("NO SUCH TOOL"), QPoint(50, 50));
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 0);
}

void TestChartUi::clickSelectsAConnectionAndDeleteRemovesIt()
{
    twoConnectedBlocks();
    ConnectionPickMode& pick = *w().connectionPick;
    QTest::mouseClick(w().canvas, Qt::LeftButton, Qt::NoModifier, onConnection(1));
    QCOMPARE(pick.selected(), 1);
    // A click on the empty canvas lets it go.
    QTest::mouseClick(w().canvas, Qt::LeftButton, Qt::NoModifier, QPoint(400, 400));
    QCOMPARE(pick.selected(), 0);

    QTest::mouseClick(w().canvas, Qt::LeftButton, Qt::NoModifier, onConnection(1));
    QTest::keyClick(w().canvas, Qt::Key_Delete);
    QCOMPARE(m_f->doc().theLineCollection.Count(), 0);
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 2);
    QCOMPARE(pick.selected(), 0);
    QCOMPARE(w().history()->count(), 1);
    w().history()->undo();
    QCOMPARE(m_f->doc().theLineCollection.Count(), 1);
    // Undo restores the connection with its ends but does not select it again, which is why
    // deleteSelected() finds nothing to do.
    QVERIFY(m_f->doc().theLineCollection.connects("id1", "id2"));
    // Delete with nothing selected deletes no connection.
    QVERIFY(!pick.deleteSelected());
}

// Follows positions as they shift: id1->id2 is at 1 and id2->id3 at 2. Deleting the first moves
// the second to 1, undo pushes it back to 2 and redo returns it to 1. The selection has to stay
// with the ends while its number changes.
void TestChartUi::selectedConnectionFollowsItsConnectionThroughUndoAndRedo()
{
    twoConnectedBlocks();
    FlowBuilder flow(m_f->doc());
    QVERIFY(flow.block(0, 100, 350, 70, 30, "OUTPUT", "Bye"));
    QVERIFY(flow.connect("id2", "id3"));
    w().history()->clear();
    ConnectionPickMode& pick = *w().connectionPick;
    const Line_Collection& lines = m_f->doc().theLineCollection;
    // The selected connection by its ends, as the canvas draws it emphasised.
    const auto selectedEnds = [&] {
        const int position = pick.selected();
        // Pick mode and canvas each report a position. When they differ, the returned text matches
        // no expected pair, so each comparison below checks both at once.
        if (w().canvas->emphasisedSelection() != position)
            return QStringLiteral("the canvas emphasises another");
        return position ? lines.Item(position)->sFrom() + "->" + lines.Item(position)->sTo() : QString();
    };

    // The first connection deleted, the second (now first) selected.
    QTest::mouseClick(w().canvas, Qt::LeftButton, Qt::NoModifier, onConnection(1));
    QTest::keyClick(w().canvas, Qt::Key_Delete);
    QCOMPARE(lines.Count(), 1);
    QTest::mouseClick(w().canvas, Qt::LeftButton, Qt::NoModifier, onConnection(1));
    QCOMPARE(selectedEnds(), QString("id2->id3"));

    // Undo puts the deleted one back in front of it: the selection moves
    // with its connection instead of staying on the place.
    w().history()->undo();
    QCOMPARE(lines.Count(), 2);
    QCOMPARE(pick.selected(), 2);
    QCOMPARE(selectedEnds(), QString("id2->id3"));
    w().history()->redo();
    QCOMPARE(pick.selected(), 1);
    QCOMPARE(selectedEnds(), QString("id2->id3"));

    // A selected connection that a step takes away is let go, and Delete
    // then deletes nothing.
    w().history()->undo();
    // The restored connection is first again, so this click moves the selection from id2->id3 to
    // id1->id2, the one that the redo is about to delete.
    QTest::mouseClick(w().canvas, Qt::LeftButton, Qt::NoModifier, onConnection(1));
    QCOMPARE(selectedEnds(), QString("id1->id2"));
    w().history()->redo();
    QCOMPARE(pick.selected(), 0);
    QCOMPARE(selectedEnds(), QString());
    QVERIFY(!pick.deleteSelected());
    QCOMPARE(lines.Count(), 1);

    // Cutting a block takes its connections, and their selection with them.
    w().history()->undo();
    w().selectBlock("id3");
    pick.select(2);
    QCOMPARE(selectedEnds(), QString("id2->id3"));
    w().cutSelection();
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 2);
    QCOMPARE(lines.Count(), 1);
    QCOMPARE(selectedEnds(), QString());
}

void TestChartUi::hoverEmphasisesTheConnectionUnderThePointer()
{
    twoConnectedBlocks();
    ConnectionPickMode& pick = *w().connectionPick;
    const QPoint on = onConnection(1);
    // No button is pressed in this move, so it counts as hovering and not as a drag.
    QMouseEvent over(QEvent::MouseMove, QPointF(on), w().canvas->mapToGlobal(QPointF(on)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w().canvas, &over);
    QCOMPARE(pick.hovered(), 1);
    QMouseEvent away(QEvent::MouseMove, QPointF(400, 400), w().canvas->mapToGlobal(QPointF(400, 400)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w().canvas, &away);
    QCOMPARE(pick.hovered(), 0);
}

void TestChartUi::draggingTheArrowEndReconnects()
{
    twoConnectedBlocks();
    QVERIFY(FlowBuilder(m_f->doc()).block(0, 300, 200, 70, 30, "OUTPUT", "Bye"));
    w().history()->clear();

    QTest::mouseClick(w().canvas, Qt::LeftButton, Qt::NoModifier, onConnection(1));
    const auto* view =
        dynamic_cast<const ConnectionView*>(m_f->doc().theLineCollection.Item(1)->theObjectLine);
    // The arrow sits where the connection ends: at the last corner, or at p2 when the path is
    // empty.
    const QPointF end = view->path().isEmpty() ? view->line().p2() : view->path().last();
    const QPoint endAt = w().canvas->toWidget(QRectF(end, QSizeF(0, 0))).topLeft().toPoint();
    // The centre of the third block: 300 + 70 / 2 across and 200 + 30 / 2 down.
    const QPoint thirdAt = w().canvas->toWidget(QRectF(335, 215, 0, 0)).topLeft().toPoint();
    QTest::mousePress(w().canvas, Qt::LeftButton, Qt::NoModifier, endAt);
    QTest::mouseMove(w().canvas, thirdAt);
    QTest::mouseRelease(w().canvas, Qt::LeftButton, Qt::NoModifier, thirdAt);

    // The count stays at 1 because the connection gets a new end instead of a second one being
    // added.
    QCOMPARE(m_f->doc().theLineCollection.Count(), 1);
    QVERIFY(m_f->doc().theLineCollection.connects("id1", "id3"));
    QCOMPARE(w().history()->count(), 1);
    w().history()->undo();
    QVERIFY(m_f->doc().theLineCollection.connects("id1", "id2"));
}

// Calls reconnect() with a position and the tag of the new end block, an empty tag standing for
// the empty canvas. The chart holds id1->id2 at position 1 and id3->id1 at position 2.
void TestChartUi::reconnectFollowsConnectsRules()
{
    twoConnectedBlocks();
    FlowBuilder flow(m_f->doc());
    QVERIFY(flow.block(0, 300, 200, 70, 30, "OUTPUT", "Bye"));
    QVERIFY(flow.connect("id3", "id1"));
    w().history()->clear();
    ConnectionPickMode& pick = *w().connectionPick;
    // Onto the block it starts from, onto the empty canvas, onto the block
    // it already ends at: nothing.
    QVERIFY(!pick.reconnect(1, "id1"));
    QVERIFY(!pick.reconnect(1, ""));
    QVERIFY(!pick.reconnect(1, "id2"));
    QVERIFY(m_f->messages().isEmpty());
    // Onto a block already connected with its start, either way round.
    QVERIFY(!pick.reconnect(1, "id3"));
    // id1->id3 would double id3->id1, since two blocks may be connected only once, whatever the
    // direction.
    QCOMPARE(m_f->messages(), QStringList{"Already connected!"});
    QCOMPARE(w().history()->count(), 0);
    QVERIFY(m_f->doc().theLineCollection.connects("id1", "id2"));
}

void TestChartUi::swapTurnsYesAndNoInOneStep()
{
    FlowBuilder flow(m_f->doc());
    flow.block(1, 100, 50, 90, 40, "IF_LESS", "i", "n");
    flow.block(0, 100, 200, 70, 30, "OUTPUT", "Yes");
    flow.block(0, 300, 200, 70, 30, "OUTPUT", "No");
    flow.connect("id1", "id2", "YES");
    flow.connect("id1", "id3", "NO");
    w().history()->clear();

    // Position 2 is the NO branch, yet both captions change: naming one branch is enough to swap
    // the pair.
    QVERIFY(w().connectionPick->swapBranches(2));
    const Line_Collection& lines = m_f->doc().theLineCollection;
    QCOMPARE(lines.Item(1)->sCaption(), QString("NO"));
    QCOMPARE(lines.Item(2)->sCaption(), QString("YES"));
    // Both captions change within one step, so a single undo cannot leave the junction with two
    // equal branches.
    QCOMPARE(w().history()->count(), 1);
    w().history()->undo();
    QCOMPARE(lines.Item(1)->sCaption(), QString("YES"));
    QCOMPARE(lines.Item(2)->sCaption(), QString("NO"));
    // A plain connection has no branches to swap.
    flow.connect("id2", "id3");
    QVERIFY(!w().connectionPick->swapBranches(3));
}

// The chart begins upside down: START at 400, OUTPUT at 300 and STOP at 20, while the flow runs
// id3, id2, id1. Tidy Up has to reverse the whole order.
void TestChartUi::tidyUpIsOneStepWithoutOverlaps()
{
    FlowBuilder flow(m_f->doc());
    const auto stop = flow.block(2, 20, 20, 70, 30, "STOP");
    const auto output = flow.block(0, 400, 300, 70, 30, "OUTPUT", "Hi");
    const auto start = flow.block(2, 200, 400, 70, 30, "START");
    flow.connect("id3", "id2");
    flow.connect("id2", "id1");
    w().history()->clear();
    const QByteArray before = [&] {
        QByteArray text;
        for (const auto& block : m_f->doc().theBlockCollection)
            text +=
                QByteArray::number(block->shapeLeft()) + ',' + QByteArray::number(block->shapeTop()) + ';';
        return text;
    }();

    w().mnuTidyUp->trigger();
    QCOMPARE(w().history()->count(), 1);
    // Start on top, the flow running down.
    QVERIFY(start->shapeTop() < output->shapeTop());
    // These pointers were taken while building the chart, so the checks also need Tidy Up to move
    // the existing blocks and not put new ones in their place.
    QVERIFY(output->shapeTop() < stop->shapeTop());
    const QList<std::shared_ptr<cBlock>> blocks{stop, output, start};
    // Each pair is tried in both orders. QRectF::intersects() is false for rectangles that only
    // share an edge, so blocks that just touch would pass.
    for (const auto& a : blocks)
        for (const auto& b : blocks)
            if (a != b)
                QVERIFY(!QRectF(a->shapeLeft(), a->shapeTop(), a->shapeWidth(), a->shapeHeight())
                             .intersects(
                                 QRectF(b->shapeLeft(), b->shapeTop(), b->shapeWidth(), b->shapeHeight())));
    QCOMPARE(m_f->doc().theLineCollection.Count(), 2);

    w().history()->undo();
    QByteArray after;
    for (const auto& block : m_f->doc().theBlockCollection)
        after += QByteArray::number(block->shapeLeft()) + ',' + QByteArray::number(block->shapeTop()) + ';';
    QCOMPARE(after, before);
}

void TestChartUi::tidyUpOfTheSelectionKeepsItsCorner()
{
    FlowBuilder flow(m_f->doc());
    const auto lone = flow.block(0, 500, 20, 70, 30, "OUTPUT", "Alone");
    const auto start = flow.block(2, 100, 300, 70, 30, "START");
    const auto output = flow.block(0, 100, 100, 70, 30, "OUTPUT", "Hi");
    flow.connect("id2", "id3");
    w().selectBlock("id2");
    // The Ctrl click adds id3 to the selected id2, leaving id1 out. The point is relative to the
    // block's own control.
    QTest::mouseClick(w().canvas->shp().at(3), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    w().history()->clear();

    w().mnuTidyUp->trigger();
    QCOMPARE(w().history()->count(), 1);
    // The block outside the selection stays; the selection's top-left
    // corner stays where it was.
    QCOMPARE(lone->shapeLeft(), 500.0f);
    QCOMPARE(lone->shapeTop(), 20.0f);
    QVERIFY(start->shapeTop() < output->shapeTop());
    // Before the layout the selection's top was OUTPUT's 100. START ends up above OUTPUT, so the
    // 100 now belongs to START, which stood at 300.
    QCOMPARE(std::min(start->shapeTop(), output->shapeTop()), 100.0f);
}

void TestChartUi::failingLayoutLeavesTheChartAsItWasWithItsMessage()
{
    twoConnectedBlocks();
    // Resets the modified flag after the building of the chart, so that only Tidy Up could raise
    // it before the check below.
    m_f->markSaved();
    const auto places = [&] {
        QStringList text;
        for (const auto& block : m_f->doc().theBlockCollection)
            text << QStringLiteral("%1 %2 %3 %4")
                        .arg(block->shapeLeft())
                        .arg(block->shapeTop())
                        .arg(block->shapeWidth())
                        .arg(block->shapeHeight());
        return text;
    };
    const QStringList before = places();
    // The layout fails as the library can, after it has begun to move
    // blocks in its copy of the flow.
    int calls = 0;
    // A layout changes the flow it is handed and reports failure by returning a text. The shift of
    // 500 would show in places() if the failed result were applied, and the counter, captured by
    // reference, proves that this function ran at all.
    w().setTidyLayout([&calls](FlowFileData& flow, const ICaptionMetrics*) {
        ++calls;
        for (FlowBlockRecord& block : flow.blocks)
            block.left += 500;
        return QStringLiteral("The layout library failed.");
    });
    w().mnuTidyUp->trigger();
    QCOMPARE(calls, 1);
    QCOMPARE(places(), before);
    // A failed Tidy Up leaves no step behind, not even an empty one, so there is nothing to undo.
    QCOMPARE(w().history()->count(), 0);
    QVERIFY(!m_f->doc().bModified);
    QCOMPARE(m_f->messages(), QStringList{"The layout library failed."});
    QCOMPARE(m_f->doc().theLineCollection.Count(), 1);
    QVERIFY(m_f->doc().theLineCollection.connects("id1", "id2"));

    // The library's own layout again: the same chart is tidied.
    w().setTidyLayout({});
    // An empty function brings the built-in layout back: the counter stays at 1 while a history
    // step appears.
    w().mnuTidyUp->trigger();
    QCOMPARE(w().history()->count(), 1);
    QCOMPARE(calls, 1);
}

void TestChartUi::cutCaptionShowsWholeInTheTooltipText()
{
    DocumentEdits& edits = m_f->doc().edits;
    const auto input = FlowBuilder(m_f->doc()).block(0, 100, 50, 70, 30, "OUTPUT", "Hi");
    // This one control is asked again after each edit, so it has to follow changes of the document
    // without being fetched anew.
    auto* control = w().canvas->shp().at(1);
    QCOMPARE(control->cutCaption(), QString());
    // Narrowed below its caption: the caption is drawn cut and shows whole
    // in the tooltip.
    edits.setBlockAction(*input, {"INPUT", "Enter n", "n", ""});
    edits.setBlockSize(*input, 40, 30);
    QVERIFY(!control->cutCaption().isEmpty());
    // Only the ending is compared, so the text may carry something in front of the caption.
    QVERIFY2(control->cutCaption().endsWith(input->sCaption()), qPrintable(control->cutCaption()));
    // Wide enough again, nothing is cut.
    edits.setBlockSize(*input, 300, 30);
    QCOMPARE(control->cutCaption(), QString());
}

void TestChartUi::connectionsMenuSwitchesTheStyleAndRemembersIt()
{
    // Right angles must be the starting style. The test also ends on them, so the stored setting
    // is left at that value.
    QVERIFY(w().mnuConnectionsRightAngle->isChecked());
    w().mnuConnectionsStraight->trigger();
    QCOMPARE(w().canvas->connectionStyle(), ConnectionStyle::Straight);
    // load() reads the stored setting and not the canvas, which shows that the choice is saved at
    // once and not only when the window closes.
    QCOMPARE(ConnectionStyleSetting::load(), ConnectionStyle::Straight);
    QVERIFY(!w().mnuConnectionsRightAngle->isChecked());
    w().mnuConnectionsRightAngle->trigger();
    QCOMPARE(w().canvas->connectionStyle(), ConnectionStyle::RightAngle);
    QCOMPARE(ConnectionStyleSetting::load(), ConnectionStyle::RightAngle);
}

// Identifiers start hidden, and the same action shows and hides them in turn.
void TestChartUi::showBlockIdentifiersIsAViewSwitch()
{
    QVERIFY(!w().canvas->showsIdentifiers());
    w().mnuShowIdentifiers->trigger();
    QVERIFY(w().canvas->showsIdentifiers());
    w().mnuShowIdentifiers->trigger();
    QVERIFY(!w().canvas->showsIdentifiers());
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestChartUi)
#include "TestChartUi.moc"
