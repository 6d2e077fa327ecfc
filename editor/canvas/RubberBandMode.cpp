/*
 * Selects blocks by a rectangle drawn from the empty canvas. press() fixes the origin and shows
 * the band, drag() stretches it, and release() hides it and selects the shown blocks it overlaps.
 * The origin is set only between press() and release(), so stray calls to the other two do
 * nothing.
 */
#include "RubberBandMode.h"

#include "BlockWidget.h"
#include "Canvas.h"
#include "CanvasSelection.h"
#include "DocumentContext.h"
#include "ICanvasEditor.h"
#include "IShapeWidget.h"

#include <QRubberBand>

void RubberBandMode::press(QPointF at, bool adds)
{
    // Without Ctrl the band replaces the selection.
    m_adds = adds;
    if (!m_adds)
        m_editor.selection().selectOnly({});
    m_origin = at;
    Canvas& canvas = m_editor.canvasView();
    if (!m_band)
        m_band = new QRubberBand(QRubberBand::Rectangle, &canvas);
    m_band->setGeometry(canvas.toWidget(QRectF(at, at).toRect()));
    m_band->show();
}

void RubberBandMode::drag(QPointF at)
{
    if (!m_origin)
        return;
    // Dragging up or left gives a negative size, which normalized() turns round: from (50, 50) to
    // (20, 30) becomes a 30 by 20 band at (20, 30).
    m_band->setGeometry(m_editor.canvasView().toWidget(QRectF(*m_origin, at).normalized()).toRect());
}

void RubberBandMode::release(QPointF at)
{
    if (!m_origin)
        return;
    const QRectF band = QRectF(*m_origin, at).normalized();
    m_origin.reset();
    m_band->hide();
    CanvasSelection& selection = m_editor.selection();
    const Canvas& canvas = m_editor.canvasView();
    QStringList tags = m_adds ? selection.tags() : QStringList();
    for (const auto& block : m_editor.document().theBlockCollection) {
        const BlockWidget* widget =
            block->theObjectShape ? canvas.block(block->theObjectShape->index()) : nullptr;
        // A band without width or height intersects nothing, so a plain click leaves the selection
        // empty, or with Ctrl unchanged.
        if (widget && widget->isShown() && band.intersects(QRectF(widget->drawnRect())) &&
            !tags.contains(block->TagID()))
            tags << block->TagID();
    }
    selection.selectOnly(tags);
}
