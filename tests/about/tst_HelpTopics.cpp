// "Help Topics": which page is opened, and what the user is told when the
// page is missing or nothing can show it.
#include "EditorFixture.h"
#include "HelpTopics.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "ModalDriver.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

namespace {

// Collects what the help does through its three callbacks. "owners" is filled by both the notice
// and the own-window callback, in the order of the calls.
struct Calls {
    QList<QUrl> opened;
    QStringList notices;
    QList<QWidget*> owners;
    QStringList ownWindowPages;
};

// The callbacks keep a reference to "calls", so it must outlive the returned object; "openWorks"
// is copied into them and decides what the desktop seems to answer.
HelpTopics recordingHelp(Calls& calls, bool openWorks)
{
    return HelpTopics(
        [&calls, openWorks](const QUrl& url) {
            calls.opened << url;
            return openWorks;
        },
        [&calls](QWidget* owner, const QString& text) {
            calls.owners << owner;
            calls.notices << text;
        },
        [&calls](QWidget* owner, const QString& page) {
            calls.owners << owner;
            calls.ownWindowPages << page;
        });
}

void writeFile(const QString& path)
{
    // Creates the "Help" folder when the name has one, since opening a file for writing does not
    // create folders.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><body>help</body></html>\n");
}

} // namespace

class TestHelpTopics : public QObject {
    Q_OBJECT

private slots:
    void indexFileIsBelowTheProgramFolder_data();
    void indexFileIsBelowTheProgramFolder();
    void opensOrExplains_data();
    void opensOrExplains();
    void f1WithoutHelpFolderOnlyShowsTheMessage();
    void ownWindowFollowsLinksAndShowsPictures();
};

// Both spellings of the folder must give the same path, with exactly one slash before "Help".
void TestHelpTopics::indexFileIsBelowTheProgramFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("trailing slash") << "/opt/zentrel/"
                                    << "/opt/zentrel/Help/index.html";
    QTest::newRow("no trailing slash") << "/opt/zentrel"
                                       << "/opt/zentrel/Help/index.html";
}

void TestHelpTopics::indexFileIsBelowTheProgramFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(HelpTopics::indexFile(folder), expected);
}

// "openWorks" is the answer of the desktop; the three columns after it say which of opening,
// explaining and the own window is expected. A missing index is explained without asking the
// desktop at all.
void TestHelpTopics::opensOrExplains_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("openWorks");
    QTest::addColumn<bool>("opensIndex");
    QTest::addColumn<bool>("explains");
    QTest::addColumn<bool>("ownWindow");
    QTest::newRow("help present") << QStringList{"Help/index.html", "Help/blocks.html"} << true << true
                                  << false << false;
    QTest::newRow("no help folder") << QStringList{} << true << false << true << false;
    QTest::newRow("help folder without index")
        << QStringList{"Help/blocks.html"} << true << false << true << false;
    // An index beside the program does not count; it must be in the "Help" folder.
    QTest::newRow("index in the wrong place") << QStringList{"index.html"} << true << false << true << false;
    // The desktop cannot show it: the program's own window does.
    QTest::newRow("nothing reads HTML") << QStringList{"Help/index.html"} << false << true << false << true;
}

void TestHelpTopics::opensOrExplains()
{
    QFETCH(QStringList, files);
    QFETCH(bool, openWorks);
    QFETCH(bool, opensIndex);
    QFETCH(bool, explains);
    QFETCH(bool, ownWindow);

    QTemporaryDir program;
    QVERIFY(program.isValid());
    for (const QString& file : files)
        writeFile(program.filePath(file));

    Calls calls;
    QWidget owner;
    const bool result = recordingHelp(calls, openWorks).show(program.path() + QLatin1Char('/'), &owner);

    const QList<QUrl> expectedOpen =
        opensIndex ? QList<QUrl>{QUrl::fromLocalFile(program.filePath(QStringLiteral("Help/index.html")))}
                   : QList<QUrl>{};
    QCOMPARE(calls.opened, expectedOpen);
    // The own window counts as success too, so false is expected only where the user gets the
    // explanation.
    QCOMPARE(result, !explains);
    const QStringList expectedNotices = explains ? QStringList{HelpTopics::failureMessage()} : QStringList{};
    QCOMPARE(calls.notices, expectedNotices);
    QCOMPARE(calls.ownWindowPages,
             ownWindow ? QStringList{program.filePath(QStringLiteral("Help/index.html"))} : QStringList{});
    // A list of one owner also shows that only one of the two fallbacks ran. When the desktop
    // opens the page, neither is called.
    if (explains || ownWindow)
        QCOMPARE(calls.owners, QList<QWidget*>{&owner});
    QCOMPARE(
        HelpTopics::failureMessage(),
        QStringLiteral("Cannot open help file, make sure program that reads HTML files is installed on your "
                       "system."));
}

void TestHelpTopics::f1WithoutHelpFolderOnlyShowsTheMessage()
{
    EditorFixture f;
    QVERIFY(f.exposed);
    // The test rests on this folder being absent, as the message is expected only then.
    QVERIFY(!QDir(f.programFolder() + QStringLiteral("Help")).exists());
    // Title, modified mark and selection are noted before the key press and compared afterwards,
    // to show that asking for help leaves the document alone.
    const QString title = f.window->windowTitle();
    const bool modified = f.doc().bModified;
    const int selected = f.doc().selectedIndex;

    QString text;
    QWidget* owner = nullptr;
    QList<QMessageBox::StandardButton> buttons;
    // Set up before the key press, because the message box holds up the program until its button
    // is clicked.
    ModalDriver::whenShown([&](QDialog& shown) {
        auto* box = qobject_cast<QMessageBox*>(&shown);
        QVERIFY(box);
        text = box->text();
        owner = box->parentWidget();
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    f.window->activateWindow();
    // Qt matches shortcuts only in the active window, so the key press has to wait for the
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_F1);

    // Also fails when no box came up, since the text then is still empty.
    QCOMPARE(text, HelpTopics::failureMessage());
    QCOMPARE(owner, f.window.get());
    QVERIFY(f.messages().isEmpty());
    QCOMPARE(f.window->windowTitle(), title);
    QCOMPARE(f.doc().bModified, modified);
    QCOMPARE(f.doc().selectedIndex, selected);
    QVERIFY(!QDir(f.programFolder() + QStringLiteral("Help")).exists());
}

// Runs the real help window on two small pages, the second of which shows a picture, and follows
// the link with a mouse click as a reader would.
void TestHelpTopics::ownWindowFollowsLinksAndShowsPictures()
{
    QTemporaryDir program;
    const QString help = program.filePath(QStringLiteral("Help/"));
    QVERIFY(QDir().mkpath(help));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(help + QStringLiteral("dot.png")));
    for (const auto& [name, body] : {std::pair{"index.html", "<p><a href=\"blocks.html\">Blocks</a></p>"},
                                     std::pair{"blocks.html", "<p>The blocks <img src=\"dot.png\"></p>"}}) {
        QFile page(help + QLatin1String(name));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(QByteArray("<html><body>") + body + "</body></html>");
    }

    QWidget owner;
    // The desktop cannot show it: the help window of the owner does.
    HelpTopics help0([](const QUrl&) { return false; }, [](QWidget*, const QString&) {});
    // The folder has no slash at its end here, unlike in the test of the callbacks.
    QVERIFY(help0.show(program.path(), &owner));
    // The window is found as a child of the owner, which therefore also deletes it.
    auto* window = owner.findChild<HelpWindow*>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QTextBrowser* browser = window->browser();
    QCOMPARE(browser->source(), QUrl::fromLocalFile(help + QStringLiteral("index.html")));

    const int link = browser->toPlainText().indexOf(QStringLiteral("Blocks"));
    QVERIFY(link >= 0);
    QTextCursor cursor(browser->document());
    // One place after the start lies between the "B" and the "l", so the click lands inside the
    // link and not at its edge.
    cursor.setPosition(link + 1);
    const QPoint at = browser->cursorRect(cursor).center();
    // cursorRect() counts in the coordinates of the viewport, so the click goes there and not to
    // the browser itself.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    // Waits for the new page instead of comparing at once, as following the link may take a turn
    // of the event loop.
    QTRY_COMPARE(browser->source(), QUrl::fromLocalFile(help + QStringLiteral("blocks.html")));
    // The picture came with the page.
    const QVariant image = browser->document()->resource(QTextDocument::ImageResource, QUrl("dot.png"));
    QVERIFY(image.isValid());
    // A way back shows that the link opened in the same browser and was added to its history.
    QVERIFY(browser->isBackwardAvailable());

    // F1 again reuses the window, back at the index.
    QVERIFY(help0.show(program.path(), &owner));
    QCOMPARE(owner.findChildren<HelpWindow*>().size(), 1);
    // The browser pointer from before can still be used because the count above shows that no
    // second window took its place.
    QCOMPARE(browser->source(), QUrl::fromLocalFile(help + QStringLiteral("index.html")));
}

// A full QApplication is needed here, as the tests create windows and send them keys and clicks.
QTEST_MAIN(TestHelpTopics)
#include "tst_HelpTopics.moc"
