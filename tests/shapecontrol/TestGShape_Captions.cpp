/*
 * Checks where captions land, first as pure arithmetic on sizes and then as pixels of a painted
 * control. The pixel cases measure the text with ShapeCanvas::captionBox, feed that size to
 * CaptionLayout for the expected corner, and require the painted ink to lie inside the resulting
 * box. They therefore depend on the layout sums that the table case pins down by number. The last
 * case checks the font that these measurements rest on.
 */
#include "CaptionLayout.h"
#include "GShape.h"
#include "ImageProbe.h"
#include "ShapeCanvas.h"
#include "TestGShape.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

// Here w1 and h1 are the control's width and height less one, the last pixel's coordinates. For
// 90x50 with text 35x14, x is 44.5 - 17.5 = 27 and the centred y is 24.5 - 7 = 17.5, which goes to
// the even 18.
void TestGShape::captionLayout_data()
{
    QTest::addColumn<QSize>("control");
    QTest::addColumn<QSize>("text");
    QTest::addColumn<QPoint>("centred");
    QTest::addColumn<QPoint>("above");
    QTest::addColumn<QPoint>("below");
    // w1 / 2 - width / 2 and h1 / 2 - height / 2, h1 / 2 - height, h1 / 2,
    // each rounded halves to even.
    QTest::newRow("90x50, 35x14") << QSize(90, 50) << QSize(35, 14) << QPoint(27, 18) << QPoint(27, 10)
                                  << QPoint(27, 24);
    QTest::newRow("70x30, 8x13") << QSize(70, 30) << QSize(8, 13) << QPoint(30, 8) << QPoint(30, 2)
                                 << QPoint(30, 14);
    QTest::newRow("112x51, 7x14") << QSize(112, 51) << QSize(7, 14) << QPoint(52, 18) << QPoint(52, 11)
                                  << QPoint(52, 25);
    // Text that does not fit keeps its centre and starts left of the control: 19.5 - 35 = -15.5
    // gives -16, not 0.
    QTest::newRow("text wider than control")
        << QSize(40, 30) << QSize(70, 14) << QPoint(-16, 8) << QPoint(-16, 0) << QPoint(-16, 14);
}

void TestGShape::captionLayout()
{
    QFETCH(QSize, control);
    QFETCH(QSize, text);
    QFETCH(QPoint, centred);
    QFETCH(QPoint, above);
    QFETCH(QPoint, below);
    QCOMPARE(CaptionLayout::centred(control, text), centred);
    QCOMPARE(CaptionLayout::aboveMiddle(control, text), above);
    QCOMPARE(CaptionLayout::belowMiddle(control, text), below);
}

void TestGShape::singleCaptionCentred()
{
    const QSize size(90, 50);
    ShapeCanvas canvas(size);
    canvas.shape->setBGColor(0xFFFFFF);
    canvas.shape->setSCaption(QStringLiteral("x"));
    const ImageProbe image = ImageProbe::render(*canvas.shape);

    // The search leaves out the outermost pixels, since the border would otherwise count as ink.
    const QRect ink = image.inkBox(QRect(1, 1, 88, 48), ShapeCanvas::White);
    QVERIFY(!ink.isEmpty());
    QVERIFY(
        ShapeCanvas::captionBox(CaptionLayout::centred(size, ShapeCanvas::captionBox({}, "x").size()), "x")
            .contains(ink));
    // The middle row h1 / 2 = 24.5 runs through the text.
    QVERIFY(ink.top() <= 24 && ink.bottom() >= 25);
    // The middle of columns 0 to 89 is 44.5. Two pixels of slack allow for a glyph that does not
    // fill its cell evenly.
    QVERIFY(qAbs((ink.left() + ink.right()) / 2.0 - 44.5) <= 2.0);
}

void TestGShape::upperCaptionAboveMainBelow()
{
    const QSize size(90, 50);
    ShapeCanvas canvas(size);
    canvas.shape->setBGColor(0xFFFFFF);
    // Colours carry red in the low byte, so 0x0000FF is red, which the last check looks for as
    // qRgb(255, 0, 0).
    canvas.shape->setTextColor(0x0000FF);
    canvas.shape->setSCaptionUp(QStringLiteral("input"));
    canvas.shape->setSCaption(QStringLiteral("x"));
    const ImageProbe image = ImageProbe::render(*canvas.shape);

    const QRect upBox = ShapeCanvas::captionBox(
        CaptionLayout::aboveMiddle(size, ShapeCanvas::captionBox({}, "input").size()), "input");
    const QRect mainBox = ShapeCanvas::captionBox(
        CaptionLayout::belowMiddle(size, ShapeCanvas::captionBox({}, "x").size()), "x");
    QVERIFY(upBox.bottom() <= 24);
    QVERIFY(mainBox.top() >= 24);

    const QRect interior(1, 1, 88, 48);
    // The interior is split at the top row of the main caption's box, so each caption's ink is
    // measured without the other's. The second rectangle reaches below the control, and the
    // intersection with the interior trims it.
    const QRect inkAbove = image.inkBox(interior & QRect(0, 0, 90, mainBox.top()), ShapeCanvas::White);
    const QRect inkBelow = image.inkBox(interior & QRect(0, mainBox.top(), 90, 50), ShapeCanvas::White);
    QVERIFY(!inkAbove.isEmpty());
    QVERIFY(!inkBelow.isEmpty());
    QVERIFY(upBox.contains(inkAbove));
    QVERIFY(mainBox.contains(inkBelow));
    // Five characters above, one below, both centred on w1 / 2.
    QVERIFY(inkAbove.width() > 3 * inkBelow.width());
    QVERIFY(qAbs((inkAbove.left() + inkAbove.right()) / 2.0 - 44.5) <= 2.0);
    QVERIFY(qAbs((inkBelow.left() + inkBelow.right()) / 2.0 - 44.5) <= 2.0);
    QVERIFY(image.count(qRgb(255, 0, 0)) > 0);
}

void TestGShape::captionFontIsFixedPitch()
{
    const QFont font = GShape::captionFont();
    const bool hasFixedsys = QFontDatabase::families().contains(QStringLiteral("Fixedsys"));
    QCOMPARE(font.family(), hasFixedsys ? QStringLiteral("Fixedsys") : QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(font.pointSize(), 9);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(font.fixedPitch());
    QCOMPARE(font.styleHint(), QFont::Monospace);

    // QFontInfo tells about the font really matched, while QFont repeats what was asked for, so a
    // missing family replaced by a proportional one shows up here.
    QVERIFY(QFontInfo(font).fixedPitch());
    const QFontMetrics metrics(font);
    // Narrow letters such as i must advance as far as W, which holds for a fixed pitch alone.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("input")),
             5 * metrics.horizontalAdvance(QStringLiteral("W")));
}
