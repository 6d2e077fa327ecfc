/*
 * Gives a caption's width as its horizontal advance in GShape's caption font.
 */
#include "CaptionFontMetrics.h"

#include "GShape.h"

CaptionFontMetrics::CaptionFontMetrics() : m_metrics(GShape::captionFont()) {}

double CaptionFontMetrics::textWidth(const QString& text) const
{
    return m_metrics.horizontalAdvance(text);
}
