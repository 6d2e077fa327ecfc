// Real editors, started as a user starts them with the user's folders in a
// temporary folder, editing a flow and killed with SIGKILL: the copy they
// leave has the edit, the next start offers it, Recover gives back its exact
// text and Discard removes it; an editor still running keeps its copy.
#include "DocumentRecoveryDialog.h"
#include "EditorFixture.h"
#include "FlowFileReader.h"
#include "FlowFileWriter.h"
#include "FlowText.h"
#include "MainWindow.h"
#include "RecoverySession.h"
#include "RecoveryStore.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace {

// Generous: a busy machine starts an editor slowly, and only a broken
// autosave comes near it.
constexpr int kWaitMs = 60000;

using TestFiles::readAll;

// Where the block with `tag` is in the flow text; (-1, -1) when it has none.
QPointF placeOf(const QByteArray& text, const QString& tag)
{
    for (const FlowBlockRecord& block : FlowFileReader::parse(text).blocks)
        if (block.tagId == tag)
            return {block.left, block.top};
    return {-1, -1};
}

} // namespace

class TestKilledEditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void aKilledEditorsCopyIsRecoveredAndARunningOnesIsLeftAlone();

private:
    QString recoveryFolder() const { return m_dir.path() + "/data/zentrel/recovery/"; }
    QStringList sideFiles() const { return QDir(recoveryFolder()).entryList({"*.json"}, QDir::Files); }
    // An editor with `flow` open that moves block `tag` as it starts and
    // keeps a copy every 50 ms.
    QProcess* startEditor(const QString& flow, const QString& edit);

    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<QProcess>> m_editors;
};

void TestKilledEditor::initTestCase()
{
    QVERIFY2(QFileInfo(ZENTREL_PROGRAM).isExecutable(), ZENTREL_PROGRAM);
    QVERIFY(m_dir.isValid());
}

void TestKilledEditor::cleanup()
{
    for (const auto& editor : m_editors) {
        editor->kill();
        editor->waitForFinished(kWaitMs);
    }
    m_editors.clear();
}

QProcess* TestKilledEditor::startEditor(const QString& flow, const QString& edit)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", m_dir.path() + "/home");
    env.insert("XDG_CONFIG_HOME", m_dir.path() + "/config");
    env.insert("XDG_DATA_HOME", m_dir.path() + "/data");
    env.insert("ZENTREL_TEST_AUTOSAVE_MS", "50");
    env.insert("ZENTREL_TEST_EDIT", edit);
    auto editor = std::make_unique<QProcess>();
    editor->setProcessEnvironment(env);
    editor->setWorkingDirectory(m_dir.path());
    editor->setProcessChannelMode(QProcess::ForwardedChannels);
    editor->start(ZENTREL_PROGRAM, {flow});
    m_editors.push_back(std::move(editor));
    return m_editors.back().get();
}

void TestKilledEditor::aKilledEditorsCopyIsRecoveredAndARunningOnesIsLeftAlone()
{
    QVERIFY(QDir().mkpath(m_dir.path() + "/flows"));
    const QString flow = FlowText::straight({{"START"}, {"OUTPUT", "Hello"}, {"STOP"}})
                             .writeTo(m_dir.path() + "/flows", "hello.ztp");
    const QByteArray original = readAll(flow);

    QProcess* first = startEditor(flow, "id2 300 220");
    QVERIFY2(first->waitForStarted(kWaitMs), qPrintable(first->errorString()));
    QTRY_COMPARE_WITH_TIMEOUT(sideFiles().size(), 1, kWaitMs);
    const QString firstOwner = QFileInfo(sideFiles().first()).completeBaseName();
    const QByteArray firstText = readAll(recoveryFolder() + firstOwner + ".ztp");

    // A second editor, started while the first runs, keeps a copy of its own.
    QProcess* second = startEditor(flow, "id3 400 330");
    QVERIFY2(second->waitForStarted(kWaitMs), qPrintable(second->errorString()));
    QTRY_COMPARE_WITH_TIMEOUT(sideFiles().size(), 2, kWaitMs);
    QStringList owners;
    for (const QString& side : sideFiles())
        owners << QFileInfo(side).completeBaseName();
    owners.removeOne(firstOwner);
    const QString secondOwner = owners.first();
    // While both run, nobody may take their copies.
    QVERIFY(RecoveryStore(recoveryFolder()).crashedCopies().isEmpty());

    first->kill();
    QVERIFY(first->waitForFinished(kWaitMs));
    QCOMPARE(first->exitStatus(), QProcess::CrashExit);

    // The copy has the edit; the original file is as it was.
    const QByteArray copied = readAll(recoveryFolder() + firstOwner + ".ztp");
    QCOMPARE(copied, firstText);
    QCOMPARE(placeOf(copied, "id2"), QPointF(300, 220));
    QCOMPARE(readAll(flow), original);
    QVERIFY(placeOf(original, "id2") != QPointF(300, 220));

    // The next start offers the killed editor's copy, not the running one's
    // (which the second editor left alone, or it would not be offered now).
    EditorFixture next;
    QVERIFY(next.exposed);
    {
        RecoverySession session(*next.window, recoveryFolder());
        DocumentRecoveryDialog* dialog = session.offerCrashedCopies();
        QVERIFY(dialog);
        QCOMPARE(dialog->copies().size(), 1);
        QCOMPARE(dialog->copies().first().owner, firstOwner);
        QCOMPARE(dialog->list->topLevelItem(0)->text(0), "hello.ztp");
        QCOMPARE(dialog->list->topLevelItem(0)->text(3), "No");
        QVERIFY(dialog->recover(0));
        QCOMPARE(FlowFileWriter::serialize(next.context.doc), copied);
        QCOMPARE(next.context.doc.currentFile, flow);
        QVERIFY(!QFileInfo::exists(recoveryFolder() + firstOwner + ".ztp"));
        QVERIFY(QFileInfo::exists(recoveryFolder() + secondOwner + ".ztp"));

        // Then the second editor is killed too, and its copy discarded.
        second->kill();
        QVERIFY(second->waitForFinished(kWaitMs));
        QCOMPARE(placeOf(readAll(recoveryFolder() + secondOwner + ".ztp"), "id3"), QPointF(400, 330));
        DocumentRecoveryDialog* again = session.offerCrashedCopies();
        QVERIFY(again);
        QCOMPARE(again->copies().size(), 1);
        QCOMPARE(again->copies().first().owner, secondOwner);
        QVERIFY(again->discard(0));
        QVERIFY(!QFileInfo::exists(recoveryFolder() + secondOwner + ".ztp"));
        QVERIFY(!QFileInfo::exists(recoveryFolder() + secondOwner + ".json"));
        // The open, recovered flow still has its copy.
        QCOMPARE(readAll(recoveryFolder() + session.store().owner() + ".ztp"), copied);
    }
    // This editor ended normally: nothing is left but the locks' absence.
    QCOMPARE(QDir(recoveryFolder()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(TestKilledEditor)
#include "tst_KilledEditor.moc"
