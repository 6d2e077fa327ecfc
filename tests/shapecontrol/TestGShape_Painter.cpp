/*
 * Checks that BlockPainter gives the same picture on a plain image as the control gives on screen,
 * and that the picture can be scaled. A BlockLook holds the shape, colours and captions; the same
 * values are set on a control and passed to the painter, and the two images are compared pixel by
 * pixel. The scaling case paints without a control and measures the result.
 */
#include "BlockPainter.h"
#include "GShape.h"
#include "ImageProbe.h"
#include "ShapeCanvas.h"
#include "TestGShape.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// The look painted at the scale onto an image just large enough.
QImage paintLook(QSize size, const BlockLook& look, qreal scale)
{
    // Black to begin with, so a pixel that paint leaves out cannot pass for the background it was
    // asked to lay down.
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.scale(scale, scale);
    BlockPainter::paint(painter, size, look, QColor::fromRgb(ShapeCanvas::Background));
    return image;
}

// QImage's comparison also looks at the pixel format. Bringing both sides to RGB32 leaves just the
// colours to compare, since this format ignores alpha.
QImage rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The last column is the value paint must return: true when a figure was drawn, false for an
// unknown shape, whose captions are painted all the same.
void TestGShape::painterMatchesControl_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qint32>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("captionUp");
    QTest::addColumn<bool>("known");

    QTest::newRow("rectangle, one caption") << 0 << QSize(70, 30) << qint32(0x000000) << "x = 1"
                                            << "" << true;
    QTest::newRow("ellipse, two captions") << 2 << QSize(90, 50) << qint32(0xFF0000) << "name"
                                           << "input" << true;
    QTest::newRow("small circle") << 3 << QSize(10, 10) << qint32(0) << ""
                                  << "" << true;
    QTest::newRow("parallelogram") << 91 << QSize(90, 40) << qint32(0x00FF00) << "PRINT a"
                                   << "" << true;
    // A widget is clipped to its own area by Qt, but a painter on an image is not. This caption
    // runs over both sides, so paint has to cut it off itself.
    QTest::newRow("diamond, caption cut at the edges")
        << 92 << QSize(40, 30) << qint32(0x202020) << "a caption far wider than the block"
        << "" << true;
    QTest::newRow("hexagon") << 93 << QSize(90, 40) << qint32(0x0080FF) << "f(x)"
                             << "call" << true;
    QTest::newRow("unknown shape: captions only") << 1 << QSize(90, 40) << qint32(0xFFFFFF) << "bad"
                                                  << "" << false;
}

void TestGShape::painterMatchesControl()
{
    QFETCH(int, shape);
    QFETCH(QSize, size);
    QFETCH(qint32, text);
    QFETCH(QString, caption);
    QFETCH(QString, captionUp);
    QFETCH(bool, known);

    BlockLook look;
    look.shape = qint16(shape);
    look.bgColor = ShapeCanvas::FillBgr;
    look.borderColor = ShapeCanvas::BorderBgr;
    look.textColor = text;
    look.caption = caption;
    look.captionUp = captionUp;

    // Placed away from the host's corner, so that the painter must work from a shifted origin as
    // well.
    ShapeCanvas canvas(size, QPoint(5, 7));
    canvas.shape->setShape(look.shape);
    canvas.shape->setBGColor(look.bgColor);
    canvas.shape->setBorderColor(look.borderColor);
    canvas.shape->setTextColor(look.textColor);
    canvas.shape->setSCaption(look.caption);
    canvas.shape->setSCaptionUp(look.captionUp);
    // The host with the control in it, so that anything painted beyond the
    // control's edges would show.
    const QImage grabbed = canvas.widget->grab().toImage();

    // Size and format are taken from the grab, so both pictures are painted on the same kind of
    // surface.
    QImage image(grabbed.size(), grabbed.format());
    image.fill(QColor::fromRgb(ShapeCanvas::Background));
    // Starts as the opposite of the expected result, so the comparison can pass only through what
    // paint returns.
    bool painted = !known;
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        painter.translate(canvas.shape->pos());
        painted = BlockPainter::paint(painter, size, look, QColor::fromRgb(ShapeCanvas::Background));
    }
    QCOMPARE(painted, known);
    QCOMPARE(rgb(image), rgb(grabbed));
    // The control paints the value it reports as its look.
    const BlockLook reported = canvas.shape->look();
    QCOMPARE(reported.shape, look.shape);
    QCOMPARE(reported.bgColor, look.bgColor);
    QCOMPARE(reported.borderColor, look.borderColor);
    QCOMPARE(reported.textColor, look.textColor);
    QCOMPARE(reported.caption, look.caption);
    QCOMPARE(reported.captionUp, look.captionUp);
}

void TestGShape::painterScalesFigure()
{
    // A 70x30 rectangle at twice the scale: its one-pixel border becomes two
    // device pixels all round, the fill starts at (2, 2).
    BlockLook look;
    // Shape and captions keep their defaults, which are the rectangle and no text.
    look.bgColor = ShapeCanvas::FillBgr;
    look.borderColor = ShapeCanvas::BorderBgr;
    const ImageProbe box(paintLook(QSize(70, 30), look, 2.0));
    QCOMPARE(box.size(), QSize(140, 60));
    // Doubled, the image is 140x60. Less two pixels on each side this leaves 136 * 56 = 7616 for
    // the fill and 8400 - 7616 = 784 for the border.
    QCOMPARE(box.count(ShapeCanvas::Fill), 136 * 56);
    QCOMPARE(box.count(ShapeCanvas::Border), 140 * 60 - 136 * 56);
    QCOMPARE(box.inkBox(QRect(2, 2, 136, 56), ShapeCanvas::Fill), QRect());

    // A diamond's vertices (56, 0), (111, 24), (56, 49), (0, 24) land at
    // twice their coordinates, and so does the figure's extent.
    look.shape = 92;
    const ImageProbe diamond(paintLook(QSize(112, 50), look, 2.0));
    for (const QPoint& vertex : {QPoint(112, 0), QPoint(222, 48), QPoint(112, 98), QPoint(0, 48)})
        QVERIFY2(diamond.at(vertex) == ShapeCanvas::Border,
                 qPrintable(QStringLiteral("vertex at %1,%2").arg(vertex.x()).arg(vertex.y())));
    // The furthest vertices land on column 111 * 2 = 222 and row 49 * 2 = 98. Counted from 0 that
    // makes an extent of 223 by 99, one short of the image each way.
    QCOMPARE(diamond.inkBox(QRect(0, 0, 224, 100), ShapeCanvas::Background), QRect(0, 0, 223, 99));
    QCOMPARE(diamond.at(QPoint(112, 48)), ShapeCanvas::Fill);

    // The caption grows with the figure.
    look.shape = 0;
    look.bgColor = 0xFFFFFF;
    look.caption = QStringLiteral("Hello");
    // Each search area is inset by the border's width at its scale, one pixel here and two in the
    // doubled picture, so both cover the same part of the figure.
    const QRect small =
        ImageProbe(paintLook(QSize(90, 40), look, 1.0)).inkBox(QRect(1, 1, 88, 38), ShapeCanvas::White);
    const QRect large =
        ImageProbe(paintLook(QSize(90, 40), look, 2.0)).inkBox(QRect(2, 2, 176, 76), ShapeCanvas::White);
    QVERIFY(!small.isEmpty());
    // Hinting at the larger size moves glyph edges by a pixel or two.
    const auto near = [](int scaled, int expected) { return qAbs(scaled - expected) <= 3; };
    // Width, height and centre are all compared, because a caption of the right size could still
    // be in the wrong place. On failure the message shows both boxes.
    QVERIFY2(near(large.width(), 2 * small.width()) && near(large.height(), 2 * small.height()) &&
                 near(large.center().x(), 2 * small.center().x()) &&
                 near(large.center().y(), 2 * small.center().y()),
             qPrintable(QStringLiteral("1x %1,%2 %3x%4, 2x %5,%6 %7x%8")
                            .arg(small.x())
                            .arg(small.y())
                            .arg(small.width())
                            .arg(small.height())
                            .arg(large.x())
                            .arg(large.y())
                            .arg(large.width())
                            .arg(large.height())));
}
