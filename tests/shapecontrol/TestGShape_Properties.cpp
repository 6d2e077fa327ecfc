/*
 * Checks the control's properties through the meta-object and through its own setters, and that
 * setting one does not paint. A setter stores the value and announces the property's name; the
 * screen stays as it was until RepaintBlock is called. The caller can thus change several
 * properties and pay for one repaint.
 */
#include "GShape.h"
#include "ShapeCanvas.h"
#include "TestGShape.h"

#include <QMetaProperty>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

// Each value differs from a new control's default, so a setter that did nothing would be caught.
// Shape is given as qint16, the type its getter returns.
void TestGShape::settersStoreAndAnnounce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("sCaption") << "sCaption" << QVariant(QStringLiteral("x = 1"));
    QTest::newRow("BorderColor") << "BorderColor" << QVariant(qint32(0x123456));
    QTest::newRow("Shape") << "Shape" << QVariant::fromValue(qint16(93));
    QTest::newRow("sCaptionUp") << "sCaptionUp" << QVariant(QStringLiteral("input"));
    QTest::newRow("BGColor") << "BGColor" << QVariant(qint32(16777215));
    QTest::newRow("TextColor") << "TextColor" << QVariant(qint32(0xFF));
}

void TestGShape::settersStoreAndAnnounce()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    GShape shape;
    QSignalSpy changed(&shape, &GShape::propertyChanged);

    // Goes by name through the meta-object, which calls the declared setter, so a property wired
    // to the wrong one fails here.
    QVERIFY(shape.setProperty(qPrintable(name), value));
    QCOMPARE(shape.property(qPrintable(name)), value);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), name);
}

void TestGShape::propertiesInInterfaceOrder()
{
    const QMetaObject& meta = GShape::staticMetaObject;
    QStringList names;
    // Starting at propertyOffset skips what QWidget and QObject declare. The index follows the
    // order of declaration, so moving a property in the class breaks this test.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        names << QString::fromLatin1(meta.property(i).name());
    QCOMPARE(names, QStringList({"sCaption", "BorderColor", "Shape", "sCaptionUp", "BGColor", "TextColor"}));

    GShape shape;
    // All values differ, so two setters or getters that were mixed up would not go unnoticed.
    shape.setSCaption("a");
    shape.setBorderColor(1);
    shape.setShape(2);
    shape.setSCaptionUp("b");
    shape.setBGColor(3);
    shape.setTextColor(4);
    QCOMPARE(shape.sCaption(), QStringLiteral("a"));
    QCOMPARE(shape.BorderColor(), 1);
    QCOMPARE(shape.Shape(), qint16(2));
    QCOMPARE(shape.sCaptionUp(), QStringLiteral("b"));
    QCOMPARE(shape.BGColor(), 3);
    QCOMPARE(shape.TextColor(), 4);
}

void TestGShape::setDoesNotRepaintUntilRepaintBlock()
{
    // What the screen shows is read back from the shown window, so a paint
    // that did not happen cannot be mistaken for one that did.
    ShapeCanvas canvas(QSize(70, 30), QPoint(20, 20));
    canvas.shape->setBGColor(0xFFFFFF);
    canvas.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(canvas.widget.get()));
    const auto shownFill = [&canvas] {
        const QImage shown = canvas.widget->screen()->grabWindow(canvas.widget->winId()).toImage();
        // (23, 23) in the window is (3, 3) in the control placed at (20, 20), which lies inside
        // the border. The mask drops alpha before the comparison.
        return shown.pixel(QPoint(23, 23)) & RGB_MASK; // inside, clear of the caption
    };
    canvas.shape->RepaintBlock();
    QCOMPARE(shownFill(), ShapeCanvas::White);

    canvas.shape->setBGColor(ShapeCanvas::FillBgr);
    canvas.shape->setSCaption(QStringLiteral("changed"));
    // Gives a queued update the chance to paint; if a setter had asked for one, the fill would
    // change here.
    QCoreApplication::processEvents();
    QCOMPARE(shownFill(), ShapeCanvas::White);

    // No events are processed before the screen is read again, so RepaintBlock has to paint before
    // it returns.
    canvas.shape->RepaintBlock();
    QCOMPARE(shownFill(), ShapeCanvas::Fill);
}
