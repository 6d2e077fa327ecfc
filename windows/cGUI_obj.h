#pragma once

#include "GuiKind.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class IGuiForm;

// One object of a program window. The widget holds the geometry and the
// text, so whatever moves, sizes or types into the widget is seen here at
// once; the object itself keeps only its name, kind and click functions.
// Geometry is in twips; the widget is placed in whole pixels of the form, and
// the twips last set are kept beside it so that a definition read and written
// again keeps its numbers even where they fall between two pixels.
class cGUI_obj {
public:
    cGUI_obj(QString id, GuiKind kind, const IGuiForm& form);

    QPointer<QWidget> objGUI;

    GuiKind kind() const { return m_kind; }

    // Button: its caption; text area and text box: their text, with line
    // breaks as CR LF; picture: always "" and setting it does nothing.
    QString sText() const;
    void setSText(const QString& text);

    QString sTYPE() const { return GuiKinds::code(m_kind); }
    QString sFunction1() const { return m_function1; }
    void setSFunction1(const QString& name) { m_function1 = name; }
    QString sFunction2() const { return m_function2; }
    void setSFunction2(const QString& name) { m_function2 = name; }
    QString sID() const { return m_id; }
    void setSID(const QString& id) { m_id = id; }

    qint16 X() const;
    void setX(qint16 twips);
    qint16 Y() const;
    void setY(qint16 twips);
    // Sizes of 0 or less are ignored.
    qint16 w() const;
    void setW(qint16 twips);
    qint16 h() const;
    void setH(qint16 twips);

    // Places a widget at a geometry in twips and keeps those twips with it.
    static void placeWidget(QWidget& widget, QRect twips, double factorX, double factorY);

    // The deleted mark of the window editor.
    static const QString kDeleted;
    bool isDeleted() const { return m_id == kDeleted; }

private:
    qint16 readTwips(const char* property, int pixels, double factor) const;
    void keepTwips(const char* property, qint16 twips) const;

    QString m_id;
    GuiKind m_kind;
    const IGuiForm& m_form;
    QString m_function1;
    QString m_function2;
};
