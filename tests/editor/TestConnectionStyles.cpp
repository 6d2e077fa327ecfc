// The two ways of drawing connections: right-angle routes around the blocks
// (the default) and the straight lines of earlier versions, on the canvas,
// through ChartPainter and in the remembered setting.
#include "BlockWidget.h"
#include "Canvas.h"
#include "ChartPainter.h"
#include "ConnectionStyle.h"
#include "ConnectionView.h"
#include "EditorFixture.h"
#include "FigureInset.h"
#include "FlowText.h"
#include "MainWindow.h"

#include <QAction>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QSettings>
#include <QTest>
#include <memory>

namespace {

constexpr QRgb kWhite = 0xFFFFFF;

QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & RGB_MASK;
}

int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += at(a, x, y) != at(b, x, y);
    return count;
}

} // namespace

class TestConnectionStyles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rightAngleRoutesRunAroundEveryBlock();
    void captionsKeepClearOfOtherRoutes();
    void switchingBackGivesTodaysStraightPictureExactly();
    void rightAnglePictureFollowsTheRoutes();
    void theChoiceIsRemembered();

private:
    MainWindow& w() { return *m_f->window; }
    Canvas& canvas() { return *w().canvas; }
    void loadFlow();
    QImage paintChart();
    std::unique_ptr<EditorFixture> m_f;
};

void TestConnectionStyles::init()
{
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
}

void TestConnectionStyles::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(", ")));
    m_f.reset();
}

// A counting loop: the junction's YES runs down to the body, its NO to the
// side, and the loop back from the body's end skips a block on its way up
// to the junction, which the arrow from above enters as well.
void TestConnectionStyles::loadFlow()
{
    const QString path = FlowText()
                             .block(QStringLiteral("id1"), QStringLiteral("START"), {}, {}, {}, 2, 200, 20)
                             .block(QStringLiteral("id2"), QStringLiteral("IF_LESS"), QStringLiteral("i"),
                                    QStringLiteral("3"), {}, 92, 179, 100, 112, 50)
                             .block(QStringLiteral("id3"), QStringLiteral("ADD"), QStringLiteral("i"),
                                    QStringLiteral("1"), QStringLiteral("i"), 0, 190, 200, 90, 30)
                             .block(QStringLiteral("id4"), QStringLiteral("OUTPUT"), QStringLiteral("i ="),
                                    QStringLiteral("i"), {}, 91, 190, 280, 90, 40)
                             .block(QStringLiteral("id5"), QStringLiteral("STOP"), {}, {}, {}, 2, 400, 200)
                             .line(QStringLiteral("id1"), QStringLiteral("id2"))
                             .line(QStringLiteral("id2"), QStringLiteral("id3"), QStringLiteral("YES"))
                             .line(QStringLiteral("id2"), QStringLiteral("id5"), QStringLiteral("NO"))
                             .line(QStringLiteral("id3"), QStringLiteral("id4"))
                             .line(QStringLiteral("id4"), QStringLiteral("id2"))
                             .writeTo(m_f->folder.path(), QStringLiteral("loop.ztp"));
    m_f->prompts.openPaths << path;
    w().mnuLoad->trigger();
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 5);
    canvas().hideSelector();
    QCoreApplication::processEvents();
}

QImage TestConnectionStyles::paintChart()
{
    const QRect area(0, 0, 560, 380);
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    ChartPainter(canvas()).paint(painter, area);
    return image;
}

void TestConnectionStyles::rightAngleRoutesRunAroundEveryBlock()
{
    canvas().setConnectionStyle(ConnectionStyle::RightAngle);
    loadFlow();
    int arrowsIntoJunction = 0;
    for (int index = 1; index <= 5; ++index) {
        const ConnectionView* view = canvas().connection(index);
        QVERIFY(view);
        const QList<QPointF> path = view->path();
        QVERIFY2(path.size() >= 2, qPrintable(QString::number(index)));
        for (int i = 1; i < path.size(); ++i) {
            const QPointF a = path[i - 1];
            const QPointF b = path[i];
            QVERIFY2(a.x() == b.x() || a.y() == b.y(),
                     qPrintable(QStringLiteral("slanting in %1").arg(index)));
            const QRectF span = QRectF(a, b).normalized();
            for (int block = 1; block <= 5; ++block) {
                // Its own ends it may enter as far as their figure's outline.
                const QRect rect = m_f->block(block)->drawnRect();
                const bool own = (i == 1 && rect.contains(path.first().toPoint())) ||
                                 (i + 1 == path.size() && rect.contains(path.last().toPoint()));
                const qint16 shape = m_f->block(block)->shape();
                const QRectF inside =
                    QRectF(rect).adjusted(1 + (own ? FigureInset::left(shape, rect.size()) : 0), 1,
                                          -1 - (own ? FigureInset::right(shape, rect.size()) : 0), -1);
                QVERIFY2(!inside.intersects(span.adjusted(-0.01, -0.01, 0.01, 0.01)),
                         qPrintable(QStringLiteral("connection %1 crosses id%2").arg(index).arg(block)));
            }
        }
        if (index == 1 || index == 5)
            arrowsIntoJunction += view->paintedArea().contains(view->arrowHead().dot) ? 1 : 0;
    }
    // The arrow from Start and the loop back meet above the junction, with
    // one arrow head between them.
    QCOMPARE(canvas().connection(1)->path().last(), canvas().connection(5)->path().last());
    QCOMPARE(arrowsIntoJunction, 1);
    // YES down, NO to the side.
    const QList<QPointF> yes = canvas().connection(2)->path();
    const QList<QPointF> no = canvas().connection(3)->path();
    QCOMPARE(yes.first(), QPointF(235, 150));
    QCOMPARE(no.first().y(), 125.0);
    // The loop back leaves the Output's slanted side where its outline is,
    // half the slant in from the rectangle, not in the air beside it.
    const QList<QPointF> loop = canvas().connection(5)->path();
    const QRect output = m_f->block(4)->drawnRect();
    QCOMPARE(loop.first().y(), output.top() + output.height() / 2.0);
    QVERIFY2(loop.first().x() == output.left() + 5 || loop.first().x() == output.left() + output.width() - 5,
             qPrintable(QString::number(loop.first().x())));
}

void TestConnectionStyles::captionsKeepClearOfOtherRoutes()
{
    // A junction whose loop back from below right climbs past its right
    // corner, where the router writes the NO beside the branch to the side.
    canvas().setConnectionStyle(ConnectionStyle::RightAngle);
    const QString path = FlowText()
                             .block(QStringLiteral("id1"), QStringLiteral("START"), {}, {}, {}, 2, 200, 20)
                             .block(QStringLiteral("id2"), QStringLiteral("IF_LESS"), QStringLiteral("i"),
                                    QStringLiteral("3"), {}, 92, 179, 100, 112, 50)
                             .block(QStringLiteral("id3"), QStringLiteral("ADD"), QStringLiteral("i"),
                                    QStringLiteral("1"), QStringLiteral("i"), 0, 190, 200, 90, 30)
                             .block(QStringLiteral("id4"), QStringLiteral("STOP"), {}, {}, {}, 2, 420, 110)
                             .block(QStringLiteral("id5"), QStringLiteral("ADD"), QStringLiteral("j"),
                                    QStringLiteral("1"), QStringLiteral("j"), 0, 260, 260, 90, 30)
                             .line(QStringLiteral("id1"), QStringLiteral("id2"))
                             .line(QStringLiteral("id2"), QStringLiteral("id3"), QStringLiteral("YES"))
                             .line(QStringLiteral("id2"), QStringLiteral("id4"), QStringLiteral("NO"))
                             .line(QStringLiteral("id3"), QStringLiteral("id5"))
                             .line(QStringLiteral("id5"), QStringLiteral("id2"))
                             .writeTo(m_f->folder.path(), QStringLiteral("captions.ztp"));
    m_f->prompts.openPaths << path;
    w().mnuLoad->trigger();
    QCoreApplication::processEvents();

    const auto covers = [&](const QRectF& caption, int own) {
        const QRectF inside = caption.adjusted(0.5, 0.5, -0.5, -0.5);
        for (int index = 1; index <= 5; ++index) {
            if (QRectF(m_f->block(index)->drawnRect()).intersects(inside))
                return QStringLiteral("block id%1").arg(index);
            const ConnectionView* other = canvas().connection(index);
            if (!other)
                continue;
            const QList<QPointF> route = other->path();
            for (qsizetype i = 1; i < route.size(); ++i)
                if (index != own && QRectF(route[i - 1], route[i])
                                        .normalized()
                                        .adjusted(-0.5, -0.5, 0.5, 0.5)
                                        .intersects(inside))
                    return QStringLiteral("connection %1").arg(index);
            if (index != own && other->arrowHead().dot.intersects(inside))
                return QStringLiteral("the arrow of connection %1").arg(index);
        }
        return QString();
    };
    const ConnectionView* no = canvas().connection(3);
    QCOMPARE(no->labelText(), QStringLiteral("NO"));
    // Where the router alone would put it, the loop back runs through it.
    const QPointF start = no->path().first();
    const QRectF routers(QPointF(start.x() + 3, start.y() - no->labelSize().height() - 3), no->labelSize());
    QCOMPARE(covers(routers, 3), QStringLiteral("connection 5"));
    // It sits beside its own branch, clear of everything else.
    for (const int index : {2, 3}) {
        const ConnectionView* view = canvas().connection(index);
        QVERIFY(view->isLabelShown());
        QVERIFY2(
            covers(view->labelRect(), index).isEmpty(),
            qPrintable(view->labelText() + QStringLiteral(" covers ") + covers(view->labelRect(), index)));
    }
    QCOMPARE(no->labelRect().bottom(), start.y() - 3);
    QVERIFY(no->labelRect().left() > start.x());

    // A block moved onto the caption sends it elsewhere; moved away, the
    // caption comes back to the first free place.
    const QPointF before = no->labelPos();
    m_f->doc().edits.setBlockPosition(*m_f->blockAt(4), float(before.x()), float(before.y() - 20));
    QCoreApplication::processEvents();
    QVERIFY2(covers(no->labelRect(), 3).isEmpty(), qPrintable(covers(no->labelRect(), 3)));
    m_f->doc().edits.setBlockPosition(*m_f->blockAt(4), 420, 110);
    QCoreApplication::processEvents();
    QCOMPARE(no->labelPos(), before);
}

void TestConnectionStyles::switchingBackGivesTodaysStraightPictureExactly()
{
    // The fixture draws straight lines, as the editor did before there was
    // a choice.
    loadFlow();
    const QImage straight = paintChart();
    const QLineF loopBack = canvas().connection(5)->line();

    canvas().setConnectionStyle(ConnectionStyle::RightAngle);
    QCoreApplication::processEvents();
    const QImage rightAngle = paintChart();
    QVERIFY(differingPixels(straight, rightAngle) > 100);

    canvas().setConnectionStyle(ConnectionStyle::Straight);
    QCoreApplication::processEvents();
    QCOMPARE(differingPixels(straight, paintChart()), 0);
    QCOMPARE(canvas().connection(5)->line(), loopBack);
    QVERIFY(canvas().connection(5)->path().isEmpty());
}

void TestConnectionStyles::rightAnglePictureFollowsTheRoutes()
{
    loadFlow();
    const QImage straight = paintChart();
    canvas().setConnectionStyle(ConnectionStyle::RightAngle);
    QCoreApplication::processEvents();
    const QImage rightAngle = paintChart();

    // The straight loop back runs from id4's top through id3; the routed one
    // goes around it. Its corners are inked in the right-angle picture only.
    const QList<QPointF> route = canvas().connection(5)->path();
    QVERIFY(route.size() >= 4);
    int inkedCorners = 0;
    int inkedBefore = 0;
    for (int i = 1; i + 1 < route.size(); ++i) {
        const QPoint corner = route[i].toPoint();
        inkedCorners += at(rightAngle, corner.x(), corner.y()) != kWhite ? 1 : 0;
        inkedBefore += at(straight, corner.x(), corner.y()) != kWhite ? 1 : 0;
    }
    QCOMPARE(inkedCorners, int(route.size()) - 2);
    QVERIFY(inkedBefore < inkedCorners);
    // Inside id3, well away from its caption, the straight picture shows the
    // loop back's ink; the right-angle one shows the block's white.
    const QRect id3 = m_f->block(3)->drawnRect();
    int straightInk = 0;
    int routedInk = 0;
    for (int x = id3.left() + 2; x < id3.right() - 1; ++x) {
        straightInk += at(straight, x, id3.top() + 3) != kWhite;
        routedInk += at(rightAngle, x, id3.top() + 3) != kWhite;
    }
    QVERIFY(straightInk > 0);
    QCOMPARE(routedInk, 0);
}

void TestConnectionStyles::theChoiceIsRemembered()
{
    // The fixture's settings store is the tests' own.
    QSettings("Zentrel", "Zentrel").remove(QStringLiteral("view/connections"));
    QCOMPARE(ConnectionStyleSetting::load(), ConnectionStyle::RightAngle);
    ConnectionStyleSetting::save(ConnectionStyle::Straight);
    QCOMPARE(ConnectionStyleSetting::load(), ConnectionStyle::Straight);
    ConnectionStyleSetting::save(ConnectionStyle::RightAngle);
    QCOMPARE(ConnectionStyleSetting::load(), ConnectionStyle::RightAngle);
    QSettings("Zentrel", "Zentrel").setValue(QStringLiteral("view/connections"), QStringLiteral("wiggly"));
    QCOMPARE(ConnectionStyleSetting::load(), ConnectionStyle::RightAngle);
}

QTEST_MAIN(TestConnectionStyles)
#include "TestConnectionStyles.moc"
