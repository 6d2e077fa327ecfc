#pragma once

#include "ICaptionMetrics.h"

#include <QFontMetricsF>

// Measures captions in the block control's own font, as the editor does.
class CaptionFontMetrics : public ICaptionMetrics {
public:
    CaptionFontMetrics();
    double textWidth(const QString& text) const override;

private:
    QFontMetricsF m_metrics;
};
