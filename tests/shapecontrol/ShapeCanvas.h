#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>

class GShape;

// A top-level canvas with its own background colour holding one GShape, and
// the colours the tests paint with: distinct from each other and from the
// canvas, and not symmetric in red and blue, so a swapped byte order shows.
class ShapeCanvas {
public:
    static constexpr qint32 FillBgr = 0x00FFFF;   // yellow
    static constexpr qint32 BorderBgr = 0x0000FF; // red
    static constexpr QRgb Fill = 0xFFFF00;
    static constexpr QRgb Border = 0xFF0000;
    static constexpr QRgb Background = 0x000080;
    static constexpr QRgb White = 0xFFFFFF;
    static constexpr QRgb Black = 0x000000;

    explicit ShapeCanvas(QSize shapeSize, QPoint at = QPoint(0, 0));
    void setBackground(QRgb color);

    // The box a caption occupies when its top-left corner is at topLeft,
    // measured in the control's font.
    static QRect captionBox(QPoint topLeft, const QString& text);

    std::unique_ptr<QWidget> widget;
    GShape* shape;
};
