// The help pages shipped beside the program: no broken link, no missing
// anchor or picture, no page that cannot be reached from index.html. The
// checker is first shown to find each of these faults in small made-up
// folders, then run on the real pages.
#include "HelpLinkChecker.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Files = QMap<QString, QByteArray>;

// Each key is a path below the folder and each value the file's content.
void writeFolder(const QString& folder, const Files& files)
{
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = folder + QLatin1Char('/') + it.key();
        // Creates folders on the way, such as "images" for "images/shot.png".
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // The content "PNG" is a marker: a real 4 by 4 picture is saved in its place, so the rows
        // need no binary data.
        if (it.value() == "PNG") {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::white);
            QVERIFY(picture.save(path, "PNG"));
            continue;
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value());
    }
}

} // namespace

// Lets the map travel through the test table as a column. The alias also keeps the comma of the
// QMap type out of the macro's argument.
Q_DECLARE_METATYPE(Files)

class TestHelpPages : public QObject {
    Q_OBJECT

private slots:
    void checkerFindsFaults_data();
    void checkerFindsFaults();
    void shippedPagesAreSound();
};

void TestHelpPages::checkerFindsFaults_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("expected");

    // Holds one good link of each kind: a stylesheet, an anchor in another page, one in the same
    // page, a picture and an outside address.
    const QByteArray sound = R"(<html><head><link rel="stylesheet" href="style.css"></head><body>
<h1 id="top">Help</h1><a href="blocks.html#input">Input</a> <a href="#top">up</a>
<img src="images/shot.png" alt=""> <a href="https://example.org/">web</a></body></html>)";
    // Its link back stands in single quotes, so that way of writing is covered too.
    const QByteArray blocks =
        R"(<html><body><h2 id="input">Input</h2><a href='index.html'>back</a></body></html>)";
    // Each faulty row below copies this sound folder and spoils one thing, so the expected list
    // holds only what follows from that change.
    const Files base{{"index.html", sound},
                     {"blocks.html", blocks},
                     {"style.css", "body { background: url(images/shot.png); }"},
                     {"images/shot.png", "PNG"}};

    QTest::newRow("sound folder") << base << QStringList{};

    Files missingPage = base;
    missingPage.remove("blocks.html");
    QTest::newRow("link to a missing page")
        << missingPage << QStringList{R"(index.html: "blocks.html#input" leads to no file)"};

    Files missingAnchor = base;
    missingAnchor["blocks.html"] =
        R"(<html><body><h2 id="output">Output</h2><a href="index.html">x</a></body></html>)";
    QTest::newRow("anchor that names nothing")
        << missingAnchor << QStringList{R"(index.html: "blocks.html#input" names no element)"};

    // The id "top" stays and only the link changes, so the name is looked up in the page the link
    // stands in.
    Files ownAnchor = base;
    ownAnchor["index.html"].replace("href=\"#top\"", "href=\"#bottom\"");
    QTest::newRow("anchor in the same page")
        << ownAnchor << QStringList{R"(index.html: "#bottom" names no element)"};

    // One missing file gives two lines, as the page and the stylesheet both use it. The index
    // comes first because the walk starts there.
    Files missingPicture = base;
    missingPicture.remove("images/shot.png");
    QTest::newRow("missing picture") << missingPicture
                                     << QStringList{R"(index.html: "images/shot.png" leads to no file)",
                                                    R"(style.css: "images/shot.png" leads to no file)"};

    // The file exists, so the link passes the first test and fails only when the picture is
    // loaded.
    Files brokenPicture = base;
    brokenPicture["images/shot.png"] = "not a picture";
    QTest::newRow("picture that does not load")
        << brokenPicture
        << QStringList{R"(index.html: "images/shot.png" is not a readable image)",
                       R"(style.css: "images/shot.png" is not a readable image)"};

    // The page links to the index, but that does not count: it must be linked to from a page that
    // is reached.
    Files orphan = base;
    orphan["lost.html"] = R"(<html><body><a href="index.html">home</a></body></html>)";
    QTest::newRow("page nobody links to")
        << orphan << QStringList{"lost.html: cannot be reached from index.html"};

    // The id "input" is kept, or the link from the index would add a second problem.
    Files outside = base;
    outside["blocks.html"] =
        R"(<html><body><h2 id="input">x</h2><a href="/usr/share/doc/x.html">x</a></body></html>)";
    QTest::newRow("absolute path") << outside
                                   << QStringList{
                                          R"(blocks.html: "/usr/share/doc/x.html" leaves the help folder)"};

    Files twice = base;
    twice["blocks.html"] =
        R"(<html><body><h2 id="input">x</h2><p id="input">y</p><a href="index.html">x</a></body></html>)";
    QTest::newRow("id used twice") << twice << QStringList{R"(blocks.html: id "input" is used twice)"};

    // The check stops at once, so the other files left in the folder add no lines.
    Files noIndex = base;
    noIndex.remove("index.html");
    QTest::newRow("no index page") << noIndex << QStringList{"index.html: missing"};
}

void TestHelpPages::checkerFindsFaults()
{
    QFETCH(Files, files);
    QFETCH(QStringList, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeFolder(folder.path(), files);
    // Compares the whole list, so an extra problem or another order fails as well.
    QCOMPARE(HelpLinkChecker::check(folder.path()), expected);
}

void TestHelpPages::shippedPagesAreSound()
{
    const QDir help(QStringLiteral(ZENTREL_HELP_DIR));
    // A guide, not a stub: the start page and the pages it leads to.
    QVERIFY(help.entryList({QStringLiteral("*.html")}, QDir::Files).size() >= 5);
    const QStringList problems = HelpLinkChecker::check(help.path());
    // Puts every problem into the failure message, one per line, so a single run shows all that
    // has to be mended.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// No graphical application is created; loading and saving a QImage works without one.
QTEST_GUILESS_MAIN(TestHelpPages)
#include "tst_HelpPages.moc"
