#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

class QWidget;

// Reads a rendered widget pixel by pixel (RGB, alpha ignored).
class ImageProbe {
public:
    explicit ImageProbe(const QImage& image);
    // Renders the widget (hidden or not) through its own paint.
    static ImageProbe render(QWidget& widget);

    QSize size() const { return m_image.size(); }
    QRgb at(QPoint p) const;
    int count(QRgb color) const;
    // Bounding box of the pixels inside area that differ from background;
    // an empty rectangle when there are none.
    QRect inkBox(const QRect& area, QRgb background) const;

private:
    QImage m_image;
};
