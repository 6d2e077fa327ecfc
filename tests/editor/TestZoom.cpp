// The zoom and the canvas around the chart: placing and dragging at other
// zooms, what a zoom changes and what it leaves alone, and the canvas's
// growth, wheel and panning.
#include "BgrColor.h"
#include "BlockPainter.h"
#include "BlockWidget.h"
#include "Canvas.h"
#include "CanvasNavigator.h"
#include "ChartPainter.h"
#include "EditorFixture.h"
#include "FlowText.h"
#include "GShape.h"
#include "MainWindow.h"
#include "SelectionFrame.h"
#include "cBlock.h"

#include <QAction>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void placeAndDragAtZoom_data();
    void placeAndDragAtZoom();
    void zoomCommandsStepWithinRange();
    void zoomLeavesTheFlowAlone();
    void blocksAreDrawnAtTheZoom();
    void outlineAndFrameFollowTheZoom_data();
    void outlineAndFrameFollowTheZoom();
    void ctrlWheelZoomsAroundThePointer();
    void fitToWindowShowsTheWholeChart();
    void canvasGrowsWhenABlockIsDraggedBeyondIt();
    void middleButtonPansWithoutPlacing();

private:
    MainWindow& w() { return *m_f->window; }
    Canvas& canvas() { return *w().canvas; }
    CanvasNavigator& navigator() { return *w().navigator; }
    QString loadFlow();
    std::unique_ptr<EditorFixture> m_f;
};

void TestZoom::init()
{
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
}

void TestZoom::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(", ")));
    m_f.reset();
}

// Three connected blocks, the last one far to the right and below.
QString TestZoom::loadFlow()
{
    const QString path = FlowText()
                             .block(QStringLiteral("id1"), QStringLiteral("START"), {}, {}, {}, 2, 100, 40)
                             .block(QStringLiteral("id2"), QStringLiteral("OUTPUT"), QStringLiteral("hello"),
                                    {}, {}, 91, 90, 140, 120, 40)
                             .block(QStringLiteral("id3"), QStringLiteral("STOP"), {}, {}, {}, 2, 900, 700)
                             .line(QStringLiteral("id1"), QStringLiteral("id2"))
                             .line(QStringLiteral("id2"), QStringLiteral("id3"))
                             .writeTo(m_f->folder.path(), QStringLiteral("zoom.ztp"));
    m_f->prompts.openPaths << path;
    w().mnuLoad->trigger();
    return path;
}

void TestZoom::placeAndDragAtZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("50%") << 0.5;
    QTest::newRow("200%") << 2.0;
}

void TestZoom::placeAndDragAtZoom()
{
    QFETCH(double, zoom);
    navigator().setZoom(zoom);
    QCOMPARE(canvas().scale(), zoom);
    w().canvasArea->horizontalScrollBar()->setValue(0);
    w().canvasArea->verticalScrollBar()->setValue(0);

    // A click at a widget point places the block at that point of the
    // document, whatever the zoom: centred there on the grid, which puts a
    // 70 units wide block 5 units right of the grid point asked for.
    const QPoint clicked(120, 80);
    const int index = m_f->place(w().cmdStart, clicked);
    QVERIFY(index > 0);
    cBlock* block = m_f->blockAt(index);
    QCOMPARE(block->shapeLeft(), float(clicked.x() / zoom + 5));
    QCOMPARE(block->shapeTop(), float(clicked.y() / zoom));
    GShape* control = canvas().shp().at(index);
    QCOMPARE(control->geometry(), canvas().toWidget(m_f->block(index)->drawnRect()));
    QCOMPARE(control->zoom(), zoom);

    // A drag of 40 by 20 pixels moves the block 40 by 20 pixels on the
    // screen, and that many pixels divided by the zoom in the document.
    const float left = block->shapeLeft();
    const float top = block->shapeTop();
    const QPoint grab(6, 6);
    m_f->press(index, grab);
    m_f->moveTo(index, control->pos() + grab + QPoint(40, 20));
    m_f->release(index);
    QCOMPARE(block->shapeLeft(), float(left + 40 / zoom));
    QCOMPARE(block->shapeTop(), float(top + 20 / zoom));
    QCOMPARE(control->geometry(), canvas().toWidget(m_f->block(index)->drawnRect()));

    // The frame stands around the block on the screen, 2 pixels out.
    const QRect frame = w().shp_Selector->geometry();
    QVERIFY(w().shp_Selector->isVisible());
    QCOMPARE(frame.topLeft(), control->geometry().topLeft() - QPoint(2, 2));
    QCOMPARE(frame.size(), control->size() + QSize(5, 5));
}

void TestZoom::zoomCommandsStepWithinRange()
{
    struct Case {
        QAction* action;
        int times;
        int percent;
    };
    const Case cases[] = {
        {w().mnuZoomIn, 1, 110},    {w().mnuZoomIn, 1, 125},  {w().mnuZoomReset, 1, 100},
        {w().mnuZoomOut, 1, 90},    {w().mnuZoomOut, 20, 25}, {w().mnuZoomIn, 30, 400},
        {w().mnuZoomReset, 1, 100},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.times; ++i)
            c.action->trigger();
        QCOMPARE(navigator().zoomPercent(), c.percent);
    }
    // A typed zoom between the steps goes on from there, and out-of-range
    // values stop at the ends.
    navigator().setZoomPercent(140);
    w().mnuZoomIn->trigger();
    QCOMPARE(navigator().zoomPercent(), 150);
    navigator().setZoomPercent(1000);
    QCOMPARE(navigator().zoomPercent(), 400);
    navigator().setZoomPercent(5);
    QCOMPARE(navigator().zoomPercent(), 25);

    // The menu entries show their keys.
    QCOMPARE(w().mnuZoomIn->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(w().mnuZoomOut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(w().mnuZoomReset->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
}

void TestZoom::zoomLeavesTheFlowAlone()
{
    loadFlow();
    DocumentContext& doc = m_f->doc();
    QVERIFY(!doc.bModified);
    const float left = m_f->blockAt(2)->shapeLeft();
    const float width = m_f->blockAt(2)->shapeWidth();
    for (QAction* action : {w().mnuZoomIn, w().mnuZoomOut, w().mnuZoomOut, w().mnuFitToWindow}) {
        action->trigger();
        QVERIFY(!doc.bModified);
        QCOMPARE(m_f->blockAt(2)->shapeLeft(), left);
        QCOMPARE(m_f->blockAt(2)->shapeWidth(), width);
    }
    // Saved at any zoom, the file holds the places at 100%.
    navigator().setZoom(3.0);
    const QString saved = m_f->folder.filePath(QStringLiteral("saved.ztp"));
    m_f->prompts.savePaths << saved;
    w().mnuSaveAs->trigger();
    navigator().setZoom(1.0);
    const QString again = m_f->folder.filePath(QStringLiteral("again.ztp"));
    m_f->prompts.savePaths << again;
    w().mnuSaveAs->trigger();
    QFile a(saved);
    QFile b(again);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
}

void TestZoom::blocksAreDrawnAtTheZoom()
{
    loadFlow();
    navigator().setZoom(2.0);
    QCoreApplication::processEvents();
    // The control shows what BlockPainter draws at twice the size, not the
    // 100% picture stretched: the captions are set in a larger font.
    const BlockWidget* block = m_f->block(2);
    const QImage shown = block->control()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage drawn(shown.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    {
        QPainter painter(&drawn);
        painter.scale(2.0, 2.0);
        BlockPainter::paint(painter, block->drawnRect().size(), block->look(), canvas().background());
    }
    QCOMPARE(shown.size(), block->drawnRect().size() * 2);
    QCOMPARE(shown, drawn);

    const QImage single = [&] {
        QImage image(block->drawnRect().size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        BlockPainter::paint(painter, image.size(), block->look(), canvas().background());
        return image;
    }();
    QVERIFY(shown != single.scaled(shown.size()));
}

void TestZoom::outlineAndFrameFollowTheZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("50%") << 0.5;
    QTest::newRow("100%") << 1.0;
    QTest::newRow("200%") << 2.0;
}

void TestZoom::outlineAndFrameFollowTheZoom()
{
    QFETCH(double, zoom);
    // An action rectangle, framed as the current block before the zoom.
    const QString path = FlowText()
                             .block(QStringLiteral("id1"), QStringLiteral("START"), {}, {}, {}, 2, 100, 40)
                             .block(QStringLiteral("id2"), QStringLiteral("DEFINITION"), QStringLiteral("a"),
                                    QStringLiteral("1"), {}, 0, 91, 141, 121, 41)
                             .line(QStringLiteral("id1"), QStringLiteral("id2"))
                             .writeTo(m_f->folder.path(), QStringLiteral("box.ztp"));
    m_f->prompts.openPaths << path;
    w().mnuLoad->trigger();
    m_f->click(2);
    const SelectionFrame* frame = canvas().selector();
    QVERIFY(frame->isVisible());

    navigator().setZoom(zoom);
    QCoreApplication::processEvents();
    const BlockWidget* block = m_f->block(2);
    const QRect at = block->control()->geometry();
    QCOMPARE(frame->geometry(), at.adjusted(-2, -2, 3, 3));

    // All four edges of the outline are there, as wide as the zoom makes a
    // unit but at least a pixel, the fill right inside them.
    const QImage shown = block->control()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), at.size());
    const QRgb outline = BgrColor::toColor(block->look().borderColor).rgb() & RGB_MASK;
    const QRgb fill = BgrColor::toColor(block->look().bgColor).rgb() & RGB_MASK;
    QVERIFY(outline != fill);
    const int right = shown.width() - 1;
    const int bottom = shown.height() - 1;
    const auto pixel = [&](int x, int y) { return shown.pixel(x, y) & RGB_MASK; };
    for (int y = 0; y <= bottom; ++y) {
        QVERIFY2(pixel(0, y) == outline, qPrintable(QStringLiteral("left edge, row %1").arg(y)));
        QVERIFY2(pixel(right, y) == outline, qPrintable(QStringLiteral("right edge, row %1").arg(y)));
    }
    for (int x = 0; x <= right; ++x) {
        QVERIFY2(pixel(x, 0) == outline, qPrintable(QStringLiteral("top edge, column %1").arg(x)));
        QVERIFY2(pixel(x, bottom) == outline, qPrintable(QStringLiteral("bottom edge, column %1").arg(x)));
    }
    const int border = std::max(1, qRound(zoom));
    QCOMPARE(pixel(border - 1, bottom / 2), outline);
    QCOMPARE(pixel(border, bottom / 2), fill);
    QCOMPARE(pixel(right - border + 1, bottom / 2), outline);
    QCOMPARE(pixel(right - border, bottom / 2), fill);
    QCOMPARE(pixel(right / 2, bottom - border + 1), outline);
    QCOMPARE(pixel(right / 2, bottom - border), fill);
}

void TestZoom::ctrlWheelZoomsAroundThePointer()
{
    loadFlow();
    QWidget* viewport = w().canvasArea->viewport();
    GShape* control = canvas().shp().at(2);
    const QPoint inBlock(10, 10);
    const QPoint atViewport = control->mapTo(viewport, inBlock);
    const QPointF document = canvas().toDocument(QPointF(control->mapTo(&canvas(), inBlock)));

    // Sent where the block's parents would pass it: a wheel event that is
    // not the window system's own goes to its receiver only.
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers, QWidget* receiver) {
        const QPoint local = receiver->mapFromGlobal(control->mapToGlobal(inBlock));
        QWheelEvent event(QPointF(local), QPointF(receiver->mapToGlobal(local)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(receiver, &event);
    };
    wheel(120, Qt::ControlModifier, control);
    QCOMPARE(navigator().zoomPercent(), 110);
    wheel(240, Qt::ControlModifier, control);
    QCOMPARE(navigator().zoomPercent(), 150);
    // The document point under the pointer stays under it, to a pixel.
    const QPointF now = canvas().toWidget(QRectF(document, QSizeF())).topLeft();
    const QPoint nowInViewport = canvas().mapTo(viewport, now.toPoint());
    QVERIFY2((nowInViewport - atViewport).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(nowInViewport.x()).arg(nowInViewport.y())));
    // Without Ctrl the wheel scrolls and leaves the zoom.
    navigator().setZoom(2.0);
    w().canvasArea->verticalScrollBar()->setValue(0);
    const int scrolled = w().canvasArea->verticalScrollBar()->value();
    wheel(-120, Qt::NoModifier, viewport);
    QCOMPARE(navigator().zoomPercent(), 200);
    QVERIFY(w().canvasArea->verticalScrollBar()->value() > scrolled);
}

void TestZoom::fitToWindowShowsTheWholeChart()
{
    loadFlow();
    for (double start : {4.0, 0.25}) {
        navigator().setZoom(start);
        w().mnuFitToWindow->trigger();
        QCoreApplication::processEvents();
        const QRect chart = canvas().toWidget(ChartPainter(canvas()).chartBounds()).toAlignedRect();
        const QRect shown(canvas().mapFrom(w().canvasArea->viewport(), QPoint(0, 0)),
                          w().canvasArea->viewport()->size());
        QVERIFY2(shown.contains(chart), qPrintable(QString::number(navigator().zoomPercent())));
        // As large as fits: one step larger would not.
        QVERIFY(chart.width() * 1.1 > shown.width() || chart.height() * 1.1 > shown.height());
    }
}

void TestZoom::canvasGrowsWhenABlockIsDraggedBeyondIt()
{
    const int index = m_f->place(w().cmdStart, QPoint(50, 50));
    QCoreApplication::processEvents();
    QScrollArea* area = w().canvasArea;
    // An empty chart: the canvas is the visible part, no scrolling.
    QCOMPARE(canvas().size(), area->viewport()->size());
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);

    for (double zoom : {1.0, 2.0}) {
        navigator().setZoom(zoom);
        GShape* control = canvas().shp().at(index);
        const int beyond = area->viewport()->width() + 300;
        m_f->press(index, QPoint(4, 4));
        m_f->moveTo(index, QPoint(beyond, control->y() + 4));
        m_f->release(index);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect block = control->geometry();
        QCOMPARE(block.left(), beyond - 4);
        // The canvas holds the block and its margin, and the scroll bar can
        // reach it.
        const int margin = int(Canvas::kExtentMargin * zoom);
        QVERIFY(canvas().width() >= block.right() + margin);
        QVERIFY(area->horizontalScrollBar()->maximum() >= block.right() + margin - area->viewport()->width());
    }
}

void TestZoom::middleButtonPansWithoutPlacing()
{
    loadFlow();
    navigator().setZoom(2.0);
    QScrollArea* area = w().canvasArea;
    area->horizontalScrollBar()->setValue(200);
    area->verticalScrollBar()->setValue(200);
    const int blocks = m_f->doc().theBlockCollection.Count();

    // Armed or not, a middle drag only moves the view, on the empty canvas
    // and on a block alike.
    w().cmdAction->click();
    QWidget* viewport = area->viewport();
    for (QWidget* target : {static_cast<QWidget*>(&canvas()), static_cast<QWidget*>(canvas().shp().at(2))}) {
        const int x = area->horizontalScrollBar()->value();
        const int y = area->verticalScrollBar()->value();
        const QPoint from = target->mapFrom(viewport, QPoint(300, 300));
        QTest::mousePress(target, Qt::MiddleButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(from - QPoint(30, 50)),
                         QPointF(target->mapToGlobal(from - QPoint(30, 50))), Qt::NoButton, Qt::MiddleButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QTest::mouseRelease(target, Qt::MiddleButton, Qt::NoModifier, from - QPoint(30, 50));
        QCOMPARE(area->horizontalScrollBar()->value(), x + 30);
        QCOMPARE(area->verticalScrollBar()->value(), y + 50);
    }
    QCOMPARE(m_f->doc().theBlockCollection.Count(), blocks);
}

QTEST_MAIN(TestZoom)
#include "TestZoom.moc"
