/*
 * Joins a block's own tag, action and parameters with the position, size, colours and captions
 * held by its shape widget. The accessors pass straight through to the widget. Without one,
 * getters return 0, an empty string or false, and setters drop the value. setCaptionToAction
 * derives the captions from the action and parameters, so these must be set before it is called.
 */
#include "cBlock.h"

#include "ActionCode.h"
#include "Block_Collection.h"
#include "ICaptionMetrics.h"
#include "IShapeWidget.h"
#include "NumberText.h"
#include "ShapeCode.h"

void cBlock::setTagID(const QString& value)
{
    m_tagId = value;
    if (theObjectShape)
        theObjectShape->setTag(value);
    // The owner is told last, when the block and its shape both carry the new tag.
    if (m_owner)
        m_owner->tagChanged();
}

// Geometry comes through the getters, so width and height are rounded to whole numbers while left
// and top are read as floats.
FlowBlockRecord cBlock::record() const
{
    FlowBlockRecord record;
    record.tagId = TagID();
    record.shape = Shape();
    record.left = shapeLeft();
    record.top = shapeTop();
    record.width = shapeWidth();
    record.height = shapeHeight();
    record.bgColor = BGColor();
    record.borderColor = BorderColor();
    record.textColor = TextColor();
    record.action = zAction;
    record.param1 = zParam1;
    record.param2 = zParam2;
    record.param3 = zParam3;
    return record;
}

void cBlock::setCaptionToAction(const ICaptionMetrics* metrics)
{
    if (!theObjectShape)
        return;
    const ActionInfo& action = ActionInfo::of(zAction);
    // An action without an upper caption leaves the present one in place.
    if (!action.upperCaption.isEmpty())
        setSCaptionUp(action.upperCaptionText());
    const QString caption = action.captionFor(zParam1, zParam2, zParam3);
    // Null and empty differ here: a null caption keeps the text already shown, while an empty one
    // clears it.
    if (!caption.isNull())
        setSCaption(caption);

    // Read back from the shape, so a caption that was kept is measured as well as a new one.
    const QString shown = sCaption();
    if (shown.isEmpty() || !metrics)
        return;
    // A diamond narrows away from its middle and gets twice the margin: text 100 wide needs 140
    // there and 120 in other figures.
    const double margin = Shape() == ShapeCode::Diamond ? 40 : 20;
    const double needed = metrics->textWidth(shown) + margin;
    // The shape only ever grows here; one that is already wide enough keeps its width.
    if (shapeWidth() < needed)
        setShapeWidth(qint16(qBound<double>(-32768, NumberText::roundHalfEven(needed), 32767)));
}

float cBlock::shapeLeft() const
{
    return theObjectShape ? theObjectShape->left() : 0.0f;
}
void cBlock::setShapeLeft(float value)
{
    if (theObjectShape)
        theObjectShape->setLeft(value);
}
float cBlock::shapeTop() const
{
    return theObjectShape ? theObjectShape->top() : 0.0f;
}
void cBlock::setShapeTop(float value)
{
    if (theObjectShape)
        theObjectShape->setTop(value);
}
qint16 cBlock::shapeWidth() const
{
    // Halves go to the even number, so 100.5 reads as 100 and 101.5 as 102. The bounds keep the
    // cast to qint16 defined.
    return theObjectShape
               ? qint16(qBound<double>(-32768, NumberText::roundHalfEven(theObjectShape->width()), 32767))
               : qint16(0);
}
void cBlock::setShapeWidth(qint16 value)
{
    if (theObjectShape)
        theObjectShape->setWidth(value);
}
qint16 cBlock::shapeHeight() const
{
    return theObjectShape
               ? qint16(qBound<double>(-32768, NumberText::roundHalfEven(theObjectShape->height()), 32767))
               : qint16(0);
}
void cBlock::setShapeHeight(qint16 value)
{
    if (theObjectShape)
        theObjectShape->setHeight(value);
}
qint16 cBlock::Shape() const
{
    // The 0 returned without a widget is also the number of ShapeCode::Rectangle.
    return theObjectShape ? theObjectShape->shape() : qint16(0);
}
void cBlock::setShape(qint16 value)
{
    if (theObjectShape)
        theObjectShape->setShape(value);
}
qint32 cBlock::BGColor() const
{
    return theObjectShape ? theObjectShape->bgColor() : 0;
}
void cBlock::setBGColor(qint32 value)
{
    if (theObjectShape)
        theObjectShape->setBgColor(value);
}
qint32 cBlock::BorderColor() const
{
    return theObjectShape ? theObjectShape->borderColor() : 0;
}
void cBlock::setBorderColor(qint32 value)
{
    if (theObjectShape)
        theObjectShape->setBorderColor(value);
}
qint32 cBlock::TextColor() const
{
    return theObjectShape ? theObjectShape->textColor() : 0;
}
void cBlock::setTextColor(qint32 value)
{
    if (theObjectShape)
        theObjectShape->setTextColor(value);
}
QString cBlock::sCaption() const
{
    return theObjectShape ? theObjectShape->caption() : QString();
}
void cBlock::setSCaption(const QString& value)
{
    if (theObjectShape)
        theObjectShape->setCaption(value);
}
QString cBlock::sCaptionUp() const
{
    return theObjectShape ? theObjectShape->captionUp() : QString();
}
void cBlock::setSCaptionUp(const QString& value)
{
    if (theObjectShape)
        theObjectShape->setCaptionUp(value);
}
bool cBlock::Visible() const
{
    // The pointer is tested first, so a block without a widget counts as not visible.
    return theObjectShape && theObjectShape->isShown();
}
void cBlock::setVisible(bool value)
{
    if (theObjectShape)
        theObjectShape->setShown(value);
}
