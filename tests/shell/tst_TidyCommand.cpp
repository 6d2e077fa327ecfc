// `zentrel --tidy` started as a separate process, with no display: the
// tidied copy is written, loads, runs as the original runs and differs from
// it only in the blocks' places and widths.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An exitCode of -1 stands for a process that never started, ran out of time or crashed, so a
// comparison with 0 or 2 fails for each of them.
struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

Result runZentrel(const QStringList& arguments, const QByteArray& input = QByteArray())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test may itself run on a desktop or with a platform chosen; dropping these from the
    // child's copy of the environment keeps the caller's settings from deciding the outcome.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZENTREL_PROGRAM), arguments);
    process.write(input);
    // The child sees end of input after the last byte; without this, one that reads further than
    // `input` would wait until the timeout.
    process.closeWriteChannel();
    // A false return covers a failed start as well as the 60 seconds running out. A child still
    // running is killed when `process` is destroyed.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QString example(const QString& name)
{
    // An empty name gives the folder itself, which the tests use to list it.
    return QStringLiteral(ZENTREL_APP_DIR "/Examples/") + name;
}

// The file's lines with those of the blocks' places and widths left out.
QStringList withoutPlaces(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable")};
    QStringList kept;
    // Latin-1 turns each byte into one character, so no difference is lost in decoding. HEIGHT
    // lines stay in, as do types, colours, texts and the order of blocks: a change in any of them
    // fails the comparison.
    for (const QString& line : QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n")))
        if (!line.endsWith(QLatin1String("<--LEFT")) && !line.endsWith(QLatin1String("<--TOP")) &&
            !line.endsWith(QLatin1String("<--WIDTH")))
            kept << line;
    return kept;
}

} // namespace

class TestTidyCommand : public QObject {
    Q_OBJECT
private slots:
    void tidiesEveryExampleKeepingItsMeaning_data();
    void tidiesEveryExampleKeepingItsMeaning();
    void failsWithAClearMessage_data();
    void failsWithAClearMessage();
};

void TestTidyCommand::tidiesEveryExampleKeepingItsMeaning_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("input");
    const QStringList names = QDir(example(QString())).entryList({QStringLiteral("*.ztp")}, QDir::Files);
    // A wrong or empty folder would otherwise give no rows and check nothing.
    QVERIFY(names.size() >= 10);
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name << QByteArray("3\n4\n5\n");
}

void TestTidyCommand::tidiesEveryExampleKeepingItsMeaning()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, input);
    // The tidied copy replaces the flow in a copy of the examples, beside the
    // flows it may call.
    QTemporaryDir dir;
    for (const QFileInfo& file : QDir(example(QString())).entryInfoList(QDir::Files))
        QVERIFY(QFile::copy(file.absoluteFilePath(), dir.filePath(file.fileName())));
    const QString out = dir.filePath(name);
    // With the copied original gone, the size check below can only be met by a file the command
    // wrote.
    QVERIFY(QFile::remove(out));
    const Result tidied = runZentrel({QStringLiteral("--tidy"), example(name), out});
    QCOMPARE(tidied.exitCode, 0);
    QVERIFY2(QFileInfo(out).size() > 0, qPrintable(tidied.err));
    QCOMPARE(withoutPlaces(out), withoutPlaces(example(name)));

    // Window flows need a screen to run; the others print the same.
    if (name.startsWith(QLatin1Char('d')) || name.startsWith(QLatin1Char('e')))
        return;
    // The original runs in the examples folder and the copy in the temporary one, on the same
    // input. The exit code need not be 0, only equal.
    const Result before = runZentrel({QStringLiteral("--run"), example(name)}, input);
    const Result after = runZentrel({QStringLiteral("--run"), out}, input);
    QCOMPARE(after.exitCode, before.exitCode);
    QCOMPARE(after.out, before.out);
}

void TestTidyCommand::failsWithAClearMessage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("flow not found") << QStringList{"--tidy", "/no/such/flow.ztp", QDir::tempPath() + "/t.ztp"}
                                    << QStringLiteral("Not found");
    // The source exists here, so it is the writing that fails, not the reading.
    QTest::newRow("folder missing") << QStringList{"--tidy", example("factorial.ztp"),
                                                   "/no/such/folder/t.ztp"}
                                    << QStringLiteral("Error saving");
}

void TestTidyCommand::failsWithAClearMessage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Result result = runZentrel(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
}

// The test needs no display either: this main makes a QCoreApplication only.
QTEST_GUILESS_MAIN(TestTidyCommand)
#include "tst_TidyCommand.moc"
