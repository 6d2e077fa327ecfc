#pragma once

#include <QString>

// Measures caption texts in the fixed-pitch font the block control draws
// with. The editor binds the real font; tests may bind a fake.
class ICaptionMetrics {
public:
    virtual ~ICaptionMetrics() = default;
    virtual double textWidth(const QString& text) const = 0;
};
