// Several blocks at once: the selection, the rubber band on the empty
// canvas, Select All and the arrow keys.
#include "MainWindow.h"

#include "BlockWidget.h"
#include "Canvas.h"
#include "IShapeWidget.h"
#include "MoveBlocksCommand.h"
#include "PaletteTool.h"
#include "SelectionMarks.h"
#include "ZentrelContext.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QRubberBand>

// Replaces the whole selection and redraws its marks. Select All and the rubber band both end
// here, so a caller that wants to add must pass the old tags as well.
void MainWindow::selectOnly(const QStringList& tags)
{
    m_selection = tags;
    markSelection();
}

// The selection is held as tags and turned into indexes afresh on each call. The marks are
// therefore a snapshot, and a change to m_selection needs another call to show.
void MainWindow::markSelection()
{
    const DocumentContext& doc = m_context.doc;
    QList<int> indexes;
    for (const QString& tag : std::as_const(m_selection)) {
        const int index = doc.theBlockCollection.getIndexFromTag(tag);
        // A tag that gives no positive index is skipped for the marks but stays in m_selection.
        if (index > 0)
            indexes << index;
    }
    // The index is looked up again so that a previous block which is no longer there is passed as
    // -1, not as a stale number.
    const int previous =
        doc.prevSelectedIndex != -1 && blockAt(doc.prevSelectedIndex) ? doc.prevSelectedIndex : -1;
    m_marks->setMarks(indexes, previous);
}

void MainWindow::selectAll()
{
    if (!m_editingEnabled)
        return;
    QStringList all;
    for (const auto& block : m_context.doc.theBlockCollection)
        if (block->theObjectShape)
            all << block->TagID();
    selectOnly(all);
}

void MainWindow::pressCanvas(QPointF at)
{
    // An armed tool takes the press, so placing a block neither clears the selection nor starts a
    // band.
    if (PaletteTool::find(pendingTool)) {
        placeBlock(at);
        return;
    }
    // The call carries only a position, so the button is read from the application's state.
    if (!m_editingEnabled || !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    // A band from here; without Ctrl it replaces the selection.
    m_bandAdds = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    if (!m_bandAdds)
        selectOnly({});
    // A set origin is what marks a band in progress: dragBand and releaseBand do nothing without
    // it. The band widget is created once, on first use, and then only shown and hidden.
    m_bandOrigin = at;
    if (!m_band)
        m_band = new QRubberBand(QRubberBand::Rectangle, canvas);
    m_band->setGeometry(canvas->toWidget(QRectF(at, at).toRect()));
    m_band->show();
}

void MainWindow::dragBand(QPointF at)
{
    if (!m_bandOrigin)
        return;
    m_band->setGeometry(canvas->toWidget(QRectF(*m_bandOrigin, at).normalized()).toRect());
}

void MainWindow::releaseBand(QPointF at)
{
    if (!m_bandOrigin)
        return;
    // Normalizing lets the user drag in any direction: from (50, 40) to (10, 10) becomes the
    // rectangle at (10, 10), 40 wide and 30 high.
    const QRectF band = QRectF(*m_bandOrigin, at).normalized();
    m_bandOrigin.reset();
    m_band->hide();
    // Ctrl was sampled at the press, so letting go of it during the drag does not change whether
    // the band adds.
    QStringList tags = m_bandAdds ? m_selection : QStringList();
    for (const auto& block : m_context.doc.theBlockCollection) {
        const BlockWidget* widget =
            block->theObjectShape ? canvas->block(block->theObjectShape->index()) : nullptr;
        // Touching a block is enough; it need not lie wholly inside. A click without a drag makes
        // an empty band, which intersects nothing, so without Ctrl it just clears the selection.
        // The tag check keeps an already selected block from being listed twice.
        if (widget && widget->isShown() && band.intersects(QRectF(widget->drawnRect())) &&
            !tags.contains(block->TagID()))
            tags << block->TagID();
    }
    selectOnly(tags);
}

// Moves the blocks first and then records one command holding the old and new position of each.
// Tags without a block or a shape are passed over, and if none is left neither the history nor
// m_gesture changes.
void MainWindow::moveSelectionBy(int dx, int dy, bool repeated)
{
    DocumentContext& doc = m_context.doc;
    QList<MoveBlocksCommand::Move> moves;
    for (const QString& tag : std::as_const(m_selection)) {
        const auto block = doc.theBlockCollection.findByTag(tag);
        if (!block || !block->theObjectShape)
            continue;
        const QPointF from(block->shapeLeft(), block->shapeTop());
        const QPointF to = from + QPointF(dx, dy);
        doc.edits.setBlockPosition(*block, float(to.x()), float(to.y()));
        // The lines are updated after the block has its new position, since they are to follow it
        // there.
        doc.theLineCollection.updateConntectedLines(tag);
        moves.append({tag, from, to});
    }
    if (moves.isEmpty())
        return;
    // A held key is one gesture, merged into one step.
    if (!repeated)
        ++m_gesture;
    record(new MoveBlocksCommand(doc, moves, m_gesture));
    if (cBlock* current = doc.selectedIndex == -1 ? nullptr : blockAt(doc.selectedIndex))
        setSelector(current);
    m_marks->refresh();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys move the selection wherever the focus is in this
    // window; the canvas's scroll area would take them first otherwise.
    if (event->type() == QEvent::KeyPress && m_editingEnabled && !m_selection.isEmpty()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // A filter may also see events for objects that are not widgets, which the cast turns to
        // null. Widgets in another window, such as a dialog, keep their arrow keys.
        if (widget && widget->window() == this) {
            const int step = key->modifiers() & Qt::ShiftModifier ? 10 : 1;
            // Shift only chooses the step, and the keypad flag comes with some arrow keys by
            // itself, so neither counts as a foreign modifier. Shift+Left gives dx = -10, while
            // Ctrl+Left is passed on.
            const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
            int dx = 0;
            int dy = 0;
            switch (key->key()) {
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
            if ((dx || dy) && others == Qt::NoModifier) {
                moveSelectionBy(dx, dy, key->isAutoRepeat());
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Notes the current block's tag and size as the start of the next resize step. Resize commands
// carry m_sizeGesture, so raising it separates the steps that follow from those before. If 100 by
// 60 was noted and the block is now 120 by 60, a new series begins; if it is still 100 by 60, the
// series goes on. Without a current block the tag is empty and the size invalid.
void MainWindow::rememberSize()
{
    const auto block = m_context.doc.currentBlock();
    const QString tag = block ? block->TagID() : QString();
    const QSize size = block ? QSize(block->shapeWidth(), block->shapeHeight()) : QSize();
    // Another block, or a size changed from elsewhere, begins a new series.
    if (tag != m_sizeTag || size != m_sizeBefore)
        ++m_sizeGesture;
    m_sizeTag = tag;
    m_sizeBefore = size;
}
