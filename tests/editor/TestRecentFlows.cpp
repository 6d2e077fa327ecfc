// File -> Recent Flows: what is listed after loads and saves, what choosing
// an entry does, and a flow whose file has gone.
#include "EditorFixture.h"
#include "FlowText.h"
#include "MainWindow.h"
#include "ProgramSettings.h"
#include "RecentFlows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QObject>
#include <QTest>

#include <memory>

// Runs MainWindow through loads, Save As and menu choices, then compares two views of the recent
// list: the paths held by recentFlows and the texts of the actions in mnuRecentFlows. Before each
// test, init builds a fixture, empties the stored list and replaces the window, so the list read
// at start-up is empty. Flows are written into the fixture's folder and loaded through queued
// prompt answers instead of a file dialog. After each test, cleanup fails it if a prompt came up
// that was not expected.
class TestRecentFlows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsAndSavesAreListedLatestFirst();
    void listKeepsTheLastEight();
    void choosingAnEntryLoadsIt();
    void goneFileIsRemovedWithAMessage();
    void listOutlivesTheWindow();

private:
    MainWindow& w() { return *m_f->window; }
    QString writeFlow(const QString& name);
    void load(const QString& path);
    QStringList menuTexts() const;
    std::unique_ptr<EditorFixture> m_f;
};

void TestRecentFlows::init()
{
    // The fixture switches the settings to the tests' store; the list starts
    // empty in each test.
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
    ProgramSettings::open()->remove(QStringLiteral("recentFlows"));
    // The fixture's window was built before the key was removed, so a new one has to read the
    // emptied store. Resetting first destroys the old window before the new one is constructed; a
    // plain assignment would have both alive for a moment.
    m_f->window.reset();
    m_f->window = std::make_unique<MainWindow>(m_f->context);
    // Scripted dialogs and prompts are set on a window, so the replacement needs both again.
    w().setBlockDialogs(&m_f->dialogs);
    w().setEditorPrompts(&m_f->prompts);
    w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w()));
    QVERIFY(w().recentFlows->paths().isEmpty());
}

void TestRecentFlows::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(", ")));
    m_f.reset();
}

QString TestRecentFlows::writeFlow(const QString& name)
{
    // One START block is enough for a loadable flow; choosingAnEntryLoadsIt counts on there being
    // exactly one.
    return FlowText()
        .block(QStringLiteral("id1"), QStringLiteral("START"), {}, {}, {}, 2, 100, 40)
        .writeTo(m_f->folder.path(), name);
}

void TestRecentFlows::load(const QString& path)
{
    // The answer is queued before the trigger, because the load asks for its path while trigger()
    // runs.
    m_f->prompts.openPaths << path;
    w().mnuLoad->trigger();
}

QStringList TestRecentFlows::menuTexts() const
{
    QStringList texts;
    for (const QAction* action : m_f->window->mnuRecentFlows->actions())
        texts << action->text();
    return texts;
}

void TestRecentFlows::loadsAndSavesAreListedLatestFirst()
{
    const QString a = writeFlow(QStringLiteral("a.ztp"));
    const QString b = writeFlow(QStringLiteral("b.ztp"));
    const QString saved = m_f->folder.filePath(QStringLiteral("saved.ztp"));
    load(a);
    load(b);
    m_f->prompts.savePaths << saved;
    w().mnuSaveAs->trigger();
    // Loading a listed flow again moves it to the top, once.
    load(a);
    // The list holds canonical paths. canonicalFilePath() gives an empty string for a file that
    // does not exist, so the expected paths are resolved after the save has written saved.ztp.
    const auto real = [](const QString& path) { return QFileInfo(path).canonicalFilePath(); };
    // The list goes a, then b a, then saved b a; the second load of a lifts it from the end,
    // giving a saved b.
    QCOMPARE(w().recentFlows->paths(), (QStringList{real(a), real(saved), real(b)}));
    QCOMPARE(menuTexts(), (QStringList{QStringLiteral("&1 a.ztp"), QStringLiteral("&2 saved.ztp"),
                                       QStringLiteral("&3 b.ztp")}));
    QVERIFY(w().mnuRecentFlows->isEnabled());

    // A load that fails adds nothing.
    const QString broken = m_f->folder.filePath(QStringLiteral("missing.ztp"));
    load(broken);
    QCOMPARE(w().recentFlows->paths().size(), 3);
    m_f->context.messages.clear();
}

void TestRecentFlows::listKeepsTheLastEight()
{
    QStringList written;
    // Two flows more than fit: with a maximum of 8, f0 to f9 are loaded and f9 down to f2 stay
    // listed.
    for (int i = 0; i < RecentFlows::kMaximum + 2; ++i) {
        written << QFileInfo(writeFlow(QStringLiteral("f%1.ztp").arg(i))).canonicalFilePath();
        load(written.last());
    }
    QStringList expected;
    for (int i = written.size() - 1; expected.size() < RecentFlows::kMaximum; --i)
        expected << written.at(i);
    QCOMPARE(w().recentFlows->paths(), expected);
    QCOMPARE(menuTexts().size(), RecentFlows::kMaximum);
}

void TestRecentFlows::choosingAnEntryLoadsIt()
{
    const QString a = writeFlow(QStringLiteral("a.ztp"));
    const QString b = writeFlow(QStringLiteral("b.ztp"));
    load(a);
    load(b);
    QCOMPARE(QFileInfo(m_f->doc().currentFile).fileName(), QStringLiteral("b.ztp"));
    // The actions follow the list, so after loading a and then b, index 0 is b and index 1 is a.
    w().mnuRecentFlows->actions().at(1)->trigger();
    QCOMPARE(QFileInfo(m_f->doc().currentFile).fileName(), QStringLiteral("a.ztp"));
    // One block, not two: the chosen flow replaced the open one.
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 1);
    QCOMPARE(QFileInfo(w().recentFlows->paths().first()).fileName(), QStringLiteral("a.ztp"));
    QVERIFY(m_f->messages().isEmpty());
}

void TestRecentFlows::goneFileIsRemovedWithAMessage()
{
    const QString a = writeFlow(QStringLiteral("a.ztp"));
    const QString gone = writeFlow(QStringLiteral("gone.ztp"));
    load(gone);
    load(a);
    QVERIFY(QFile::remove(gone));
    const QString before = m_f->doc().currentFile;

    // a was loaded last, so index 1 is the entry whose file was removed.
    w().mnuRecentFlows->actions().at(1)->trigger();
    QCOMPARE(m_f->messages().size(), 1);
    // Both files lie in the same folder, so a's path gives the folder that the message must name.
    QVERIFY2(m_f->messages().first().contains(QDir::toNativeSeparators(QFileInfo(a).absolutePath())),
             qPrintable(m_f->messages().first()));
    QVERIFY(m_f->messages().first().contains(QStringLiteral("gone.ztp")));
    QCOMPARE(menuTexts(), QStringList{QStringLiteral("&1 a.ztp")});
    // The open flow stays.
    QCOMPARE(m_f->doc().currentFile, before);
}

void TestRecentFlows::listOutlivesTheWindow()
{
    const QString a = writeFlow(QStringLiteral("a.ztp"));
    load(a);
    // The first window is destroyed before the second is built, so the list cannot pass directly
    // from one to the other.
    m_f->window.reset();
    m_f->window = std::make_unique<MainWindow>(m_f->context);
    QCOMPARE(w().recentFlows->paths(), QStringList{QFileInfo(a).canonicalFilePath()});
    QCOMPARE(menuTexts(), QStringList{QStringLiteral("&1 a.ztp")});
}

QTEST_MAIN(TestRecentFlows)
#include "TestRecentFlows.moc"
