// View > Snap to Grid: off unless chosen, remembered, a dragged block on
// Tidy Up's grid with guides where it lines up; the grid and the guides as
// geometry.
#include "AlignmentGuides.h"
#include "BlockWidget.h"
#include "Canvas.h"
#include "EditorFixture.h"
#include "FlowBuilder.h"
#include "GShape.h"
#include "GridSnap.h"
#include "GridSnapSetting.h"
#include "MainWindow.h"
#include "PlaceBlockMode.h"
#include "ProgramSettings.h"
#include "cBlock.h"

#include <QAction>
#include <QObject>
#include <QTest>
#include <QUndoStack>

#include <cmath>
#include <memory>

class TestSnapToGrid : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gridPlaceCentresTheBlockAsTidyUpDoes_data();
    void gridPlaceCentresTheBlockAsTidyUpDoes();
    void guidesJoinTheNearestLinedUpNeighbour_data();
    void guidesJoinTheNearestLinedUpNeighbour();
    void offUnlessChosenAndRemembered();
    void draggedBlockFollowsThePointerFreelyWhenOff();
    void draggedBlockJumpsBetweenGridPlacesWhenOn();
    void guidesShowWhileTheDraggedBlockLinesUp();

private:
    MainWindow& w() { return *m_f->window; }
    // A 70×30 Start block at (100, 50) and a 90×40 Output block at
    // (300, 200), neither on the grid's centre line.
    void twoBlocks();
    // Presses block 1 at (10, 10) of itself and moves the pointer to the
    // canvas point.
    void dragFirstTo(QPointF canvasPoint);
    std::unique_ptr<EditorFixture> m_f;
};

void TestSnapToGrid::init()
{
    ProgramSettings::open()->remove(QStringLiteral("view/snapToGrid"));
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
}

void TestSnapToGrid::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(", ")));
    m_f.reset();
    ProgramSettings::open()->remove(QStringLiteral("view/snapToGrid"));
}

void TestSnapToGrid::twoBlocks()
{
    FlowBuilder flow(m_f->doc());
    QVERIFY(flow.block(2, 101, 53, 70, 30, "START"));
    QVERIFY(flow.block(91, 300, 200, 90, 40, "OUTPUT", "Hi"));
    w().history()->clear();
}

void TestSnapToGrid::dragFirstTo(QPointF canvasPoint)
{
    GShape* control = w().canvas->shp().at(1);
    emit control->MouseDown(1, 0, 10.0f, 10.0f);
    const QPointF inBlock = canvasPoint - QPointF(control->pos());
    emit control->MouseMove(1, 0, float(inBlock.x()), float(inBlock.y()));
}

void TestSnapToGrid::gridPlaceCentresTheBlockAsTidyUpDoes_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<QPointF>("onCanvas");
    // The centre's x and the top go on the 10-unit grid.
    QTest::newRow("on the grid") << QPointF(140, 65) << QSizeF(70, 30) << QPointF(105, 50)
                                 << QPointF(105, 50);
    QTest::newRow("between places") << QPointF(123, 77) << QSizeF(90, 40) << QPointF(75, 60)
                                    << QPointF(75, 60);
    QTest::newRow("odd width: whole units")
        << QPointF(200, 100) << QSizeF(75, 30) << QPointF(163, 90) << QPointF(163, 90);
    QTest::newRow("junction") << QPointF(356, 203) << QSizeF(112, 50) << QPointF(304, 180)
                              << QPointF(304, 180);
    // Near the origin the corner goes off the canvas; on it, whole grid
    // steps right and down keep the centre on the grid.
    QTest::newRow("past the origin") << QPointF(10, 4) << QSizeF(70, 30) << QPointF(-25, -10)
                                     << QPointF(5, 0);
    QTest::newRow("far past it") << QPointF(-300, -300) << QSizeF(90, 40) << QPointF(-345, -320)
                                 << QPointF(5, 0);
}

void TestSnapToGrid::gridPlaceCentresTheBlockAsTidyUpDoes()
{
    QFETCH(QPointF, centre);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, corner);
    QFETCH(QPointF, onCanvas);
    QCOMPARE(GridSnap::corner(centre, size), corner);
    QCOMPARE(GridSnap::cornerOnCanvas(centre, size), onCanvas);
    QCOMPARE(PlaceBlockMode::centredOnGrid(centre, size), onCanvas);
    // The centre stays within half a grid step of where it was asked for
    // (a whole unit more for an odd width).
    if (corner.x() >= 0 && corner.y() >= 0) {
        QVERIFY(std::abs(corner.x() + size.width() / 2 - centre.x()) <= 5.5);
        QVERIFY(std::abs(corner.y() + size.height() / 2 - centre.y()) <= 5);
    }
}

void TestSnapToGrid::guidesJoinTheNearestLinedUpNeighbour_data()
{
    QTest::addColumn<QRectF>("moving");
    QTest::addColumn<QList<QRectF>>("neighbours");
    QTest::addColumn<QList<QLineF>>("guides");
    const QRectF moving(100, 100, 80, 40);
    QTest::newRow("nothing lines up") << moving << QList<QRectF>{{300, 305, 50, 50}} << QList<QLineF>{};
    QTest::newRow("centres across, below")
        << moving << QList<QRectF>{{120, 300, 40, 20}} << QList<QLineF>{{140, 100, 140, 320}};
    QTest::newRow("left edges and tops") << moving << QList<QRectF>{{100, 30, 20, 70}, {400, 100, 10, 10}}
                                         << QList<QLineF>{{100, 30, 100, 140}, {100, 100, 410, 100}};
    // Of two lined up the same way, the nearer; within half a unit counts.
    QTest::newRow("the nearer of two") << moving << QList<QRectF>{{600, 110.4, 30, 20}, {250, 110, 30, 20}}
                                       << QList<QLineF>{{100, 120, 280, 120}};
    QTest::newRow("a unit off is not lined up")
        << moving << QList<QRectF>{{101, 300, 80, 20}} << QList<QLineF>{};
    QTest::newRow("right edges and bottoms")
        << moving << QList<QRectF>{{150, 300, 30, 10}, {-50, 120, 20, 20}}
        << QList<QLineF>{{180, 100, 180, 310}, {-50, 140, 180, 140}};
}

void TestSnapToGrid::guidesJoinTheNearestLinedUpNeighbour()
{
    QFETCH(QRectF, moving);
    QFETCH(QList<QRectF>, neighbours);
    QFETCH(QList<QLineF>, guides);
    QCOMPARE(AlignmentGuides::between(moving, neighbours), guides);
}

void TestSnapToGrid::offUnlessChosenAndRemembered()
{
    QVERIFY(w().mnuSnapToGrid->isCheckable());
    QVERIFY(!w().mnuSnapToGrid->isChecked());
    QVERIFY(!w().canvas->snapsToGrid());
    QVERIFY(!GridSnapSetting::load());
    // Restoring what nobody chose leaves it off.
    w().rememberPlaces();
    QVERIFY(!w().mnuSnapToGrid->isChecked());

    w().mnuSnapToGrid->trigger();
    QVERIFY(w().canvas->snapsToGrid());
    QVERIFY(GridSnapSetting::load());
    // The next editor starts with it as it was left.
    m_f.reset();
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(!w().canvas->snapsToGrid());
    w().rememberPlaces();
    QVERIFY(w().mnuSnapToGrid->isChecked());
    QVERIFY(w().canvas->snapsToGrid());
    w().mnuSnapToGrid->trigger();
    QVERIFY(!w().canvas->snapsToGrid());
    QVERIFY(!GridSnapSetting::load());
}

void TestSnapToGrid::draggedBlockFollowsThePointerFreelyWhenOff()
{
    twoBlocks();
    dragFirstTo(QPointF(233.5, 147.25));
    QCOMPARE(m_f->blockAt(1)->shapeLeft(), 223.5f);
    QCOMPARE(m_f->blockAt(1)->shapeTop(), 137.25f);
    QVERIFY(w().canvas->alignmentGuides().isEmpty());
    emit w().canvas->shp().at(1)->MouseUp(1, 0, 10, 10);
}

void TestSnapToGrid::draggedBlockJumpsBetweenGridPlacesWhenOn()
{
    twoBlocks();
    w().mnuSnapToGrid->trigger();
    // The pointer would put the block's corner at (223.5, 137.25), its
    // centre at (258.5, 152.25): the centre line goes to 260, the top to 140.
    dragFirstTo(QPointF(233.5, 147.25));
    cBlock* start = m_f->blockAt(1);
    QCOMPARE(start->shapeLeft(), 225.0f);
    QCOMPARE(start->shapeTop(), 140.0f);
    // Small moves that stay nearest the same place leave it there.
    GShape* control = w().canvas->shp().at(1);
    const QPointF pointer = QPointF(236.0, 148.0) - QPointF(control->pos());
    emit control->MouseMove(1, 0, float(pointer.x()), float(pointer.y()));
    QCOMPARE(start->shapeLeft(), 225.0f);
    QCOMPARE(start->shapeTop(), 140.0f);
    emit control->MouseUp(1, 0, float(pointer.x()), float(pointer.y()));
    // One step, which Undo takes back to where it began, off the grid.
    QCOMPARE(w().history()->count(), 1);
    w().history()->undo();
    QCOMPARE(start->shapeLeft(), 101.0f);
    QCOMPARE(start->shapeTop(), 53.0f);

    // The rest of a selection keeps its distance from the pressed block.
    w().selectBlock(QStringLiteral("id1"));
    QTest::mouseClick(w().canvas->shp().at(2), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    dragFirstTo(QPointF(233.5, 147.25));
    QCOMPARE(start->shapeLeft(), 225.0f);
    const cBlock* output = m_f->blockAt(2);
    QCOMPARE(output->shapeLeft(), 300.0f + 124);
    QCOMPARE(output->shapeTop(), 200.0f + 87);
    emit w().canvas->shp().at(1)->MouseUp(1, 0, 10, 10);
}

void TestSnapToGrid::guidesShowWhileTheDraggedBlockLinesUp()
{
    twoBlocks();
    w().mnuSnapToGrid->trigger();
    // The Output block's centre line is at 345: the Start block's centre
    // goes on the grid, at 340 or 350, never on it; but its top lines up
    // with the Output's top at 200.
    dragFirstTo(QPointF(130, 213));
    QCOMPARE(m_f->blockAt(1)->shapeTop(), 200.0f);
    QCOMPARE(w().canvas->alignmentGuides(), QList<QLineF>{QLineF(125, 200, 390, 200)});
    // Away from every line-up, no guide.
    dragFirstTo(QPointF(130, 100));
    QVERIFY(w().canvas->alignmentGuides().isEmpty());
    // Lined up again, then let go: the guides go with the drag.
    dragFirstTo(QPointF(130, 213));
    QVERIFY(!w().canvas->alignmentGuides().isEmpty());
    emit w().canvas->shp().at(1)->MouseUp(1, 0, 10, 10);
    QVERIFY(w().canvas->alignmentGuides().isEmpty());

    // The guide is drawn: dashed pixels between the blocks at the top's
    // height, none there without it.
    dragFirstTo(QPointF(130, 213));
    const QRect between(w().canvas->toWidget(QRect(200, 199, 90, 3)));
    const auto inkIn = [&] {
        const QImage shot = w().canvas->grab(between).toImage();
        int ink = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                ink += qGray(shot.pixel(x, y)) < 200;
        return ink;
    };
    QVERIFY(inkIn() > 20);
    emit w().canvas->shp().at(1)->MouseUp(1, 0, 10, 10);
    QCOMPARE(inkIn(), 0);
}

QTEST_MAIN(TestSnapToGrid)
#include "TestSnapToGrid.moc"
