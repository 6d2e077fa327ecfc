#pragma once

#include "BlockLook.h"
#include "formlet_export.h"

#include <QFont>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <QtGlobal>

class QMouseEvent;
class QPaintEvent;

// Draws one flowchart block: a figure (Shape) filled with BGColor and
// outlined with BorderColor, and one or two captions in TextColor, and passes
// its mouse events to the host. The control holds nothing but its six
// display properties; place, size, visibility and order belong to the host.
// Colours are 0x00BBGGRR, red in the low byte.
class FORMLET_EXPORT GShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString sCaption READ sCaption WRITE setSCaption)
    Q_PROPERTY(qint32 BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(qint16 Shape READ Shape WRITE setShape)
    Q_PROPERTY(QString sCaptionUp READ sCaptionUp WRITE setSCaptionUp)
    Q_PROPERTY(qint32 BGColor READ BGColor WRITE setBGColor)
    Q_PROPERTY(qint32 TextColor READ TextColor WRITE setTextColor)

public:
    explicit GShape(QWidget* parent = nullptr);

    // Each setter stores its value and emits propertyChanged, and never
    // repaints: the new value shows at the next paint (RepaintBlock, or when
    // the platform asks). Hosts batch several changes before one repaint.
    QString sCaption() const { return m_sCaption; }
    void setSCaption(const QString& New_sCaption);
    qint32 BorderColor() const { return m_BorderColor; }
    void setBorderColor(qint32 New_BorderColor);
    qint16 Shape() const { return m_Shape; }
    void setShape(qint16 New_Shape);
    QString sCaptionUp() const { return m_sCaptionUp; }
    void setSCaptionUp(const QString& New_sCaptionUp);
    void RepaintBlock();
    qint32 BGColor() const { return m_BGColor; }
    void setBGColor(qint32 New_BGColor);
    qint32 TextColor() const { return m_TextColor; }
    void setTextColor(qint32 New_TextColor);

    // Stores the properties under their own names, leaving out (and removing
    // from the bag) those equal to their defaults; other keys of the bag are
    // the host's and stay untouched.
    void writeProperties(QVariantMap& bag) const;
    // A property missing from the bag, or not a number of its type, gets its
    // default. Reading restores settings, so it emits no propertyChanged.
    void readProperties(const QVariantMap& bag);

    // The one fixed-pitch font of the program: block captions are measured
    // and drawn in it, and the console writes in it. "Fixedsys" 9 pt where
    // the platform has it, "DejaVu Sans Mono" 9 pt otherwise.
    static QFont captionFont();

    // The six display properties as one value, as BlockPainter paints them.
    BlockLook look() const;

    // Device pixels per unit of the block: a host showing its chart larger
    // or smaller makes the control that much larger, and the figure, its
    // outline and its captions are drawn at that size, not stretched.
    // Non-positive values are ignored; 1 unless set otherwise.
    qreal zoom() const { return m_zoom; }
    void setZoom(qreal zoom);

    // The captions whole, when either is drawn cut short ("…") for want of
    // room; "" when both show whole. The tooltip shows this.
    QString cutCaption() const;

signals:
    void propertyChanged(const QString& name);
    void DblClick();
    // Button and Shift are bit sets (Button: 1 left, 2 right, 4 middle;
    // Shift: 1 Shift, 2 Ctrl, 4 Alt); x and y are pixels relative to the
    // control's top-left corner. MouseMove is raised while hovering too.
    void MouseDown(short Button, short Shift, float x, float y);
    void MouseMove(short Button, short Shift, float x, float y);
    void MouseUp(short Button, short Shift, float x, float y);
    // "wrong setting to Shape property: <value>", raised after a paint met
    // an unknown Shape, once per control and value. With no receiver the
    // control shows the text in a message box that does not block.
    void shapeError(const QString& message);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void noteUnknownShape(qint16 value);
    void reportUnknownShape(qint16 value);

    QString m_sCaption;
    qint32 m_BorderColor = 0;
    qint16 m_Shape = 0;
    QString m_sCaptionUp;
    qint32 m_BGColor = 0;
    qint32 m_TextColor = 0;
    qreal m_zoom = 1.0;

    // Unknown Shape values already reported by this control.
    QSet<qint16> m_reportedShapes;
};
