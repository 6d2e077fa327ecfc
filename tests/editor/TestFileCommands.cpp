// New, Load, the examples, Save, Save As and closing the window.
#include "BlockWidget.h"
#include "Canvas.h"
#include "ConnectionView.h"
#include "DeleteBlocksCommand.h"
#include "EditorFixture.h"
#include "FlowText.h"
#include "GShape.h"
#include "MainWindow.h"
#include "SelectionFrame.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QObject>
#include <QTest>
#include <QToolButton>

#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

#include <unistd.h>

using Answer = IProjectPrompts::Answer;

// Runs the window's file commands against a fresh EditorFixture for each test and compares the
// document, the title, the files on disk and the questions asked with what the command should
// leave. A test queues its dialog answers in m_f->prompts before it triggers the command, in the
// lists the command will draw from. cleanup then fails the test if an unexpected prompt was
// recorded or if an open path, save path or answer is left over, so a test queues just what will
// be asked for. writeTemplate gives a flow of two blocks and buildSmallFlow one of three, so a
// block count tells which of them is on the canvas.
class TestFileCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveAsThenLoadRoundTrip();
    void saveOnNamedFlowWritesWithoutDialog();
    void cancelledDialogsChangeNothing();
    void newLoadsTemplateUntitled();
    void newWithoutTemplateKeepsFlowUntitled();
    void unsavedChangesPrompt_data();
    void unsavedChangesPrompt();
    void examples();
    void closingAsks();
    void aReadOnlyProgramFolderSendsTheUserToTheirDocuments();
    void exportPython();

private:
    MainWindow& w() { return *m_f->window; }
    void writeTemplate();
    void buildSmallFlow();
    std::unique_ptr<EditorFixture> m_f;
};

// Qt Test calls this before each test and each data row, and skips the test function when a check
// in here fails.
void TestFileCommands::init()
{
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
}

void TestFileCommands::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(", ")));
    QVERIFY2(m_f->prompts.openPaths.isEmpty() && m_f->prompts.savePaths.isEmpty() &&
                 m_f->prompts.answers.isEmpty(),
             "a scripted answer was not asked for");
    // Released here rather than by the next init, where the assignment would build the new fixture
    // before destroying the old one and two windows would exist for a moment.
    m_f.reset();
}

// STOP is written first on purpose: Start is then block 2, and a test can tell "the Start block is
// selected" from "the first block is selected".
void TestFileCommands::writeTemplate()
{
    FlowText()
        .block(QStringLiteral("id1"), QStringLiteral("STOP"), {}, {}, {}, 2, 200, 300)
        .block(QStringLiteral("id2"), QStringLiteral("START"), {}, {}, {}, 2, 200, 40)
        .line(QStringLiteral("id2"), QStringLiteral("id1"))
        .writeTo(m_f->folder.path(), QStringLiteral("NEW_TEMPLATE.ztp"));
}

// Leaves three blocks, two connections and a modified, untitled flow. Connect follows each
// placement directly because it joins the block just placed to the one before it; placing all
// three first would lose the pair Start and junction.
void TestFileCommands::buildSmallFlow()
{
    m_f->place(w().cmdStart, QPoint(100, 40));
    m_f->place(w().cmdJunction, QPoint(80, 120));
    w().Connect();
    m_f->place(w().cmdEnd, QPoint(100, 260));
    w().Connect();
}

void TestFileCommands::saveAsThenLoadRoundTrip()
{
    buildSmallFlow();
    const QString path = m_f->folder.filePath(QStringLiteral("flow.ztp"));
    m_f->prompts.savePaths << path;

    // The flow is still untitled and gets its name from the queued path. The checks below cover
    // each thing a save settles: file, name, title, folder and the modified flag.
    w().mnuSaveAs->trigger();

    QVERIFY(QFile::exists(path));
    QCOMPARE(m_f->doc().currentFile, path);
    QCOMPARE(w().windowTitle(), QStringLiteral("flow.ztp"));
    QCOMPARE(m_f->doc().currentFolder, m_f->programFolder());
    QVERIFY(!m_f->doc().bModified);
    // prompts.folders holds the folder each file dialog was opened in, so a list of one entry also
    // shows that there was one dialog.
    QCOMPARE(m_f->prompts.folders, QStringList{m_f->programFolder()});

    // Replace the canvas with something else, then load the file back.
    w().history()->push(new DeleteBlocksCommand(m_f->doc(), QStringLiteral("Delete Block"),
                                                FlowPieces::of(m_f->doc(), {m_f->blockAt(3)->TagID()})));
    // The deletion changed the flow, and Load would ask about saving it. No answer is queued for
    // that question, so the flow is marked as saved first.
    m_f->markSaved();
    m_f->prompts.openPaths << path;
    w().mnuLoad->trigger();

    // Three again, although a block was deleted after saving: the content comes from the file and
    // replaces the canvas instead of adding to it.
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 3);
    QCOMPARE(m_f->doc().shapeCount, qint16(3));
    QCOMPARE(m_f->doc().theLineCollection.Count(), 2);
    QCOMPARE(m_f->doc().selectedIndex, -1);
    QCOMPARE(m_f->doc().prevSelectedIndex, -1);
    QVERIFY(!w().shp_Selector->isVisible());
    QVERIFY(!m_f->doc().bModified);
    QCOMPARE(w().windowTitle(), QStringLiteral("flow.ztp"));
    cBlock* junction = m_f->blockAt(2);
    QCOMPARE(junction->zAction, QStringLiteral("IF_EQUAL"));
    // Placed centred on the grid: its centre line at 140.
    QCOMPARE(junction->shapeLeft(), 84.0f);
    // The junction was dropped at (80, 120). Its top stays at 120 while its left edge moves to 84,
    // which is 56 short of the centre line at 140.
    QCOMPARE(junction->shapeTop(), 120.0f);
    QCOMPARE(junction->Shape(), qint16(92));
    // Items count from 1, so this is the connection from the junction to End. buildSmallFlow gives
    // no caption itself: Connect supplied the YES, and it has to survive the file.
    QCOMPARE(m_f->doc().theLineCollection.Item(2)->sCaption(), QStringLiteral("YES"));
    // Loaded connections are routed and drawn.
    ConnectionView* second = w().canvas->connection(2);
    QVERIFY(second->isLineShown());
    QVERIFY(second->isLabelShown());
    // End was dropped at y 260 and shares the junction's centre line, so the line comes down
    // straight at x 140 and stops at End's top edge.
    QCOMPARE(second->line().p2(), QPointF(140, 260));
    // Only the blocks of the loaded flow are shown.
    int shown = 0;
    for (GShape* control : w().canvas->shp())
        shown += control->isVisible() ? 1 : 0;
    QCOMPARE(shown, 3);
}

void TestFileCommands::saveOnNamedFlowWritesWithoutDialog()
{
    buildSmallFlow();
    const QString path = m_f->folder.filePath(QStringLiteral("named.ztp"));
    m_f->prompts.savePaths << path;
    w().mnuSave->trigger(); // untitled: behaves as Save As
    QVERIFY(QFile::exists(path));
    // With the first file gone, finding it again below proves that the second Save wrote it.
    QFile::remove(path);

    // A further block makes the flow modified again, so that the cleared flag after the next Save
    // means something.
    m_f->place(w().cmdAction, QPoint(300, 300));
    QVERIFY(m_f->doc().bModified);
    w().mnuSave->trigger(); // named: no dialog
    QVERIFY(QFile::exists(path));
    QVERIFY(!m_f->doc().bModified);
}

// An empty path in the queue stands for a dialog that was cancelled.
void TestFileCommands::cancelledDialogsChangeNothing()
{
    buildSmallFlow();
    m_f->prompts.savePaths << QString();
    w().mnuSaveAs->trigger();
    QCOMPARE(m_f->doc().currentFile, QString());
    QVERIFY(m_f->doc().bModified);

    // Load asks about the modified flow first and opens its dialog after the No. Since that dialog
    // is cancelled, the three blocks must still be there: the canvas may not be emptied before a
    // file has been chosen.
    m_f->prompts.answers << Answer::No;
    m_f->prompts.openPaths << QString();
    w().mnuLoad->trigger();
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 3);
    QVERIFY(m_f->messages().isEmpty());
}

void TestFileCommands::newLoadsTemplateUntitled()
{
    writeTemplate();
    w().mnuNew->trigger();
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 2);
    // The flow came from the template file but does not keep its name. If it did, the next Save
    // would write over the template.
    QCOMPARE(m_f->doc().currentFile, QString());
    QCOMPARE(w().windowTitle(), QString());
    QCOMPARE(m_f->doc().title, QString());
    // The template's Start block is current.
    QCOMPARE(m_f->doc().selectedIndex, 2);
    QCOMPARE(m_f->doc().prevSelectedIndex, -1);
    QVERIFY(!w().shp_Selector->isVisible());
    QVERIFY(!m_f->doc().bModified);
}

void TestFileCommands::newWithoutTemplateKeepsFlowUntitled()
{
    buildSmallFlow();
    const QString path = m_f->folder.filePath(QStringLiteral("kept.ztp"));
    m_f->prompts.savePaths << path;
    // Saving gives the flow a name to lose and clears the modified flag, so fileNew below asks no
    // question.
    w().fileSaveAs();

    w().fileNew();
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 3);
    QCOMPARE(m_f->doc().currentFile, QString());
    QCOMPARE(w().windowTitle(), QString());
    // Start is block 1 in this flow and block 2 in the template, so the selection follows the
    // Start block and not a fixed index. Before fileNew, the block placed last was End, number 3.
    QCOMPARE(m_f->doc().selectedIndex, 1);
}

// Only Cancel stops the command. Yes goes on even when the Save As that follows it is cancelled.
// The answer travels through the table as an int and is cast back in the test.
void TestFileCommands::unsavedChangesPrompt_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("Yes, save cancelled") << int(Answer::Yes) << true;
    QTest::newRow("No") << int(Answer::No) << true;
    QTest::newRow("Cancel") << int(Answer::Cancel) << false;
}

void TestFileCommands::unsavedChangesPrompt()
{
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    writeTemplate();
    buildSmallFlow();
    m_f->prompts.answers << Answer(answer);
    // The flow is untitled, so Yes leads to Save As, which needs a path. The other rows must not
    // queue one, since cleanup rejects a path nobody asked for.
    if (Answer(answer) == Answer::Yes)
        m_f->prompts.savePaths << QString(); // Save As is cancelled

    w().mnuNew->trigger();

    // A question is recorded as its title and its text joined by a bar. A flow without a file is
    // called Untitled in it.
    QCOMPARE(m_f->prompts.questions,
             QStringList{QStringLiteral("Save changes?|Project Untitled isn't saved!\r\n\r\nSave changes?")});
    // Two blocks are the template's, three the small flow's, which shows whether New went ahead.
    QCOMPARE(m_f->doc().theBlockCollection.Count(), goesOn ? 2 : 3);

    // Nothing changed since: no question at all.
    m_f->markSaved();
    w().mnuNew->trigger();
    QCOMPARE(m_f->prompts.questions.size(), 1);
}

void TestFileCommands::examples()
{
    QCOMPARE(w().mnuExample.size(), 15);
    QCOMPARE(w().mnuExample.first()->text(), QStringLiteral("Factorial Calculation (Recursive)"));
    QCOMPARE(w().mnuExample.at(6)->text(), QStringLiteral("Hello World"));
    QCOMPARE(w().mnuExample.at(13)->text(), QStringLiteral("Test of Screen Scrolling"));
    // For an action this reports its own visible setting, so the check holds while the menu is
    // closed. Indexes run from 0 to 14; entry 13 is offered and the last one is hidden.
    QVERIFY(w().mnuExample.at(13)->isVisible());
    QVERIFY(!w().mnuExample.last()->isVisible());

    // Missing example: reported with its path.
    w().mnuExample.first()->trigger();
    // programFolder() already ends with a separator, which is why "Examples/" is appended without
    // one in front.
    QCOMPARE(m_f->messages(), QStringList{QStringLiteral("Error loading example: ") + m_f->programFolder() +
                                          QStringLiteral("Examples/factorial.ztp")});

    QDir(m_f->folder.path()).mkdir(QStringLiteral("Examples"));
    FlowText()
        .block(QStringLiteral("id1"), QStringLiteral("START"), {}, {}, {}, 2, 200, 40)
        .block(QStringLiteral("id2"), QStringLiteral("OUTPUT"), QStringLiteral("Hello World"), {}, {}, 91,
               190, 110, 124, 40)
        .line(QStringLiteral("id1"), QStringLiteral("id2"))
        .writeTo(m_f->folder.filePath(QStringLiteral("Examples")), QStringLiteral("test00_hello.ztp"));
    // The count of messages stays at the one from the missing example, so this load reported
    // nothing. Unlike New, opening an example selects no block.
    w().mnuExample.at(6)->trigger();
    QCOMPARE(m_f->messages().size(), 1);
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 2);
    QCOMPARE(w().windowTitle(), QStringLiteral("test00_hello.ztp"));
    QCOMPARE(m_f->doc().selectedIndex, -1);
}

void TestFileCommands::closingAsks()
{
    buildSmallFlow();
    m_f->prompts.answers << Answer::Cancel;
    // close() returns false when the window refuses to close, here because the question was
    // answered with Cancel.
    QVERIFY(!w().close());
    QVERIFY(w().isVisible());
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 3);

    m_f->prompts.answers << Answer::No;
    // Exit asks the same question as closing the window. The flow is still modified after the
    // Cancel, which makes this the second question.
    w().mnuExit->trigger();
    QVERIFY(!w().isVisible());
    QCOMPARE(m_f->prompts.questions.size(), 2);
}

void TestFileCommands::aReadOnlyProgramFolderSendsTheUserToTheirDocuments()
{
    // An installed program: its folder, with the template and the examples,
    // readable by everybody and writable by nobody but root.
    writeTemplate();
    QDir(m_f->folder.path()).mkdir(QStringLiteral("Examples"));
    FlowText()
        .block(QStringLiteral("id1"), QStringLiteral("START"), {}, {}, {}, 2, 200, 40)
        .block(QStringLiteral("id2"), QStringLiteral("STOP"), {}, {}, {}, 2, 200, 140)
        .line(QStringLiteral("id1"), QStringLiteral("id2"))
        .writeTo(m_f->folder.filePath(QStringLiteral("Examples")), QStringLiteral("test00_hello.ztp"));
    // The execute bits let a folder be entered; without them the template and the examples could
    // not be opened. The owner has no write bit either, so the test also works for an ordinary
    // user who owns the folder.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(m_f->folder.filePath(QStringLiteral("Examples")), readOnly));
    QVERIFY(QFile::setPermissions(m_f->folder.path(), readOnly));

    // The pupil's home, theirs to write.
    QTemporaryDir home;
    // Each hex digit is one class, owner, user, group and other, and 7 grants it read, write and
    // execute. A QTemporaryDir is open to its owner alone, so another user id could not enter it
    // otherwise.
    QVERIFY(QFile::setPermissions(home.path(), QFileDevice::Permissions(0x7777)));
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // On Linux the Documents folder can be set in a file under the configuration folder. With the
    // variable unset that file is looked for below the new HOME, and the real user's setting has
    // no effect.
    qunsetenv("XDG_CONFIG_HOME");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + '/';
    QVERIFY(documents.startsWith(home.path()));

    // Root may write anywhere: the pupil is somebody else then.
    const bool root = geteuid() == 0;
    // Only the effective user id changes. The real id stays root, which is what permits the switch
    // back afterwards. When the tests do not run as root, act is simply called.
    const auto asPupil = [root](const std::function<void()>& act) {
        if (root)
            QCOMPARE(seteuid(65534), 0);
        act();
        if (root)
            QCOMPARE(seteuid(0), 0);
    };

    m_f->prompts.openPaths << QString();
    asPupil([&] { w().mnuLoad->trigger(); });
    QCOMPARE(m_f->prompts.folders.last(), documents);

    // New still reads the template from the read-only folder, hence two blocks, but the folder for
    // saving becomes the pupil's Documents.
    asPupil([&] { w().mnuNew->trigger(); });
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 2);
    QCOMPARE(m_f->doc().currentFolder, documents);

    // Save on an example offers Save As in the pupil's folder.
    asPupil([&] { w().mnuExample.at(6)->trigger(); });
    QCOMPARE(w().windowTitle(), QStringLiteral("test00_hello.ztp"));
    const QString copy = documents + QStringLiteral("hello.ztp");
    // The example has a file name, and Save on a named flow normally asks nothing. Here it must
    // ask for a path, because the example's own folder cannot be written.
    m_f->prompts.savePaths << copy;
    asPupil([&] { w().mnuSave->trigger(); });
    QCOMPARE(m_f->prompts.folders.last(), documents);
    QVERIFY(QFile::exists(copy));
    QCOMPARE(m_f->doc().currentFile, copy);

    qputenv("HOME", oldHome);
    if (!oldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", oldConfig);
    // Write permission comes back so that the fixture's temporary folder can be emptied and
    // removed.
    QVERIFY(QFile::setPermissions(m_f->folder.path(), readOnly | QFileDevice::WriteOwner));
    QVERIFY(QFile::setPermissions(m_f->folder.filePath(QStringLiteral("Examples")),
                                  readOnly | QFileDevice::WriteOwner));
}

void TestFileCommands::exportPython()
{
    buildSmallFlow();
    // The program is made from the saved file: an untitled flow is offered
    // a save first, and without one nothing is exported.
    const QString saveFirst =
        QStringLiteral("Export Python|The Python program is made from the saved flow. Save the flow now?");
    m_f->prompts.answers << Answer::No;
    w().mnuExportPython->trigger();
    QCOMPARE(m_f->prompts.questions, QStringList{saveFirst});
    QVERIFY(m_f->messages().isEmpty());
    QVERIFY(m_f->doc().currentFile.isEmpty());

    // Yes saves it as the user names it, then exports it.
    const QString flow = m_f->folder.filePath(QStringLiteral("small.ztp"));
    const QString program = m_f->folder.filePath(QStringLiteral("small.py"));
    m_f->prompts.answers << Answer::Yes;
    m_f->prompts.savePaths << flow;
    m_f->prompts.pythonPaths << program;
    // Emptied so that the comparison below sees just the two dialogs of this export: the one for
    // the flow and then the one for the program.
    m_f->prompts.folders.clear();
    w().mnuExportPython->trigger();
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    QCOMPARE(m_f->prompts.questions, (QStringList{saveFirst, saveFirst}));
    QCOMPARE(m_f->doc().currentFile, flow);
    QVERIFY(!m_f->doc().bModified);
    QCOMPARE(m_f->prompts.folders, (QStringList{m_f->programFolder(), m_f->programFolder()}));
    QVERIFY(m_f->messages().isEmpty());
    // The status bar says where the program went.
    QCOMPARE(w().statusBar()->currentMessage(),
             QStringLiteral("Exported to ") + QDir::toNativeSeparators(program));
    QFile written(program);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray source = written.readAll();
    QVERIFY(source.startsWith("#!/usr/bin/env python3\n"));
    QVERIFY(source.contains("def flow_small():"));

    // A cancelled dialog writes nothing; a file that cannot be written is reported.
    m_f->prompts.pythonPaths << QString() << m_f->folder.filePath(QStringLiteral("missing/small.py"));
    // The flow is named and unmodified by now, so no question comes first. This call takes the
    // empty path; the next one takes a path in a folder that does not exist, so the file cannot be
    // opened.
    w().mnuExportPython->trigger();
    QCOMPARE(m_f->messages().size(), 0);
    w().mnuExportPython->trigger();
    QCOMPARE(m_f->messages().size(), 1);
    QVERIFY(m_f->messages().back().contains(QStringLiteral("cannot be written")));
}

QTEST_MAIN(TestFileCommands)
#include "TestFileCommands.moc"
