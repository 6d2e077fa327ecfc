// "Help Topics": which page is opened, and what the user is told when the
// page is missing or nothing can show it.
#include "EditorFixture.h"
#include "HelpTopics.h"
#include "MainWindow.h"
#include "ModalDriver.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

struct Calls {
    QList<QUrl> opened;
    QStringList notices;
    QList<QWidget*> owners;
};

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
        });
}

void writeFile(const QString& path)
{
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
};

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

void TestHelpTopics::opensOrExplains_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("openWorks");
    QTest::addColumn<bool>("opensIndex");
    QTest::addColumn<bool>("explains");
    QTest::newRow("help present") << QStringList{"Help/index.html", "Help/blocks.html"} << true << true
                                  << false;
    QTest::newRow("no help folder") << QStringList{} << true << false << true;
    QTest::newRow("help folder without index") << QStringList{"Help/blocks.html"} << true << false << true;
    QTest::newRow("index in the wrong place") << QStringList{"index.html"} << true << false << true;
    QTest::newRow("nothing reads HTML") << QStringList{"Help/index.html"} << false << true << true;
}

void TestHelpTopics::opensOrExplains()
{
    QFETCH(QStringList, files);
    QFETCH(bool, openWorks);
    QFETCH(bool, opensIndex);
    QFETCH(bool, explains);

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
    QCOMPARE(result, !explains);
    const QStringList expectedNotices = explains ? QStringList{HelpTopics::failureMessage()} : QStringList{};
    QCOMPARE(calls.notices, expectedNotices);
    if (explains)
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
    QVERIFY(!QDir(f.programFolder() + QStringLiteral("Help")).exists());
    const QString title = f.window->windowTitle();
    const bool modified = f.doc().bModified;
    const int selected = f.doc().selectedIndex;

    QString text;
    QWidget* owner = nullptr;
    QList<QMessageBox::StandardButton> buttons;
    ModalDriver::whenShown([&](QDialog& shown) {
        auto* box = qobject_cast<QMessageBox*>(&shown);
        QVERIFY(box);
        text = box->text();
        owner = box->parentWidget();
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_F1);

    QCOMPARE(text, HelpTopics::failureMessage());
    QCOMPARE(owner, f.window.get());
    QVERIFY(f.messages().isEmpty());
    QCOMPARE(f.window->windowTitle(), title);
    QCOMPARE(f.doc().bModified, modified);
    QCOMPARE(f.doc().selectedIndex, selected);
    QVERIFY(!QDir(f.programFolder() + QStringLiteral("Help")).exists());
}

QTEST_MAIN(TestHelpTopics)
#include "tst_HelpTopics.moc"
