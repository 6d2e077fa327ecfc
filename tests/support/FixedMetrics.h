#pragma once

#include "ICaptionMetrics.h"

// Every character measures the same, like a fixed-pitch font.
class FixedMetrics : public ICaptionMetrics {
public:
    explicit FixedMetrics(double charWidth = 8.0) : m_charWidth(charWidth) {}
    double textWidth(const QString& text) const override { return text.size() * m_charWidth; }

private:
    double m_charWidth;
};
