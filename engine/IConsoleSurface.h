#pragma once

#include <QString>
#include <QtGlobal>

// The drawing surface of the console window. Positions are in pixels from
// the top left; what is drawn stays until clear(). Colours are 0x00BBGGRR.
class IConsoleSurface {
public:
    virtual ~IConsoleSurface() = default;
    virtual void clear() = 0;
    virtual void drawText(double x, double y, const QString& text) = 0;
    virtual double textWidth(const QString& text) const = 0;
    // The height of the letter "A" in the console font; also the line pitch.
    virtual double lineHeight() const = 0;
    virtual double innerHeight() const = 0;
    virtual quint32 textColor() const = 0;
    virtual void setTextColor(quint32 colour) = 0;
    virtual quint32 backColor() const = 0;
};
