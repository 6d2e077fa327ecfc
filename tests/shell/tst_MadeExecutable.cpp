// The program made into an executable and started as a user would start it,
// on the offscreen platform, with the user's folders in a temporary folder.
#include "ExecutableMaker.h"
#include "FlowText.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Generous: only a program that never ends comes near it.
constexpr int kEndWaitMs = 60000;
// How long a program that has windows to show is watched before it is ended.
constexpr int kStaysOpenMs = 2000;

using TestFiles::readAll;

} // namespace

class TestMadeExecutable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void endsByItselfWhenTheFlowShowsNoWindow();
    void staysWhileItsWindowsAreShown_data();
    void staysWhileItsWindowsAreShown();
    void firstStartAsEditorWritesSettingsAndAssociation();

private:
    QString out() const { return m_dir->path() + "/out/"; }
    // Starts `program` from a folder of its own, not the program's.
    void start(const QString& program);
    void stop();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
};

void TestMadeExecutable::initTestCase()
{
    QVERIFY2(QFileInfo(ZENTREL_PROGRAM).isExecutable(), ZENTREL_PROGRAM);
}

void TestMadeExecutable::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(out()));
    QVERIFY(QDir().mkpath(m_dir->path() + "/elsewhere"));
    const QString error =
        ExecutableMaker(ZENTREL_PROGRAM).make("/somewhere/else/hello.ztp", out() + "Program1");
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestMadeExecutable::cleanup()
{
    stop();
    m_dir.reset();
}

void TestMadeExecutable::start(const QString& program)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", m_dir->path() + "/config");
    env.insert("XDG_DATA_HOME", m_dir->path() + "/data");
    // No desktop database tools: one still at work when the program is
    // ended would write into the temporary folder as it goes away.
    env.insert("PATH", m_dir->path() + "/no-tools");
    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(env);
    m_process->setWorkingDirectory(m_dir->path() + "/elsewhere");
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(program, QStringList());
    QVERIFY2(m_process->waitForStarted(kEndWaitMs), qPrintable(m_process->errorString()));
}

void TestMadeExecutable::stop()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(kEndWaitMs);
    }
    m_process.reset();
}

void TestMadeExecutable::endsByItselfWhenTheFlowShowsNoWindow()
{
    FlowText::straight({{"START"}, {"DEFINITION", "x", "5"}, {"DEFINITION", "y", "x"}, {"STOP"}})
        .writeTo(out(), "hello.ztp");
    const QByteArray settings = readAll(out() + "Program1.ini");
    start(out() + "Program1");
    QVERIFY(m_process->waitForFinished(kEndWaitMs));
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process->exitCode(), 0);
    // A made executable leaves its settings and the desktop alone.
    QCOMPARE(readAll(out() + "Program1.ini"), settings);
    QVERIFY(!QFileInfo::exists(m_dir->path() + "/config"));
    QVERIFY(!QFileInfo::exists(m_dir->path() + "/data"));
}

void TestMadeExecutable::staysWhileItsWindowsAreShown_data()
{
    QTest::addColumn<QList<QStringList>>("steps");
    // An unconnected Start block ends the run with a message.
    QTest::newRow("message") << QList<QStringList>{{"START"}};
    QTest::newRow("console") << QList<QStringList>{{"START"}, {"OUTPUT", "Hello"}, {"STOP"}};
}

void TestMadeExecutable::staysWhileItsWindowsAreShown()
{
    QFETCH(QList<QStringList>, steps);
    FlowText::straight(steps).writeTo(out(), "hello.ztp");
    start(out() + "Program1");
    // The run is over long before this, but the user has yet to close what
    // it showed.
    QVERIFY(!m_process->waitForFinished(kStaysOpenMs));
    QCOMPARE(m_process->state(), QProcess::Running);
}

void TestMadeExecutable::firstStartAsEditorWritesSettingsAndAssociation()
{
    // A copy without settings is a fresh installation of the program.
    QVERIFY(QFile::copy(ZENTREL_PROGRAM, out() + "fresh"));
    QVERIFY(QFile::setPermissions(out() + "fresh", QFileInfo(ZENTREL_PROGRAM).permissions()));
    start(out() + "fresh");
    const QString entry = m_dir->path() + "/data/applications/zentrel.desktop";
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(entry) && m_process->state() == QProcess::Running &&
           waited.elapsed() < kEndWaitMs)
        QTest::qWait(50);
    QVERIFY2(QFileInfo::exists(entry), "the desktop entry was not written");
    QCOMPARE(m_process->state(), QProcess::Running);
    QCOMPARE(readAll(out() + "fresh.ini"), QByteArray("ASSOCIATE_IF_REQUIRED=YES\r\nENGLISH\r\n\r\n"));
    QVERIFY(readAll(entry).contains("\nExec=" + QFileInfo(out() + "fresh").canonicalFilePath().toUtf8() +
                                    " %f\n"));
    QVERIFY(QFileInfo::exists(m_dir->path() + "/config/zentrel/registry.ini"));
}

QTEST_GUILESS_MAIN(TestMadeExecutable)
#include "tst_MadeExecutable.moc"
