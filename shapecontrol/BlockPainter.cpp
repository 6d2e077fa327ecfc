#include "BlockPainter.h"

#include "BgrColor.h"
#include "CaptionLayout.h"
#include "ShapeGeometry.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>

bool BlockPainter::paint(QPainter& painter, QSize size, const BlockLook& look,
                         const QColor& background) noexcept
{
    const bool known = ShapeGeometry::isKnown(look.shape);
    painter.save();
    try {
        const QRect whole(QPoint(0, 0), size);
        // Captions wider than the block are cut at its edges, as a control
        // cuts what it paints.
        painter.setClipRect(whole, Qt::IntersectClip);
        if (background.isValid())
            painter.fillRect(whole, background);
        drawFigure(painter, size, look);
        drawCaptions(painter, size, look);
    } catch (...) {
        // Drawing errors are never the caller's concern; what was drawn so
        // far stays.
    }
    painter.restore();
    return known;
}

QFont BlockPainter::captionFont()
{
    const QString fixedsys = QStringLiteral("Fixedsys");
    const QString family = QFontDatabase::families().contains(fixedsys, Qt::CaseSensitive)
                               ? fixedsys
                               : QStringLiteral("DejaVu Sans Mono");
    QFont font(family, 9, QFont::Normal);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // Full hinting snaps the advance to whole pixels, so every character
    // cell has the same integral width, as in a bitmap font: captions
    // measure as characters times cell width and the console keeps a grid.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void BlockPainter::drawFigure(QPainter& painter, QSize size, const BlockLook& look)
{
    const QColor outline = BgrColor::toColor(look.borderColor);
    const QColor fill = BgrColor::toColor(look.bgColor);
    const ShapeGeometry figure = ShapeGeometry::compute(look.shape, size);

    // Figures sit on whole pixels and are never smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(outline);
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(fill);
    switch (figure.kind()) {
    case ShapeGeometry::Kind::Box: {
        // Laid out in device pixels: the one-unit outline grows with the
        // zoom but never below one pixel. Scaled down with the box, it fell
        // between pixels and the right and bottom edges vanished.
        const QTransform toDevice = painter.worldTransform();
        const QRectF mapped = toDevice.mapRect(QRectF(figure.outlineBox()));
        const QRect outer(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                          QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
        const int across = std::max(1, qRound(toDevice.m11()));
        const int down = std::max(1, qRound(toDevice.m22()));
        painter.save();
        painter.resetTransform();
        painter.fillRect(outer, outline);
        const QRect inner = outer.adjusted(across, down, -across, -down);
        if (!figure.fillBox().isEmpty() && !inner.isEmpty())
            painter.fillRect(inner, fill);
        painter.restore();
        break;
    }
    case ShapeGeometry::Kind::Ellipse:
        painter.drawEllipse(figure.ellipseRect());
        break;
    case ShapeGeometry::Kind::Polygon:
        // The aliased outline can leave out the pixel where a segment ends,
        // so every vertex pixel is set explicitly.
        painter.drawPolygon(figure.polygon());
        painter.drawPoints(figure.polygon());
        break;
    case ShapeGeometry::Kind::None:
        break;
    }
}

bool BlockPainter::captionFits(QSize size, const QString& caption)
{
    const QFontMetrics metrics(captionFont());
    return metrics.horizontalAdvance(caption) <= size.width() - 2 * kCaptionMargin;
}

void BlockPainter::drawCaptions(QPainter& painter, QSize size, const BlockLook& look)
{
    const QFont font = captionFont();
    // Measured for the device drawn on, as the painter will draw the font.
    const QFontMetrics metrics(font, painter.device());
    const auto textSize = [&metrics](const QString& text) {
        return QSize(metrics.horizontalAdvance(text), metrics.height());
    };
    const auto drawAt = [&painter, &metrics](QPoint topLeft, const QString& text) {
        painter.drawText(topLeft + QPoint(0, metrics.ascent()), text);
    };
    // A caption wider than the block ends in "…" rather than at the edge;
    // the block's tooltip shows it whole.
    const int room = std::max(0, size.width() - 2 * kCaptionMargin);
    const auto fitted = [&metrics, room](const QString& text) {
        return metrics.horizontalAdvance(text) <= room ? text
                                                       : metrics.elidedText(text, Qt::ElideRight, room);
    };

    painter.setFont(font);
    painter.setPen(BgrColor::toColor(look.textColor));
    painter.setBrush(Qt::NoBrush);
    if (look.captionUp.isEmpty()) {
        const QString caption = fitted(look.caption);
        drawAt(CaptionLayout::centred(size, textSize(caption)), caption);
    } else {
        const QString up = fitted(look.captionUp);
        const QString caption = fitted(look.caption);
        drawAt(CaptionLayout::aboveMiddle(size, textSize(up)), up);
        drawAt(CaptionLayout::belowMiddle(size, textSize(caption)), caption);
    }
}
