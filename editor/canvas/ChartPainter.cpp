#include "ChartPainter.h"

#include "BlockPainter.h"
#include "BlockWidget.h"
#include "Canvas.h"
#include "ConnectionView.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

ChartPainter::ChartPainter(const Canvas& canvas) : m_canvas(canvas) {}

void ChartPainter::paint(QPainter& painter, const QRectF& documentArea) const
{
    painter.save();
    painter.setClipRect(documentArea, Qt::IntersectClip);
    painter.fillRect(documentArea, m_canvas.background());
    paintBlocks(painter, documentArea);
    const QRegion region(documentArea.toAlignedRect());
    paintConnections(painter, region);
    if (m_canvas.showsIdentifiers())
        paintIdentifiers(painter, region);
    painter.restore();
}

void ChartPainter::paintConnections(QPainter& painter, const QRegion& documentArea) const
{
    const auto& connections = m_canvas.connections();
    painter.save();
    // Lines first, arrow heads over them, captions over both. Long lines are
    // drawn aliased: smoothing them costs many times more than the rest of
    // a repaint while a block with many connections is dragged.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& view : connections)
        if (view)
            view->paintLine(painter, documentArea);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& view : connections)
        if (view)
            view->paintArrow(painter, documentArea);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(m_canvas.labelFont());
    for (const auto& view : connections)
        if (view)
            view->paintLabel(painter, documentArea);
    painter.restore();
}

void ChartPainter::paintBlocks(QPainter& painter, const QRectF& documentArea) const
{
    // A block's rectangle shows the canvas outside its figure, as its
    // control does on screen.
    const QColor background = m_canvas.background();
    for (const BlockWidget* block : m_canvas.blocksInStackingOrder()) {
        const QRect at = block->drawnRect();
        if (at.isEmpty() || !documentArea.intersects(at))
            continue;
        painter.save();
        painter.translate(at.topLeft());
        // An unknown figure is reported by the block's control when it is
        // painted on screen, so it is not reported again here.
        BlockPainter::paint(painter, at.size(), block->look(), background);
        painter.restore();
    }
}

QFont ChartPainter::identifierFont() const
{
    QFont font = m_canvas.labelFont();
    font.setPointSizeF(std::max(6.0, font.pointSizeF() * 0.75));
    return font;
}

QRectF ChartPainter::identifierArea(const BlockWidget& block, const QFontMetricsF& metrics) const
{
    const QRect at = block.drawnRect();
    return QRectF(at.left(), at.top() - metrics.height(), metrics.horizontalAdvance(block.tag()),
                  metrics.height());
}

void ChartPainter::paintIdentifiers(QPainter& painter, const QRegion& documentArea) const
{
    const QFont font = identifierFont();
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(96, 96, 96));
    for (const BlockWidget* block : m_canvas.blocksInStackingOrder()) {
        const QRectF area = identifierArea(*block, metrics);
        if (!documentArea.intersects(area.toAlignedRect()))
            continue;
        painter.drawText(area.bottomLeft() - QPointF(0, metrics.descent()), block->tag());
    }
    painter.restore();
}

QRectF ChartPainter::chartBounds() const
{
    QRectF bounds;
    const QFontMetricsF metrics(identifierFont());
    for (const BlockWidget* block : m_canvas.blocksInStackingOrder()) {
        bounds |= QRectF(block->drawnRect());
        if (m_canvas.showsIdentifiers())
            bounds |= identifierArea(*block, metrics);
    }
    for (const auto& view : m_canvas.connections())
        if (view)
            bounds |= view->paintedArea();
    return bounds;
}
