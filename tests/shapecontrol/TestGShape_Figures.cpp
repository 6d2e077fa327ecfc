/*
 * Checks the figures from the rounding of one coordinate up to painted pixels, and what happens
 * when the shape number is unknown. The tables first pin down the vertices and ellipse boxes that
 * ShapeGeometry computes, then sample the rendered control at those same places for border, fill
 * and background colours. The unknown-shape cases follow the error from the paint to its report:
 * painting only queues it, and the event loop then delivers it through the signal or, when nothing
 * is connected, a message box.
 */
#include "CaptionLayout.h"
#include "GShape.h"
#include "ImageProbe.h"
#include "ShapeCanvas.h"
#include "ShapeGeometry.h"
#include "TestGShape.h"

#include <QApplication>
#include <QMessageBox>
#include <QPolygon>
#include <QSignalSpy>
#include <QTest>

void TestGShape::toPixelRoundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("55.5 up to even") << 55.5 << 56;
    QTest::newRow("24.5 down to even") << 24.5 << 24;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("below half") << 4.49 << 4;
    QTest::newRow("above half") << 4.51 << 5;
    QTest::newRow("whole") << 79.0 << 79;
}

void TestGShape::toPixelRoundsHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(ShapeGeometry::toPixel(value), expected);
}

// Vertices are worked out from the last pixel, width - 1 and height - 1. A figure is described
// either by a polygon or by an ellipse's rectangle, and the one not in use must stay empty.
void TestGShape::geometry_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPolygon>("polygon");
    QTest::addColumn<QRectF>("ellipse");

    const int polygon = int(ShapeGeometry::Kind::Polygon);
    const int ellipse = int(ShapeGeometry::Kind::Ellipse);
    // The middle of 112x50 is (111 / 2, 49 / 2) = (55.5, 24.5), which rounds to (56, 24): one half
    // goes up and the other down.
    QTest::newRow("diamond 112x50") << 92 << QSize(112, 50) << polygon
                                    << QPolygon({{56, 0}, {111, 24}, {56, 49}, {0, 24}}) << QRectF();
    QTest::newRow("parallelogram 90x40")
        << 91 << QSize(90, 40) << polygon << QPolygon({{10, 0}, {89, 0}, {79, 39}, {0, 39}}) << QRectF();
    // The middle row is 39 / 2 = 19.5, rounded to 20, so the side vertices sit one row lower than
    // truncation would put them.
    QTest::newRow("hexagon 90x40") << 93 << QSize(90, 40) << polygon
                                   << QPolygon({{0, 20}, {10, 0}, {79, 0}, {89, 20}, {79, 39}, {10, 39}})
                                   << QRectF();
    // The slant is a fixed 10 pixels and not a share of the width, so the lower right corner is
    // 299 - 10 = 289.
    QTest::newRow("wide parallelogram keeps 10-pixel slant")
        << 91 << QSize(300, 40) << polygon << QPolygon({{10, 0}, {299, 0}, {289, 39}, {0, 39}}) << QRectF();
    QTest::newRow("circle 10x10: radius 4.5 at (4.5, 4.5)")
        << 3 << QSize(10, 10) << ellipse << QPolygon() << QRectF(0, 0, 9, 9);
    // The radius comes from the width, 89 / 2 = 44.5, around the middle row 19.5. The box thus
    // runs from -25 to 64, past both the top and bottom of a control 40 pixels high.
    QTest::newRow("circle in a wide control is cut top and bottom")
        << 3 << QSize(90, 40) << ellipse << QPolygon() << QRectF(0, 19.5 - 44.5, 89, 89);
    QTest::newRow("ellipse 90x40") << 2 << QSize(90, 40) << ellipse << QPolygon() << QRectF(0, 0, 89, 39);
    // With an unknown number both the polygon and the ellipse are empty and the kind is None.
    QTest::newRow("unknown 1") << 1 << QSize(90, 40) << int(ShapeGeometry::Kind::None) << QPolygon()
                               << QRectF();
}

void TestGShape::geometry()
{
    QFETCH(int, shape);
    QFETCH(QSize, size);
    QFETCH(int, kind);
    QFETCH(QPolygon, polygon);
    QFETCH(QRectF, ellipse);

    // Shape numbers are plain int in the table and narrowed here to the 16-bit type that compute
    // takes.
    const ShapeGeometry g = ShapeGeometry::compute(qint16(shape), size);
    QCOMPARE(int(g.kind()), kind);
    QCOMPARE(g.polygon(), polygon);
    QCOMPARE(g.ellipseRect(), ellipse);
    // isKnown has to agree with compute, or a number could be accepted without having a figure to
    // draw.
    QCOMPARE(ShapeGeometry::isKnown(qint16(shape)), kind != int(ShapeGeometry::Kind::None));
}

// Each row names points that must show the border, the fill and the canvas behind the control. A
// QPolygon serves here just as a list of points.
void TestGShape::figurePixels_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPolygon>("border");
    QTest::addColumn<QPolygon>("fill");
    QTest::addColumn<QPolygon>("outside");

    // The outside points next to the vertices tell a vertex rounded the
    // wrong way (55 or 25 instead of 56 and 24) from the right one.
    QTest::newRow("diamond 112x50") << 92 << QSize(112, 50)
                                    << QPolygon({{56, 0}, {111, 24}, {56, 49}, {0, 24}})
                                    << QPolygon({{56, 24}, {56, 1}, {4, 24}, {107, 24}, {56, 48}})
                                    << QPolygon({{0, 0},
                                                 {111, 0},
                                                 {0, 49},
                                                 {111, 49},
                                                 {55, 49},
                                                 {57, 49},
                                                 {0, 23},
                                                 {0, 25},
                                                 {111, 23},
                                                 {111, 25}});
    // The border list also holds (45, 0) and (45, 39), the middles of the two level edges, so that
    // the lines are checked and not the corners alone.
    QTest::newRow("parallelogram 90x40")
        << 91 << QSize(90, 40) << QPolygon({{10, 0}, {89, 0}, {79, 39}, {0, 39}, {45, 0}, {45, 39}})
        << QPolygon({{45, 20}, {12, 1}, {77, 38}})
        << QPolygon({{0, 0}, {9, 0}, {89, 1}, {89, 39}, {80, 39}, {0, 20}, {89, 20}});
    QTest::newRow("hexagon 90x40")
        << 93 << QSize(90, 40) << QPolygon({{0, 20}, {10, 0}, {79, 0}, {89, 20}, {79, 39}, {10, 39}})
        << QPolygon({{45, 20}, {1, 20}, {88, 20}, {45, 1}, {45, 38}})
        << QPolygon(
               {{0, 0}, {9, 0}, {80, 0}, {89, 0}, {0, 39}, {9, 39}, {80, 39}, {89, 39}, {0, 18}, {89, 22}});
    // An even size has no single middle pixel, so the circle touches each side with a pair, such
    // as (4, 0) and (5, 0).
    QTest::newRow("circle 10x10") << 3 << QSize(10, 10)
                                  << QPolygon(
                                         {{4, 0}, {5, 0}, {0, 4}, {0, 5}, {9, 4}, {9, 5}, {4, 9}, {5, 9}})
                                  << QPolygon({{4, 4}, {5, 5}, {2, 4}, {7, 5}})
                                  << QPolygon({{0, 0}, {9, 0}, {0, 9}, {9, 9}});
    // Where the control cuts the circle there is no border: (44, 0) and (45, 39) lie on the
    // outermost rows and still show the fill.
    QTest::newRow("circle cut by a wide control")
        << 3 << QSize(90, 40) << QPolygon({{0, 19}, {0, 20}, {89, 19}, {89, 20}})
        << QPolygon({{44, 0}, {45, 39}, {44, 20}}) << QPolygon({{0, 0}, {1, 0}, {88, 39}, {89, 39}});
    QTest::newRow("ellipse 90x40")
        << 2 << QSize(90, 40)
        << QPolygon({{44, 0}, {45, 0}, {0, 19}, {0, 20}, {89, 19}, {89, 20}, {44, 39}, {45, 39}})
        << QPolygon({{44, 19}, {2, 20}, {87, 19}}) << QPolygon({{0, 0}, {89, 0}, {0, 39}, {89, 39}, {10, 2}});
}

// Fill, border and canvas have three different colours, so a pixel tells which part of the
// painting it came from.
void TestGShape::figurePixels()
{
    QFETCH(int, shape);
    QFETCH(QSize, size);
    QFETCH(QPolygon, border);
    QFETCH(QPolygon, fill);
    QFETCH(QPolygon, outside);

    ShapeCanvas canvas(size);
    canvas.shape->setShape(qint16(shape));
    canvas.shape->setBGColor(ShapeCanvas::FillBgr);
    canvas.shape->setBorderColor(ShapeCanvas::BorderBgr);
    const ImageProbe image = ImageProbe::render(*canvas.shape);
    QCOMPARE(image.size(), size);

    // The messages carry the coordinates, because the row name alone would not say which point
    // failed.
    for (const QPoint& p : border)
        QVERIFY2(image.at(p) == ShapeCanvas::Border,
                 qPrintable(QStringLiteral("border at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : fill)
        QVERIFY2(image.at(p) == ShapeCanvas::Fill,
                 qPrintable(QStringLiteral("fill at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : outside)
        QVERIFY2(image.at(p) == ShapeCanvas::Background,
                 qPrintable(QStringLiteral("canvas at %1,%2").arg(p.x()).arg(p.y())));
}

void TestGShape::rectangleHasOnePixelBorder()
{
    ShapeCanvas canvas(QSize(70, 30));
    canvas.shape->setShape(0);
    canvas.shape->setBGColor(ShapeCanvas::FillBgr);
    canvas.shape->setBorderColor(ShapeCanvas::BorderBgr);
    const ImageProbe image = ImageProbe::render(*canvas.shape);

    // One pixel is taken off each side of 70x30, which leaves 68 * 28 = 1904 fill pixels and 2100
    // - 1904 = 196 for the border.
    QCOMPARE(image.count(ShapeCanvas::Fill), 68 * 28);
    QCOMPARE(image.count(ShapeCanvas::Border), 70 * 30 - 68 * 28);
    // Counts alone would also fit a shifted figure. An empty ink box shows that nothing but fill
    // lies inside the border.
    QCOMPARE(image.inkBox(QRect(1, 1, 68, 28), ShapeCanvas::Fill), QRect());
    for (const QPoint& corner : {QPoint(0, 0), QPoint(69, 0), QPoint(0, 29), QPoint(69, 29)})
        QCOMPARE(image.at(corner), ShapeCanvas::Border);
}

// A new control has shape 0 and colour 0 for fill and border, so all 2100 pixels come out black.
void TestGShape::newControlPaintsBlackRectangleWithoutText()
{
    ShapeCanvas canvas(QSize(70, 30));
    const ImageProbe image = ImageProbe::render(*canvas.shape);
    QCOMPARE(image.count(ShapeCanvas::Black), 70 * 30);
}

void TestGShape::backgroundFollowsHostAtEveryPaint()
{
    ShapeCanvas canvas(QSize(112, 50));
    canvas.shape->setShape(92);
    // The corners lie outside the diamond, so they show what the control paints behind its figure.
    QCOMPARE(ImageProbe::render(*canvas.shape).at(QPoint(0, 0)), ShapeCanvas::Background);

    canvas.setBackground(qRgb(12, 200, 34));
    // No property of the control changed in between, so the colour must be read from the host at
    // the time of painting and not stored earlier. The mask drops the alpha byte that qRgb sets.
    QCOMPARE(ImageProbe::render(*canvas.shape).at(QPoint(111, 49)), qRgb(12, 200, 34) & RGB_MASK);
}

void TestGShape::unknownShapeDrawsOnlyTexts()
{
    ShapeCanvas canvas(QSize(90, 40));
    // A connected spy counts as a receiver, which sends the error to the signal and keeps the
    // message box away.
    QSignalSpy errors(canvas.shape, &GShape::shapeError);
    canvas.shape->setShape(1);
    canvas.shape->setBGColor(ShapeCanvas::FillBgr);
    canvas.shape->setBorderColor(ShapeCanvas::BorderBgr);
    canvas.shape->setTextColor(0xFFFFFF);
    canvas.shape->setSCaption(QStringLiteral("bad"));
    const ImageProbe image = ImageProbe::render(*canvas.shape);

    QCOMPARE(image.count(ShapeCanvas::Fill), 0);
    QCOMPARE(image.count(ShapeCanvas::Border), 0);
    // With no figure drawn the surroundings are the host's colour, so anything that differs from
    // it is the caption's ink.
    const QRect ink = image.inkBox(QRect(QPoint(0, 0), image.size()), ShapeCanvas::Background);
    QVERIFY(!ink.isEmpty());
    QVERIFY(ShapeCanvas::captionBox(
                CaptionLayout::centred(QSize(90, 40), ShapeCanvas::captionBox({}, "bad").size()), "bad")
                .contains(ink));
    // The report is queued during the paint and arrives once events are processed.
    QCoreApplication::processEvents();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("wrong setting to Shape property: 1"));
}

// Each control remembers which values it has reported. Two paints with shape 1 give a single
// report, and a new bad value gives one more.
void TestGShape::unknownShapeReportedAfterPaintOncePerValue()
{
    ShapeCanvas canvas(QSize(90, 40));
    QSignalSpy errors(canvas.shape, &GShape::shapeError);
    canvas.shape->setShape(1);
    ImageProbe::render(*canvas.shape);
    ImageProbe::render(*canvas.shape);
    // Nothing is reported from inside the paint itself.
    QCOMPARE(errors.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(errors.count(), 1);

    canvas.shape->setShape(-7);
    ImageProbe::render(*canvas.shape);
    QCoreApplication::processEvents();
    QCOMPARE(errors.count(), 2);
    QCOMPARE(errors.at(1).at(0).toString(), QStringLiteral("wrong setting to Shape property: -7"));

    // Going back to 1 adds nothing even though -7 was reported in between, so the memory covers
    // earlier values and not just the last. 92 is a known shape and has nothing to report.
    canvas.shape->setShape(1);
    ImageProbe::render(*canvas.shape);
    canvas.shape->setShape(92);
    ImageProbe::render(*canvas.shape);
    QCoreApplication::processEvents();
    QCOMPARE(errors.count(), 2);

    // Another control reports the same value for itself.
    ShapeCanvas other(QSize(90, 40));
    QSignalSpy otherErrors(other.shape, &GShape::shapeError);
    other.shape->setShape(1);
    ImageProbe::render(*other.shape);
    QCoreApplication::processEvents();
    QCOMPARE(otherErrors.count(), 1);
}

// Nothing is connected to shapeError here, so the error goes to a message box. It must not block,
// since it is raised from a repaint and would otherwise hold up the host.
void TestGShape::unknownShapeWithoutReceiverShowsNonBlockingBox()
{
    ShapeCanvas canvas(QSize(90, 40));
    canvas.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(canvas.widget.get()));
    canvas.shape->setShape(1);
    // Two paints before the event loop runs must still lead to one box.
    canvas.shape->RepaintBlock();
    canvas.shape->RepaintBlock();
    QCoreApplication::processEvents();

    QList<QMessageBox*> boxes;
    // The box is not handed out by the control, so it is looked for among the application's
    // top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible())
            boxes << box;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front()->text(), QStringLiteral("wrong setting to Shape property: 1"));
    QCOMPARE(boxes.front()->windowModality(), Qt::NonModal);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Closed here so that it does not stay on screen during the cases that follow.
    boxes.front()->close();
}
