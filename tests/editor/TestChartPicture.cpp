// The whole chart as a picture: what it covers, that it is the canvas's own
// drawing, that other programs can read each format, and the menu commands.
#include "BlockWidget.h"
#include "Canvas.h"
#include "ChartPicture.h"
#include "EditorFixture.h"
#include "FlowText.h"
#include "MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// No alpha byte, because at() strips it before the comparison.
constexpr QRgb kWhite = 0xFFFFFF;

// Masking the alpha makes an opaque white pixel, 0xFFFFFFFF, equal to kWhite.
QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & RGB_MASK;
}

// Counts every pixel that is not exactly white, so the faint edge of a smoothed line is ink too.
// The area is clipped to the image first; one that lies wholly outside gives 0.
int inkIn(const QImage& image, const QRect& area)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    // QRect's bottom() and right() are the last row and column inside, hence <=: a height of 10
    // from row 0 ends at row 9.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += at(image, x, y) != kWhite;
    return count;
}

// Runs a reader of another program; the empty string when it succeeded.
QString runTool(const QString& program, const QStringList& arguments)
{
    // A missing reader comes back as a failure text, so the calling test fails and names the
    // program instead of passing without the check.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return program + QStringLiteral(" is not installed");
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not start or is still running
    // after a minute. In the last case QProcess's destructor ends it on return.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

} // namespace

// Qt Test runs init and cleanup around every test and every data row, so each row starts with a
// fixture of its own. A function ending in _data supplies the rows for the test of the same name.
class TestChartPicture : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void coversEveryBlockWithAMarginWhateverTheWindowShows();
    void isThePictureOnTheCanvas_data();
    void isThePictureOnTheCanvas();
    void identifiersAreInEveryPictureWhenShown_data();
    void identifiersAreInEveryPictureWhenShown();
    void eachFormatIsReadBackByAnotherProgram_data();
    void eachFormatIsReadBackByAnotherProgram();
    void refusesWhatItCannotWrite_data();
    void refusesWhatItCannotWrite();
    void menuExportsAtTheChosenSize();
    void printingFitsTheChartOnThePage();
    void printedChartLooksLikeTheExportedPdf();

private:
    MainWindow& w() { return *m_f->window; }
    Canvas& canvas() { return *w().canvas; }
    // A straight flow from near the corner to far beyond the window.
    void loadFlow();
    QRect blocksArea() const;
    // Set by init and dropped by cleanup; w() and canvas() dereference it, so they may only be
    // used between the two.
    std::unique_ptr<EditorFixture> m_f;
};

void TestChartPicture::init()
{
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
}

void TestChartPicture::cleanup()
{
    // Any entry in prompts.unexpected fails the test here, even when its own checks have passed.
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(", ")));
    m_f.reset();
}

void TestChartPicture::loadFlow()
{
    const QString path = FlowText()
                             .block(QStringLiteral("id1"), QStringLiteral("START"), {}, {}, {}, 2, 300, 60)
                             .block(QStringLiteral("id2"), QStringLiteral("OUTPUT"),
                                    QStringLiteral("far away"), {}, {}, 91, 300, 1300, 120, 40)
                             .block(QStringLiteral("id3"), QStringLiteral("STOP"), {}, {}, {}, 2, 300, 1600)
                             .line(QStringLiteral("id1"), QStringLiteral("id2"))
                             .line(QStringLiteral("id2"), QStringLiteral("id3"))
                             .writeTo(m_f->folder.path(), QStringLiteral("chart.ztp"));
    // The answer has to be queued before the menu item is triggered, as loading takes its path
    // from the prompts.
    m_f->prompts.openPaths << path;
    w().mnuLoad->trigger();
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 3);
    // A test compares a grab of the canvas with the picture pixel by pixel, so the selector must
    // not be in the grab. Events are then processed to let pending updates finish.
    canvas().hideSelector();
    QCoreApplication::processEvents();
}

// Works out the expected extent from the blocks alone, without asking ChartPicture, so that a test
// can hold the two against each other. It needs the three blocks of loadFlow, which are counted
// from 1.
QRect TestChartPicture::blocksArea() const
{
    // Uniting an empty rectangle with another gives the other, so the first block sets the start.
    QRect blocks;
    for (int index = 1; index <= 3; ++index)
        blocks |= m_f->block(index)->drawnRect();
    return blocks.adjusted(-ChartPicture::kMargin, -ChartPicture::kMargin, ChartPicture::kMargin,
                           ChartPicture::kMargin);
}

void TestChartPicture::coversEveryBlockWithAMarginWhateverTheWindowShows()
{
    loadFlow();
    // The lines run straight down inside the blocks' columns, so the blocks
    // alone decide the picture's extent.
    const QRect expected = blocksArea();
    // Without a block below the visible part, the test would say nothing about what lies outside
    // the window.
    QVERIFY(expected.bottom() > w().canvasArea->viewport()->height());
    QCOMPARE(ChartPicture(canvas()).area(), QRectF(expected));

    const QImage single = ChartPicture(canvas()).image(1.0);
    QCOMPARE(single.size(), expected.size());
    const QImage twice = ChartPicture(canvas()).image(2.0);
    // The scale changes the number of pixels and not the part of the chart covered.
    QCOMPARE(twice.size(), expected.size() * 2);
    for (int index = 1; index <= 3; ++index) {
        // Moves the block from canvas to picture coordinates: the corner of the expected area
        // becomes 0,0, so the highest block starts at row kMargin.
        const QRect block = m_f->block(index)->drawnRect().translated(-expected.topLeft());
        QVERIFY2(inkIn(single, block) > 0, qPrintable(QStringLiteral("block %1 is blank").arg(index)));
        // Position and size both double: a block at 10,20 of 120 by 40 is looked for at 20,40 with
        // 240 by 80.
        const QRect doubled(block.topLeft() * 2, block.size() * 2);
        QVERIFY2(inkIn(twice, doubled) > 0, qPrintable(QStringLiteral("block %1 is blank at 2x").arg(index)));
    }
    // The margin is the canvas's background, nothing else.
    QCOMPARE(inkIn(single, QRect(0, 0, single.width(), ChartPicture::kMargin - 1)), 0);
}

void TestChartPicture::isThePictureOnTheCanvas_data()
{
    QTest::addColumn<bool>("identifiers");
    QTest::newRow("plain") << false;
    QTest::newRow("with the block identifiers") << true;
}

void TestChartPicture::isThePictureOnTheCanvas()
{
    QFETCH(bool, identifiers);
    loadFlow();
    // setChecked does nothing when the state is already the wanted one, so the plain row depends
    // on the item starting unchecked. The next comparison confirms what the canvas took over.
    w().mnuShowIdentifiers->setChecked(identifiers);
    QCOMPARE(canvas().showsIdentifiers(), identifiers);
    // Read after the identifiers are switched, because showing them enlarges the area.
    const QRect area = ChartPicture(canvas()).area().toRect();
    // grab() renders the widget itself, so the blocks scrolled out of the window are included.
    const QImage screen = canvas().grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = ChartPicture(canvas()).image(1.0);
    // Must come before the loop: equal sizes keep the same x and y valid in both images.
    QCOMPARE(picture.size(), screen.size());
    // Counting the differing pixels lets a failure show how far the two are apart.
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            differing += at(picture, x, y) != at(screen, x, y);
    QCOMPARE(differing, 0);
}

void TestChartPicture::identifiersAreInEveryPictureWhenShown_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"png", "svg", "pdf", "print"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestChartPicture::identifiersAreInEveryPictureWhenShown()
{
    QFETCH(QString, kind);
    loadFlow();
    const QStringList all{QStringLiteral("id1"), QStringLiteral("id2"), QStringLiteral("id3")};
    // The identifiers a picture shows: in an image, ink above the block's
    // top-left corner where the canvas writes it; in a drawing, its text.
    int made = 0;
    // Makes a new picture on each call and returns the identifiers found in it. A failure is
    // returned as a single entry with its text, which equals neither the empty list nor the full
    // one, so the comparison fails and shows the reason.
    const auto identifiersIn = [&]() -> QStringList {
        // The counter gives each call its own file name, so a later call cannot read what an
        // earlier one wrote.
        const QString base = m_f->folder.filePath(QStringLiteral("picture%1").arg(++made));
        QString error;
        QString text;
        if (kind == QLatin1String("png")) {
            const ChartPicture picture(canvas());
            const QImage image = picture.image(1.0);
            QStringList found;
            for (int index = 1; index <= 3; ++index) {
                const QRect block = m_f->block(index)->drawnRect();
                // Covers 11 rows and ends one row short of the block, to keep its border out: for
                // a block whose top is 60, rows 48 to 58. The shift uses the picture's current
                // area, as its top moves when identifiers are shown.
                const QRect above = QRect(block.left(), block.top() - 12, 20, 11)
                                        .translated(-picture.area().topLeft().toPoint());
                if (inkIn(image, above) > 0)
                    found << all[index - 1];
            }
            return found;
        }
        if (kind == QLatin1String("svg")) {
            if (!ChartPicture(canvas()).save(base + QStringLiteral(".svg"), 1.0, &error))
                return {error};
            QFile file(base + QStringLiteral(".svg"));
            if (!file.open(QIODevice::ReadOnly))
                return {QStringLiteral("unreadable")};
            // The file is searched as source, so an identifier counts only if it was written as
            // text and not as drawn outlines.
            text = QString::fromUtf8(file.readAll());
        } else {
            const QString pdf = base + QStringLiteral(".pdf");
            if (kind == QLatin1String("pdf")) {
                if (!ChartPicture(canvas()).save(pdf, 1.0, &error))
                    return {error};
            } else {
                // Printing to a PDF file goes through print() without needing a real printer, and
                // the result can be read like the exported PDF.
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                printer.setPageSize(QPageSize(QPageSize::A4));
                ChartPicture(canvas()).print(printer);
            }
            const QString failure =
                runTool(QStringLiteral("pdftotext"), {pdf, base + QStringLiteral(".txt")});
            if (!failure.isEmpty())
                return {failure};
            QFile file(base + QStringLiteral(".txt"));
            if (!file.open(QIODevice::ReadOnly))
                return {QStringLiteral("unreadable")};
            text = QString::fromUtf8(file.readAll());
        }
        QStringList found;
        // The word boundaries keep id1 from matching inside id10. Going through the full list also
        // gives the result its order, wherever the texts stand in the file.
        for (const QString& id : all)
            if (text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(id))))
                found << id;
        return found;
    };
    // Checked before switching on, so that what is found afterwards comes from the identifiers and
    // not from a caption or the file's own markup.
    QCOMPARE(identifiersIn(), QStringList());
    w().mnuShowIdentifiers->trigger();
    QCOMPARE(identifiersIn(), all);
    // The picture grows to hold the identifier above the highest block.
    const QRect first = m_f->block(1)->drawnRect();
    // With the highest block's top at 60, the area has to start at 50 - kMargin or higher.
    QVERIFY(ChartPicture(canvas()).area().top() <= first.top() - 10 - ChartPicture::kMargin);
    // The second trigger switches the item off again, and the identifiers must leave the picture
    // too.
    w().mnuShowIdentifiers->trigger();
    QCOMPARE(identifiersIn(), QStringList());
}

void TestChartPicture::eachFormatIsReadBackByAnotherProgram_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << QStringLiteral("chart.png");
    QTest::newRow("svg") << QStringLiteral("chart.svg");
    QTest::newRow("pdf") << QStringLiteral("chart.pdf");
    // The format has to be chosen without regard to case. In the test this name matches neither
    // suffix check, so the file is loaded directly, like the other PNG.
    QTest::newRow("extension in capitals") << QStringLiteral("chart.PNG");
}

void TestChartPicture::eachFormatIsReadBackByAnotherProgram()
{
    QFETCH(QString, name);
    loadFlow();
    const QString path = m_f->folder.filePath(name);
    QString error;
    QVERIFY2(ChartPicture(canvas()).save(path, 1.0, &error), qPrintable(error));
    QVERIFY(error.isEmpty());

    // Each reader renders at 96 pixels per inch, one pixel per unit.
    const QString rendered = m_f->folder.filePath(QStringLiteral("rendered"));
    QString failure;
    // A PNG is loaded as saved; for the other two formats this is replaced by the path of the
    // rendered image.
    QString imagePath = path;
    if (name.endsWith(QLatin1String(".svg"))) {
        imagePath = rendered + QStringLiteral(".png");
        failure = runTool(QStringLiteral("rsvg-convert"), {path, QStringLiteral("-o"), imagePath});
    } else if (name.endsWith(QLatin1String(".pdf"))) {
        // pdftoppm adds .png to the output name itself, and -singlefile keeps it from adding a
        // page number, so it is given the name without an extension.
        failure = runTool(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), path, rendered});
        imagePath = rendered + QStringLiteral(".png");
    }
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QImage image(imagePath);
    QVERIFY(!image.isNull());
    const QRect area = blocksArea();
    // A reader may round the page's size up by a pixel.
    QVERIFY2(qAbs(image.width() - area.width()) <= 1 && qAbs(image.height() - area.height()) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(image.width()).arg(image.height())));
    // A right size alone could still be an empty page, so each block must have left ink at its
    // place.
    for (int index = 1; index <= 3; ++index) {
        const QRect block = m_f->block(index)->drawnRect().translated(-area.topLeft());
        QVERIFY2(inkIn(image, block) > 0, qPrintable(QStringLiteral("block %1 is blank").arg(index)));
    }
}

void TestChartPicture::refusesWhatItCannotWrite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("said");
    QTest::newRow("unknown extension") << QStringLiteral("chart.gif") << QStringLiteral(".png, .svg or .pdf");
    QTest::newRow("no extension") << QStringLiteral("chart") << QStringLiteral(".png, .svg or .pdf");
    // The folder "missing" is not created, so writing has to fail for each format, and with the
    // same message.
    for (const char* suffix : {"png", "svg", "pdf"})
        QTest::newRow(suffix) << QStringLiteral("missing/chart.") + QLatin1String(suffix)
                              << QStringLiteral("cannot be written");
}

void TestChartPicture::refusesWhatItCannotWrite()
{
    QFETCH(QString, name);
    QFETCH(QString, said);
    loadFlow();
    const QString path = m_f->folder.filePath(name);
    QString error;
    QVERIFY(!ChartPicture(canvas()).save(path, 1.0, &error));
    QVERIFY2(error.contains(said), qPrintable(error));
    // A refused export must not leave a file behind, not even an empty one.
    QVERIFY(!QFile::exists(path));
}

void TestChartPicture::menuExportsAtTheChosenSize()
{
    loadFlow();
    const QString path = m_f->folder.filePath(QStringLiteral("menu.png"));
    m_f->prompts.picturePaths << path;
    m_f->prompts.pictureScale = 2.0;
    w().mnuExportPicture->trigger();
    QCOMPARE(m_f->prompts.folders.last(), m_f->programFolder());
    // Shows that the scale from the prompt reached the export. An unreadable file would give an
    // image of size 0 by 0 and fail here as well.
    QCOMPARE(QImage(path).size(), blocksArea().size() * 2);
    QVERIFY(m_f->messages().isEmpty());
    QCOMPARE(w().statusBar()->currentMessage(),
             QStringLiteral("Exported to ") + QDir::toNativeSeparators(path));

    // Cancelled: nothing written, nothing said.
    QFile::remove(path);
    m_f->prompts.picturePaths << QString();
    w().mnuExportPicture->trigger();
    QVERIFY(!QFile::exists(path));
    QVERIFY(m_f->messages().isEmpty());

    // A folder that is not there: the user is told.
    m_f->prompts.picturePaths << m_f->folder.filePath(QStringLiteral("missing/menu.png"));
    w().mnuExportPicture->trigger();
    // The earlier steps left no messages, so this one comes from the failed export.
    QCOMPARE(m_f->messages().size(), 1);
    QVERIFY(m_f->messages().first().contains(QStringLiteral("cannot be written")));
    // Exporting is not a change of the flow.
    QVERIFY(!m_f->doc().bModified);
}

void TestChartPicture::printingFitsTheChartOnThePage()
{
    loadFlow();
    const QString path = m_f->folder.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A6)); // smaller than the chart
    ChartPicture(canvas()).print(printer);

    const QString rendered = m_f->folder.filePath(QStringLiteral("printed"));
    // Only the first page is rendered, so a chart running on to a second page would lack its end
    // here. At 50 dots per inch an A6 page is roughly 207 by 291 pixels.
    const QString failure = runTool(QStringLiteral("pdftoppm"),
                                    {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), path, rendered});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QImage page(rendered + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // Ink near the top (Start) and near the bottom (Stop) of the one page:
    // the whole chart is on it.
    const int third = page.height() / 3;
    QVERIFY(inkIn(page, QRect(0, 0, page.width(), third)) > 0);
    // The strip takes the rows left over by the division: a page 292 high has thirds of 97, and
    // the strip runs from row 194 for 98 rows.
    QVERIFY(inkIn(page, QRect(0, 2 * third, page.width(), page.height() - 2 * third)) > 0);
}

void TestChartPicture::printedChartLooksLikeTheExportedPdf()
{
    // A small chart, which a page fits at twice its size.
    const QString flow = FlowText()
                             .block(QStringLiteral("id1"), QStringLiteral("START"), {}, {}, {}, 2, 100, 40)
                             .block(QStringLiteral("id2"), QStringLiteral("OUTPUT"), QStringLiteral("Hello"),
                                    QStringLiteral("name"), {}, 91, 100, 120, 120, 40)
                             .block(QStringLiteral("id3"), QStringLiteral("STOP"), {}, {}, {}, 2, 100, 200)
                             .line(QStringLiteral("id1"), QStringLiteral("id2"))
                             .line(QStringLiteral("id2"), QStringLiteral("id3"))
                             .writeTo(m_f->folder.path(), QStringLiteral("small.ztp"));
    m_f->prompts.openPaths << flow;
    w().mnuLoad->trigger();
    canvas().hideSelector();
    QCoreApplication::processEvents();

    const QString exported = m_f->folder.filePath(QStringLiteral("exported.pdf"));
    QString error;
    QVERIFY2(ChartPicture(canvas()).save(exported, 1.0, &error), qPrintable(error));
    const QString printed = m_f->folder.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ChartPicture(canvas()).print(printer);

    // The export rendered at twice the printed page's resolution has the
    // size the chart has on the page at 200%.
    const auto render = [&](const QString& pdf, int dpi) {
        const QString out = pdf + QStringLiteral("-page");
        const QString failure = runTool(QStringLiteral("pdftoppm"),
                                        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, out});
        return failure.isEmpty() ? QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32)
                                 : QImage();
    };
    // At 96 units to the inch, a stretch of 96 units is one inch in the export and 144 pixels at
    // 144 dpi. Printed at 200% it is two inches, again 144 pixels at 72 dpi.
    const QImage page = render(printed, 72);
    const QImage picture = render(exported, 144);
    QVERIFY(!page.isNull() && !picture.isNull());
    // The box around everything darker than grey 200, which leaves out faint smoothed edges.
    // Comparing boxes makes the chart's position on the page and the margins irrelevant.
    const auto inkBounds = [](const QImage& image) {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 200)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    };
    const QRect onPage = inkBounds(page);
    const QRect inPicture = inkBounds(picture);
    // An empty box would also make the pixel count below zero, and the averages divide by it.
    QVERIFY(!onPage.isEmpty() && !inPicture.isEmpty());
    // Twice the size, within a pixel or two of rounding.
    QVERIFY2(std::abs(onPage.width() - inPicture.width()) <= 3 &&
                 std::abs(onPage.height() - inPicture.height()) <= 3,
             qPrintable(QStringLiteral("printed %1x%2, exported at 200% %3x%4")
                            .arg(onPage.width())
                            .arg(onPage.height())
                            .arg(inPicture.width())
                            .arg(inPicture.height())));
    // And the same drawing: the captions are no larger on paper than in the
    // export. Huge caption glyphs would darken most of the blocks.
    const QImage a = page.copy(onPage);
    // The boxes may differ by up to three pixels, so the export is stretched to the page's exact
    // size before the two are compared pixel by pixel.
    const QImage b =
        picture.copy(inPicture).scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double difference = 0;
    int darkA = 0;
    int darkB = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Sums the grey differences, each from 0 to 255. The average may reach just under 8,
            // about 3% of that range, which leaves room for smoothing and rounding.
            difference += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            darkA += qGray(a.pixel(x, y)) < 128;
            darkB += qGray(b.pixel(x, y)) < 128;
        }
    const double pixels = double(a.width()) * a.height();
    QVERIFY2(difference / pixels < 8.0, qPrintable(QString::number(difference / pixels)));
    // The numbers of dark pixels may differ by less than one in a hundred of all pixels: under 800
    // for a box of 200 by 400. This compares the amount of ink, wherever it lies.
    QVERIFY2(std::abs(darkA - darkB) < pixels / 100,
             qPrintable(QStringLiteral("%1 %2").arg(darkA).arg(darkB)));
}

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestChartPicture)
#include "TestChartPicture.moc"
