// Painting the chart apart from the screen: the same picture as the canvas,
// at any scale, and the mouse mapped into document coordinates.
#include "BlockWidget.h"
#include "Canvas.h"
#include "ChartPainter.h"
#include "ConnectionView.h"
#include "EditorFixture.h"
#include "FlowText.h"
#include "GShape.h"
#include "MainWindow.h"

#include <QAction>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kRed = 0xFF0000;    // border of id2
constexpr QRgb kYellow = 0xFFFF00; // fill of id2
constexpr QRgb kCyan = 0x00FFFF;   // fill of id6

QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & RGB_MASK;
}

// "same" or where the first difference is and how many pixels differ.
QString difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (at(a, x, y) != at(b, x, y) && count++ == 0)
                first = QPoint(x, y);
    if (count == 0)
        return QStringLiteral("same");
    return QStringLiteral("%1 pixels differ, first at %2,%3").arg(count).arg(first.x()).arg(first.y());
}

// Whether anything other than `fill` is painted at p or next to it: an
// aliased line may pass a pixel beside the point computed on it.
bool inkNear(const QImage& image, QPoint p, QRgb fill)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (at(image, p.x() + dx, p.y() + dy) != fill)
                return true;
    return false;
}

} // namespace

class TestChartPainter : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void paintsWhatTheScreenShows();
    void doubleScaleDrawsBordersAtTwiceTheCoordinates();
    void chartBoundsHoldEverythingPainted();
    void mouseOnScaledCanvasLandsInDocument();
    void connectionsLieAboveBlocksAndClicksReachBlocks();

private:
    MainWindow& w() { return *m_f->window; }
    Canvas& canvas() { return *w().canvas; }
    void loadFlow();
    QImage paintChart(const QRect& area, qreal scale);
    std::unique_ptr<EditorFixture> m_f;
};

void TestChartPainter::init()
{
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
}

void TestChartPainter::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(", ")));
    m_f.reset();
}

// Every figure, a caption on a connection, a long line that runs under
// block id6, and id6 lying over id2 until id2 is raised by a click.
void TestChartPainter::loadFlow()
{
    const QString path =
        FlowText()
            .block(QStringLiteral("id1"), QStringLiteral("START"), {}, {}, {}, 2, 200, 40)
            .block(QStringLiteral("id2"), QStringLiteral("DEFINITION"), QStringLiteral("i"),
                   QStringLiteral("0"), {}, 0, 190, 120, 90, 30)
            .block(QStringLiteral("id3"), QStringLiteral("IF_LESS"), QStringLiteral("i"), QStringLiteral("3"),
                   {}, 92, 180, 200, 112, 50)
            .block(QStringLiteral("id4"), QStringLiteral("OUTPUT"), QStringLiteral("i ="),
                   QStringLiteral("i"), {}, 91, 330, 300, 90, 40)
            .block(QStringLiteral("id5"), QStringLiteral("STOP"), {}, {}, {}, 2, 200, 400)
            .block(QStringLiteral("id6"), QStringLiteral("ADD"), QStringLiteral("i"), QStringLiteral("1"),
                   QStringLiteral("i"), 0, 250, 130, 90, 30)
            .block(QStringLiteral("id7"), QStringLiteral("INTERSECTION"), {}, {}, {}, 3, 100, 300, 10, 10)
            .line(QStringLiteral("id1"), QStringLiteral("id2"))
            .line(QStringLiteral("id2"), QStringLiteral("id3"))
            .line(QStringLiteral("id3"), QStringLiteral("id4"), QStringLiteral("YES"))
            .line(QStringLiteral("id3"), QStringLiteral("id7"), QStringLiteral("NO"))
            .line(QStringLiteral("id7"), QStringLiteral("id5"))
            .line(QStringLiteral("id4"), QStringLiteral("id1"))
            .writeTo(m_f->folder.path(), QStringLiteral("chart.ztp"));
    m_f->prompts.openPaths << path;
    w().mnuLoad->trigger();
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 7);

    m_f->block(2)->setBorderColor(0x0000FF);
    m_f->block(2)->setBgColor(0x00FFFF);
    m_f->block(6)->setBgColor(0xFFFF00);
    m_f->block(4)->setTextColor(0xFF0000);
    m_f->click(2);
    canvas().hideSelector();
    QCoreApplication::processEvents();
}

QImage TestChartPainter::paintChart(const QRect& area, qreal scale)
{
    QImage image(area.size() * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    ChartPainter(canvas()).paint(painter, area);
    return image;
}

void TestChartPainter::paintsWhatTheScreenShows()
{
    loadFlow();
    const QImage screen = canvas().grab().toImage();
    // Painted in the grabbed image's format, so that text goes through the
    // same raster paths as on screen.
    QImage painted(screen.size(), screen.format());
    painted.fill(Qt::black);
    {
        QPainter painter(&painted);
        ChartPainter(canvas()).paint(painter, QRectF(QPointF(0, 0), QSizeF(screen.size())));
    }
    const QImage a = screen.convertToFormat(QImage::Format_RGB32);
    const QImage b = painted.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(difference(a, b), QStringLiteral("same"));

    // Nothing above agrees by accident: the raised id2 covers id6 where they
    // overlap, and the long line from id4 to id1 runs over id6.
    const QRect id2 = m_f->block(2)->drawnRect();
    const QRect id6 = m_f->block(6)->drawnRect();
    QVERIFY(id2.intersects(id6));
    QCOMPARE(at(b, id6.left() + 5, id6.top() + 2), kYellow);
    QCOMPARE(at(b, id2.right() + 3, id6.top() + 2), kCyan);
    QCOMPARE(at(b, id2.left(), id2.top() + 15), kRed);
    const QLineF longLine = canvas().connection(6)->line();
    bool overBlock = false;
    for (int step = 0; step <= 100 && !overBlock; ++step) {
        const QPoint p = longLine.pointAt(step / 100.0).toPoint();
        overBlock = id6.adjusted(2, 2, -2, -2).contains(p) && inkNear(b, p, kCyan);
    }
    QVERIFY(overBlock);
}

void TestChartPainter::connectionsLieAboveBlocksAndClicksReachBlocks()
{
    loadFlow();
    const QImage screen = canvas().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Every pixel the connections paint in full shows on the screen, also
    // where it lies over a block: the dots at their targets, the wings, the
    // long line across id6.
    QImage connections(screen.size(), QImage::Format_ARGB32_Premultiplied);
    connections.fill(Qt::transparent);
    {
        QPainter painter(&connections);
        ChartPainter(canvas()).paintConnections(painter, QRegion(connections.rect()));
    }
    int overBlocks = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb painted = connections.pixel(x, y);
            if (qAlpha(painted) != 255)
                continue;
            QCOMPARE(at(screen, x, y), painted & RGB_MASK);
            for (int i = 1; i <= 7; ++i)
                if (m_f->block(i)->drawnRect().adjusted(1, 1, -1, -1).contains(x, y)) {
                    ++overBlocks;
                    break;
                }
        }
    }
    QVERIFY(overBlocks > 20);

    // Where the long line crosses id6, the pointer still finds the block:
    // the sheet the connections are painted on lets the mouse through.
    const QRect id6 = m_f->block(6)->drawnRect();
    const QLineF longLine = canvas().connection(6)->line();
    int crossings = 0;
    for (int step = 0; step <= 100; ++step) {
        const QPoint p = longLine.pointAt(step / 100.0).toPoint();
        if (!id6.adjusted(2, 2, -2, -2).contains(p) || m_f->block(2)->drawnRect().contains(p))
            continue;
        ++crossings;
        QCOMPARE(canvas().childAt(p), m_f->block(6)->control());
    }
    QVERIFY(crossings > 0);
}

void TestChartPainter::doubleScaleDrawsBordersAtTwiceTheCoordinates()
{
    loadFlow();
    const QRect area = ChartPainter(canvas()).chartBounds().toAlignedRect();
    const QImage image = paintChart(area, 2.0);
    QCOMPARE(image.size(), area.size() * 2);

    // id2, a rectangle on top of everything, with a one-unit red border.
    const QRect r = m_f->block(2)->drawnRect().translated(-area.topLeft());
    const QRect id6 = m_f->block(6)->drawnRect().translated(-area.topLeft());
    const int left = 2 * r.left();
    const int top = 2 * r.top();
    const int right = 2 * (r.left() + r.width()) - 1; // last device column of the border
    const int row = 2 * (id6.top() + 2);              // through id6, above both captions
    const int column = left + 10;                     // away from the top anchor
    QCOMPARE(at(image, left - 1, row), kWhite);
    QCOMPARE(at(image, left, row), kRed);
    QCOMPARE(at(image, left + 1, row), kRed);
    QCOMPARE(at(image, left + 2, row), kYellow);
    QCOMPARE(at(image, right - 2, row), kYellow);
    QCOMPARE(at(image, right - 1, row), kRed);
    QCOMPARE(at(image, right, row), kRed);
    QCOMPARE(at(image, right + 1, row), kCyan);
    QCOMPARE(at(image, column, top - 1), kWhite);
    QCOMPARE(at(image, column, top), kRed);
    QCOMPARE(at(image, column, top + 1), kRed);
    QCOMPARE(at(image, column, top + 2), kYellow);

    // The whole chart doubles: the same area at scale 1, every pixel doubled,
    // agrees with the scale-2 picture on the block fills and borders.
    const QImage single = paintChart(area, 1.0);
    for (const QPoint& p : {QPoint(id6.right() - 3, id6.top() + 3), QPoint(id6.right(), id6.top() + 3),
                            QPoint(r.left() + 3, r.bottom() - 2), QPoint(r.left(), r.bottom())})
        QCOMPARE(at(image, 2 * p.x(), 2 * p.y()), at(single, p.x(), p.y()));
}

void TestChartPainter::chartBoundsHoldEverythingPainted()
{
    // The template elements are never part of the chart.
    QVERIFY(ChartPainter(canvas()).chartBounds().isEmpty());
    loadFlow();
    const QRectF bounds = ChartPainter(canvas()).chartBounds();
    for (int i = 1; i <= 7; ++i)
        QVERIFY2(bounds.contains(QRectF(m_f->block(i)->drawnRect())), qPrintable(QString::number(i)));
    for (int i = 1; i <= 6; ++i) {
        const ConnectionView* view = canvas().connection(i);
        QVERIFY(view->isLineShown());
        QVERIFY(bounds.contains(view->line().p1()) && bounds.contains(view->line().p2()));
        QVERIFY(bounds.contains(view->arrowHead().dot));
        if (view->isLabelShown())
            QVERIFY(bounds.contains(view->labelRect()));
    }

    // Nothing is painted outside the bounds, so an export of the bounds
    // leaves nothing out; and the bounds are no larger than what is painted.
    const QRect whole(QPoint(0, 0), canvas().size());
    const QImage image = paintChart(whole, 1.0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y) != kWhite)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(bounds.toAlignedRect().contains(ink));
    QVERIFY(ink.adjusted(-2, -2, 2, 2).contains(bounds.toAlignedRect()));
}

void TestChartPainter::mouseOnScaledCanvasLandsInDocument()
{
    canvas().setScale(2.0);
    QCOMPARE(m_f->place(w().cmdStart, QPoint(300, 200)), 1);
    cBlock* block = m_f->blockAt(1);
    // Its centre line on the grid's 190, 5 units right of the corner asked for.
    QCOMPARE(block->shapeLeft(), 155.0f);
    QCOMPARE(block->shapeTop(), 100.0f);
    QCOMPARE(canvas().shp().at(1)->geometry(), QRect(310, 200, 140, 60));

    // 20 by 10 pixels of pointer move the block by 10 by 5 units.
    m_f->press(1, QPoint(4, 4));
    m_f->moveTo(1, QPoint(310 + 4 + 20, 200 + 4 + 10));
    m_f->release(1);
    QCOMPARE(block->shapeLeft(), 165.0f);
    QCOMPARE(block->shapeTop(), 105.0f);
    QCOMPARE(canvas().shp().at(1)->geometry(), QRect(330, 210, 140, 60));

    canvas().setScale(1.0);
    QCOMPARE(canvas().shp().at(1)->geometry(), QRect(165, 105, 70, 30));
    QCOMPARE(canvas().toDocument(QPointF(7, 9)), QPointF(7, 9));
}

QTEST_MAIN(TestChartPainter)
#include "TestChartPainter.moc"
