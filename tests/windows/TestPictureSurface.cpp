// The picture object's drawing surface through window statements: LINE in
// the picture's own pixels, a drawing that survives repaints, the invert
// pen, and IMAGE with the picture formats and with files that are none.
#include "GUI_Collection.h"
#include "PictureBox.h"
#include "ProgramWindow.h"
#include "RecordingRun.h"
#include "WindowDefinitionText.h"
#include "ZentrelContext.h"
#include "cBlock.h"
#include "cGUI_obj.h"

#include <QFile>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// Stored sizes are divided by this to get pixels, across and down alike: Pic1's 3000 by 1500 comes
// to 200 by 100, which is why the lines drawn below stay under those bounds.
constexpr double kFactor = 15;
const QString kLineBreak = QStringLiteral("\r\n");
// Red and blue differ by 200 between the two colours, so even the tolerance of 40 used for JPEG
// cannot take one for the other.
const QColor kLeft(220, 20, 20);
const QColor kRight(20, 40, 220);
constexpr QSize kImageSize(40, 20);

// A GIF file of two colours. Qt reads GIF but does not write it, so the
// test writes it itself: a clear code before every second pixel keeps the
// code table (and with it the code width) from growing.
QByteArray gifFile(QSize size, const QColor& first, const QColor& second,
                   const std::function<int(int, int)>& colourAt)
{
    QByteArray out("GIF89a");
    // GIF stores 16-bit numbers low byte first: the width 40 goes out as 0x28, 0x00.
    auto word = [&out](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    word(size.width());
    word(size.height());
    // The top bit announces the table and the low three bits, left at 0, give it 2 entries. The
    // two zero bytes after it are the background colour index and the pixel aspect ratio.
    out.append(char(0x80)); // a global table of two colours
    out.append(char(0));
    out.append(char(0));
    for (const QColor& c : {first, second}) {
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    out.append(',');
    word(0);
    word(0);
    word(size.width());
    word(size.height());
    // No local colour table and no interlacing, so the rows follow from top to bottom.
    out.append(char(0));

    // GIF allows no code size below 2, even for two colours. The other values follow from it:
    // clear is 1 << 2 = 4, end is the next code, and codes start one bit wider, at 3 bits.
    constexpr int kMinCodeSize = 2;
    constexpr int kClear = 4;
    constexpr int kEnd = 5;
    constexpr int kCodeBits = 3;
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    auto emitCode = [&](int code) {
        // Codes are packed from the lowest bit up and may straddle bytes. Clear, 0, 0 give the
        // value 4 in 9 bits: the byte 0x04 goes out and one bit stays. The next clear then lands
        // at bit 1, as 8.
        bits |= quint32(code) << count;
        count += kCodeBits;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    int pixel = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x, ++pixel) {
            // A decoder adds its first table entry at the second pixel after a clear. Clearing
            // again at once keeps the code width at the 3 bits that emitCode assumes.
            if (pixel % 2 == 0)
                emitCode(kClear);
            emitCode(colourAt(x, y));
        }
    }
    emitCode(kEnd);
    // Up to 7 bits may be left over. Without this last byte the end code could be cut short.
    if (count > 0)
        data.append(char(bits & 0xFF));

    out.append(char(kMinCodeSize));
    // Image data travels in blocks led by a length byte, so a block holds at most 255 bytes. For
    // 40 by 20 pixels there are 800 pixel codes, 400 clears and one end code: 3603 bits, 451
    // bytes, hence blocks of 255 and 196.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    // An empty block ends the image data, and the semicolon ends the file.
    out.append(char(0));
    out.append(';');
    return out;
}

// Columns 0 to 19 give 0 and 20 to 39 give 1. Both gifFile and saveImage take their pixels from
// here, so the tests can expect the same picture whatever the format.
int leftOrRight(int x, int)
{
    return x < kImageSize.width() / 2 ? 0 : 1;
}

// Compares channel by channel with the limit included and ignores alpha; a tolerance of 0 asks for
// the exact colour.
bool near(QRgb pixel, const QColor& colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

} // namespace

// Tests send window statements through run() and read the result back from the picture's surface
// or the context's messages. Qt Test calls init() and cleanup() around every data row, so
// drawings, pen mode and messages start afresh, while the files in m_folder stay until the test
// object goes.
class TestPictureSurface : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lineDrawsInPicturePixels_data();
    void lineDrawsInPicturePixels();
    void drawingSurvivesRepaint();
    void invertTwiceErases();
    void invertOverNormalLineErases();
    void farLinesAreCutOff();
    void imageFormats_data();
    void imageFormats();
    void imageByFullPathAndClearing();
    void fileThatIsNoImage_data();
    void fileThatIsNoImage();

private:
    bool run(const QString& target, const QString& source);
    PictureBox* picture() const;
    QString write(const QString& name, const QByteArray& bytes) const;
    QString saveImage(const QString& name, const char* format) const;

    // The recorder keeps a reference to the context, and the window is built on both, so the
    // context has to outlive the other two.
    std::unique_ptr<ZentrelContext> m_context;
    std::unique_ptr<RecordingRun> m_run;
    QPointer<ProgramWindow> m_window;
    QTemporaryDir m_folder;
};

void TestPictureSurface::init()
{
    m_context = std::make_unique<ZentrelContext>();
    // The folder must be set before the IMAGE statements that give a bare file name, since such
    // names are looked up in it.
    m_context->doc.currentFolder = m_folder.path() + QLatin1Char('/');
    m_run = std::make_unique<RecordingRun>(*m_context);
    const WindowDefinitionText definition(4365, 3585,
                                          {
                                              guiRecord("PIC", "Pic1", "", 300, 300, 3000, 1500),
                                              guiRecord("BUTTON", "Button1", "button", 300, 2100, 1245, 480),
                                          });
    cBlock block;
    definition.applyTo(block);
    m_window = new ProgramWindow(*m_context, *m_run, nullptr, kFactor, kFactor);
    m_window->load(block);
}

// Takes things down in the reverse order of init(): the window first, while the run and context it
// was given still exist.
void TestPictureSurface::cleanup()
{
    delete m_window.data();
    m_run.reset();
    m_context.reset();
}

// Passes on the two sides of a statement such as Pic1.LINE = 0,0,100,50. False means that the
// statement was refused.
bool TestPictureSurface::run(const QString& target, const QString& source)
{
    return m_window->processObjectDefinition(target, source);
}

// Looks the widget up anew at each call. Pic1 must exist and be a PictureBox, because the callers
// use the result without a check.
PictureBox* TestPictureSurface::picture() const
{
    return qobject_cast<PictureBox*>(m_window->gui()->Item(QStringLiteral("Pic1"))->objGUI.data());
}

// Returns the full path, or an empty string if the file could not be opened or was written short,
// so callers check isEmpty(). An existing file is overwritten.
QString TestPictureSurface::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(m_folder.path() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

// The format argument decides the encoding, whatever the extension of the name, which lets a row
// store JPEG data as photo.png. Quality 100 keeps the JPEG loss small. The result is empty when
// saving fails.
QString TestPictureSurface::saveImage(const QString& name, const char* format) const
{
    QImage image(kImageSize, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            image.setPixelColor(x, y, leftOrRight(x, y) == 0 ? kLeft : kRight);
    const QString path = m_folder.path() + QLatin1Char('/') + name;
    return image.save(path, format, 100) ? path : QString();
}

// Three spellings of one line; all of them must give the same pixels.
void TestPictureSurface::lineDrawsInPicturePixels_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("plain") << "0,0,100,50";
    QTest::newRow("between double quotes") << "\"0,0,100,50\"";
    QTest::newRow("blanks around the items") << " 0, 0 ,100 , 50";
}

void TestPictureSurface::lineDrawsInPicturePixels()
{
    QFETCH(QString, source);
    QVERIFY(run(QStringLiteral("Pic1.LINE"), source));
    const QImage surface = picture()->surface();
    // On the line from the top left corner to (100, 50), and around it.
    for (int x = 0; x <= 100; x += 10)
        QCOMPARE(QColor(surface.pixel(x, x / 2)), PictureBox::kPenColor);
    // The line's centre at x = 50 is y = 25, so y = 24 is covered only by a pen wider than one
    // pixel.
    QCOMPARE(QColor(surface.pixel(50, 24)), PictureBox::kPenColor); // the pen is 3 wide
    QCOMPARE(QColor(surface.pixel(50, 35)), PictureBox::kBackColor);
    QCOMPARE(QColor(surface.pixel(20, 60)), PictureBox::kBackColor);
    QCOMPARE(QColor(surface.pixel(120, 60)), PictureBox::kBackColor); // beyond its end
}

// Checks what the widget paints, not what surface() holds: a drawing made straight on the screen
// would be lost at the next paint or after hiding the window.
void TestPictureSurface::drawingSurvivesRepaint()
{
    m_window->present();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(run(QStringLiteral("Pic1.LINE"), QStringLiteral("0,0,100,50")));
    auto shownAt = [this](QPoint surfacePoint) {
        const QImage shown = picture()->grab().toImage();
        // The surface begins inside the widget's frame, so the frame's offset is added.
        // Multiplying by the pixel ratio finds the same spot in a grab from a high-density screen.
        const QPoint at = surfacePoint + picture()->contentsRect().topLeft();
        return QColor(shown.pixel(at * shown.devicePixelRatio()));
    };
    picture()->repaint();
    QCOMPARE(shownAt({50, 25}), PictureBox::kPenColor);
    m_window->hide();
    m_window->present();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    picture()->repaint();
    QCOMPARE(shownAt({50, 25}), PictureBox::kPenColor);
    QCOMPARE(shownAt({20, 60}), PictureBox::kBackColor);
}

void TestPictureSurface::invertTwiceErases()
{
    QVERIFY(run(QStringLiteral("Pic1.LINE"), QStringLiteral("10,80,150,10"))); // something to cross
    QVERIFY(run(QStringLiteral("Pic1.DRAWMODE"), QStringLiteral("INVERT")));
    // Taken after the switch to INVERT, so the comparison at the end covers the inverted strokes
    // alone.
    const QImage before = picture()->surface();
    QVERIFY(run(QStringLiteral("Pic1.LINE"), QStringLiteral("0,0,100,50")));
    // The sample at (20, 10) lies on the second line only: the first one is at y = 75 there, and
    // the two meet near x = 85.
    const QImage once = picture()->surface();
    QVERIFY(once != before);
    // Inverting white gives the pen's black; where the lines cross the first
    // line's black turns white.
    QCOMPARE(QColor(once.pixel(20, 10)), PictureBox::kPenColor);
    // The same stroke flips the same pixels back. This holds only if a stroke flips every pixel it
    // covers exactly once.
    QVERIFY(run(QStringLiteral("Pic1.LINE"), QStringLiteral("0,0,100,50")));
    QCOMPARE(picture()->surface(), before);
}

// The normal pen turns white into black and the inverting pen turns that black into white. A blank
// result therefore proves that both pens cover exactly the same pixels. The lower-case "invert"
// shows that the mode is read without regard to case.
void TestPictureSurface::invertOverNormalLineErases()
{
    const QImage blank = picture()->surface();
    QVERIFY(run(QStringLiteral("Pic1.LINE"), QStringLiteral("5,90,180,5")));
    QVERIFY(picture()->surface() != blank);
    QVERIFY(run(QStringLiteral("Pic1.DRAWMODE"), QStringLiteral("invert")));
    QVERIFY(run(QStringLiteral("Pic1.LINE"), QStringLiteral("5,90,180,5")));
    QCOMPARE(picture()->surface(), blank);
}

void TestPictureSurface::farLinesAreCutOff()
{
    // Far outside and back: the part on the surface is drawn, nothing else
    // happens.
    QVERIFY(run(QStringLiteral("Pic1.LINE"), QStringLiteral("\"-1e12,50,1e12,50\"")));
    // 1e12 is far beyond a 32-bit integer, so the ends cannot simply be converted to pixel
    // numbers. The line has to cross the whole width at y = 50 without changing the size of the
    // surface.
    const QImage surface = picture()->surface();
    QCOMPARE(surface.size(), picture()->contentsRect().size());
    for (int x = 0; x < surface.width(); x += 15)
        QCOMPARE(QColor(surface.pixel(x, 50)), PictureBox::kPenColor);
    QCOMPARE(QColor(surface.pixel(40, 30)), PictureBox::kBackColor);
}

// PNG, BMP and GIF keep these two colours exactly, so their tolerance is 0; JPEG is lossy and gets
// 40. The last row stores JPEG data under a .png name, so the content has to decide how the file
// is read.
void TestPictureSurface::imageFormats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format"); // "" for the GIF written by hand
    QTest::addColumn<int>("tolerance");
    QTest::newRow("PNG") << "picture.png" << QByteArray("PNG") << 0;
    QTest::newRow("BMP") << "picture.bmp" << QByteArray("BMP") << 0;
    QTest::newRow("JPEG") << "picture.jpg" << QByteArray("JPEG") << 40;
    QTest::newRow("GIF") << "picture.gif" << QByteArray() << 0;
    QTest::newRow("JPEG under another extension") << "photo.png" << QByteArray("JPEG") << 40;
}

void TestPictureSurface::imageFormats()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(int, tolerance);
    // The empty format selects the hand-made GIF; the other rows go through Qt's own writers.
    const QString path = format.isEmpty() ? write(name, gifFile(kImageSize, kLeft, kRight, leftOrRight))
                                          : saveImage(name, format.constData());
    QVERIFY(!path.isEmpty());

    // A name in the folder of the running flow, in any case.
    QVERIFY(run(QStringLiteral("Pic1.IMAGE"), QLatin1Char('"') + name.toUpper() + QLatin1Char('"')));
    QCOMPARE(m_context->messages.messages(), QStringList());
    // The samples at x = 5 and x = 35 keep well away from the colour border at x = 20, where JPEG
    // blurs.
    const QImage surface = picture()->surface();
    QVERIFY(near(surface.pixel(5, 10), kLeft, tolerance));
    QVERIFY(near(surface.pixel(kImageSize.width() - 5, 10), kRight, tolerance));
    // The image sits in the top left corner; the rest is empty.
    QCOMPARE(QColor(surface.pixel(kImageSize.width() + 20, 50)), PictureBox::kBackColor);
    // A button takes the picture without showing it.
    QVERIFY(run(QStringLiteral("Button1.IMAGE"), QLatin1Char('"') + name + QLatin1Char('"')));
}

void TestPictureSurface::imageByFullPathAndClearing()
{
    const QString path = saveImage(QStringLiteral("full.png"), "PNG");
    // Drawn at y = 90, below the 20 rows of the image, so it can vanish only if the whole surface
    // is replaced.
    QVERIFY(run(QStringLiteral("Pic1.LINE"), QStringLiteral("0,90,190,90")));
    // The unquoted word file in the next statement is read as a variable, whose value is the full
    // path.
    m_context->vars.setVar(QStringLiteral("file"), path);
    QVERIFY(run(QStringLiteral("Pic1.IMAGE"), QStringLiteral("file")));
    QVERIFY(near(picture()->surface().pixel(5, 10), kLeft, 0));
    // The image replaces what was drawn.
    QCOMPARE(QColor(picture()->surface().pixel(100, 90)), PictureBox::kBackColor);
    // A name that names no file clears the picture.
    QVERIFY(run(QStringLiteral("Pic1.IMAGE"), QStringLiteral("\"gone.png\"")));
    // A missing file is no error: the statement succeeds and leaves no message, unlike a file that
    // exists but holds no picture.
    QCOMPARE(QColor(picture()->surface().pixel(5, 10)), PictureBox::kBackColor);
    QCOMPARE(m_context->messages.messages(), QStringList());
}

void TestPictureSurface::fileThatIsNoImage_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("pipe");
    // A named pipe would make the reader wait for a writer for ever.
    for (const bool pipe : {false, true}) {
        // Two kinds of file times two targets make four rows.
        const char* what = pipe ? "pipe" : "text";
        QTest::addRow("picture, %s", what) << "Pic1.IMAGE" << pipe;
        QTest::addRow("button, %s", what) << "Button1.IMAGE" << pipe;
    }
}

void TestPictureSurface::fileThatIsNoImage()
{
    QFETCH(QString, target);
    QFETCH(bool, pipe);
    // Shown first, so that the last check can tell a kept picture from an emptied one.
    QVERIFY(!saveImage(QStringLiteral("good.png"), "PNG").isEmpty());
    QVERIFY(run(QStringLiteral("Pic1.IMAGE"), QStringLiteral("\"good.png\"")));
    const QString notes = m_folder.path() + QStringLiteral("/notes.png");
    // mkfifo fails if the name is taken, and writing text to a left-over pipe would wait for a
    // reader. On the first row there is nothing to remove, which does no harm.
    QFile::remove(notes); // the folder is shared by the rows
    if (pipe)
        QCOMPARE(mkfifo(QFile::encodeName(notes).constData(), 0600), 0);
    else
        QVERIFY(!write(QStringLiteral("notes.png"), "These are notes, not a picture.\r\n").isEmpty());

    QVERIFY(!run(target, QStringLiteral("\"notes.png\"")));
    const QStringList messages = m_context->messages.messages();
    QCOMPARE(messages.size(), 1);
    // The message names the evaluated file name, so the quotes of the source are gone.
    const QString start = QStringLiteral("Error in object definition: ") + kLineBreak + target +
                          QStringLiteral(" = notes.png") + kLineBreak;
    QVERIFY2(messages[0].startsWith(start), qPrintable(messages[0]));
    QVERIFY(messages[0].size() > start.size());
    // The text for a pipe is checked word for word; for the text file it is enough that some
    // reason follows the heading.
    if (pipe)
        QCOMPARE(messages[0].mid(start.size()),
                 QStringLiteral("This is not a plain file, so it cannot be a picture: ") + notes);
    // The picture keeps what it showed.
    QVERIFY(near(picture()->surface().pixel(5, 10), kLeft, 0));
}

QTEST_MAIN(TestPictureSurface)
#include "TestPictureSurface.moc"
