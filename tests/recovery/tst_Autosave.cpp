// The editor's recovery copies offscreen: when a copy is written and when it
// goes, a data folder that cannot be written, the Document Recovery window's
// three choices and the interval in Options.
#include "AutosaveController.h"
#include "BlockAction.h"
#include "DocumentRecoveryDialog.h"
#include "EditorFixture.h"
#include "FlowFileWriter.h"
#include "FlowText.h"
#include "MainWindow.h"
#include "MoveBlocksCommand.h"
#include "OptionsDialog.h"
#include "RecentValues.h"
#include "RecoverySession.h"
#include "RecoveryStore.h"
#include "TestFiles.h"
#include "WindowEditor.h"
#include "cBlock.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using Answer = IProjectPrompts::Answer;
using TestFiles::readAll;
using TestFiles::writeAll;

class TestAutosave : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aCopyHoldsTheEditAndASaveRemovesIt();
    void closingWithoutSavingRemovesTheCopy();
    void aRunStartWritesACopyEvenWithTimedCopiesOff();
    void anUnwritableDataFolderIsOneStatusLine_data();
    void anUnwritableDataFolderIsOneStatusLine();
    void recoverRestoresTheExactTextUnderTheOriginalsPath();
    void saveAsAndDiscardEachTakeOneCopy();
    void closingTheWindowKeepsTheCopiesForTheNextStart();
    void anUnconfirmedProgramWindowIsKeptAndRecovered();
    void theIntervalIsAnOption();

private:
    MainWindow& w() { return *m_f->window; }
    QString dataHome() const { return m_data->path(); }
    QString recoveryFolder() const { return dataHome() + "/zentrel/recovery/"; }
    QStringList recoveryFiles() const
    {
        return QDir(recoveryFolder()).entryList({"*.ztp", "*.json"}, QDir::Files, QDir::Name);
    }
    // Loads a small flow from a file and moves one of its blocks.
    QString openAndEdit();
    // A user's move of the block, a step of the editor's history.
    void moveBlock(const QString& tag, QPointF to);
    // Waits for the next write to end; returns its error ("" on success).
    QString waitForWrite(AutosaveController& autosave);
    // A copy left by an editor that crashed, of `text` under `original`.
    QString leaveCopy(const QByteArray& text, const QString& original);

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<EditorFixture> m_f;
    std::unique_ptr<RecoverySession> m_session;
};

void TestAutosave::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
    RecoverySession::storeSeconds(RecoverySession::kDefaultSeconds);
    m_session = std::make_unique<RecoverySession>(w(), recoveryFolder());
}

void TestAutosave::cleanup()
{
    m_session.reset();
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(", ")));
    m_f.reset();
}

QString TestAutosave::openAndEdit()
{
    const QString path = FlowText::straight({{"START"}, {"OUTPUT", "Hello"}, {"STOP"}})
                             .writeTo(m_f->folder.path(), "hello.ztp");
    if (!m_f->doc().load_FILE(path))
        return QString();
    moveBlock("id2", QPointF(300, 220));
    return path;
}

void TestAutosave::moveBlock(const QString& tag, QPointF to)
{
    const cBlock* block = m_f->doc().theBlockCollection.findByTag(tag).get();
    w().history()->push(
        new MoveBlocksCommand(m_f->doc(), {{tag, QPointF(block->shapeLeft(), block->shapeTop()), to}}, 0));
}

QString TestAutosave::waitForWrite(AutosaveController& autosave)
{
    QSignalSpy written(&autosave, &AutosaveController::copyWritten);
    if (!written.wait(30000))
        return "no write";
    return written.first().first().toString();
}

QString TestAutosave::leaveCopy(const QByteArray& text, const QString& original)
{
    RecoveryStore gone(recoveryFolder());
    QString error;
    gone.write(text, original, &error);
    return gone.owner();
}

void TestAutosave::aCopyHoldsTheEditAndASaveRemovesIt()
{
    const QString path = openAndEdit();
    QVERIFY(m_f->doc().bModified);
    AutosaveController& autosave = m_session->autosave();
    autosave.setInterval(std::chrono::milliseconds(20));
    QCOMPARE(waitForWrite(autosave), QString());
    const RecoveryStore& store = m_session->store();
    const QString owner = store.owner();
    QCOMPARE(recoveryFiles(), (QStringList{owner + ".json", owner + ".ztp"}));
    QCOMPARE(readAll(recoveryFolder() + owner + ".ztp"), FlowFileWriter::serialize(m_f->doc()));
    QVERIFY(readAll(recoveryFolder() + owner + ".json").contains(QFileInfo(path).fileName().toUtf8()));

    // Unchanged since the last copy: the timer writes nothing more.
    QSignalSpy written(&autosave, &AutosaveController::copyWritten);
    autosave.writeNow();
    autosave.waitForWorker();
    QCoreApplication::processEvents();
    QCOMPARE(written.count(), 0);

    autosave.setInterval(std::chrono::milliseconds(0));
    w().fileSave();
    autosave.waitForWorker();
    QVERIFY(!m_f->doc().bModified);
    QCOMPARE(recoveryFiles(), QStringList());
    // The lock stays while the editor runs.
    QVERIFY(QFileInfo::exists(recoveryFolder() + owner + ".lock"));
}

void TestAutosave::closingWithoutSavingRemovesTheCopy()
{
    openAndEdit();
    AutosaveController& autosave = m_session->autosave();
    autosave.writeNow();
    QCOMPARE(waitForWrite(autosave), QString());
    QCOMPARE(recoveryFiles().size(), 2);

    // Cancel keeps the flow and its copy; don't save gives both up.
    m_f->prompts.answers << Answer::Cancel << Answer::No;
    QVERIFY(!w().askSaveChanges());
    autosave.waitForWorker();
    QCOMPARE(recoveryFiles().size(), 2);
    QVERIFY(w().askSaveChanges());
    autosave.waitForWorker();
    QCOMPARE(recoveryFiles(), QStringList());
}

void TestAutosave::aRunStartWritesACopyEvenWithTimedCopiesOff()
{
    openAndEdit();
    AutosaveController& autosave = m_session->autosave();
    autosave.setInterval(std::chrono::milliseconds(0));
    const QByteArray text = FlowFileWriter::serialize(m_f->doc());
    w().EnableEditing(false);
    QCOMPARE(waitForWrite(autosave), QString());
    QCOMPARE(readAll(recoveryFolder() + m_session->store().owner() + ".ztp"), text);
    w().EnableEditing(true);
}

void TestAutosave::anUnwritableDataFolderIsOneStatusLine_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("read-only folder") << true;
    QTest::newRow("a file in the folder's place") << false;
}

void TestAutosave::anUnwritableDataFolderIsOneStatusLine()
{
    QFETCH(bool, readOnlyFolder);
    const QString zentrel = dataHome() + "/zentrel";
    if (readOnlyFolder) {
        QVERIFY(QDir().mkpath(zentrel));
        // Root writes anywhere: the write is then made as the user nobody.
        chmod(QFile::encodeName(dataHome()).constData(), 0755);
        chmod(QFile::encodeName(zentrel).constData(), 0555);
    } else {
        QVERIFY(writeAll(zentrel, "in the way"));
    }
    openAndEdit();
    AutosaveController& autosave = m_session->autosave();
    const bool asNobody = readOnlyFolder && geteuid() == 0;
    // glibc changes the user of every thread, the writing one too.
    if (asNobody)
        QCOMPARE(seteuid(65534), 0);
    autosave.writeNow();
    const QString error = waitForWrite(autosave);
    if (asNobody)
        QCOMPARE(seteuid(0), 0);
    chmod(QFile::encodeName(zentrel).constData(), 0755);
    QVERIFY(!error.isEmpty());
    QVERIFY(error != "no write");
    QCOMPARE(w().statusBar()->currentMessage(), "The recovery copy could not be written: " + error);
    QVERIFY(!QFileInfo::exists(recoveryFolder()));
    // Nothing else: no box, no message, the flow still unsaved and editable.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY2(top == &w() || !top->isVisible(), qPrintable(top->objectName()));
    QCOMPARE(m_f->messages(), QStringList());
    QVERIFY(m_f->doc().bModified);
    QVERIFY(w().mnuSave->isEnabled());

    // The same trouble again is not shown again; a copy that goes through
    // later is written as usual.
    moveBlock("id2", QPointF(310, 230));
    w().statusBar()->clearMessage();
    if (readOnlyFolder) {
        chmod(QFile::encodeName(zentrel).constData(), 0555);
        if (asNobody)
            QCOMPARE(seteuid(65534), 0);
    }
    autosave.writeNow();
    const QString again = waitForWrite(autosave);
    if (asNobody)
        QCOMPARE(seteuid(0), 0);
    chmod(QFile::encodeName(zentrel).constData(), 0755);
    QCOMPARE(again, error);
    QCOMPARE(w().statusBar()->currentMessage(), QString());
}

void TestAutosave::recoverRestoresTheExactTextUnderTheOriginalsPath()
{
    // The copy's text is what the editor wrote for an edited flow.
    const QString original = openAndEdit();
    const QByteArray saved = readAll(original);
    const QByteArray text = FlowFileWriter::serialize(m_f->doc());
    QVERIFY(text != saved);
    QVERIFY(w().openFlow(original, false));
    const QString crashed = leaveCopy(text, original);

    QPointer<DocumentRecoveryDialog> dialog = m_session->offerCrashedCopies();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), "Document Recovery");
    QCOMPARE(dialog->list->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = dialog->list->topLevelItem(0);
    QCOMPARE(row->text(0), "hello.ztp");
    QCOMPARE(row->text(1), QDir::toNativeSeparators(original));
    QVERIFY(!row->text(2).isEmpty());
    QCOMPARE(row->text(3), "No");
    // Offered, nothing taken yet.
    QCOMPARE(readAll(recoveryFolder() + crashed + ".ztp"), text);

    QVERIFY(dialog->recover(0));
    QCOMPARE(FlowFileWriter::serialize(m_f->doc()), text);
    QVERIFY(m_f->doc().bModified);
    QCOMPARE(m_f->doc().currentFile, original);
    QCOMPARE(w().windowTitle(), "hello.ztp");
    // This editor's copy replaces the crashed one.
    const QString owner = m_session->store().owner();
    QCOMPARE(recoveryFiles(), (QStringList{owner + ".json", owner + ".ztp"}));
    QCOMPARE(readAll(recoveryFolder() + owner + ".ztp"), text);
    // The last choice made closes the window.
    QTRY_VERIFY(!dialog);

    // Save writes to the original, byte for byte the recovered text.
    w().fileSave();
    QCOMPARE(readAll(original), text);
    QVERIFY(!m_f->doc().bModified);
    m_session->autosave().waitForWorker();
    QCOMPARE(recoveryFiles(), QStringList());
}

void TestAutosave::saveAsAndDiscardEachTakeOneCopy()
{
    const QString first = leaveCopy("first\r\n", QString());
    QTest::qWait(5); // the copies are listed oldest first
    const QString gone = m_f->folder.path() + "/gone.ztp";
    QVERIFY(writeAll(gone, "saved"));
    const QString second = leaveCopy("second\r\n", gone);
    QVERIFY(QFile::remove(gone));

    QPointer<DocumentRecoveryDialog> dialog = m_session->offerCrashedCopies();
    QVERIFY(dialog);
    QCOMPARE(dialog->list->topLevelItemCount(), 2);
    QCOMPARE(dialog->list->topLevelItem(0)->text(0), "Untitled");
    QCOMPARE(dialog->list->topLevelItem(1)->text(0), "gone.ztp");
    // Its original has gone since.
    QCOMPARE(dialog->list->topLevelItem(1)->text(3), "Yes");

    // A cancelled Save As keeps the copy.
    const QString elsewhere = m_f->folder.path() + "/elsewhere.ztp";
    QString answer;
    dialog->setAskPath([&](QWidget*, const QString&) { return answer; });
    QVERIFY(!dialog->saveAs(0));
    QCOMPARE(recoveryFiles().size(), 4);
    answer = elsewhere;
    QVERIFY(dialog->saveAs(0));
    QCOMPARE(readAll(elsewhere), "first\r\n");
    QCOMPARE(recoveryFiles(), (QStringList{second + ".json", second + ".ztp"}));

    QVERIFY(dialog->discard(0));
    QCOMPARE(recoveryFiles(), QStringList());
    // The open flow was never touched.
    QVERIFY(!m_f->doc().bModified);
    // The last choice made closes the window.
    QTRY_VERIFY(!dialog);
    Q_UNUSED(first);
}

void TestAutosave::closingTheWindowKeepsTheCopiesForTheNextStart()
{
    const QString crashed = leaveCopy("kept\r\n", QString());
    QPointer<DocumentRecoveryDialog> dialog = m_session->offerCrashedCopies();
    QVERIFY(dialog);
    dialog->cmdClose->click();
    QTRY_VERIFY(!dialog);
    QCOMPARE(recoveryFiles(), (QStringList{crashed + ".json", crashed + ".ztp"}));
    // An editor that ends normally takes only its own copy with it.
    openAndEdit();
    m_session->autosave().writeNow();
    QCOMPARE(waitForWrite(m_session->autosave()), QString());
    QCOMPARE(recoveryFiles().size(), 4);
    m_session.reset();
    QCOMPARE(recoveryFiles(), (QStringList{crashed + ".json", crashed + ".ztp"}));
    RecoveryStore next(recoveryFolder());
    QCOMPARE(next.crashedCopies().size(), 1);
}

void TestAutosave::anUnconfirmedProgramWindowIsKeptAndRecovered()
{
    const QString path = FlowText()
                             .block("id1", "START")
                             .block("id2", "WINDOW", {}, {}, {}, 0, 100, 120)
                             .line("id1", "id2")
                             .writeTo(m_f->folder.path(), "window.ztp");
    QVERIFY(m_f->doc().load_FILE(path));
    cBlock* block = m_f->doc().theBlockCollection.findByTag("id2").get();
    moveBlock("id2", QPointF(140, 160));
    RecentValues recent;
    auto editor = std::make_unique<WindowEditor>(m_f->doc(), recent, &w());
    editor->setBlock(block);
    editor->show();
    AutosaveController& autosave = m_session->autosave();
    editor->cmdAdd_Click(0);
    const BlockAction definition = editor->definition();
    QVERIFY(!definition.zParam2.isEmpty());
    autosave.writeNow();
    QCOMPARE(waitForWrite(autosave), QString());
    const QString owner = m_session->store().owner();
    // The flow as edited, and the window beside it.
    QCOMPARE(readAll(recoveryFolder() + owner + ".ztp"), FlowFileWriter::serialize(m_f->doc()));
    const QJsonObject side = QJsonDocument::fromJson(readAll(recoveryFolder() + owner + ".json")).object();
    const QStringList window = {"id2", definition.zParam1, definition.zParam2, definition.zParam3};
    QCOMPARE(side.value("unsavedWindow").toVariant().toStringList(), window);

    // Cancelled: the next copy holds the flow alone.
    editor.reset();
    autosave.writeNow();
    QCOMPARE(waitForWrite(autosave), QString());
    QVERIFY(!readAll(recoveryFolder() + owner + ".json").contains("unsavedWindow"));
    m_f->prompts.answers << Answer::No;
    QVERIFY(w().askSaveChanges());
    autosave.waitForWorker();
    QCOMPARE(recoveryFiles(), QStringList());

    // Recovered, the block gets the definition it was being given.
    {
        RecoveryStore crashed(recoveryFolder());
        QString error;
        QVERIFY(crashed.write(readAll(path), path, &error, window));
    }
    DocumentRecoveryDialog* dialog = m_session->offerCrashedCopies();
    QVERIFY(dialog);
    // The open flow is given up for the recovered one.
    m_f->prompts.answers << Answer::No;
    QVERIFY(dialog->recover(0));
    cBlock* recovered = m_f->doc().theBlockCollection.findByTag("id2").get();
    QCOMPARE(recovered->zParam1, definition.zParam1);
    QCOMPARE(recovered->zParam2, definition.zParam2);
    QCOMPARE(recovered->zParam3, definition.zParam3);
    QVERIFY(m_f->doc().bModified);
}

void TestAutosave::theIntervalIsAnOption()
{
    QCOMPARE(m_session->autosave().interval().count(), 30000);
    QVERIFY(m_session->mnuOptions);
    QVERIFY(w().mnuEdit->actions().contains(m_session->mnuOptions));

    OptionsDialog dialog;
    dialog.setAutosaveSeconds(0);
    QVERIFY(!dialog.chkAutosave->isChecked());
    QCOMPARE(dialog.autosaveSeconds(), 0);
    dialog.chkAutosave->setChecked(true);
    dialog.txtAutosaveSeconds->setValue(5);
    QCOMPARE(dialog.autosaveSeconds(), 10);
    dialog.txtAutosaveSeconds->setValue(6000);
    QCOMPARE(dialog.autosaveSeconds(), 600);

    // What the settings store holds, and what a hand-edited value means.
    const QList<QPair<int, int>> stored = {{45, 45}, {0, 0}, {-3, 0}, {3, 10}, {100000, 600}};
    for (const auto& [value, seconds] : stored) {
        RecoverySession::storeSeconds(value);
        QCOMPARE(RecoverySession::storedSeconds(), seconds);
    }
    RecoverySession::storeSeconds(0);
    RecoverySession off(w(), recoveryFolder());
    QCOMPARE(off.autosave().interval().count(), 0);
}

QTEST_MAIN(TestAutosave)
#include "tst_Autosave.moc"
