/*
 * Checks a painted image without recognising text: the expected strip is drawn afresh with the
 * same font, and both sides use one 32-bit format so that their pixels compare directly.
 */
#include "SurfaceProbe.h"

#include <QFontMetrics>
#include <QPainter>

SurfaceProbe::SurfaceProbe(const QImage& surface, const QFont& font)
    : m_surface(surface.convertToFormat(QImage::Format_RGB32)), m_font(font)
{
    const QFontMetrics metrics(font);
    m_pitch = metrics.height();
    m_ascent = metrics.ascent();
}

bool SurfaceProbe::lineShows(int row, const QString& text) const
{
    QImage expected(m_surface.width(), m_pitch, QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
        // The inner scope ends the painter before the image is compared.
        QPainter painter(&expected);
        painter.setFont(m_font);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(0, m_ascent), text);
    }
    return m_surface.copy(0, row * m_pitch, m_surface.width(), m_pitch) == expected;
}

int SurfaceProbe::litPixels(const QRect& area) const
{
    // Clipping keeps pixel() inside the image; an area wholly outside leaves both loops empty and
    // gives 0.
    const QRect inside = area.intersected(m_surface.rect());
    int lit = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((m_surface.pixel(x, y) & 0x00FFFFFF) != 0)
                ++lit;
    return lit;
}
