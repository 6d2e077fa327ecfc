// The About box: its texts from the build, the links and their hover look,
// the keys that close it, the reuse of one box by the main window, and
// "System Info...".
#include "AboutDialog.h"
#include "EditorFixture.h"
#include "MainWindow.h"
#include "ModalDriver.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Hands the move event straight to the widget, so the real mouse pointer plays no part. sendEvent
// returns after the event was handled, and the caller can check the result on its next line.
void moveMouseOver(QWidget* widget)
{
    const QPointF at(widget->rect().center());
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

bool underlined(const QLabel* link)
{
    return link->font().underline();
}

// A file named `name` in `folder` that a search for programs finds.
void putProgram(const QString& folder, const QString& name, bool executable = true)
{
    QFile file(folder + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    // Without the owner's execute right the file has the right name but is no program, which is
    // what the row "tool name but not executable" needs.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row.
class TestAboutDialog : public QObject {
    Q_OBJECT

private slots:
    void versionText_data();
    void versionText();
    void showsTheBuildsTextsAndAddresses();
    void linksLookLikeLinks();
    void offersAWarrantyDisclaimer();
    void keysPressOk_data();
    void keysPressOk();
    void mainWindowShowsTheSameBoxAgain();
    void hoverUnderlinesOnlyTheLinkUnderTheMouse();
    void clicksOpenTheirAddress_data();
    void clicksOpenTheirAddress();
    void sysInfoStartsTheFirstToolFound_data();
    void sysInfoStartsTheFirstToolFound();
    void sysInfoWithoutToolShowsAMessageBox();
};

// The expected texts have a single dot: 2, 0 and 5 give "2.05", with the last two numbers written
// side by side and no zeros added.
void TestAboutDialog::versionText_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("expected");
    QTest::newRow("2.0.5") << 2 << 0 << 5 << "version 2.05";
    QTest::newRow("1.8.8") << 1 << 8 << 8 << "version 1.88";
    QTest::newRow("1.0.0") << 1 << 0 << 0 << "version 1.00";
    // Minor number and revision stand side by side even when they grow.
    QTest::newRow("3.12.1") << 3 << 12 << 1 << "version 3.121";
    QTest::newRow("10.1.0") << 10 << 1 << 0 << "version 10.10";
}

void TestAboutDialog::versionText()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, expected);
    QCOMPARE(AboutDialog::versionText(major, minor, revision), expected);
}

void TestAboutDialog::showsTheBuildsTextsAndAddresses()
{
    AboutDialog about;
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About Zentrel"));
    QCOMPARE(about.lblTitle->text(), QStringLiteral("Zentrel"));
    QCOMPARE(about.lblDescription->text(), QStringLiteral("Zentrel"));
    // The expected numbers come from the build as macros, so this comparison needs no change when
    // the version goes up.
    QCOMPARE(
        about.lblVersion->text(),
        AboutDialog::versionText(EXPECTED_VERSION_MAJOR, EXPECTED_VERSION_MINOR, EXPECTED_VERSION_PATCH));
    // Without a homepage of the build, the help shipped beside the program
    // is the homepage; without an e-mail address its line is empty.
    const QString homepage = QStringLiteral(EXPECTED_HOMEPAGE).isEmpty()
                                 ? QCoreApplication::applicationDirPath() + QStringLiteral("/Help/index.html")
                                 : QStringLiteral(EXPECTED_HOMEPAGE);
    // The label has one blank on each side of the address, while homepage() returns it bare. Both
    // are checked, so the padding cannot slip into the address that is opened.
    QCOMPARE(about.lblURL->text(), QLatin1Char(' ') + homepage + QLatin1Char(' '));
    QCOMPARE(about.homepage(), homepage);
    QCOMPARE(about.lblEmail->text(),
             QStringLiteral(EXPECTED_EMAIL).isEmpty() ? QString() : QStringLiteral(" " EXPECTED_EMAIL " "));
    // The folder is given with a slash at its end, and the expected path has only one slash before
    // "Help".
    about.setProgramFolder(QStringLiteral("/opt/zentrel/"));
    // The program folder matters only when the build names no homepage.
    if (QStringLiteral(EXPECTED_HOMEPAGE).isEmpty()) {
        QCOMPARE(about.lblURL->text(), QStringLiteral(" /opt/zentrel/Help/index.html "));
        QCOMPARE(about.homepageUrl(), QUrl(QStringLiteral("file:///opt/zentrel/Help/index.html")));
    }
    QCOMPARE(about.cmdCheckForUpdate->text(), QStringLiteral("Check for an update!"));
    QCOMPARE(about.cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(about.cmdSysInfo->text(), QStringLiteral("System Info..."));
    // A picture that failed to load would leave a null pixmap, whose width is 0.
    QVERIFY(about.picIcon->pixmap().width() > 0);

    // Each address has its caption in front of it.
    for (const QString& caption : {QStringLiteral("homepage:"), QStringLiteral("e-mail:")}) {
        // Looks through all labels of the box by their text, so the test does not depend on what
        // the caption labels are called.
        const auto labels = about.findChildren<QLabel*>();
        QVERIFY2(std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == caption; }),
                 qPrintable(caption));
    }
    // A fixed box: no minimise or maximise button.
    QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
}

void TestAboutDialog::linksLookLikeLinks()
{
    AboutDialog about;
    for (QLabel* link : {about.lblURL, about.lblEmail}) {
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(link->palette().color(QPalette::Window), QColor(255, 255, 128));
        // A child label does not paint its palette's window colour unless it fills its background,
        // so the yellow checked above would not show without this.
        QVERIFY(link->autoFillBackground());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
}

void TestAboutDialog::offersAWarrantyDisclaimer()
{
    AboutDialog about;
    QPlainTextEdit* text = about.txtDisclaimer;
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->frameShape(), QFrame::NoFrame);
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const QString words = text->toPlainText();
    // The wording may change as long as these words stay in it in some case. On failure the
    // missing word itself is the message.
    for (const char* needed : {"as is", "warranty", "liable", "misuse"})
        QVERIFY2(words.contains(QLatin1String(needed), Qt::CaseInsensitive), needed);
}

// Return is the key of the main block and Enter the one of the number pad; Qt reports them as two
// keys, so each has its row.
void TestAboutDialog::keysPressOk_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Return") << int(Qt::Key_Return);
}

void TestAboutDialog::keysPressOk()
{
    QFETCH(int, key);
    AboutDialog about;
    bool wasOpen = false;
    // Watching the button shows that the key closes the box by way of OK and not by some other
    // route.
    QSignalSpy okPressed(about.cmdOK, &QPushButton::clicked);
    // Has to be set up before exec(), which does not return until the box is closed.
    ModalDriver::whenShown([&](QDialog& shown) {
        // Comparing addresses makes sure the dialog that received the key is the one under test.
        wasOpen = &shown == &about;
        QTest::keyClick(&shown, Qt::Key(key));
    });
    about.exec();
    QVERIFY(wasOpen);
    QCOMPARE(okPressed.size(), 1);
    QVERIFY(about.isHidden());
}

// Opens the box twice from the menu. The first time leaves a mark in its version label, and the
// second time looks for it.
void TestAboutDialog::mainWindowShowsTheSameBoxAgain()
{
    EditorFixture f;
    QVERIFY(f.exposed);
    QDialog* first = nullptr;
    ModalDriver::whenShown([&](QDialog& shown) {
        first = &shown;
        // Something the next showing would undo if it built the box anew.
        qobject_cast<AboutDialog*>(&shown)->lblVersion->setText(QStringLiteral("marked"));
        // Closes the box, so that the menu action can return and the test go on.
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    f.window->mnuAbout->trigger();
    QVERIFY(first);
    QCOMPARE(first->parentWidget(), f.window.get());
    QVERIFY(first->isHidden());

    QDialog* second = nullptr;
    QString version;
    ModalDriver::whenShown([&](QDialog& shown) {
        second = &shown;
        version = qobject_cast<AboutDialog*>(&shown)->lblVersion->text();
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    f.window->mnuAbout->trigger();
    // The same address alone would not be enough, since a new box could be given the memory of a
    // deleted one. The mark in the label rules that out, and the count below rules out a second
    // box.
    QCOMPARE(second, first);
    QCOMPARE(version, QStringLiteral("marked"));
    QCOMPARE(f.window->findChildren<AboutDialog*>().size(), 1);
    QVERIFY(f.messages().isEmpty());
}

// Goes from one link to the background, then to the other link, and checks both links after each
// move, so a line that stays behind is noticed.
void TestAboutDialog::hoverUnderlinesOnlyTheLinkUnderTheMouse()
{
    AboutDialog about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    moveMouseOver(about.lblURL);
    QVERIFY(underlined(about.lblURL));
    QVERIFY(!underlined(about.lblEmail));

    moveMouseOver(&about);
    QVERIFY(!underlined(about.lblURL));
    QVERIFY(!underlined(about.lblEmail));

    moveMouseOver(about.lblEmail);
    QVERIFY(underlined(about.lblEmail));
    QVERIFY(!underlined(about.lblURL));

    // Every part of the box that is no link counts as background.
    for (QWidget* part : std::initializer_list<QWidget*>{about.lblVersion, about.picIcon,
                                                         about.txtDisclaimer->viewport(), about.cmdOK}) {
        // Underlines the link anew before each part; otherwise the first part would remove the
        // line and the others would pass without doing anything.
        moveMouseOver(about.lblEmail);
        QVERIFY(underlined(about.lblEmail));
        moveMouseOver(part);
        QVERIFY2(!underlined(about.lblEmail), qPrintable(part->objectName()));
    }

    // Activating the box again starts with both links plain.
    moveMouseOver(about.lblURL);
    // Sent by hand, so the test does not wait for the window system to activate the window.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&about, &activate);
    QVERIFY(!underlined(about.lblURL));
}

void TestAboutDialog::clicksOpenTheirAddress_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QUrl>("expected");
    // fromUserInput completes an address written without a scheme, such as a bare host name, to a
    // full http address.
    const QUrl homepage =
        QStringLiteral(EXPECTED_HOMEPAGE).isEmpty()
            ? QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/Help/index.html")
            : QUrl::fromUserInput(QStringLiteral(EXPECTED_HOMEPAGE));
    QTest::newRow("homepage link") << "lblURL" << homepage;
    // Expects the same address as the homepage link, since the button leads to the same page.
    QTest::newRow("update button") << "cmdCheckForUpdate" << homepage;
    // No address: a click on the empty line opens nothing.
    QTest::newRow("e-mail link") << "lblEmail"
                                 << (QStringLiteral(EXPECTED_EMAIL).isEmpty()
                                         ? QUrl()
                                         : QUrl(QStringLiteral("mailto:" EXPECTED_EMAIL)));
}

void TestAboutDialog::clicksOpenTheirAddress()
{
    QFETCH(QString, control);
    QFETCH(QUrl, expected);
    AboutDialog about;
    QList<QUrl> opened;
    // The desktop refuses: nothing is said about it and the box stays.
    about.setUrlOpener([&](const QUrl& url) {
        // Records the address instead of opening it, so no browser starts during the test.
        opened << url;
        return false;
    });
    QStringList notices;
    about.setNotice([&](QWidget*, const QString& text) { notices << text; });
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Finds the control by its object name, which lets one test serve the links and the button
    // alike.
    auto* widget = about.findChild<QWidget*>(control);
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
    // An empty expected address stands for no call at all, not for a call with an empty address.
    QCOMPARE(opened, expected.isEmpty() ? QList<QUrl>() : QList<QUrl>{expected});
    QVERIFY(notices.isEmpty());
    QVERIFY(about.isVisible());
}

// "programs" are created as executable files and "notExecutable" without that right. "started" is
// the bare name of the tool expected to be tried, empty for none, and "notices" lists the texts
// the user should see.
void TestAboutDialog::sysInfoStartsTheFirstToolFound_data()
{
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QStringList>("notExecutable");
    QTest::addColumn<bool>("startWorks");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QStringList>("notices");
    const QStringList none;
    const QStringList unavailable{kUnavailable};
    QTest::newRow("one tool") << QStringList{"gnome-system-monitor"} << none << true << "gnome-system-monitor"
                              << none;
    // The preferred tool is created last, so neither the order of creation nor the alphabet needs
    // telling apart by hand: "hardinfo" must win over "xfce4-taskmanager".
    QTest::newRow("preferred tool first")
        << QStringList{"xfce4-taskmanager", "hardinfo"} << none << true << "hardinfo" << none;
    QTest::newRow("no tool") << none << none << true << "" << unavailable;
    QTest::newRow("other programs only") << QStringList{"gedit", "top"} << none << true << "" << unavailable;
    QTest::newRow("tool name but not executable")
        << none << QStringList{"hardinfo"} << true << "" << unavailable;
    // The start is tried once and fails; the user then gets the same text as when no tool exists.
    QTest::newRow("tool fails to start")
        << QStringList{"ksysguard"} << none << false << "ksysguard" << unavailable;
}

void TestAboutDialog::sysInfoStartsTheFirstToolFound()
{
    QFETCH(QStringList, programs);
    QFETCH(QStringList, notExecutable);
    QFETCH(bool, startWorks);
    QFETCH(QString, started);
    QFETCH(QStringList, notices);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString& name : programs)
        putProgram(folder.path(), name);
    for (const QString& name : notExecutable)
        putProgram(folder.path(), name, false);

    AboutDialog about;
    // Limits the search to the temporary folder, so tools installed on the test machine have no
    // influence.
    about.setToolFolders({folder.path()});
    QStringList starts;
    QStringList shown;
    about.setProgramStarter([&](const QString& program) {
        starts << program;
        return startWorks;
    });
    about.setNotice([&](QWidget*, const QString& text) { shown << text; });
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
    // The starter is expected to get the full path, so the bare name from the table is put behind
    // the folder.
    const QStringList expectedStarts =
        started.isEmpty() ? QStringList{} : QStringList{folder.path() + QLatin1Char('/') + started};
    QCOMPARE(starts, expectedStarts);
    QCOMPARE(shown, notices);
    QVERIFY(about.isVisible());
}

// Sets no notice of its own, unlike the test before, so the box's built-in way of telling the user
// is what runs here.
void TestAboutDialog::sysInfoWithoutToolShowsAMessageBox()
{
    QTemporaryDir emptyFolder;
    AboutDialog about;
    about.setToolFolders({emptyFolder.path()});
    QStringList starts;
    about.setProgramStarter([&](const QString& program) {
        starts << program;
        return true;
    });
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QString text;
    // Must be in place before StartSysInfo(), because the message box waits for its button.
    ModalDriver::whenShown([&](QDialog& shown) {
        auto* box = qobject_cast<QMessageBox*>(&shown);
        QVERIFY(box);
        text = box->text();
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    about.StartSysInfo();
    // The text is filled in only when a message box appeared; without one it stays empty and this
    // fails.
    QCOMPARE(text, kUnavailable);
    QVERIFY(starts.isEmpty());
}

// Creates a QApplication, which widgets need. The moc file is included below because the class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestAboutDialog)
#include "tst_AboutDialog.moc"
