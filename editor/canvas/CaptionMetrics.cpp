/*
 * Measures caption text in the font GShape gives for captions.
 */
#include "CaptionMetrics.h"

#include "GShape.h"

CaptionMetrics::CaptionMetrics() : m_metrics(GShape::captionFont()) {}

double CaptionMetrics::textWidth(const QString& text) const
{
    return m_metrics.horizontalAdvance(text);
}
