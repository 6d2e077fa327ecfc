#pragma once

class QScreen;

// Twips (1/1440 inch) per screen pixel, from the screen's logical DPI.
// Program windows are defined in twips and seen by flows in pixels.
namespace TwipsPerPixel {

// 1440 / dpi; 15 (96 DPI) when the screen reports no usable DPI.
double fromDpi(double dpi);
// For the given screen, or the primary screen when none is given; 15 when
// there is no screen at all.
double horizontal(const QScreen* screen = nullptr);
double vertical(const QScreen* screen = nullptr);

} // namespace TwipsPerPixel
