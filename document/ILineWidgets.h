#pragma once

#include <QLineF>
#include <QSizeF>
#include <QString>

// The five widgets that draw one connection (line, dot, two arrow-head
// strokes, caption label), all at the same index. Implemented by the editor.
class ILineWidgets {
public:
    virtual ~ILineWidgets() = default;

    virtual int index() const = 0;

    virtual void setLabelText(const QString& text) = 0;
    virtual void setLabelShown(bool shown) = 0;
    virtual QSizeF labelSize() const = 0;
    virtual void moveLabel(double left, double top) = 0;
    virtual void labelToFront() = 0;

    virtual void setLineShown(bool shown) = 0;
    // Hides the dot, both arrow-head strokes and the label.
    virtual void hideDecorations() = 0;
    // End points of the line widget, in canvas pixels.
    virtual QLineF line() const = 0;
};
