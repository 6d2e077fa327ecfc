// Several blocks at once: the rubber band, Ctrl+click, Select All, dragging
// them together, the clipboard between two editors, the context menus and
// the keys.
#include "BlockWidget.h"
#include "Canvas.h"
#include "EditorFixture.h"
#include "FlowFileWriter.h"
#include "FlowText.h"
#include "GShape.h"
#include "MainWindow.h"
#include "SelectionMarks.h"
#include "cBlock.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QObject>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>

// Checks how blocks become selected and what the commands then do to the selection, by sending
// mouse and key events to a MainWindow and reading back its tags, positions, connections and undo
// history. Each test starts from the four-block flow that loadFlow writes and loads, so the
// coordinates in the tests all refer to that layout. Blocks are addressed by tag: indexOf turns a
// tag into the index used by the canvas and by the selected pair, and placeOf reads a block's
// corner. The clipboard tests put their own data on the application's clipboard or copy from one
// editor into a second one.
class TestSelection : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // QTest runs a slot once for each row of the slot with the same name and the ending _data, so
    // the two names must stay in step.
    void rubberBandSelects_data();
    void rubberBandSelects();
    void ctrlClickAddsAndRemovesKeepingThePair();
    void selectionDragsAsOneStep();
    void clipboardBetweenTwoEditors();
    void pastePlacesAndRenames_data();
    void pastePlacesAndRenames();
    void keysReachTheirCommands_data();
    void keysReachTheirCommands();
    void contextMenus();
    void pairAndSelectionAreMarked();

private:
    MainWindow& w() { return *m_f->window; }
    void loadFlow(EditorFixture& f);
    int indexOf(const QString& tag) { return m_f->doc().theBlockCollection.getIndexFromTag(tag); }
    QPointF placeOf(EditorFixture& f, const QString& tag);
    void band(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    std::unique_ptr<EditorFixture> m_f;
};

void TestSelection::init()
{
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
    // Loading belongs to the set-up, and the tests rely on it leaving the undo history empty: they
    // compare the count with 0 or 1 without clearing it first.
    loadFlow(*m_f);
}

void TestSelection::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(", ")));
    m_f.reset();
}

void TestSelection::loadFlow(EditorFixture& f)
{
    // id1 to id3 one below the other at x 200, connected in a row; id4 apart.
    const QString path = FlowText::straight({{QStringLiteral("START")},
                                             {QStringLiteral("OUTPUT"), QStringLiteral("Hi")},
                                             {QStringLiteral("STOP")}})
                             .block(QStringLiteral("id4"), QStringLiteral("DEFINITION"), QStringLiteral("x"),
                                    QStringLiteral("1"), {}, 0, 420, 120, 110, 40)
                             .writeTo(f.folder.path(), QStringLiteral("flow.ztp"));
    // The path is queued first, since fileLoad() takes it from the prompts of the fixture that was
    // passed in; that is how one helper can serve any editor.
    f.prompts.openPaths << path;
    f.window->fileLoad();
}

QPointF TestSelection::placeOf(EditorFixture& f, const QString& tag)
{
    const auto block = f.doc().theBlockCollection.findByTag(tag);
    // A missing block gives (-1, -1), which no test expects, so a lost tag shows up as a failed
    // comparison and not as a crash.
    return block ? QPointF(block->shapeLeft(), block->shapeTop()) : QPointF(-1, -1);
}

void TestSelection::band(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers)
{
    QWidget* canvas = w().canvas;
    // The modifiers go with the press and the release only, because QTest::mouseMove() has no
    // parameter for them.
    QTest::mousePress(canvas, Qt::LeftButton, modifiers, from);
    // A stop halfway makes this a drag with more than one move. From (150, 20) to (350, 170) it is
    // at (250, 95).
    QTest::mouseMove(canvas, (from + to) / 2);
    QTest::mouseMove(canvas, to);
    QTest::mouseRelease(canvas, Qt::LeftButton, modifiers, to);
}

void TestSelection::rubberBandSelects_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("selected");
    // Blocks: id1 (200,40), id2 (200,120), id3 (200,200), id4 (420,120), all 110x40.
    QTest::newRow("around the top two") << QPoint(150, 20) << QPoint(350, 170) << QStringList{"id1", "id2"};
    // The start lies below and right of the end, so the band has to be normalised to x 250 to 450,
    // y 100 to 130. It covers only the top 10 pixels of id2 and id4, which start at y 120:
    // touching a block is enough, enclosing it is not needed. id1 ends at y 80 and stays out.
    QTest::newRow("drawn upwards, touching two")
        << QPoint(450, 130) << QPoint(250, 100) << QStringList{"id2", "id4"};
    // The empty result also proves the replacing, as id3 is selected before the band is drawn.
    QTest::newRow("over nothing") << QPoint(600, 400) << QPoint(700, 500) << QStringList();
    QTest::newRow("everything") << QPoint(10, 10) << QPoint(800, 600)
                                << QStringList{"id1", "id2", "id3", "id4"};
}

void TestSelection::rubberBandSelects()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QStringList, selected);
    // A band replaces what was selected before.
    QVERIFY(w().selectBlock(QStringLiteral("id3")));
    band(from, to);
    QStringList got = w().selectedTags();
    // The expected lists are in tag order, so sorting leaves the order of selection out of this
    // test.
    got.sort();
    QCOMPARE(got, selected);
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 4);
    // Selecting is no undo step, and the block count above shows that the drag added or removed
    // nothing.
    QCOMPARE(w().history()->count(), 0);
}

void TestSelection::ctrlClickAddsAndRemovesKeepingThePair()
{
    m_f->click(indexOf(QStringLiteral("id1")));
    // The click goes straight to the block's own widget, at a point 3 pixels inside its corner.
    QTest::mouseClick(w().canvas->shp().at(indexOf(QStringLiteral("id4"))), Qt::LeftButton,
                      Qt::ControlModifier, QPoint(3, 3));
    QTest::mouseClick(w().canvas->shp().at(indexOf(QStringLiteral("id3"))), Qt::LeftButton,
                      Qt::ControlModifier, QPoint(3, 3));
    // Not sorted here: the tags come in the order of the clicks, id4 before id3.
    QCOMPARE(w().selectedTags(), (QStringList{"id1", "id4", "id3"}));
    // The pair is still the last two blocks clicked.
    QCOMPARE(m_f->doc().prevSelectedIndex, indexOf(QStringLiteral("id4")));
    QCOMPARE(m_f->doc().selectedIndex, indexOf(QStringLiteral("id3")));
    QTest::mouseClick(w().canvas->shp().at(indexOf(QStringLiteral("id4"))), Qt::LeftButton,
                      Qt::ControlModifier, QPoint(3, 3));
    // Ctrl+click on a selected block takes it out; the others keep their order.
    QCOMPARE(w().selectedTags(), (QStringList{"id1", "id3"}));

    // A band with Ctrl adds to the selection.
    band(QPoint(400, 100), QPoint(600, 180), Qt::ControlModifier);
    // The band from (400, 100) to (600, 180) holds only id4, which spans x 420 to 530 and y 120 to
    // 160. It is added at the end, although it was selected earlier and then removed.
    QCOMPARE(w().selectedTags(), (QStringList{"id1", "id3", "id4"}));
    // A plain click selects the one block.
    m_f->click(indexOf(QStringLiteral("id2")));
    QCOMPARE(w().selectedTags(), QStringList{"id2"});
    QTest::keyClick(&w(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(w().selectedTags().size(), 4);
}

void TestSelection::selectionDragsAsOneStep()
{
    // The whole flow as bytes, so that the comparison after the undos covers everything the file
    // would hold and not just the positions.
    const QByteArray before = FlowFileWriter::serialize(m_f->doc());
    // At y 100 to 170 the band meets the row of id2 and id4, while id1 ends at 80 and id3 starts
    // at 200.
    band(QPoint(150, 100), QPoint(600, 170));
    QCOMPARE(w().selectedTags(), (QStringList{"id2", "id4"}));
    const int index = indexOf(QStringLiteral("id2"));
    // The grip is 5 pixels inside id2 at (200, 120), so the pointer starts at (205, 125) on the
    // canvas. Ending at (235, 155) moves it by 30 each way: id2 lands on (230, 150) and id4 goes
    // from (420, 120) to (450, 150).
    m_f->press(index, QPoint(5, 5));
    m_f->moveTo(index, QPoint(225, 145));
    m_f->moveTo(index, QPoint(235, 155));
    m_f->release(index);
    QCOMPARE(placeOf(*m_f, QStringLiteral("id2")), QPointF(230, 150));
    QCOMPARE(placeOf(*m_f, QStringLiteral("id4")), QPointF(450, 150));
    QCOMPARE(placeOf(*m_f, QStringLiteral("id1")), QPointF(200, 40));
    // Two mouse moves make one history entry, since the drag is recorded as a whole.
    QCOMPARE(w().history()->count(), 1);
    QCOMPARE(w().history()->undoText(), QStringLiteral("Move Blocks"));

    // The arrows move the whole selection too.
    QTest::keyClick(&w(), Qt::Key_Left, Qt::ShiftModifier);
    // Shift+Left takes 10 off each x: 230 becomes 220 and 450 becomes 440.
    QCOMPARE(placeOf(*m_f, QStringLiteral("id2")), QPointF(220, 150));
    QCOMPARE(placeOf(*m_f, QStringLiteral("id4")), QPointF(440, 150));
    // One undo takes back the arrow step, the other the drag.
    w().history()->undo();
    w().history()->undo();
    QCOMPARE(FlowFileWriter::serialize(m_f->doc()), before);
}

void TestSelection::clipboardBetweenTwoEditors()
{
    // Both editors live in one process and share its clipboard, but each has its own document,
    // prompts and history.
    EditorFixture second;
    QVERIFY(second.exposed);
    // The tags id1 and id2 are used here as well, so pasting the copied id2 unchanged would clash
    // with a block that is already there.
    FlowText()
        .block(QStringLiteral("id1"), QStringLiteral("START"), {}, {}, {}, 2, 50, 50)
        .block(QStringLiteral("id2"), QStringLiteral("STOP"), {}, {}, {}, 2, 50, 150)
        .line(QStringLiteral("id1"), QStringLiteral("id2"))
        .writeTo(second.folder.path(), QStringLiteral("small.ztp"));
    second.prompts.openPaths << second.folder.filePath(QStringLiteral("small.ztp"));
    second.window->fileLoad();

    // id2 and id3 with the connection between them; the one from id1 stays.
    w().selectBlock(QStringLiteral("id2"));
    QTest::mouseClick(w().canvas->shp().at(indexOf(QStringLiteral("id3"))), Qt::LeftButton,
                      Qt::ControlModifier, QPoint(3, 3));
    // Keys act in the active window, which the second editor took.
    w().activateWindow();
    // Activation is asynchronous; sent too early, Ctrl+C could miss the window it is meant for.
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    QTest::keyClick(&w(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QVERIFY(mime->hasFormat(QLatin1String(MainWindow::kFlowMimeType)));
    // The same bytes are offered under both types, so the copy can also be pasted as plain text.
    QCOMPARE(mime->text().toUtf8(), mime->data(QLatin1String(MainWindow::kFlowMimeType)));

    // Called directly, not by Ctrl+V, so the second window does not have to be active.
    second.window->paste();
    DocumentContext& doc = second.doc();
    QCOMPARE(doc.theBlockCollection.Count(), 4);
    // Free identifiers in the second flow, the originals' actions and places
    // 20 pixels down and right.
    const auto output = doc.theBlockCollection.findByTag(QStringLiteral("id3"));
    const auto stop = doc.theBlockCollection.findByTag(QStringLiteral("id4"));
    // Both pointers are dereferenced below, so a missing tag has to end the test here.
    QVERIFY(output && stop);
    QCOMPARE(output->zAction, QStringLiteral("OUTPUT"));
    QCOMPARE(output->zParam1, QStringLiteral("Hi"));
    // id2 stood at (200, 120) in the first flow, which is 20 less each way.
    QCOMPARE(QPointF(output->shapeLeft(), output->shapeTop()), QPointF(220, 140));
    QCOMPARE(stop->zAction, QStringLiteral("STOP"));
    QCOMPARE(output->shapeWidth(), qint16(110));
    // The second flow's own connection and the one copied. The connection from id1 to id2 had only
    // one end in the selection and was not taken along.
    QCOMPARE(doc.theLineCollection.Count(), 2);
    // The new connection comes after the existing one, and its ends follow the renaming: id2 to
    // id3 has become id3 to id4.
    QCOMPARE(doc.theLineCollection.Item(2)->sFrom(), QStringLiteral("id3"));
    QCOMPARE(doc.theLineCollection.Item(2)->sTo(), QStringLiteral("id4"));
    QCOMPARE(second.window->selectedTags(), (QStringList{"id3", "id4"}));
    QCOMPARE(doc.currentBlock(), stop);
    QCOMPARE(second.window->history()->undoText(), QStringLiteral("Paste"));
    // The first editor's flow is as it was.
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 4);
    // Copying only reads, so the first flow has nothing to save.
    QVERIFY(!m_f->doc().bModified);
}

void TestSelection::pastePlacesAndRenames_data()
{
    QTest::addColumn<QByteArray>("clipboardText");
    QTest::addColumn<bool>("asPlainText");
    QTest::addColumn<bool>("atPointer");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QPointF>("firstAt");
    // The tag id1 is taken in the loaded flow and a is not, yet both blocks are renamed, to id5
    // and id6. They are also placed so that a is the higher block and id1 the one further left.
    const QByteArray saved =
        FlowText()
            .block(QStringLiteral("a"), QStringLiteral("OUTPUT"), QStringLiteral("x"), {}, {}, 0, 300, 300)
            .block(QStringLiteral("id1"), QStringLiteral("STOP"), {}, {}, {}, 2, 280, 400)
            .line(QStringLiteral("a"), QStringLiteral("id1"))
            .bytes();
    QTest::newRow("our own type") << saved << false << false << QStringList{"id5", "id6"}
                                  << QPointF(320, 320);
    QTest::newRow("a saved flow's text")
        << saved << true << false << QStringList{"id5", "id6"} << QPointF(320, 320);
    // The shift is 600 - 280 = 320 across, from the smaller x, and 500 - 300 = 200 down, from the
    // smaller y. Block a therefore goes from (300, 300) to (620, 500).
    QTest::newRow("at the pointer") << saved << false << true << QStringList{"id5", "id6"}
                                    << QPointF(620, 500);
    // The position is left empty, because the test returns before comparing it when nothing is
    // added.
    QTest::newRow("text that is no flow")
        << QByteArray("hello") << true << false << QStringList() << QPointF();
}

void TestSelection::pastePlacesAndRenames()
{
    QFETCH(QByteArray, clipboardText);
    QFETCH(bool, asPlainText);
    QFETCH(bool, atPointer);
    QFETCH(QStringList, added);
    QFETCH(QPointF, firstAt);
    auto* mime = new QMimeData;
    // Only one of the two types is set, so a row shows which of them the paste can read by itself.
    if (asPlainText)
        mime->setText(QString::fromUtf8(clipboardText));
    else
        mime->setData(QLatin1String(MainWindow::kFlowMimeType), clipboardText);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);

    // The leftmost block's corner lands on the pointer.
    w().paste(atPointer ? std::optional<QPointF>(QPointF(600, 500)) : std::nullopt);
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 4 + added.size());
    // However many blocks and connections come in, the paste is one undo step; a refused one
    // leaves no step at all.
    QCOMPARE(w().history()->count(), added.isEmpty() ? 0 : 1);
    if (added.isEmpty())
        return;
    QCOMPARE(w().selectedTags(), added);
    QCOMPARE(placeOf(*m_f, added.first()), firstAt);
    // Two connections from the loaded flow and the pasted one, which is last and starts at the
    // renamed first block.
    QCOMPARE(m_f->doc().theLineCollection.Count(), 3);
    QCOMPARE(m_f->doc().theLineCollection.Item(3)->sFrom(), added.first());
}

void TestSelection::keysReachTheirCommands_data()
{
    QTest::addColumn<QKeySequence>("key");
    // The form of this text decides what the test reads back: the dialog opened, the size of the
    // selection, the position of id2, or the counts.
    QTest::addColumn<QString>("expected");
    QTest::newRow("Enter edits") << QKeySequence(Qt::Key_Return) << "Edit OUTPUT";
    QTest::newRow("Ctrl+A selects all") << QKeySequence(Qt::CTRL | Qt::Key_A) << "4 selected";
    // The test presses Right before Up, so id2 goes from (200, 120) to (201, 120) and then to
    // (201, 119).
    QTest::newRow("arrow moves by 1") << QKeySequence(Qt::Key_Up) << "201,119";
    QTest::newRow("Shift+arrow moves by 10") << QKeySequence(Qt::SHIFT | Qt::Key_Right) << "210,120";
    QTest::newRow("Ctrl+D duplicates") << QKeySequence(Qt::CTRL | Qt::Key_D) << "5 blocks";
    // id2 is the middle block of the row, so both connections end at it and go with it.
    QTest::newRow("Delete deletes with the connections")
        << QKeySequence(Qt::Key_Delete) << "3 blocks, 0 lines";
    QTest::newRow("Ctrl+X cuts") << QKeySequence(Qt::CTRL | Qt::Key_X) << "3 blocks, 0 lines";
}

void TestSelection::keysReachTheirCommands()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, expected);
    m_f->dialogs.editable << QStringLiteral("OUTPUT");
    QVERIFY(w().selectBlock(QStringLiteral("id2")));
    // Two presses for the arrows: the second proves the first was a step.
    if (key[0].key() == Qt::Key_Up)
        QTest::keyClick(&w(), Qt::Key_Right);
    // Keys go to the focus widget: the canvas's, where Enter edits.
    QWidget* focus = w().canvasArea;
    // The key is sent to the canvas area and not to the window, as a user's key press would arrive
    // after working on the canvas.
    QTest::keySequence(focus, key);

    const DocumentContext& doc = m_f->doc();
    QString got;
    // The order of the branches matters. A text such as "3 blocks, 0 lines" also has a comma, so
    // the branch for positions leaves out texts with "blocks". If no dialog opened, value(0) gives
    // an empty string and the comparison fails without reading past the end.
    if (expected.startsWith(QLatin1String("Edit")))
        got = m_f->dialogs.opened.value(0);
    else if (expected.endsWith(QLatin1String("selected")))
        got = QStringLiteral("%1 selected").arg(w().selectedTags().size());
    else if (expected.contains(QLatin1Char(',')) && !expected.contains(QLatin1String("blocks")))
        got = QStringLiteral("%1,%2")
                  .arg(placeOf(*m_f, QStringLiteral("id2")).x())
                  .arg(placeOf(*m_f, QStringLiteral("id2")).y());
    else if (expected.contains(QLatin1String("lines")))
        got = QStringLiteral("%1 blocks, %2 lines")
                  .arg(doc.theBlockCollection.Count())
                  .arg(doc.theLineCollection.Count());
    else
        got = QStringLiteral("%1 blocks").arg(doc.theBlockCollection.Count());
    QCOMPARE(got, expected);

    // During a run the same key does nothing to the flow.
    const QByteArray now = FlowFileWriter::serialize(doc);
    // The first press may have opened a dialog; without clearing, it would count as one opened
    // during the run.
    m_f->dialogs.opened.clear();
    w().EnableEditing(false);
    QTest::keySequence(focus, key);
    QCOMPARE(FlowFileWriter::serialize(doc), now);
    QVERIFY(m_f->dialogs.opened.isEmpty());
    w().EnableEditing(true);
}

void TestSelection::contextMenus()
{
    // Text and shortcut are joined by a bar, so "Change Size|" is an entry without a shortcut.
    // Separators are skipped, which leaves the grouping free to change.
    const auto entriesOf = [](const QMenu& menu) {
        QStringList entries;
        for (const QAction* action : menu.actions())
            if (!action->isSeparator())
                entries << action->text() + QLatin1Char('|') + action->shortcut().toString();
        return entries;
    };
    // A block's menu, which the run's side completes with its own entries.
    QMenu blockMenu;
    w().fillBlockMenu(blockMenu);
    QCOMPARE(
        entriesOf(blockMenu),
        (QStringList{"Edit|Return", "Cut|Ctrl+X", "Copy|Ctrl+C", "Duplicate|Ctrl+D", "Delete|Del",
                     "Change Back Color|", "Change Text Color|", "Change Border Color|", "Change Size|"}));

    // On the empty canvas: Paste, at the pointer. The menu is modal; it is
    // read and chosen from once it shows.
    auto* mime = new QMimeData;
    mime->setData(
        QLatin1String(MainWindow::kFlowMimeType),
        FlowText().block(QStringLiteral("b"), QStringLiteral("STOP"), {}, {}, {}, 2, 10, 10).bytes());
    QApplication::clipboard()->setMimeData(mime);
    QStringList entries;
    // showCanvasMenu() does not return while the menu is open. The timer is therefore set
    // beforehand and fires inside the menu's own event loop.
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a popup the entries stay empty, and the comparison below reports it.
        if (!menu)
            return;
        entries = entriesOf(*menu);
        menu->actions().first()->trigger();
        // Triggering the action from code leaves the menu open; closing it ends the modal loop and
        // lets showCanvasMenu() return.
        menu->close();
    });
    w().showCanvasMenu(QPointF(700, 600), w().canvas->mapToGlobal(QPoint(700, 600)));
    QCOMPARE(entries, QStringList{"Paste|Ctrl+V"});
    // The pasted block stands alone, so its own corner is what lands on the pointer, and id5 is
    // the next free tag.
    QCOMPARE(placeOf(*m_f, QStringLiteral("id5")), QPointF(700, 600));
}

void TestSelection::pairAndSelectionAreMarked()
{
    // The colour just outside a block's left edge, halfway down.
    const auto leftOf = [this](const QString& tag) {
        // The geometry is that of the block's control on the canvas, so left() - 1 is the first
        // column outside it. The picture is grabbed again on each call and shows the marks as they
        // are at that moment.
        const QRect at = m_f->block(indexOf(tag))->control()->geometry();
        return w().canvas->grab().toImage().pixelColor(at.left() - 1, at.center().y());
    };
    const QColor white(Qt::white);
    // Loading marks no block; this also proves that the sampled column is plain background, which
    // the later comparisons depend on.
    QCOMPARE(leftOf(QStringLiteral("id1")), white);
    m_f->click(indexOf(QStringLiteral("id1")));
    m_f->click(indexOf(QStringLiteral("id2")));
    // The block pressed before the current one, more lightly than the
    // current block's blue frame.
    const QColor previous = leftOf(QStringLiteral("id1"));
    const QColor current = leftOf(QStringLiteral("id2"));
    QCOMPARE(current, QColor(0, 0, 255));
    QVERIFY2(previous != white && previous != current, qPrintable(previous.name()));
    // Checked by lightness and not by an exact colour, so the shade may change as long as the two
    // marks can be told apart.
    QVERIFY(previous.lightness() > current.lightness());
    QCOMPARE(leftOf(QStringLiteral("id3")), white);
    // Blocks selected together are marked too.
    w().selectAll();
    QVERIFY(leftOf(QStringLiteral("id3")) != white);
    // A band over an empty part of the canvas clears the selection, and the marks have to go with
    // it.
    band(QPoint(600, 400), QPoint(700, 500));
    QCOMPARE(leftOf(QStringLiteral("id3")), white);
}

// QTEST_MAIN supplies main() with a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(TestSelection)
#include "TestSelection.moc"
