// `zentrel --export` started as a separate process, as a script would start
// it: with no display and no platform chosen.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An exit code of -1 means that the program did not end normally, and matches no code the tests
// expect.
struct Result {
    int exitCode = -1;
    QString err;
};

// Runs the program to its end and returns its exit code with what it wrote to standard error.
Result runZentrel(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Left in place, these would let the program find a display or a platform through the
    // environment of whoever runs the tests, and the case without a display would go untested.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZENTREL_PROGRAM), arguments);
    // After a minute without an end the default Result is returned, so a hanging program fails on
    // its exit code. QProcess kills a process still running when it is destroyed.
    if (!process.waitForFinished(60000))
        return {};
    // QProcess gives a meaningful exit code just for a normal exit, so a crash is turned into -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QString example(const char* name)
{
    // The two literals are joined by the compiler, so ZENTREL_APP_DIR has to be defined as a
    // quoted string.
    return QStringLiteral(ZENTREL_APP_DIR "/Examples/") + QLatin1String(name);
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data.
class TestExportCommand : public QObject {
    Q_OBJECT
private slots:
    void writesEachPictureWithoutADisplay_data();
    void writesEachPictureWithoutADisplay();
    void failsWithAClearMessage_data();
    void failsWithAClearMessage();
};

void TestExportCommand::writesEachPictureWithoutADisplay_data()
{
    QTest::addColumn<QString>("name");
    // The outside tool that turns the picture into a PNG; empty where QImage can read the file
    // directly.
    QTest::addColumn<QString>("reader");
    QTest::newRow("png") << QStringLiteral("out.png") << QString();
    QTest::newRow("svg") << QStringLiteral("out.svg") << QStringLiteral("rsvg-convert");
    QTest::newRow("pdf") << QStringLiteral("out.pdf") << QStringLiteral("pdftoppm");
}

void TestExportCommand::writesEachPictureWithoutADisplay()
{
    QFETCH(QString, name);
    QFETCH(QString, reader);
    QTemporaryDir dir;
    const QString out = dir.filePath(name);
    const Result result = runZentrel({QStringLiteral("--export"), example("factorial.ztp"), out});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(QFileInfo(out).size() > 0);

    QString png = out;
    if (!reader.isEmpty()) {
        // A missing tool fails the test instead of skipping it, so an unchecked format does not go
        // unnoticed.
        QVERIFY2(!QStandardPaths::findExecutable(reader).isEmpty(), qPrintable(reader + " is not installed"));
        png = dir.filePath(QStringLiteral("read.png"));
        // The tools name their output differently. rsvg-convert takes the full file name, while
        // pdftoppm adds .png to the name it is given, so "read" becomes read.png; -singlefile
        // keeps a page number out of that name.
        const QStringList arguments = reader == u"rsvg-convert"
                                          ? QStringList{out, QStringLiteral("-o"), png}
                                          : QStringList{QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                                        out, dir.filePath("read")};
        QCOMPARE(QProcess::execute(reader, arguments), 0);
    }
    // Five blocks one above the other: a tall, narrow picture with ink.
    const QImage image(png);
    QVERIFY(!image.isNull());
    // A picture 100 pixels wide must be at least 201 high.
    QVERIFY2(image.height() > 2 * image.width(),
             qPrintable(QStringLiteral("%1x%2").arg(image.width()).arg(image.height())));
    // Counts the pixels in the middle column that are not white, as an empty page of the right
    // shape would pass the checks above. The mask drops the alpha byte, so colour alone is
    // compared.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        ink += (image.pixel(image.width() / 2, y) & RGB_MASK) != 0xFFFFFF;
    QVERIFY(ink > 0);
}

void TestExportCommand::failsWithAClearMessage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("notWritten");
    // The folder is not created anywhere in this test, so the export has no place to write to.
    const QString missingFolder = QDir::tempPath() + QStringLiteral("/zentrel-no-such-folder/out.png");
    QTest::newRow("flow not found") << QStringList{"--export", "/no/such/flow.ztp",
                                                   QDir::tempPath() + "/x.png"}
                                    << 2 << QStringLiteral("Not found") << QDir::tempPath() + "/x.png";
    QTest::newRow("unknown extension")
        << QStringList{"--export", example("factorial.ztp"), QDir::tempPath() + "/zentrel-out.gif"} << 2
        << QStringLiteral("must end in") << QDir::tempPath() + "/zentrel-out.gif";
    QTest::newRow("folder missing") << QStringList{"--export", example("factorial.ztp"), missingFolder} << 2
                                    << QStringLiteral("cannot be written") << missingFolder;
    // With no output named there is no file to look for, so the last column is empty and that
    // check is skipped.
    QTest::newRow("no output named") << QStringList{"--export", example("factorial.ztp")} << 2
                                     << QStringLiteral("--export takes") << QString();
}

void TestExportCommand::failsWithAClearMessage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QFETCH(QString, notWritten);
    const Result result = runZentrel(arguments);
    QCOMPARE(result.exitCode, exitCode);
    // A part of the message is enough, so its other wording may change; on failure the whole error
    // text is printed.
    QVERIFY2(result.err.contains(said), qPrintable(result.err));
    if (!notWritten.isEmpty())
        QVERIFY(!QFile::exists(notWritten));
}

// The test itself needs no display either: it starts processes and reads images, which QImage can
// do without a GUI application.
QTEST_GUILESS_MAIN(TestExportCommand)
#include "tst_ExportCommand.moc"
