/*
 * Moves selected blocks by mouse or arrow keys and records the moves in the history. A mouse
 * gesture runs press(), drag() any number of times, then release(). press() notes where the
 * selected blocks stand, drag() moves them directly, and release() records one step from the noted
 * places to the final ones. Arrow keys go through moveBy(), which leaves the moving to the
 * recorded step. m_gesture numbers both kinds of gesture, and m_dragged tells whether a change was
 * announced that still has to be settled.
 */
#include "SelectDragMode.h"

#include "AlignmentGuides.h"
#include "BlockWidget.h"
#include "Canvas.h"
#include "CanvasSelection.h"
#include "DocumentContext.h"
#include "GridSnap.h"
#include "ICanvasEditor.h"
#include "IShapeWidget.h"
#include "MoveBlocksCommand.h"

#include <QKeyEvent>
#include <QRectF>
#include <QSet>

void SelectDragMode::press(int index, float x, float y, bool toggle)
{
    DocumentContext& doc = m_editor.document();
    CanvasSelection& selection = m_editor.selection();
    dragIndex = index;
    grabX = x;
    grabY = y;
    if (BlockWidget* widget = m_editor.canvasView().block(index)) {
        m_editor.showCurrentTag(widget->tag());
        widget->bringToFront();
    }
    selection.press(index, toggle);
    // A press can arrive while an earlier drag was never released, and the change announced by
    // that drag is called off before the flag is cleared.
    if (m_dragged)
        m_editor.changeUnderWay(false);
    m_dragFrom.clear();
    m_dragged = false;
    // Read after selection.press(), so the list reflects the selection as this press left it,
    // including a block just added with Ctrl.
    for (const QString& tag : selection.tags())
        if (const auto block = doc.theBlockCollection.findByTag(tag))
            m_dragFrom.append({tag, QPointF(block->shapeLeft(), block->shapeTop())});
    selection.mark();
    m_editor.beginSizeSeries();
    m_editor.hideFrame();
}

void SelectDragMode::drag(float x, float y)
{
    if (dragIndex == -1)
        return;
    DocumentContext& doc = m_editor.document();
    const auto block = doc.blockAtWidget(dragIndex);
    // The widget no longer has a block, so the whole gesture is dropped rather than moving the
    // others without it.
    if (!block) {
        forget();
        return;
    }
    // x and y are relative to the block, which follows the pointer, so the
    // grabbed point stays under it. No clamping; with Snap to Grid the block
    // takes the grid place nearest to where the pointer would put it.
    Canvas& canvas = m_editor.canvasView();
    // Grabbed at x 10 with the pointer now at x 14, the block moves by 4, which puts the pointer
    // back at 10 relative to it. The grab point therefore stays fixed for the whole drag.
    float dx = x - grabX;
    float dy = y - grabY;
    const QSizeF size(block->shapeWidth(), block->shapeHeight());
    if (canvas.snapsToGrid()) {
        // GridSnap::corner() is given the block's centre, so half the size is added to the corner
        // the pointer asks for.
        const QPointF followed(block->shapeLeft() + dx, block->shapeTop() + dy);
        const QPointF snapped =
            GridSnap::corner(followed + QPointF(size.width() / 2, size.height() / 2), size);
        // The offset is recomputed from the snapped corner and may be zero. The other blocks move
        // by this same offset, so they keep their distances to the pressed block and are not
        // snapped one by one.
        dx = float(snapped.x()) - block->shapeLeft();
        dy = float(snapped.y()) - block->shapeTop();
    }
    doc.edits.setBlockPosition(*block, block->shapeLeft() + dx, block->shapeTop() + dy);
    doc.theLineCollection.updateConntectedLines(block->TagID());
    // The rest of the selection follows the pressed block.
    for (const auto& [tag, from] : std::as_const(m_dragFrom)) {
        const auto other = doc.theBlockCollection.findByTag(tag);
        // The pressed block has already moved above and would otherwise move twice.
        if (!other || other == block)
            continue;
        doc.edits.setBlockPosition(*other, other->shapeLeft() + dx, other->shapeTop() + dy);
        doc.theLineCollection.updateConntectedLines(tag);
    }
    if (m_dragFrom.size() > 1)
        m_editor.selection().refreshMarks();
    if (canvas.snapsToGrid())
        showGuides(*block);
    // Announced once, on the first move of the gesture.
    if (!m_dragged)
        m_editor.changeUnderWay(true);
    m_dragged = true;
}

void SelectDragMode::showGuides(const cBlock& pressed)
{
    // Lined up with the blocks that stay where they are.
    QSet<QString> moving;
    // Tags are lowered here and in the lookup below, so a difference in case cannot make a moving
    // block count as its own neighbour.
    for (const auto& [tag, from] : std::as_const(m_dragFrom))
        moving.insert(tag.toLower());
    // Added separately because the pressed block need not be in the selection, for instance after
    // Ctrl took it out.
    moving.insert(pressed.TagID().toLower());
    QList<QRectF> neighbours;
    for (const auto& other : m_editor.document().theBlockCollection) {
        const IShapeWidget* shape = other->theObjectShape;
        if (!shape || !shape->isShown() || moving.contains(other->TagID().toLower()))
            continue;
        neighbours.append(
            QRectF(other->shapeLeft(), other->shapeTop(), other->shapeWidth(), other->shapeHeight()));
    }
    const QRectF at(pressed.shapeLeft(), pressed.shapeTop(), pressed.shapeWidth(), pressed.shapeHeight());
    m_editor.canvasView().setAlignmentGuides(AlignmentGuides::between(at, neighbours));
}

void SelectDragMode::release()
{
    if (dragIndex != -1) {
        // The whole drag is one step, from where the blocks began to where
        // the drag leaves them. A drag is a change to save even when it ends
        // where it began; a click without one is none.
        DocumentContext& doc = m_editor.document();
        QList<MoveBlocksCommand::Move> moves;
        // Pairs the place noted at the press with the present one: a block dragged from x 100
        // through 103 to 120 gives a single move from 100 to 120. Blocks that have gone since are
        // left out.
        for (const auto& [tag, from] : std::as_const(m_dragFrom))
            if (const auto block = doc.theBlockCollection.findByTag(tag))
                moves.append({tag, from, QPointF(block->shapeLeft(), block->shapeTop())});
        m_dragFrom.clear();
        if (m_dragged && !moves.isEmpty())
            m_editor.recordConfirmed(new MoveBlocksCommand(doc, moves, ++m_gesture));
        else if (m_dragged)
            m_editor.changeUnderWay(false);
        m_dragged = false;
        // press() hid the frame, so it comes back here, after a plain click as well. This needs
        // dragIndex, which is why it is reset only afterwards.
        m_editor.frameBlock(doc.blockAtWidget(dragIndex).get());
    }
    dragIndex = -1;
    m_editor.canvasView().setAlignmentGuides({});
}

void SelectDragMode::select(int index, bool toggle)
{
    // The grab point does not matter here, because clearing dragIndex makes a following drag() do
    // nothing.
    press(index, 0, 0, toggle);
    dragIndex = -1;
    m_dragFrom.clear();
}

bool SelectDragMode::arrowKey(const QKeyEvent& key)
{
    const int step = key.modifiers() & Qt::ShiftModifier ? 10 : 1;
    // Shift is already used for the step size, and arrow keys can carry the keypad modifier by
    // themselves. With Ctrl, Alt or another modifier the key is refused.
    const Qt::KeyboardModifiers others = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    int dx = 0;
    int dy = 0;
    switch (key.key()) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    default:
        break;
    }
    if (!(dx || dy) || others != Qt::NoModifier)
        return false;
    moveBy(dx, dy, key.isAutoRepeat());
    return true;
}

void SelectDragMode::moveBy(int dx, int dy, bool repeated)
{
    DocumentContext& doc = m_editor.document();
    CanvasSelection& selection = m_editor.selection();
    QList<MoveBlocksCommand::Move> moves;
    for (const QString& tag : selection.tags()) {
        const auto block = doc.theBlockCollection.findByTag(tag);
        if (!block || !block->theObjectShape)
            continue;
        const QPointF from(block->shapeLeft(), block->shapeTop());
        moves.append({tag, from, from + QPointF(dx, dy)});
    }
    if (moves.isEmpty())
        return;
    // A held key is one gesture, merged into one step.
    if (!repeated)
        ++m_gesture;
    // Repeats of a held key carry the number of its first press, which marks them as belonging
    // together. The frame and marks are updated after this, once the blocks stand at their new
    // places.
    m_editor.record(new MoveBlocksCommand(doc, moves, m_gesture));
    if (cBlock* current = selection.current())
        m_editor.frameBlock(current);
    selection.refreshMarks();
}

void SelectDragMode::forget()
{
    // Ends an announced change without recording a step, since the drag is given up.
    if (m_dragged)
        m_editor.changeUnderWay(false);
    dragIndex = -1;
    m_dragFrom.clear();
    m_dragged = false;
    m_editor.canvasView().setAlignmentGuides({});
}
