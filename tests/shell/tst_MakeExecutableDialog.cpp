/*
 * Drives the dialog that makes a program out of a flow, first alone and then from the main
 * window's menu. In most tests its file choosers and notices are replaced by functions that record
 * what they were asked and return a prepared answer, so no second window opens. The real choosers
 * are tested separately: ModalDriver is given the actions to carry out on the next dialog before
 * the call that shows it. Errors from making the program are expected in the message sink, while
 * hints and the success text come as notices.
 */
#include "EditorRunHost.h"
#include "MainWindow.h"
#include "MakeExecutableDialog.h"
#include "ModalDriver.h"
#include "RecordingSink.h"
#include "TestFiles.h"
#include "ZentrelContext.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using TestFiles::readAll;
using TestFiles::writeAll;

} // namespace

// Qt Test calls init before and cleanup after each test, so every test gets a new folder and a new
// dialog.
class TestMakeExecutableDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void captionsAndControls();
    void browsingFillsTheFlowOnlyWhenOneIsChosen();
    void createWithoutAFlowAsksForOne_data();
    void createWithoutAFlowAsksForOne();
    void cancellingTheTargetCreatesNothing();
    void createMakesTheProgramAndHides();
    void failureIsReportedAndTheDialogStays();
    void openDialogOffersFlowsFromTheProgramFolder();
    void saveDialogStartsAtProgram1AndAsksBeforeReplacing();
    void menuOpensOneDialogOwnedByTheMainWindow();
    void startsWithTheOpenFlow();

private:
    // Ends in a slash, so file names can be appended directly.
    QString app() const { return m_dir->path() + "/app/"; }

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingSink m_sink;
    std::unique_ptr<MakeExecutableDialog> m_dialog;
    // What the prompts were asked, and what they answer.
    QStringList m_asked;
    // An empty answer stands for a chooser that was cancelled, which is what init sets up.
    QString m_flowAnswer;
    QString m_targetAnswer;
};

void TestMakeExecutableDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(app()));
    // Plain text does for the program, since making an executable copies its bytes and the tests
    // compare them without starting it.
    QVERIFY(writeAll(app() + "zentrel", "the program"));
    // The test object lives through all tests, so whatever the last one recorded or prepared has
    // to go.
    m_sink.messages.clear();
    m_asked.clear();
    m_flowAnswer.clear();
    m_targetAnswer.clear();
    m_dialog = std::make_unique<MakeExecutableDialog>(&m_sink, nullptr, app() + "zentrel");
    MakeExecutableDialog::Prompts prompts;
    // The owner is written into the record as well: a chooser opened for another window gives a
    // different text and fails the comparison.
    prompts.openFlow = [this](QWidget* owner, const QString& folder) {
        m_asked << (owner == m_dialog.get() ? "open " : "open for another owner ") + folder;
        return m_flowAnswer;
    };
    prompts.saveTarget = [this](QWidget*, const QString& folder, const QString& preset) {
        m_asked << "save " + folder + preset;
        return m_targetAnswer;
    };
    prompts.notice = [this](QWidget*, const QString& text) { m_asked << "notice " + text; };
    m_dialog->setPrompts(prompts);
    m_dialog->show();
    // The clicks and the visibility checks that follow need a dialog that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

// The dialog goes first, as it was given a path inside the folder that is removed next.
void TestMakeExecutableDialog::cleanup()
{
    m_dialog.reset();
    m_dir.reset();
}

void TestMakeExecutableDialog::captionsAndControls()
{
    MakeExecutableDialog& d = *m_dialog;
    QCOMPARE(d.objectName(), QString("frmMakeExecutable"));
    QCOMPARE(d.windowTitle(), QString("Creation of an Executable File"));
    auto* label = d.findChild<QLabel*>("lblStartUpFlow");
    QVERIFY(label);
    QCOMPARE(label->text(), QString("Select Start-up flow:"));
    // QCOMPARE needs both sides to be of one type, hence the cast to the buddy's type.
    QCOMPARE(label->buddy(), static_cast<QWidget*>(d.txtStartUpFlow));
    QCOMPARE(d.txtStartUpFlow->objectName(), QString("txtStartUpFlow"));
    QCOMPARE(d.cmdGetStartFlow->text(), QString("..."));
    QCOMPARE(d.cmdMake->text(), QString("Create"));
    QCOMPARE(d.cmdCancel->text(), QString("Close"));
    QVERIFY(d.txtStartUpFlow->text().isEmpty());
    QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    // Closing hides the dialog without asking anything or showing a notice.
    QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QVERIFY(m_asked.isEmpty());
}

void TestMakeExecutableDialog::browsingFillsTheFlowOnlyWhenOneIsChosen()
{
    m_dialog->txtStartUpFlow->setText("typed.ztp");
    // The chooser answers with nothing here, as after a cancel, and the typed name must survive.
    QTest::mouseClick(m_dialog->cmdGetStartFlow, Qt::LeftButton);
    QCOMPARE(m_dialog->txtStartUpFlow->text(), QString("typed.ztp"));
    m_flowAnswer = "/home/ann/Flows/hello.ztp";
    QTest::mouseClick(m_dialog->cmdGetStartFlow, Qt::LeftButton);
    QCOMPARE(m_dialog->txtStartUpFlow->text(), m_flowAnswer);
    // Two clicks, two identical requests: the second still starts in the program folder, whatever
    // the field holds.
    QCOMPARE(m_asked, QStringList(2, "open " + app()));
}

void TestMakeExecutableDialog::createWithoutAFlowAsksForOne_data()
{
    QTest::addColumn<QString>("flow");
    QTest::newRow("empty") << "";
    // A name of blanks counts as no name, because the text is trimmed before it is tested.
    QTest::newRow("blanks") << "   ";
}

void TestMakeExecutableDialog::createWithoutAFlowAsksForOne()
{
    QFETCH(QString, flow);
    m_dialog->txtStartUpFlow->setText(flow);
    QTest::mouseClick(m_dialog->cmdMake, Qt::LeftButton);
    // The notice is the only request recorded, so the target was not asked for.
    QCOMPARE(m_asked, QStringList{"notice Select start-up flow!"});
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_sink.messages.isEmpty());
}

void TestMakeExecutableDialog::cancellingTheTargetCreatesNothing()
{
    m_dialog->txtStartUpFlow->setText("hello.ztp");
    QTest::mouseClick(m_dialog->cmdMake, Qt::LeftButton);
    // The chooser was opened with the preset name Program1, but its empty answer ends the attempt
    // with no notice and no error.
    QCOMPARE(m_asked, QStringList{"save " + app() + "Program1"});
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_sink.messages.isEmpty());
    // The folder still holds just the program that init wrote.
    QCOMPARE(QDir(app()).entryList(QDir::Files), QStringList{"zentrel"});
}

void TestMakeExecutableDialog::createMakesTheProgramAndHides()
{
    const QString out = m_dir->path() + "/out/";
    QVERIFY(QDir().mkpath(out));
    // The blanks around the path must be dropped. Of the path itself the settings keep the file
    // name alone, so hello.ztp is what the made program's settings name.
    m_dialog->txtStartUpFlow->setText("  /home/ann/Flows/hello.ztp ");
    m_targetAnswer = out + "Program1";
    QTest::mouseClick(m_dialog->cmdMake, Qt::LeftButton);
    // Success hides the dialog, while a failure or a cancelled chooser leaves it open for another
    // try.
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(m_sink.messages.isEmpty());
    QCOMPARE(readAll(out + "Program1"), QByteArray("the program"));
    QCOMPARE(readAll(out + "Program1.ini"),
             QByteArray("ASSOCIATE_IF_REQUIRED=NO\r\nENGLISH\r\nhello.ztp\r\n"));
    // What was written is listed.
    QCOMPARE(m_asked.last(),
             "notice The program is ready. Written:\n" + out + "Program1\n" + out + "Program1.ini");
}

void TestMakeExecutableDialog::failureIsReportedAndTheDialogStays()
{
    m_dialog->txtStartUpFlow->setText("hello.ztp");
    // The folder is deliberately not created, so making the program fails after a target was
    // chosen.
    m_targetAnswer = m_dir->path() + "/no such folder/Program1";
    QTest::mouseClick(m_dialog->cmdMake, Qt::LeftButton);
    QVERIFY(m_dialog->isVisible());
    // The failure arrives at the sink once, with the reason after a fixed first line.
    QCOMPARE(m_sink.messages.size(), 1);
    QVERIFY2(m_sink.messages[0] == "Error making executable: \r\nThe folder " + m_dir->path() +
                                       "/no such folder does not exist. Choose a folder of your own for the "
                                       "program.",
             qPrintable(m_sink.messages[0]));
}

void TestMakeExecutableDialog::openDialogOffersFlowsFromTheProgramFolder()
{
    // Set up before openFlow is called, because that call does not return until the chooser is
    // closed. The reject at the end of these checks closes it.
    ModalDriver::whenShown([this](QDialog& shown) {
        auto* files = qobject_cast<QFileDialog*>(&shown);
        QVERIFY(files);
        QCOMPARE(files->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(files->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(files->nameFilters(), (QStringList{"Zentrel Projects (*.ztp)", "All Files (*)"}));
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link, which would make equal folders look different.
        QCOMPARE(files->directory().canonicalPath(), QDir(app()).canonicalPath());
        files->reject();
    });
    QCOMPARE(MakeExecutableDialog::defaultPrompts().openFlow(m_dialog.get(), app()), QString());
}

// Uses the real save chooser twice: once with a name already taken, where the user declines, and
// once with the preset name, which is free.
void TestMakeExecutableDialog::saveDialogStartsAtProgram1AndAsksBeforeReplacing()
{
    QVERIFY(writeAll(app() + "Existing", "keep me"));
    const MakeExecutableDialog::Prompts prompts = MakeExecutableDialog::defaultPrompts();

    // An existing file: the user is asked, says No, and is still choosing.
    QString question;
    // Two dialogs are nested here. The outer function acts on the file chooser, and the inner one,
    // set up before accept, answers the question that accept brings up. Without it accept would
    // wait for an answer that nobody gives.
    ModalDriver::whenShown([&](QDialog& shown) {
        auto* files = qobject_cast<QFileDialog*>(&shown);
        QVERIFY(files);
        QCOMPARE(files->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(!files->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(files->directory().canonicalPath(), QDir(app()).canonicalPath());
        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        QCOMPARE(name->text(), QString("Program1"));
        name->setText("Existing");
        ModalDriver::whenShown([&](QDialog& box) {
            auto* message = qobject_cast<QMessageBox*>(&box);
            QVERIFY(message);
            question = message->text();
            message->button(QMessageBox::No)->click();
        });
        // Pressed as Save is; QFileDialog's own accept is not public.
        shown.accept();
        // Saying No leads back to the chooser, so it has to be closed by hand before saveTarget
        // can return.
        QVERIFY(files->isVisible());
        shown.reject();
    });
    // The refusal followed by the cancel gives an empty name, and the existing file keeps its
    // contents.
    QCOMPARE(prompts.saveTarget(m_dialog.get(), app(), "Program1"), QString());
    QVERIFY2(question.contains("Existing"), qPrintable(question));
    QCOMPARE(readAll(app() + "Existing"), QByteArray("keep me"));

    // The preset name, taken as it is.
    ModalDriver::whenShown([](QDialog& shown) { shown.accept(); });
    // Program1 does not exist in the folder, so accepting it raises no question and one action is
    // enough.
    const QString chosen = prompts.saveTarget(m_dialog.get(), app(), "Program1");
    QCOMPARE(QDir(QFileInfo(chosen).absolutePath()).canonicalPath(), QDir(app()).canonicalPath());
    QCOMPARE(QFileInfo(chosen).fileName(), QString("Program1"));
}

void TestMakeExecutableDialog::menuOpensOneDialogOwnedByTheMainWindow()
{
    ZentrelContext context;
    context.programFolder = app();
    MainWindow window(context);
    EditorRunHost host(window, context);
    window.show();
    // A QPointer turns null when its dialog is deleted, so a dialog made anew for the second round
    // could not pass as the first one.
    QPointer<QDialog> first;
    for (int round = 0; round < 2; ++round) {
        ModalDriver::whenShown([&](QDialog& shown) {
            QCOMPARE(shown.objectName(), QString("frmMakeExecutable"));
            // The cast gives both sides of QCOMPARE the type QWidget pointer.
            QCOMPARE(shown.parentWidget(), static_cast<QWidget*>(&window));
            QVERIFY(shown.isModal());
            if (!first)
                first = &shown;
            QCOMPARE(&shown, first.data());
            auto* text = shown.findChild<QLineEdit*>("txtStartUpFlow");
            QVERIFY(text);
            // Whatever was typed the first time is still there the second.
            QCOMPARE(text->text(), round == 0 ? QString() : QString("kept.ztp"));
            text->setText("kept.ztp");
            // The click closes the modal dialog, so that the menu action can return and the next
            // round can begin.
            QTest::mouseClick(shown.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
        });
        window.mnuMakeExecutable->trigger();
    }
    // Opening twice must not leave a second dialog among the window's children.
    QCOMPARE(window.findChildren<MakeExecutableDialog*>().size(), 1);
}

void TestMakeExecutableDialog::startsWithTheOpenFlow()
{
    ZentrelContext context;
    context.programFolder = app();
    MainWindow window(context);
    EditorRunHost host(window, context);
    window.show();
    // Opens the dialog from the menu and returns the text it started with. A name passed in is
    // typed after that text was read, so it shows up at the next opening; a null string types
    // nothing.
    const auto opened = [&](const QString& typed) {
        QString shownText;
        ModalDriver::whenShown([&](QDialog& shown) {
            auto* text = shown.findChild<QLineEdit*>("txtStartUpFlow");
            shownText = text->text();
            if (!typed.isNull())
                text->setText(typed);
            QTest::mouseClick(shown.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
        });
        window.mnuMakeExecutable->trigger();
        return shownText;
    };
    context.doc.currentFile = "/flows/a.ztp";
    // This text was filled in by the program and not typed, which is why the next flow may replace
    // it.
    QCOMPARE(opened(QString()), QString("/flows/a.ztp"));
    // Another flow opened: it takes the place of the one filled in.
    context.doc.currentFile = "/flows/b.ztp";
    // The result is the new flow's path, as typed.ztp goes in just after it was read.
    QCOMPARE(opened("typed.ztp"), QString("/flows/b.ztp"));
    // What the user typed stays.
    context.doc.currentFile = "/flows/c.ztp";
    // Although c.ztp is now open, the field no longer holds what the program filled in, so it is
    // left alone.
    QCOMPARE(opened(QString()), QString("typed.ztp"));
}

// The tests show real widgets, which need the QApplication that this main creates.
QTEST_MAIN(TestMakeExecutableDialog)
#include "tst_MakeExecutableDialog.moc"
