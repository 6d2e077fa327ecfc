// Where the captions of right-angle routes go (LabelPlaces) and where a
// connection meets a slanted figure (FigureInset): pure geometry.
#include "ConnectorRoute.h"
#include "FigureInset.h"
#include "LabelPlaces.h"
#include "ShapeCode.h"

#include <QObject>
#include <QTest>

namespace {

ConnectorRoute routeOf(const QList<QPointF>& points, BlockSide exit, bool arrow = false)
{
    ConnectorRoute route;
    route.points = points;
    route.exitSide = exit;
    route.drawsArrow = arrow;
    return route;
}

struct Obstacles {
    QList<ConnectorRoute> routes;
    QList<QRectF> blocks;
};

} // namespace

Q_DECLARE_METATYPE(ConnectorRoute)
Q_DECLARE_METATYPE(Obstacles)

class TestLabelPlaces : public QObject {
    Q_OBJECT

private slots:
    void captionGoesToTheFirstFreePlace_data();
    void captionGoesToTheFirstFreePlace();
    void captionsNearAChangeAreFound();
    void forgottenRoutesAndBlocksLeaveNoTrace();
    void slantedFiguresBeginInsideTheirRectangle_data();
    void slantedFiguresBeginInsideTheirRectangle();
};

void TestLabelPlaces::captionGoesToTheFirstFreePlace_data()
{
    QTest::addColumn<ConnectorRoute>("route");
    QTest::addColumn<Obstacles>("obstacles");
    QTest::addColumn<QPointF>("place");
    const QSizeF label(20, 12);
    const ConnectorRoute right = routeOf({{100, 100}, {200, 100}}, BlockSide::Right);
    const ConnectorRoute down = routeOf({{50, 50}, {50, 150}}, BlockSide::Bottom);
    // The router's place: above the start of a route to the right, to the
    // right of the start of one down.
    QTest::newRow("free: the router's place") << right << Obstacles{} << QPointF(103, 85);
    QTest::newRow("free downwards") << down << Obstacles{} << QPointF(53, 53);
    // A loop coming down beside the junction to above the line.
    QTest::newRow("a line above: below")
        << right << Obstacles{{routeOf({{110, 40}, {110, 95}}, BlockSide::Bottom)}, {}} << QPointF(103, 103);
    // A loop passing both sides: further along, just past it.
    QTest::newRow("a line across: past it")
        << right << Obstacles{{routeOf({{110, 40}, {110, 160}}, BlockSide::Bottom)}, {}} << QPointF(111, 85);
    QTest::newRow("an arrow head above: below")
        << right << Obstacles{{routeOf({{160, 60}, {118, 60}, {118, 84}}, BlockSide::Left, true)}, {}}
        << QPointF(103, 103);
    QTest::newRow("a block beside: the other side")
        << down << Obstacles{{}, {QRectF(55, 52, 30, 30)}} << QPointF(27, 53);
    QTest::newRow("the other side of an upward route")
        << routeOf({{50, 150}, {50, 40}}, BlockSide::Top) << Obstacles{{}, {QRectF(52, 120, 30, 30)}}
        << QPointF(27, 135);
    // A short route with lines across it everywhere: the place that covers
    // least, here below, where no block is.
    QTest::newRow("nowhere free: the least covered")
        << routeOf({{100, 100}, {130, 100}}, BlockSide::Right)
        << Obstacles{{routeOf({{115, 40}, {115, 160}}, BlockSide::Bottom)}, {QRectF(90, 80, 60, 6)}}
        << QPointF(103, 103);
}

void TestLabelPlaces::captionGoesToTheFirstFreePlace()
{
    QFETCH(ConnectorRoute, route);
    QFETCH(Obstacles, obstacles);
    QFETCH(QPointF, place);
    LabelPlaces places;
    places.setRoute(1, route);
    for (qsizetype i = 0; i < obstacles.routes.size(); ++i)
        places.setRoute(int(i) + 2, obstacles.routes[i]);
    for (qsizetype i = 0; i < obstacles.blocks.size(); ++i)
        places.setBlock(int(i) + 1, obstacles.blocks[i]);
    QCOMPARE(places.place(1, QSizeF(20, 12)), place);
}

void TestLabelPlaces::captionsNearAChangeAreFound()
{
    LabelPlaces places;
    places.setRoute(1, routeOf({{100, 100}, {200, 100}}, BlockSide::Right));
    places.setRoute(2, routeOf({{1000, 100}, {1100, 100}}, BlockSide::Right));
    QCOMPARE(places.place(1, QSizeF(20, 12)), QPointF(103, 85));
    places.place(2, QSizeF(20, 12));
    // A route put down beside the first caption names it, not the far one.
    const QList<QRectF> changed = places.setRoute(3, routeOf({{110, 40}, {110, 95}}, BlockSide::Bottom));
    QVERIFY(!changed.isEmpty());
    QList<int> near;
    for (const QRectF& area : changed)
        near += places.labelsMeeting(area);
    QCOMPARE(near, QList<int>{1});
    QCOMPARE(places.place(1, QSizeF(20, 12)), QPointF(103, 103));
    // The same route again changes nothing.
    QVERIFY(places.setRoute(3, routeOf({{110, 40}, {110, 95}}, BlockSide::Bottom)).isEmpty());
    // Taken away, its area is reported, and the router's place is free again.
    QVERIFY(!places.removeRoute(3).isEmpty());
    QCOMPARE(places.place(1, QSizeF(20, 12)), QPointF(103, 85));
}

void TestLabelPlaces::forgottenRoutesAndBlocksLeaveNoTrace()
{
    LabelPlaces places;
    places.setRoute(1, routeOf({{50, 50}, {50, 150}}, BlockSide::Bottom));
    places.setBlock(7, QRectF(55, 52, 30, 30));
    QCOMPARE(places.place(1, QSizeF(20, 12)), QPointF(27, 53));
    // Moved away, the block frees the router's place.
    const QList<QRectF> moved = places.setBlock(7, QRectF(400, 400, 30, 30));
    QCOMPARE(moved.size(), 2);
    QCOMPARE(places.place(1, QSizeF(20, 12)), QPointF(53, 53));
    places.removeBlock(7);
    places.forgetLabel(1);
    QVERIFY(places.labelsMeeting(QRectF(0, 0, 500, 500)).isEmpty());
    places.clear();
    QVERIFY(!places.hasRoute(1));
    QCOMPARE(places.place(1, QSizeF(20, 12)), QPointF());
}

void TestLabelPlaces::slantedFiguresBeginInsideTheirRectangle_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    // Half the 10-pixel slant at the middle row.
    QTest::newRow("parallelogram") << int(ShapeCode::Parallelogram) << QSize(90, 40) << 5.0 << 5.0;
    QTest::newRow("tall parallelogram") << int(ShapeCode::Parallelogram) << QSize(120, 61) << 5.0 << 5.0;
    // Outlines that reach their rectangle's sides at the middle row.
    QTest::newRow("rectangle") << int(ShapeCode::Rectangle) << QSize(70, 30) << 0.0 << 0.0;
    QTest::newRow("ellipse") << int(ShapeCode::Ellipse) << QSize(70, 30) << 0.0 << 0.0;
    QTest::newRow("diamond") << int(ShapeCode::Diamond) << QSize(112, 50) << 0.0 << 0.0;
    QTest::newRow("hexagon") << int(ShapeCode::Hexagon) << QSize(90, 40) << 0.0 << 0.0;
    QTest::newRow("unknown figure") << 77 << QSize(90, 40) << 0.0 << 0.0;
}

void TestLabelPlaces::slantedFiguresBeginInsideTheirRectangle()
{
    QFETCH(int, shape);
    QFETCH(QSize, size);
    QFETCH(double, left);
    QFETCH(double, right);
    QCOMPARE(FigureInset::left(qint16(shape), size), left);
    QCOMPARE(FigureInset::right(qint16(shape), size), right);
}

QTEST_APPLESS_MAIN(TestLabelPlaces)
#include "TestLabelPlaces.moc"
