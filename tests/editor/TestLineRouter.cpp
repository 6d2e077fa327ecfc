// Routing geometry: anchors, caption place, whole-pixel skip, arrow heads.
#include "LineRouter.h"
#include "TwipsPerPixel.h"

#include <QObject>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(BlockRect)

namespace {

bool near(const QPointF& a, const QPointF& b, double tolerance = 0.005)
{
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance;
}

QByteArray show(const QPointF& p)
{
    return QByteArray::number(p.x(), 'f', 4) + ", " + QByteArray::number(p.y(), 'f', 4);
}

} // namespace

class TestLineRouter : public QObject {
    Q_OBJECT

private slots:
    void route_data();
    void route();
    void edgesCompareInSinglePrecision();
    void labelCentresOnMidpoint();
    void wholePixels_data();
    void wholePixels();
    void arrowHead_data();
    void arrowHead();
    void twipsPerPixel();
};

void TestLineRouter::route_data()
{
    QTest::addColumn<BlockRect>("a");
    QTest::addColumn<BlockRect>("b");
    QTest::addColumn<QLineF>("expected");

    // A above B, overlapping horizontally: bottom-middle to top-middle.
    QTest::newRow("below") << BlockRect{100, 40, 70, 30} << BlockRect{120, 120, 70, 30}
                           << QLineF(135, 70, 155, 120);
    // Same height, B to the right: right-middle to left-middle.
    QTest::newRow("right") << BlockRect{0, 0, 70, 30} << BlockRect{200, 0, 70, 30} << QLineF(70, 15, 200, 15);
    // B to the left: left-middle to right-middle.
    QTest::newRow("left") << BlockRect{300, 0, 70, 30} << BlockRect{0, 0, 70, 30} << QLineF(300, 15, 70, 15);
    // A loop back from a lower block to a higher one: top-middle to
    // bottom-middle.
    QTest::newRow("loop back") << BlockRect{100, 200, 70, 30} << BlockRect{100, 40, 70, 30}
                               << QLineF(135, 200, 135, 70);
    // A up and to the left of B, overlapping in neither direction: the
    // right-of rule comes first.
    QTest::newRow("diagonal") << BlockRect{0, 0, 70, 30} << BlockRect{200, 100, 70, 30}
                              << QLineF(70, 15, 200, 115);
    // A.R == B.L: touching does not count as wholly to the right.
    QTest::newRow("touching right edge")
        << BlockRect{0, 0, 70, 30} << BlockRect{70, 100, 70, 30} << QLineF(35, 30, 105, 100);
    // A.B == B.T and A.R == B.L: no rule holds either way but top-middle.
    QTest::newRow("touching corner") << BlockRect{0, 0, 70, 30} << BlockRect{70, 30, 70, 30}
                                     << QLineF(35, 0, 105, 30);
    QTest::newRow("overlapping") << BlockRect{0, 0, 70, 30} << BlockRect{20, 10, 70, 30}
                                 << QLineF(35, 0, 55, 10);
    // Fractional places and an odd height keep their fractions.
    QTest::newRow("fractions") << BlockRect{10.5f, 20.25f, 71, 31} << BlockRect{10.5f, 100.75f, 71, 31}
                               << QLineF(46, 51.25, 46, 100.75);
}

void TestLineRouter::route()
{
    QFETCH(BlockRect, a);
    QFETCH(BlockRect, b);
    QFETCH(QLineF, expected);
    const QLineF line = LineRouter::route(a, b);
    QVERIFY2(near(line.p1(), expected.p1()), show(line.p1()).constData());
    QVERIFY2(near(line.p2(), expected.p2()), show(line.p2()).constData());
}

void TestLineRouter::edgesCompareInSinglePrecision()
{
    // 16777216 + 3 is 16777219 in double precision but rounds to 16777220
    // in single precision, where A's right edge then touches B's left edge:
    // not wholly to the right, so both ends fall back to top-middle.
    const BlockRect a{16777216.0f, 0, 3, 30};
    const BlockRect b{16777220.0f, 0, 70, 30};
    const QLineF line = LineRouter::route(a, b);
    QCOMPARE(line.y1(), 0.0);
    QCOMPARE(line.y2(), 0.0);
}

void TestLineRouter::labelCentresOnMidpoint()
{
    QCOMPARE(LineRouter::labelTopLeft(QLineF(0, 0, 100, 50), QSizeF(20, 10)), QPointF(40, 20));
    QCOMPARE(LineRouter::labelTopLeft(QLineF(100, 50, 0, 0), QSizeF(21, 15)), QPointF(39.5, 17.5));
}

void TestLineRouter::wholePixels_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("fractions differ") << QPointF(10.2, 5.9) << QPointF(10.9, 5.1) << true;
    QTest::newRow("x crosses a pixel") << QPointF(9.99, 5) << QPointF(10.0, 5) << false;
    QTest::newRow("y crosses a pixel") << QPointF(3, 7.5) << QPointF(3, 8.5) << false;
    // Fractions are dropped toward zero, so -0.5 and 0.5 share pixel 0.
    QTest::newRow("toward zero") << QPointF(-0.5, -0.9) << QPointF(0.5, 0.9) << true;
    QTest::newRow("negative pixels") << QPointF(-1.5, 0) << QPointF(-0.5, 0) << false;
}

void TestLineRouter::wholePixels()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(bool, same);
    QCOMPARE(LineRouter::sameWholePixels(a, b), same);
    QCOMPARE(LineRouter::sameWholePixels(QLineF(a, QPointF(1, 1)), QLineF(b, QPointF(1.7, 1.2))), same);
    QCOMPARE(LineRouter::sameWholePixels(QLineF(QPointF(1, 1), a), QLineF(QPointF(1, 1), b)), same);
}

void TestLineRouter::arrowHead_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QPointF>("up");
    QTest::addColumn<QPointF>("down");
    // Wings 15 px long at 0.5 rad either side of the line, seen from the tip.
    QTest::newRow("rightwards") << QLineF(0, 0, 100, 0) << QPointF(86.8363, 7.1914)
                                << QPointF(86.8363, -7.1914);
    QTest::newRow("downwards") << QLineF(0, 0, 0, 100) << QPointF(-7.1914, 86.8363)
                               << QPointF(7.1914, 86.8363);
    QTest::newRow("upwards") << QLineF(0, 100, 0, 0) << QPointF(7.1914, 13.1637) << QPointF(-7.1914, 13.1637);
    QTest::newRow("down-right") << QLineF(0, 0, 100, 100) << QPointF(85.6068, 95.7769)
                                << QPointF(95.7769, 85.6068);
    QTest::newRow("up-left") << QLineF(100, 100, 0, 0) << QPointF(14.3932, 4.2231)
                             << QPointF(4.2231, 14.3932);
    // No direction at all: fixed diagonal wings of 15 * sin 0.5 each way.
    QTest::newRow("zero length") << QLineF(50, 50, 50, 50) << QPointF(57.1914, 42.8086)
                                 << QPointF(42.8086, 57.1914);
}

void TestLineRouter::arrowHead()
{
    QFETCH(QLineF, line);
    QFETCH(QPointF, up);
    QFETCH(QPointF, down);
    const ArrowHead head = LineRouter::arrowHead(line, QSizeF(5, 5));
    QVERIFY2(near(head.up.p2(), up), show(head.up.p2()).constData());
    QVERIFY2(near(head.down.p2(), down), show(head.down.p2()).constData());
    // The dot is centred on the tip, and both wings start at its centre.
    QCOMPARE(head.dot.size(), QSizeF(5, 5));
    QVERIFY(near(head.dot.center(), line.p2(), 1e-9));
    QVERIFY(near(head.up.p1(), line.p2(), 1e-9));
    QVERIFY(near(head.down.p1(), line.p2(), 1e-9));
    if (line.length() > 0) {
        QVERIFY(std::abs(head.up.length() - 15.0) < 1e-9);
        QVERIFY(std::abs(head.down.length() - 15.0) < 1e-9);
    }
}

void TestLineRouter::twipsPerPixel()
{
    QCOMPARE(TwipsPerPixel::fromDpi(96), 15.0);
    QCOMPARE(TwipsPerPixel::fromDpi(120), 12.0);
    QCOMPARE(TwipsPerPixel::fromDpi(144), 10.0);
    QCOMPARE(TwipsPerPixel::fromDpi(0), 15.0);
    QCOMPARE(TwipsPerPixel::fromDpi(-72), 15.0);
    QCOMPARE(TwipsPerPixel::fromDpi(std::nan("")), 15.0);
}

QTEST_APPLESS_MAIN(TestLineRouter)
#include "TestLineRouter.moc"
