#pragma once

#include "BlockLook.h"
#include "formlet_export.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QPainter;

// Paints one block onto any painter: a GShape on screen, an image, a printer
// or a whole chart. Coordinates are the painter's: the block occupies
// (0, 0) to `size`, so the caller translates to the block's place and scales
// as it likes. Outlines are one device pixel wide whatever the scale.
class FORMLET_EXPORT BlockPainter {
public:
    // Fills the block's rectangle with `background` (left untouched when the
    // colour is invalid), draws the figure and then the captions, cut at the
    // rectangle's edges;
    // a caption wider than the block ends in "…". The painter's state is restored afterwards.
    // Returns false when look.shape names no known figure: then only the
    // captions are drawn, and reporting that is the caller's concern.
    // A failed paint ends quietly with what was drawn so far; nothing is
    // thrown.
    static bool paint(QPainter& painter, QSize size, const BlockLook& look,
                      const QColor& background) noexcept;

    // The font captions are measured and drawn in; see GShape::captionFont.
    static QFont captionFont();
    // Room left free beside a caption at each side of the block.
    static constexpr int kCaptionMargin = 2;
    // Whether the caption shows whole in a block of this size; one that does
    // not is drawn ending in "…".
    static bool captionFits(QSize size, const QString& caption);

private:
    static void drawFigure(QPainter& painter, QSize size, const BlockLook& look);
    static void drawCaptions(QPainter& painter, QSize size, const BlockLook& look);
};
