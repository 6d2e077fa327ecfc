#pragma once

#include <QString>
#include <QtGlobal>

#include "FlowFileData.h"

class IShapeWidget;
class ICaptionMetrics;
class Block_Collection;

// One block of a flow: its action, three parameters and identifier. Whatever
// a block looks like lives only in its widget; a block made in the no-GUI
// mode has none, and the widget-held properties then read as defaults and
// ignore writes.
class cBlock {
public:
    IShapeWidget* theObjectShape = nullptr;
    QString zAction;
    QString zParam1;
    QString zParam2;
    QString zParam3;
    // How often a run executed the block since the count was last taken; the
    // engine counts only while asked to (ExecutionEngine::setCounting).
    quint64 runCount = 0;

    QString TagID() const { return m_tagId; }
    // The block as a flow file records it (its line number left at 0).
    FlowBlockRecord record() const;
    void setTagID(const QString& value);

    // Derives the captions from the action and widens the block so that the
    // main caption fits. Only meaningful on a block with a widget.
    void setCaptionToAction(const ICaptionMetrics* metrics);

    float shapeLeft() const;
    void setShapeLeft(float value);
    float shapeTop() const;
    void setShapeTop(float value);
    qint16 shapeWidth() const;
    void setShapeWidth(qint16 value);
    qint16 shapeHeight() const;
    void setShapeHeight(qint16 value);
    qint16 Shape() const;
    void setShape(qint16 value);
    qint32 BGColor() const;
    void setBGColor(qint32 value);
    qint32 BorderColor() const;
    void setBorderColor(qint32 value);
    qint32 TextColor() const;
    void setTextColor(qint32 value);
    QString sCaption() const;
    void setSCaption(const QString& value);
    QString sCaptionUp() const;
    void setSCaptionUp(const QString& value);
    bool Visible() const;
    void setVisible(bool value);

private:
    friend class Block_Collection;
    QString m_tagId;
    Block_Collection* m_owner = nullptr;
};
