#include "cBlock.h"

#include "Block_Collection.h"
#include "ICaptionMetrics.h"
#include "IShapeWidget.h"
#include "NumberText.h"
#include "TextHelpers.h"

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The main caption an action shows, or a null string to leave it unchanged.
QString captionFor(const cBlock& b)
{
    const QString& a = b.zAction;
    const QString& p1 = b.zParam1;
    const QString& p2 = b.zParam2;
    const QString& p3 = b.zParam3;
    if (a == u"START")
        return Translate(QStringLiteral("start"));
    if (a == u"STOP")
        return Translate(QStringLiteral("stop"));
    if (a == u"OUTPUT") {
        if (p2.isEmpty())
            return quoted(p1);
        if (p1.isEmpty())
            return p2;
        return quoted(p1) + QStringLiteral(", ") + p2;
    }
    if (a == u"INPUT")
        return p1.isEmpty() ? p2 : quoted(p1) + QStringLiteral(", ") + p2;
    if (a == u"DEFINITION" || a == u"IF_EQUAL")
        return p1 + QStringLiteral(" = ") + p2;
    if (a == u"IF_GREATER")
        return p1 + QStringLiteral(" > ") + p2;
    if (a == u"IF_LESS")
        return p1 + QStringLiteral(" < ") + p2;
    if (a == u"IF_LESS_EQUAL")
        return p1 + QStringLiteral(" <= ") + p2;
    if (a == u"IF_GREATER_EQUAL")
        return p1 + QStringLiteral(" >= ") + p2;
    const auto assign = [&](const char* op) { return p3 + QStringLiteral(" = ") + p1 + QLatin1String(op) + p2; };
    if (a == u"ADD")
        return assign(" + ");
    if (a == u"SUBTRACT")
        return assign(" - ");
    if (a == u"MULTIPLY")
        return assign(" * ");
    if (a == u"DIVIDE")
        return assign(" / ");
    if (a == u"JOIN")
        return assign(" & ");
    if (a == u"COMP")
        return assign(" COMP ");
    if (a == u"SQL")
        return QStringLiteral("SQL");
    if (a == u"FUNCTION") {
        const QString call = p1 + QLatin1Char('(') + p2 + QLatin1Char(')');
        return p3.isEmpty() ? call : p3 + QStringLiteral(" = ") + call;
    }
    if (a == u"WINDOW")
        return Translate(QStringLiteral("window"));
    return QString();
}

} // namespace

void cBlock::setTagID(const QString& value)
{
    m_tagId = value;
    if (theObjectShape)
        theObjectShape->setTag(value);
    if (m_owner)
        m_owner->tagChanged();
}

void cBlock::setCaptionToAction(const ICaptionMetrics* metrics)
{
    if (!theObjectShape)
        return;
    if (zAction == u"OUTPUT")
        setSCaptionUp(Translate(QStringLiteral("output")));
    else if (zAction == u"INPUT")
        setSCaptionUp(Translate(QStringLiteral("input")));
    const QString caption = captionFor(*this);
    if (!caption.isNull())
        setSCaption(caption);

    const QString shown = sCaption();
    if (shown.isEmpty() || !metrics)
        return;
    const double margin = Shape() == 92 ? 40 : 20;
    const double needed = metrics->textWidth(shown) + margin;
    if (shapeWidth() < needed)
        setShapeWidth(qint16(qBound<double>(-32768, NumberText::roundHalfEven(needed), 32767)));
}

float cBlock::shapeLeft() const { return theObjectShape ? theObjectShape->left() : 0.0f; }
void cBlock::setShapeLeft(float value)
{
    if (theObjectShape)
        theObjectShape->setLeft(value);
}
float cBlock::shapeTop() const { return theObjectShape ? theObjectShape->top() : 0.0f; }
void cBlock::setShapeTop(float value)
{
    if (theObjectShape)
        theObjectShape->setTop(value);
}
qint16 cBlock::shapeWidth() const
{
    return theObjectShape ? qint16(qBound<double>(-32768, NumberText::roundHalfEven(theObjectShape->width()), 32767))
                          : qint16(0);
}
void cBlock::setShapeWidth(qint16 value)
{
    if (theObjectShape)
        theObjectShape->setWidth(value);
}
qint16 cBlock::shapeHeight() const
{
    return theObjectShape ? qint16(qBound<double>(-32768, NumberText::roundHalfEven(theObjectShape->height()), 32767))
                          : qint16(0);
}
void cBlock::setShapeHeight(qint16 value)
{
    if (theObjectShape)
        theObjectShape->setHeight(value);
}
qint16 cBlock::Shape() const { return theObjectShape ? theObjectShape->shape() : qint16(0); }
void cBlock::setShape(qint16 value)
{
    if (theObjectShape)
        theObjectShape->setShape(value);
}
qint32 cBlock::BGColor() const { return theObjectShape ? theObjectShape->bgColor() : 0; }
void cBlock::setBGColor(qint32 value)
{
    if (theObjectShape)
        theObjectShape->setBgColor(value);
}
qint32 cBlock::BorderColor() const { return theObjectShape ? theObjectShape->borderColor() : 0; }
void cBlock::setBorderColor(qint32 value)
{
    if (theObjectShape)
        theObjectShape->setBorderColor(value);
}
qint32 cBlock::TextColor() const { return theObjectShape ? theObjectShape->textColor() : 0; }
void cBlock::setTextColor(qint32 value)
{
    if (theObjectShape)
        theObjectShape->setTextColor(value);
}
QString cBlock::sCaption() const { return theObjectShape ? theObjectShape->caption() : QString(); }
void cBlock::setSCaption(const QString& value)
{
    if (theObjectShape)
        theObjectShape->setCaption(value);
}
QString cBlock::sCaptionUp() const { return theObjectShape ? theObjectShape->captionUp() : QString(); }
void cBlock::setSCaptionUp(const QString& value)
{
    if (theObjectShape)
        theObjectShape->setCaptionUp(value);
}
bool cBlock::Visible() const { return theObjectShape && theObjectShape->isShown(); }
void cBlock::setVisible(bool value)
{
    if (theObjectShape)
        theObjectShape->setShown(value);
}
