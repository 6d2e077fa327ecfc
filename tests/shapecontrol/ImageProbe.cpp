/*
 * Holds a rendered image as RGB32 and answers questions about its pixels: one colour, how often a
 * colour occurs, and the bounds of what differs from a background. The scans all read through
 * at(), which masks out alpha.
 */
#include "ImageProbe.h"

#include <QPixmap>
#include <QWidget>

ImageProbe::ImageProbe(const QImage& image) : m_image(image.convertToFormat(QImage::Format_RGB32)) {}

ImageProbe ImageProbe::render(QWidget& widget)
{
    return ImageProbe(widget.grab().toImage());
}

QRgb ImageProbe::at(QPoint p) const
{
    return m_image.pixel(p) & RGB_MASK;
}

int ImageProbe::count(QRgb color) const
{
    int n = 0;
    for (int y = 0; y < m_image.height(); ++y)
        for (int x = 0; x < m_image.width(); ++x)
            n += at(QPoint(x, y)) == (color & RGB_MASK) ? 1 : 0;
    return n;
}

QRect ImageProbe::inkBox(const QRect& area, QRgb background) const
{
    QRect box;
    // Clipping keeps every read inside the image; an area wholly outside it leaves the box empty.
    const QRect inside = area & m_image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (at(QPoint(x, y)) != (background & RGB_MASK))
                box |= QRect(x, y, 1, 1);
    return box;
}
