#pragma once

#include "ICaptionMetrics.h"

#include <QFontMetrics>

// Measures captions in the block control's own font, so that a block is
// widened exactly as far as its drawn caption needs.
class CaptionMetrics : public ICaptionMetrics {
public:
    CaptionMetrics();
    double textWidth(const QString& text) const override;

private:
    QFontMetrics m_metrics;
};
