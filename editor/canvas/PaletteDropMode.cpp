/*
 * Turns drag and drop events on the canvas into block placements. install() must run before any
 * drop arrives, as it switches drops on and puts this object in front of the canvas as an event
 * filter. Drags are accepted only if their data names a known palette tool. The drop then arms
 * that tool and places it through PlaceBlockMode.
 */
#include "PaletteDropMode.h"

#include "Canvas.h"
#include "DocumentContext.h"
#include "ICanvasEditor.h"
#include "PaletteDrag.h"
#include "PaletteTool.h"
#include "PlaceBlockMode.h"

#include <QDropEvent>
#include <QMimeData>

PaletteDropMode::PaletteDropMode(ICanvasEditor& editor, PlaceBlockMode& placing, QObject* parent)
    : QObject(parent), m_editor(editor), m_placing(placing)
{
}

void PaletteDropMode::install()
{
    Canvas& canvas = m_editor.canvasView();
    canvas.setAcceptDrops(true);
    canvas.installEventFilter(this);
}

bool PaletteDropMode::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the event go on to the canvas's own handling.
    if (watched != &m_editor.canvasView() || !m_allowed())
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!PaletteTool::find(PaletteDrag::toolOf(drag->mimeData())))
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const PaletteTool* tool = PaletteTool::find(PaletteDrag::toolOf(drop->mimeData()));
        if (!tool)
            return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        const QPointF at = m_editor.canvasView().toDocument(drop->position());
        m_placing.arm(*tool);
        const qsizetype before = m_editor.document().theBlockCollection.Count();
        // place() is true also when the dialog was cancelled and the block
        // taken away again; only a block that stays counts as placed.
        if (m_placing.place(at) && m_editor.document().theBlockCollection.Count() > before)
            emit placed();
        // The drop is consumed even when no block was placed, since it was accepted above.
        return true;
    }
    default:
        return false;
    }
}
