// The program in another language: the setting that chooses it, the Help
// entry that writes it, translated menus and messages, and flows that run
// the same whichever language drew them.
#include "BlockPictures.h"
#include "Canvas.h"
#include "ConnectionView.h"
#include "EditorFixture.h"
#include "FlowText.h"
#include "Language.h"
#include "MainWindow.h"
#include "TerminalRun.h"
#include "TextHelpers.h"
#include "cBlock.h"
#include "cLine.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <QTranslator>

#include <memory>

// Checks the editor's language support from the settings line through menus, labels and saved
// files to a flow run in the terminal. The state the tests share is the set of translators hanging
// on the application object: speakGerman adds to it and cleanup empties it. Translation has to be
// in place before an EditorFixture builds its window, so the German test calls speakGerman first.
// The editor tests then drive that window by clicks and queued dialog answers, while the flow test
// compares whole results of run as single strings.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void settingChoosesLanguage_data();
    void settingChoosesLanguage();
    void languageEntryWritesSecondLine();
    void germanMenusMessagesAndCaptions();
    void accentedCaptionFitsItsLabel();
    void flowsRunAlikeInEveryLanguage_data();
    void flowsRunAlikeInEveryLanguage();

private:
    // QVERIFY returns from the function it stands in, so this helper has to be void; a failure
    // here is recorded but ends only the helper, not the test that called it.
    static void speakGerman()
    {
        QVERIFY(Language::install(Language::Choice::German, QStringLiteral(ZENTREL_APP_DIR)));
    }
    static QString run(const QString& flow);
};

// QTest calls a slot of this name after each test function, and after each row of a data-driven
// one. It relies on the installed translators being children of the application object.
void TestLanguage::cleanup()
{
    // Back to English for the next test.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        // findChildren returned a list of its own, so deleting a child here does not disturb the
        // loop.
        delete translator;
    }
}

// Joins exit status, output and error text with bars, so one comparison covers all three: status 0
// with the output "hi" and no errors gives "0|hi|".
QString TestLanguage::run(const QString& flow)
{
    // Stays empty, so a flow that asked for input would meet the end of the stream at once.
    QString in;
    QString out;
    QString err;
    QTextStream inStream(&in, QIODevice::ReadOnly);
    QTextStream outStream(&out, QIODevice::WriteOnly);
    QTextStream errStream(&err, QIODevice::WriteOnly);
    const int status = runFlowInTerminal(flow, inStream, outStream, errStream, false);
    outStream.flush();
    errStream.flush();
    return QString::number(status) + QLatin1Char('|') + out + QLatin1Char('|') + err;
}

// Case and surrounding blanks do not matter, but the full name does: "FRENCH", an empty line and
// "DE" all fall back to English.
void TestLanguage::settingChoosesLanguage_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Language::Choice>("choice");
    QTest::newRow("default") << "ENGLISH" << Language::Choice::English;
    QTest::newRow("german") << "GERMAN" << Language::Choice::German;
    QTest::newRow("spanish, any case and blanks") << " spanish " << Language::Choice::Spanish;
    QTest::newRow("unknown") << "FRENCH" << Language::Choice::English;
    QTest::newRow("empty") << "" << Language::Choice::English;
    QTest::newRow("a code is not a name") << "DE" << Language::Choice::English;
}

// Checks both directions. In the fallback rows the second comparison reads back what settingOf
// gives for English, not the unknown word from the row.
void TestLanguage::settingChoosesLanguage()
{
    QFETCH(QString, line);
    QFETCH(Language::Choice, choice);
    QCOMPARE(Language::fromSetting(line), choice);
    // What the entry writes reads back as the same language.
    QCOMPARE(Language::fromSetting(Language::settingOf(choice)), choice);
}

// The language is the second line of the settings file. The lines before and after it must come
// through byte for byte, line ends included.
void TestLanguage::languageEntryWritesSecondLine()
{
    EditorFixture f;
    QVERIFY(f.exposed);
    const QString path = f.programFolder() + QStringLiteral("zentrel.ini");
    {
        // The inner scope closes the file, so its bytes are written out before the window is given
        // the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ASSOCIATE_IF_REQUIRED=NO\r\nENGLISH\r\nfirst.ztp\r\n");
    }
    f.window->setSettingsPath(path);
    auto* english = f.window->findChild<QAction*>(QStringLiteral("mnuLanguageENGLISH"));
    QVERIFY(english && english->isChecked());

    // The second pass starts from a file that already says GERMAN, which shows that the entry
    // replaces the line whatever language stood there.
    for (const char* choice : {"GERMAN", "SPANISH"}) {
        auto* entry = f.window->findChild<QAction*>(QStringLiteral("mnuLanguage") + QLatin1String(choice));
        QVERIFY(entry && entry->isEnabled());
        entry->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("ASSOCIATE_IF_REQUIRED=NO\r\n") + choice + "\r\nfirst.ztp\r\n");
        QVERIFY(entry->isChecked());
        QVERIFY(!english->isChecked());
    }
    // Each choice says that it takes effect at the next start.
    QCOMPARE(f.messages().size(), 2);
    QVERIFY(f.messages().first().contains(QStringLiteral("next time")));
}

void TestLanguage::germanMenusMessagesAndCaptions()
{
    speakGerman();
    EditorFixture f;
    QVERIFY(f.exposed);
    MainWindow& w = *f.window;

    // Gives an empty string when there is no translation, so comparing it with a real title or
    // label fails instead of passing on the English word.
    const auto german = [](const char* context, const char* text) {
        const QString translated = QCoreApplication::translate(context, text);
        // A German word that happens to equal the English one proves nothing.
        return translated == QLatin1String(text) ? QString() : translated;
    };
    auto* file = w.findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(file);
    QVERIFY(!german("MainWindow", "File").isEmpty());
    QCOMPARE(file->title(), german("MainWindow", "File"));
    QCOMPARE(w.findChild<QAction*>(QStringLiteral("mnuSaveAs"))->text(), german("MainWindow", "Save As..."));
    QCOMPARE(w.cmdConnect->text(), german("MainWindow", "Connect"));

    // Nothing has been placed or selected yet, so Connect has to refuse with its message.
    w.Connect();
    QCOMPARE(f.messages(), QStringList{german("MainWindow", "Two objects should be selected!")});

    // The words in the palette's pictures are German too.
    const struct {
        QToolButton* button;
        BlockPicture picture;
        const char* word;
    } palette[] = {{w.cmdInput, BlockPicture::Parallelogram, "In"},
                   {w.cmdOutput, BlockPicture::Parallelogram, "Out"},
                   {w.cmdJunction, BlockPicture::Diamond, "If"},
                   {w.cmdWindow, BlockPicture::Rectangle, "Win"}};
    for (const auto& tool : palette) {
        const QString word = german("PaletteTool", tool.word);
        QVERIFY2(!word.isEmpty(), tool.word);
        const QSize size = tool.button->iconSize();
        // Icons have no comparison of their own, so both are rendered at the button's icon size
        // and compared as images. A picture drawn with the English word would differ.
        QCOMPARE(tool.button->icon().pixmap(size).toImage(),
                 BlockPictures::icon(tool.picture, word).pixmap(size).toImage());
    }

    // A junction's branches are stored in English and shown in German.
    const int junction = f.place(w.cmdJunction, QPoint(100, 100));
    const int yes = f.place(w.cmdEnd, QPoint(300, 100));
    const int no = f.place(w.cmdEnd, QPoint(100, 300));
    // The order matters: the junction's first connection takes the YES caption and its second the
    // NO, which the checks on connections 1 and 2 below depend on.
    for (const int target : {yes, no}) {
        f.click(junction);
        f.click(target);
        w.Connect();
    }
    QStringList captions;
    for (const auto& line : f.doc().theLineCollection)
        captions << line->sCaption();
    QCOMPARE(captions, (QStringList{QStringLiteral("YES"), QStringLiteral("NO")}));
    // Must hold before the search of the saved bytes further down: an empty word counts as
    // contained in any text.
    QVERIFY(!german("Zentrel", "YES").isEmpty());
    QCOMPARE(w.canvas->connection(1)->labelText(), german("Zentrel", "YES"));
    QCOMPARE(w.canvas->connection(2)->labelText(), german("Zentrel", "NO"));

    const QString saved = f.programFolder() + QStringLiteral("german.ztp");
    QVERIFY(f.doc().save_FILE(saved));
    QFile written(saved);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.contains("\r\nYES\r\n"));
    QVERIFY(bytes.contains("\r\nNO\r\n"));
    QVERIFY(!bytes.contains(german("Zentrel", "YES").toUtf8()));

    // A branch word typed in German, in any case, is kept in English; any
    // other caption as typed.
    const auto typeCaption = [&](const QString& typed) {
        // Queued before addCaptionToLine runs, so the answer is ready when the caption is asked
        // for.
        f.dialogs.captions << typed;
        f.click(junction);
        f.click(no);
        w.addCaptionToLine();
        // The line to the second target was connected last, so it is the last one from the
        // junction and the one whose caption was just changed.
        return f.doc().theLineCollection.linesFrom(f.blockAt(junction)->TagID()).last()->sCaption();
    };
    QCOMPARE(typeCaption(german("Zentrel", "YES").toLower()), QStringLiteral("YES"));
    QCOMPARE(typeCaption(QStringLiteral("vielleicht")), QStringLiteral("vielleicht"));

    // Captions that follow from the action are derived again in the language
    // of the editor that loads the flow.
    const QString stopTag = f.blockAt(yes)->TagID();
    QVERIFY(!german("Zentrel", "stop").isEmpty());
    QCOMPARE(f.blockAt(yes)->sCaption(), german("Zentrel", "stop"));
    // Called by hand so that the second editor is built without German; the later call by QTest
    // then finds no translators left.
    cleanup();
    EditorFixture english;
    QVERIFY(english.exposed);
    QVERIFY(english.doc().load_FILE(saved));
    const auto stop = english.doc().theBlockCollection.Item(stopTag);
    QVERIFY(stop);
    QCOMPARE(stop->sCaption(), QStringLiteral("stop"));
}

void TestLanguage::accentedCaptionFitsItsLabel()
{
    // The accent of a capital, as in the Spanish "SÍ", reaches the top of
    // the font's ascent: the dark label grows to hold it with room to spare.
    EditorFixture f;
    QVERIFY(f.exposed);
    MainWindow& w = *f.window;
    const int from = f.place(w.cmdStart, QPoint(100, 60));
    const int to = f.place(w.cmdEnd, QPoint(100, 260));
    f.click(from);
    f.click(to);
    w.Connect();
    f.dialogs.captions << QStringLiteral("S\u00cd");
    f.click(from);
    f.click(to);
    w.addCaptionToLine();
    const ConnectionView* line = w.canvas->connection(1);
    QVERIFY(line);
    QCOMPARE(line->labelText(), QStringLiteral("S\u00cd"));
    // Rounded outwards to whole pixels, so ink on a fractional edge still counts as inside.
    const QRect box = line->labelRect().toAlignedRect();
    w.canvas->hideSelector();
    w.canvas->repaint();
    // The margin shows ink that spills over; the top gets 8 pixels instead of 4, as that is where
    // the accent would leave the box.
    const QRect around = box.adjusted(-4, -8, 4, 4);
    const QImage shot = w.canvas->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
    // The caption's yellow: all of it inside the box, some in its top rows.
    int inside = 0;
    int outside = 0;
    // Starts below the last row, so the first yellow pixel found replaces it.
    int top = shot.height();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = QColor::fromRgb(shot.pixel(x, y));
            // Pure yellow (255, 255, 0) passes; white fails on its blue, and the dark label and
            // faint smoothed edges fail on red or green.
            if (c.red() < 160 || c.green() < 160 || c.blue() > 100)
                continue;
            // Image pixel (4, 8) is the box's top left corner, given one image pixel for each
            // canvas pixel.
            const bool in = box.contains(around.topLeft() + QPoint(x, y));
            (in ? inside : outside) += 1;
            top = std::min(top, y);
        }
    // Without this, a caption that was not drawn at all would pass the next check.
    QVERIFY(inside > 0);
    QCOMPARE(outside, 0);
    // The accent keeps clear of the box's top edge instead of touching it:
    // the box's first row, found at its left edge where no text is, has no
    // yellow.
    const int edge = box.left() + 1 - around.left();
    int boxTop = 0;
    // Walks down from the light canvas to the first dark pixel. If there is none, boxTop ends at
    // the image height and the last check fails, since top cannot exceed that.
    while (boxTop < shot.height() && QColor::fromRgb(shot.pixel(edge, boxTop)).red() > 128)
        ++boxTop;
    QVERIFY2(top > boxTop,
             qPrintable(QStringLiteral("caption ink at %1, box top at %2").arg(top).arg(boxTop)));
}

void TestLanguage::flowsRunAlikeInEveryLanguage_data()
{
    QTest::addColumn<bool>("captionsInGerman");
    QTest::addColumn<bool>("takesYes");
    QTest::newRow("English captions, YES taken") << false << true;
    QTest::newRow("English captions, NO taken") << false << false;
    QTest::newRow("German captions, YES taken") << true << true;
    QTest::newRow("German captions, NO taken") << true << false;
}

void TestLanguage::flowsRunAlikeInEveryLanguage()
{
    QFETCH(bool, captionsInGerman);
    QFETCH(bool, takesYes);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The file is named after the first caption, so the German flow gets a file of its own beside
    // YES.ztp. Comparing 1 with 1 takes the first branch, 1 with 2 the second.
    const auto flowWith = [&](const QString& yes, const QString& no) {
        FlowText text;
        text.block(QStringLiteral("id1"), QStringLiteral("START"))
            .block(QStringLiteral("id2"), QStringLiteral("IF_EQUAL"), QStringLiteral("1"),
                   takesYes ? QStringLiteral("1") : QStringLiteral("2"))
            .block(QStringLiteral("id3"), QStringLiteral("OUTPUT"), QStringLiteral("took the first branch"))
            .block(QStringLiteral("id4"), QStringLiteral("OUTPUT"), QStringLiteral("took the second branch"))
            .block(QStringLiteral("id5"), QStringLiteral("STOP"))
            .line(QStringLiteral("id1"), QStringLiteral("id2"))
            .line(QStringLiteral("id2"), QStringLiteral("id3"), yes)
            .line(QStringLiteral("id2"), QStringLiteral("id4"), no)
            .line(QStringLiteral("id3"), QStringLiteral("id5"))
            .line(QStringLiteral("id4"), QStringLiteral("id5"));
        return text.writeTo(folder.path(), yes + QStringLiteral(".ztp"));
    };
    const QString english = flowWith(QStringLiteral("YES"), QStringLiteral("NO"));
    // Run before speakGerman, so the expected result comes from the untranslated program.
    const QString expected = run(english);
    // Makes sure the reference itself took the intended branch; otherwise two runs that were wrong
    // alike would agree.
    QVERIFY(expected.contains(takesYes ? QStringLiteral("first") : QStringLiteral("second")));

    speakGerman();
    // Captions a German user typed by hand, in the case they chose.
    const QString flow = captionsInGerman ? flowWith(Translate(QStringLiteral("YES")).toLower(),
                                                     Translate(QStringLiteral("NO")).toLower())
                                          : english;
    // With English captions this runs the same file again, so only the program's language has
    // changed; with German ones the captions differ as well.
    QCOMPARE(run(flow), expected);
}

// Creates the application object that the windows and translators of these tests need.
QTEST_MAIN(TestLanguage)
#include "TestLanguage.moc"
