#pragma once

#include "BlockLook.h"
#include "IShapeWidget.h"
#include "LineRouter.h"

#include <QRect>
#include <QString>

class Canvas;
class GShape;

// One element of the canvas's block array: the GShape control that draws a
// block, seen by the document as an IShapeWidget. Place and size are kept in
// document coordinates in single precision, as the document stores them; the
// block is drawn at the nearest whole unit, and the control sits where the
// canvas maps that rectangle. The canvas owns both this object and the
// control and reuses them from one load to the next.
class BlockWidget : public IShapeWidget {
public:
    // Template look of a new element: white fill, black outline and text.
    static constexpr float kTemplateWidth = 70;
    static constexpr float kTemplateHeight = 30;
    static constexpr qint32 kTemplateBackColor = 16777215;

    BlockWidget(Canvas& canvas, GShape* control, int index);

    // Makes this a hidden copy of the template at a new index.
    void resetToTemplate(int index);

    GShape* control() const { return m_control; }
    BlockRect rect() const;
    // Where the block is drawn, in document coordinates: place and size
    // snapped to whole units, the size never below 0.
    QRect drawnRect() const;
    BlockLook look() const;
    // Moves the control to where the canvas shows drawnRect(); called on
    // every change of place or size and when the canvas's scale changes.
    void placeControl();

    int index() const override { return m_index; }
    float left() const override { return m_left; }
    void setLeft(float value) override;
    float top() const override { return m_top; }
    void setTop(float value) override;
    float width() const override { return m_width; }
    void setWidth(float value) override;
    float height() const override { return m_height; }
    void setHeight(float value) override;

    qint16 shape() const override;
    void setShape(qint16 value) override;
    qint32 bgColor() const override;
    void setBgColor(qint32 value) override;
    qint32 borderColor() const override;
    void setBorderColor(qint32 value) override;
    qint32 textColor() const override;
    void setTextColor(qint32 value) override;

    QString caption() const override;
    void setCaption(const QString& value) override;
    QString captionUp() const override;
    void setCaptionUp(const QString& value) override;

    bool isShown() const override;
    void setShown(bool value) override;
    QString tag() const override { return m_tag; }
    void setTag(const QString& value) override { m_tag = value; }

    void bringToFront() override;
    void repaintBlock() override;

private:
    Canvas& m_canvas;
    GShape* m_control;
    bool m_shown = false;
    int m_index;
    float m_left = 0;
    float m_top = 0;
    float m_width = kTemplateWidth;
    float m_height = kTemplateHeight;
    QString m_tag;
};
