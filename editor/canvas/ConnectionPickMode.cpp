/*
 * Lets the user pick, delete, swap and re-aim connections with the mouse and keyboard by filtering
 * the canvas's events before the canvas sees them. Connections are known by their position in the
 * line collection, counted from 1, with 0 for none. Positions shift when lines come and go, so the
 * ends of the selected connection are remembered too, and keepWhatIsThere() uses them to find it
 * again. Edits go through commands recorded with the editor, and changes of selection, hover or
 * drag reach the screen through showEmphasis().
 */
#include "ConnectionPickMode.h"

#include "Canvas.h"
#include "ConnectionView.h"
#include "DeleteLinesCommand.h"
#include "DocumentContext.h"
#include "ICanvasEditor.h"
#include "IShapeWidget.h"
#include "ReconnectCommand.h"
#include "SwapBranchesCommand.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

// Projects p on the line through a and b, then clamps to the segment so that points beyond an end
// measure to that end. For a (0,0), b (10,0) and p (13,4), t is 130 / 100 = 1.3, clamped to 1; the
// nearest point is (10,0) and the distance 5. A segment of no length measures to a.
double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    double t = length2 > 0 ? QPointF::dotProduct(p - a, ab) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return QLineF(p, nearest).length();
}

// The corners a connection is drawn through, right-angle or straight.
QList<QPointF> cornersOf(const ConnectionView& view)
{
    if (!view.path().isEmpty())
        return view.path();
    return {view.line().p1(), view.line().p2()};
}

} // namespace

ConnectionPickMode::ConnectionPickMode(ICanvasEditor& editor, QObject* parent)
    : QObject(parent), m_editor(editor)
{
}

void ConnectionPickMode::install()
{
    Canvas& canvas = m_editor.canvasView();
    canvas.installEventFilter(this);
    // Without tracking, Qt sends moves only while a button is held, and hovering would not work.
    canvas.setMouseTracking(true);
    // A load makes new connection parts: what was selected is gone.
    connect(&canvas, &Canvas::widgetsDestroyed, this, [this] {
        m_selected = 0;
        m_hovered = 0;
        m_draggingEnd = false;
        showEmphasis();
    });
}

// Null for any position outside 1 to Count(), so 0, meaning nothing selected, can be passed
// without a check. The pointer is borrowed; don't keep it across a recorded command.
const cLine* ConnectionPickMode::lineAt(int position) const
{
    const Line_Collection& lines = m_editor.document().theLineCollection;
    if (position < 1 || position > lines.Count())
        return nullptr;
    return lines.Item(position).get();
}

// Finds the shown connection nearest to pos, in document units, or 0 if none lies within kReach.
// The limit itself counts as a hit, and of two equally near connections the later position wins.
int ConnectionPickMode::connectionAt(QPointF pos) const
{
    const Line_Collection& lines = m_editor.document().theLineCollection;
    int best = 0;
    double bestDistance = kReach;
    for (int position = 1; position <= lines.Count(); ++position) {
        const auto* view = dynamic_cast<const ConnectionView*>(lines.Item(position)->theObjectLine);
        if (!view || !view->isLineShown())
            continue;
        const QList<QPointF> corners = cornersOf(*view);
        for (qsizetype i = 1; i < corners.size(); ++i) {
            const double distance = distanceToSegment(pos, corners[i - 1], corners[i]);
            if (distance <= bestDistance) {
                bestDistance = distance;
                best = position;
            }
        }
    }
    return best;
}

// Where blocks overlap, the first in the collection wins. The empty result for a miss is what
// makes reconnect() turn down a drop on bare canvas.
QString ConnectionPickMode::blockAt(QPointF pos) const
{
    for (const auto& block : m_editor.document().theBlockCollection) {
        const IShapeWidget* shape = block->theObjectShape;
        if (!shape || !shape->isShown())
            continue;
        const QRectF rect(block->shapeLeft(), block->shapeTop(), block->shapeWidth(), block->shapeHeight());
        if (rect.contains(pos))
            return block->TagID();
    }
    return QString();
}

// The last corner is the end at the target block. The reach is three times that of picking a line,
// so an arrow end can be grabbed from further off than a line can be selected.
bool ConnectionPickMode::nearArrowEnd(int position, QPointF pos) const
{
    const cLine* line = lineAt(position);
    const auto* view = line ? dynamic_cast<const ConnectionView*>(line->theObjectLine) : nullptr;
    if (!view)
        return false;
    const QList<QPointF> corners = cornersOf(*view);
    return !corners.isEmpty() && QLineF(corners.last(), pos).length() <= 3 * kReach;
}

void ConnectionPickMode::select(int position)
{
    const cLine* line = lineAt(position);
    m_selected = line ? position : 0;
    m_selectedEnds = line ? Ends{line->sFrom(), line->sTo()} : Ends{};
    showEmphasis();
}

void ConnectionPickMode::keepWhatIsThere()
{
    // The pointer is still where it was, but what lies under it may not be;
    // the next move finds it again.
    m_hovered = 0;
    const auto sameEnds = [this](const cLine& line) {
        return line.sFrom().compare(m_selectedEnds.from, Qt::CaseInsensitive) == 0 &&
               line.sTo().compare(m_selectedEnds.to, Qt::CaseInsensitive) == 0;
    };
    if (m_selected) {
        const cLine* there = lineAt(m_selected);
        if (!there || !sameEnds(*there)) {
            // A damaged file may join a pair twice; a selection that could
            // be either lets go rather than guess.
            const Line_Collection& lines = m_editor.document().theLineCollection;
            int found = 0;
            int matches = 0;
            for (int position = 1; position <= lines.Count(); ++position) {
                if (sameEnds(*lines.Item(position))) {
                    found = position;
                    ++matches;
                }
            }
            m_selected = matches == 1 ? found : 0;
        }
    }
    if (!m_selected) {
        m_selectedEnds = Ends{};
        m_draggingEnd = false;
    }
    showEmphasis();
}

void ConnectionPickMode::hover(int position)
{
    // Moves arrive in a stream; the canvas is told only when the hovered connection changes.
    if (position == m_hovered)
        return;
    m_hovered = position;
    showEmphasis();
}

void ConnectionPickMode::showEmphasis()
{
    m_editor.canvasView().setConnectionEmphasis(m_selected, m_hovered, m_draggingEnd ? m_dragLine : QLineF());
}

bool ConnectionPickMode::deleteSelected()
{
    const cLine* line = lineAt(m_selected);
    if (!line)
        return false;
    const FlowPieces::Line piece{m_selected, {line->sFrom(), line->sTo(), line->sCaption(), 0}};
    m_selected = 0;
    m_hovered = 0;
    m_editor.record(new DeleteLinesCommand(m_editor.document(), {piece}));
    showEmphasis();
    return true;
}

bool ConnectionPickMode::swapBranches(int position)
{
    const cLine* picked = lineAt(position);
    if (!picked)
        return false;
    // Every branch out of the junction changes, so that it keeps one YES
    // and one NO.
    const Line_Collection& lines = m_editor.document().theLineCollection;
    QList<int> positions;
    QStringList captions;
    for (int i = 1; i <= lines.Count(); ++i) {
        const auto line = lines.Item(i);
        // A caption that swapping leaves unchanged is not a branch, so plain connections out of
        // the same block are passed over.
        if (line->sFrom() == picked->sFrom() &&
            SwapBranchesCommand::swapped(line->sCaption()) != line->sCaption()) {
            positions.append(i);
            captions.append(line->sCaption());
        }
    }
    if (positions.isEmpty())
        return false;
    m_editor.record(new SwapBranchesCommand(m_editor.document(), positions, captions));
    return true;
}

// Moves the arrow end to the block with id `to`. A missing line, an empty id, the present target
// and the connection's own source are turned down silently; a pair already connected gets a
// message.
bool ConnectionPickMode::reconnect(int position, const QString& to)
{
    const cLine* line = lineAt(position);
    if (!line || to.isEmpty() || to == line->sTo())
        return false;
    if (to == line->sFrom())
        return false;
    if (m_editor.document().theLineCollection.connects(line->sFrom(), to)) {
        m_editor.showMessage(QCoreApplication::translate("MainWindow", "Already connected!"));
        return false;
    }
    const FlowLineRecord before{line->sFrom(), line->sTo(), line->sCaption(), 0};
    // The selected connection keeps its selection at its new end.
    if (position == m_selected)
        m_selectedEnds.to = to;
    // Recorded after the remembered end is updated, since keepWhatIsThere() compares both ends and
    // would no longer find this line by its old one.
    m_editor.record(new ReconnectCommand(m_editor.document(), position, before, to));
    return true;
}

void ConnectionPickMode::showMenu(int position, QPoint globalPos)
{
    const cLine* line = lineAt(position);
    if (!line)
        return;
    // deleteSelected() works on the selection, so the connection under the menu has to be selected
    // first.
    select(position);
    QMenu menu(&m_editor.canvasView());
    QAction* remove = menu.addAction(tr("Delete Connection"));
    QAction* swap = nullptr;
    if (SwapBranchesCommand::swapped(line->sCaption()) != line->sCaption())
        swap = menu.addAction(tr("Swap YES and NO"));
    QAction* chosen = menu.exec(globalPos);
    // A dismissed menu gives null, and swap is null too when the caption can't be swapped; the
    // test of chosen keeps those two from matching.
    if (chosen == remove)
        deleteSelected();
    else if (chosen && chosen == swap)
        swapBranches(position);
}

bool ConnectionPickMode::eventFilter(QObject* watched, QEvent* event)
{
    Canvas& canvas = m_editor.canvasView();
    if (watched != &canvas)
        return false;
    // Once picking is not allowed, selection, hover and drag are dropped, so no emphasis is left
    // on the canvas.
    if (!m_allowed()) {
        if (m_selected || m_hovered || m_draggingEnd) {
            m_selected = m_hovered = 0;
            m_draggingEnd = false;
            showEmphasis();
        }
        // The canvas reads every move as a drag of the rubber band; a move
        // with no button held is only the pointer passing, which it never
        // saw before the canvas tracked the mouse.
        return event->type() == QEvent::MouseMove &&
               static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QPointF pos = canvas.toDocument(mouse->position());
        // Tested before picking, so the selected connection's arrow end wins over another line
        // under the pointer. A connection must therefore be selected before its end can be
        // dragged.
        if (m_selected && nearArrowEnd(m_selected, pos)) {
            m_draggingEnd = true;
            m_dragLine = QLineF(pos, pos);
            showEmphasis();
            return true;
        }
        const int position = connectionAt(pos);
        select(position);
        // A press beside every connection is the canvas's own (the rubber
        // band, placing a block).
        return position != 0;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF pos = canvas.toDocument(mouse->position());
        if (m_draggingEnd) {
            const cLine* line = lineAt(m_selected);
            const auto* view = line ? dynamic_cast<const ConnectionView*>(line->theObjectLine) : nullptr;
            const QList<QPointF> corners = view ? cornersOf(*view) : QList<QPointF>();
            // The line runs from the last corner before the arrow end to the pointer, so only the
            // final stretch seems to move.
            m_dragLine = QLineF(corners.size() > 1 ? corners[corners.size() - 2] : pos, pos);
            showEmphasis();
            return true;
        }
        if (mouse->buttons() == Qt::NoButton) {
            hover(connectionAt(pos));
            // The canvas reads every move as a drag of the rubber band.
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_draggingEnd)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Cleared before reconnect(), so the drag line disappears even when the drop is turned
        // down and the connection stays as it was.
        m_draggingEnd = false;
        showEmphasis();
        reconnect(m_selected, blockAt(canvas.toDocument(mouse->position())));
        return true;
    }
    case QEvent::Leave:
        // No more moves come once the pointer has left, so the hover has to be cleared here.
        hover(0);
        return false;
    case QEvent::ContextMenu: {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        const int position = connectionAt(canvas.toDocument(QPointF(menuEvent->pos())));
        if (!position)
            return false;
        showMenu(position, menuEvent->globalPos());
        return true;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!m_selected || key->key() != Qt::Key_Delete)
            return false;
        // Delete with a connection selected is the connection's, not Edit's.
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepting the override makes Qt deliver the key as an ordinary KeyPress instead of
            // running a shortcut; that second event does the deleting.
            event->accept();
            return true;
        }
        deleteSelected();
        return true;
    }
    default:
        return false;
    }
}
