#pragma once

#include <QString>
#include <QtGlobal>

// The widget that draws one block, as the document sees it. The editor
// implements it over a GShape control; the document never owns it.
class IShapeWidget {
public:
    virtual ~IShapeWidget() = default;

    virtual int index() const = 0; // element index in the canvas's shp array

    virtual float left() const = 0;
    virtual void setLeft(float value) = 0;
    virtual float top() const = 0;
    virtual void setTop(float value) = 0;
    virtual float width() const = 0;
    virtual void setWidth(float value) = 0;
    virtual float height() const = 0;
    virtual void setHeight(float value) = 0;

    virtual qint16 shape() const = 0;
    virtual void setShape(qint16 value) = 0;
    virtual qint32 bgColor() const = 0;
    virtual void setBgColor(qint32 value) = 0;
    virtual qint32 borderColor() const = 0;
    virtual void setBorderColor(qint32 value) = 0;
    virtual qint32 textColor() const = 0;
    virtual void setTextColor(qint32 value) = 0;

    virtual QString caption() const = 0;
    virtual void setCaption(const QString& value) = 0;
    virtual QString captionUp() const = 0;
    virtual void setCaptionUp(const QString& value) = 0;

    virtual bool isShown() const = 0;
    virtual void setShown(bool value) = 0;
    virtual QString tag() const = 0;
    virtual void setTag(const QString& value) = 0;

    virtual void bringToFront() = 0;
    virtual void repaintBlock() = 0;
};
