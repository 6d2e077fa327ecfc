/*
 * Packs and unpacks colour bytes with shifts and masks: 0x000000FF becomes pure red, and pure blue
 * becomes 0x00FF0000.
 */
#include "BgrColor.h"

QColor BgrColor::toColor(qint32 bgr)
{
    const auto bits = static_cast<quint32>(bgr);
    return QColor(int(bits & 0xFFu), int((bits >> 8) & 0xFFu), int((bits >> 16) & 0xFFu));
}

qint32 BgrColor::fromColor(const QColor& color)
{
    // Converted first, so colours given as HSV or CMYK also yield their red, green and blue; alpha
    // is dropped.
    const QColor rgb = color.toRgb();
    return qint32(rgb.red()) | (qint32(rgb.green()) << 8) | (qint32(rgb.blue()) << 16);
}
