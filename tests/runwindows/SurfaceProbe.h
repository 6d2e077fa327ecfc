#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

// Reads the console's surface line by line: a line is a strip one line pitch
// high, compared with the text drawn on its own, white on black, in the
// console font.
class SurfaceProbe {
public:
    SurfaceProbe(const QImage& surface, const QFont& font);

    int pitch() const { return m_pitch; }
    // True when line `row` (from 0) shows exactly this text and nothing else.
    bool lineShows(int row, const QString& text) const;
    // The number of pixels in the rectangle that are not black.
    int litPixels(const QRect& area) const;
    bool isBlank() const { return litPixels(m_surface.rect()) == 0; }

private:
    QImage m_surface;
    QFont m_font;
    int m_pitch = 0;
    int m_ascent = 0;
};
