// Undo and Redo over every change the editor makes: each takes the flow back
// to exactly the text it had before, or forward to exactly the text after,
// and the canvas, the connections and the selection follow.
#include "BlockWidget.h"
#include "Canvas.h"
#include "ConnectionView.h"
#include "EditorFixture.h"
#include "FlowFileWriter.h"
#include "FlowText.h"
#include "IShapeWidget.h"
#include "LineRouter.h"
#include "MainWindow.h"
#include "SelectionFrame.h"
#include "cBlock.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>

#include <memory>

// Checks the undo history by comparing the flow's serialised text before and after commands given
// through the window. init loads the same four-block flow for each test, so the history starts
// empty and unmodified. perform carries out a command that changes the flow and performNoChange
// one that does not; the data tables choose between their branches by name. After Undo and Redo,
// checkViewMatchesDocument compares the canvas with the document, because the right text alone
// would not show a stale widget, line or selection.
class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void undoRedoGiveExactText_data();
    void undoRedoGiveExactText();
    void noChangeLeavesNoStep_data();
    void noChangeLeavesNoStep();
    void confirmedWithoutAChangeStillCounts_data();
    void confirmedWithoutAChangeStillCounts();
    void stepsOfOneGestureMerge();
    void savedStateClearsModified();
    void newHistoryAfterLoadAndAcrossRuns();
    void editMenuNamesTheStep();

private:
    MainWindow& w() { return *m_f->window; }
    // The flow as the bytes a save would write. Comparing them covers whatever the file holds,
    // without naming single properties.
    QByteArray text() { return FlowFileWriter::serialize(m_f->doc()); }
    void loadFlow();
    // Commands on two blocks call this twice, which leaves the first tag as the previous selection
    // and the second as the current one. A failed check here ends this helper and is recorded, but
    // does not by itself leave the calling test.
    void select(const QString& tag) { QVERIFY(w().selectBlock(tag)); }
    int indexOf(const QString& tag) { return m_f->doc().theBlockCollection.getIndexFromTag(tag); }
    void perform(const QString& command);
    // A gesture or a dialog that leaves the flow as it was.
    void performNoChange(const QString& command);
    void checkViewMatchesDocument();
    std::unique_ptr<EditorFixture> m_f;
};

// Loading belongs to init, so each data row starts from the same text with no steps in the
// history.
void TestHistory::init()
{
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->exposed);
    loadFlow();
}

void TestHistory::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(", ")));
    m_f.reset();
}

void TestHistory::loadFlow()
{
    // Three blocks in a row and one on its own to the right.
    const QString path = FlowText::straight({{QStringLiteral("START")},
                                             {QStringLiteral("OUTPUT"), QStringLiteral("Hi")},
                                             {QStringLiteral("OUTPUT"), QStringLiteral("Bye")}})
                             .block(QStringLiteral("id4"), QStringLiteral("DEFINITION"), QStringLiteral("x"),
                                    QStringLiteral("1"), {}, 0, 420, 120, 110, 40)
                             .writeTo(m_f->folder.path(), QStringLiteral("flow.ztp"));
    // id4 has no connections, which leaves it free for the commands that connect, resize or simply
    // delete a block. The checks below are what the tests build on: a count of 1 after a command
    // means that the command made one step.
    m_f->prompts.openPaths << path;
    w().fileLoad();
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 4);
    QVERIFY(!m_f->doc().bModified);
    QVERIFY(!w().history()->canUndo());
}

// Goes through the buttons, menus, keys and mouse where it can, so that the wiring is tested along
// with the change. A branch must change the flow and end as exactly one step, since
// undoRedoGiveExactText checks both.
void TestHistory::perform(const QString& command)
{
    FakeBlockDialogs& dialogs = m_f->dialogs;
    if (command == QLatin1String("place")) {
        // The spot is clear of id4, whose right edge is at 420 + 110 = 530.
        m_f->place(w().cmdAction, QPoint(600, 300));
    } else if (command == QLatin1String("edit")) {
        // The fake dialog is prepared before the click, because Edit asks for its result at once.
        dialogs.editable << QStringLiteral("OUTPUT");
        dialogs.editedParam1 = QStringLiteral("A much longer greeting than before");
        select(QStringLiteral("id2"));
        w().cmdEdit->click();
    } else if (command == QLatin1String("drag")) {
        const int index = indexOf(QStringLiteral("id2"));
        m_f->press(index, QPoint(5, 5));
        // Two moves within one press and release. They have to end as a single step that leads
        // back to where the press began, not to the point in between.
        m_f->moveTo(index, QPoint(260, 150));
        m_f->moveTo(index, QPoint(300, 170));
        m_f->release(index);
    } else if (command == QLatin1String("arrow")) {
        select(QStringLiteral("id2"));
        QTest::keyClick(&w(), Qt::Key_Down, Qt::ShiftModifier);
    } else if (command == QLatin1String("size")) {
        select(QStringLiteral("id4"));
        w().mnuChangeSize->trigger();
        // Two steps of the Size window's spin boxes.
        cBlock* block = m_f->doc().currentBlock().get();
        // id4 starts 110 by 40, becomes 120 by 50 and then 130 by 50. Both changes belong to one
        // use of the Size window, so a single Undo must return to 110 by 40. The call to resized
        // tells the editor about each change, as it would hear of it from the window.
        for (const qint16 width : {qint16(120), qint16(130)}) {
            m_f->doc().edits.setBlockSize(*block, width, 50);
            dialogs.resized(block->theObjectShape->index());
        }
    } else if (command.startsWith(QLatin1String("color"))) {
        // The three colour commands share this branch and differ in the ending of their name;
        // anything that is neither Back nor Text is the border.
        dialogs.colors << 0x0000ff;
        select(QStringLiteral("id2"));
        if (command.endsWith(QLatin1String("Back")))
            w().mnuChangeBackColor->trigger();
        else if (command.endsWith(QLatin1String("Text")))
            w().mnuChangeTextColor->trigger();
        else
            w().mnuChangeBorderColor->trigger();
    } else if (command == QLatin1String("connect")) {
        // The order of selection gives the connection its direction, from id3 to id4.
        select(QStringLiteral("id3"));
        select(QStringLiteral("id4"));
        w().cmdConnect->click();
    } else if (command == QLatin1String("autoConnect")) {
        select(QStringLiteral("id3"));
        // With the box ticked, the click on id4 connects it to the selected id3 by itself. The
        // step has the same name as one made with the button.
        w().chkCONTINUED_CONNECTION->setChecked(true);
        m_f->click(indexOf(QStringLiteral("id4")));
    } else if (command == QLatin1String("caption")) {
        // id1 and id2 are already connected; selecting both ends is how the command finds the line
        // to caption.
        dialogs.captions << QStringLiteral("go");
        select(QStringLiteral("id1"));
        select(QStringLiteral("id2"));
        w().mnuAddCaptionToLine->trigger();
    } else if (command == QLatin1String("deleteLine")) {
        select(QStringLiteral("id1"));
        select(QStringLiteral("id2"));
        w().mnuDeleteLine->trigger();
    } else if (command == QLatin1String("deleteBlock")) {
        // The simple case, a block without connections. The deleteKey branch below covers a block
        // whose connections go with it and must come back with it.
        select(QStringLiteral("id4"));
        w().mnuDeleteBlock->trigger();
    } else if (command == QLatin1String("deleteKey")) {
        // The middle block, with both of its connections.
        select(QStringLiteral("id2"));
        QTest::keyClick(&w(), Qt::Key_Delete);
    } else if (command == QLatin1String("cut")) {
        select(QStringLiteral("id1"));
        w().mnuCut->trigger();
    } else if (command == QLatin1String("paste")) {
        // Copying leaves the flow alone and adds no step, so the one step counted afterwards is
        // the paste.
        w().selectAll();
        w().mnuCopy->trigger();
        w().mnuPaste->trigger();
    } else if (command == QLatin1String("duplicate")) {
        select(QStringLiteral("id2"));
        QTest::keyClick(&w(), Qt::Key_D, Qt::ControlModifier);
    } else {
        // A misspelt name in the data table fails here instead of passing as a command that did
        // nothing.
        QFAIL(qPrintable(QStringLiteral("no such command: ") + command));
    }
}

// Compares in both directions: counts first, so that nothing extra is left on the canvas, and then
// each block and line of the document with its own view.
void TestHistory::checkViewMatchesDocument()
{
    const DocumentContext& doc = m_f->doc();
    Canvas& canvas = *w().canvas;
    QCOMPARE(canvas.blocksInStackingOrder().size(), doc.theBlockCollection.Count());
    for (const auto& block : doc.theBlockCollection) {
        const BlockWidget* widget = canvas.block(block->theObjectShape->index());
        QVERIFY(widget && widget->isShown());
        QCOMPARE(widget->tag(), block->TagID());
    }
    // The list of connections can hold empty entries and views that are hidden or have no positive
    // index, so its size says nothing. Views that show a line are counted instead.
    int shownLines = 0;
    for (const auto& view : canvas.connections())
        if (view && view->index() > 0 && view->isLineShown())
            ++shownLines;
    QCOMPARE(shownLines, doc.theLineCollection.Count());
    for (const auto& line : doc.theLineCollection) {
        const ConnectionView* view = canvas.connection(line->theObjectLine->index());
        const BlockWidget* from = canvas.block(doc.theBlockCollection.getIndexFromTag(line->sFrom()));
        const BlockWidget* to = canvas.block(doc.theBlockCollection.getIndexFromTag(line->sTo()));
        QVERIFY(view && from && to);
        QVERIFY(view->isLineShown());
        // The route is worked out again from where the blocks are now. A line that was not redrawn
        // after Undo moved one of its ends would differ here.
        QCOMPARE(view->line(), LineRouter::route(from->rect(), to->rect()));
    }
    // The selection must agree both ways: a current block has the visible frame and its tag in the
    // label, and without a current block the frame is hidden.
    if (const auto current = doc.currentBlock()) {
        QVERIFY(w().shp_Selector->isVisible());
        QCOMPARE(w().lblID->text(), current->TagID());
    } else {
        QVERIFY(!w().shp_Selector->isVisible());
    }
}

// The second column is the name the step carries in the history. Different ways to the same change
// share a name, such as the drag and Shift+arrow with "Move Block".
void TestHistory::undoRedoGiveExactText_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("stepName");
    QTest::newRow("placing a block") << "place"
                                     << "Place Block";
    QTest::newRow("Edit, dialog OK") << "edit"
                                     << "Edit Block";
    QTest::newRow("a drag") << "drag"
                            << "Move Block";
    QTest::newRow("Shift+arrow") << "arrow"
                                 << "Move Block";
    QTest::newRow("Change Size") << "size"
                                 << "Change Size";
    QTest::newRow("back colour") << "colorBack"
                                 << "Change Back Color";
    QTest::newRow("text colour") << "colorText"
                                 << "Change Text Color";
    QTest::newRow("border colour") << "colorBorder"
                                   << "Change Border Color";
    QTest::newRow("Connect") << "connect"
                             << "Connect";
    QTest::newRow("Automatic Connect") << "autoConnect"
                                       << "Connect";
    QTest::newRow("Add Caption To Line") << "caption"
                                         << "Add Caption To Line";
    QTest::newRow("Delete Line") << "deleteLine"
                                 << "Delete Line";
    QTest::newRow("Delete Block") << "deleteBlock"
                                  << "Delete Block";
    QTest::newRow("Delete key on a connected block") << "deleteKey"
                                                     << "Delete Block";
    QTest::newRow("Cut") << "cut"
                         << "Cut";
    QTest::newRow("Copy and Paste of everything") << "paste"
                                                  << "Paste";
    QTest::newRow("Duplicate") << "duplicate"
                               << "Duplicate";
}

void TestHistory::undoRedoGiveExactText()
{
    QFETCH(QString, command);
    QFETCH(QString, stepName);
    const QByteArray before = text();

    perform(command);
    const QByteArray after = text();
    // Without this guard a command that did nothing would pass the text comparisons below, as
    // before and after would be equal.
    QVERIFY2(after != before, "the command changed nothing");
    QVERIFY(m_f->doc().bModified);
    // One step, however many mouse moves, size changes or deleted connections the command
    // involved.
    QCOMPARE(w().history()->count(), 1);
    QCOMPARE(w().history()->undoText(), stepName);

    w().mnuUndo->trigger();
    QCOMPARE(text(), before);
    // The loaded flow counts as saved, so undoing the one step makes the flow unmodified again,
    // and not merely equal in text.
    QVERIFY(!m_f->doc().bModified);
    checkViewMatchesDocument();

    w().mnuRedo->trigger();
    QCOMPARE(text(), after);
    QVERIFY(m_f->doc().bModified);
    checkViewMatchesDocument();

    // And once more back, then forward: the history holds after use.
    w().mnuUndo->trigger();
    QCOMPARE(text(), before);
    w().mnuRedo->trigger();
    QCOMPARE(text(), after);

    // What is saved is what the history says.
    m_f->prompts.savePaths << m_f->folder.filePath(QStringLiteral("saved.ztp"));
    w().mnuSave->trigger();
    // Read through currentFile, so the comparison uses the file that Save really wrote, whichever
    // path that was.
    QFile saved(m_f->doc().currentFile);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), after);
}

void TestHistory::noChangeLeavesNoStep_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("a drag back to where it began") << "dragBack";
    QTest::newRow("Edit, dialog OK without a change") << "editSame";
    QTest::newRow("a colour chosen equal to the present one") << "sameColor";
    QTest::newRow("Edit, dialog cancelled") << "editCancel";
    QTest::newRow("placing left without OK") << "placeCancel";
}

void TestHistory::noChangeLeavesNoStep()
{
    QFETCH(QString, command);
    const QByteArray before = text();
    performNoChange(command);
    QCOMPARE(text(), before);
    // A step without effect would give the user an Undo that appears to do nothing.
    QCOMPARE(w().history()->count(), 0);
    QVERIFY(!w().mnuUndo->isEnabled());
}

// The rows separate two things. Confirming an action marks the flow as modified even if the result
// is the same, while a plain click or a cancelled dialog does not. The first three and the last
// two use the same gestures as noChangeLeavesNoStep.
void TestHistory::confirmedWithoutAChangeStillCounts_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("modified");
    QTest::newRow("a drag back to where it began") << "dragBack" << true;
    QTest::newRow("Edit, dialog OK without a change") << "editSame" << true;
    QTest::newRow("a colour chosen equal to the present one") << "sameColor" << true;
    QTest::newRow("a click without a drag") << "click" << false;
    QTest::newRow("Edit, dialog cancelled") << "editCancel" << false;
    QTest::newRow("placing left without OK") << "placeCancel" << false;
}

void TestHistory::confirmedWithoutAChangeStillCounts()
{
    QFETCH(QString, command);
    QFETCH(bool, modified);
    performNoChange(command);
    QCOMPARE(m_f->doc().bModified, modified);
    // The asterisk is looked for in the title of the native window, which is what the user sees.
    QCOMPARE(w().windowHandle()->title(),
             modified ? QStringLiteral("flow.ztp*") : QStringLiteral("flow.ztp"));
    if (!modified)
        return;
    // Until it is saved: no step leads back to the file's flow.
    select(QStringLiteral("id2"));
    // Right makes a real step and Undo takes it back, to the start of the history. That would
    // normally mean unmodified, but the flag set by the confirmed action has to outlast it until
    // the save.
    QTest::keyClick(&w(), Qt::Key_Right);
    w().mnuUndo->trigger();
    QVERIFY(m_f->doc().bModified);
    w().mnuSave->trigger();
    QVERIFY(!m_f->doc().bModified);
}

void TestHistory::performNoChange(const QString& command)
{
    if (command == QLatin1String("dragBack")) {
        const int index = indexOf(QStringLiteral("id2"));
        // The block is held at (5, 5) inside its corner. Ending at (205, 125) therefore puts the
        // corner back at (200, 120), where it began, after a real move away in between.
        m_f->press(index, QPoint(5, 5));
        m_f->moveTo(index, QPoint(300, 170));
        m_f->moveTo(index, QPoint(205, 125));
        m_f->release(index);
    } else if (command == QLatin1String("editSame") || command == QLatin1String("editCancel")) {
        m_f->dialogs.editable << QStringLiteral("OUTPUT");
        m_f->dialogs.editedParam1 = QStringLiteral("Hi");
        // Both cases open the same dialog with the text the block already has. They differ only in
        // whether it is confirmed.
        m_f->dialogs.confirm = command == QLatin1String("editSame");
        select(QStringLiteral("id2"));
        w().Edit();
    } else if (command == QLatin1String("sameColor")) {
        select(QStringLiteral("id2"));
        // The colour is read after the selection, because it is the current block's own colour
        // that the fake dialog must return.
        m_f->dialogs.colors << m_f->doc().currentBlock()->BGColor();
        w().changeBackColor();
    } else if (command == QLatin1String("click")) {
        m_f->click(indexOf(QStringLiteral("id2")));
    } else {
        // Reached for placeCancel: the block is dropped, but its dialog is not confirmed, so no
        // block may remain.
        m_f->dialogs.confirm = false;
        m_f->place(w().cmdAction, QPoint(600, 300));
    }
}

void TestHistory::stepsOfOneGestureMerge()
{
    const QByteArray before = text();
    select(QStringLiteral("id2"));
    // A held key: the first press, then the key's repeats.
    for (const bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(&w(), &press);
    }
    QCOMPARE(m_f->doc().currentBlock()->shapeLeft(), 203.0f);
    QCOMPARE(w().history()->count(), 1);
    // A new press is a new step.
    QTest::keyClick(&w(), Qt::Key_Right);
    QCOMPARE(w().history()->count(), 2);
    // The first Undo takes back the single press, from 204 to 203, and the second the whole held
    // key, from 203 to 200.
    w().history()->undo();
    w().history()->undo();
    QCOMPARE(text(), before);

    // Held back to where it began, the gesture leaves no step at all.
    QTest::keyClick(&w(), Qt::Key_Left);
    // Left moves the block to 199 and this repeat moves it back to 200. The repeat flag makes it
    // part of the same gesture although the key is another one, and the merged step, now without
    // effect, is dropped.
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&w(), &back);
    QCOMPARE(text(), before);
    QCOMPARE(w().history()->index(), 0);
}

void TestHistory::savedStateClearsModified()
{
    const QByteArray loaded = text();
    select(QStringLiteral("id2"));
    QTest::keyClick(&w(), Qt::Key_Right);
    QVERIFY(m_f->doc().bModified);
    QCOMPARE(w().windowHandle()->title(), QStringLiteral("flow.ztp*"));
    // The saved state is now the flow after one step, no longer the flow as it was loaded. The
    // checks below depend on that mark.
    w().mnuSave->trigger();
    QVERIFY(!m_f->doc().bModified);
    QCOMPARE(w().windowHandle()->title(), QStringLiteral("flow.ztp"));
    QCOMPARE(w().windowTitle(), QStringLiteral("flow.ztp"));

    // A held key right after saving does not merge into the saved step.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&w(), &repeat);
    // Merging would have changed the very step the save refers to, and Undo could no longer reach
    // the flow that is in the file.
    QCOMPARE(w().history()->count(), 2);
    QVERIFY(m_f->doc().bModified);

    w().mnuUndo->trigger();
    QVERIFY2(!m_f->doc().bModified, "back at the saved flow");
    // One step further back than the save, so the flow is modified again even though it equals the
    // flow first loaded.
    w().mnuUndo->trigger();
    QVERIFY2(m_f->doc().bModified, "before the save the flow differs from the file");
    QCOMPARE(text(), loaded);
    // "Save changes?" is asked only when the canvas differs from the file.
    w().mnuRedo->trigger();
    // Redo has led back to the saved step, so loading may go ahead without asking. No answer is
    // queued for a question.
    m_f->prompts.openPaths << m_f->doc().currentFile;
    w().fileLoad();
    QVERIFY(m_f->prompts.questions.isEmpty());
}

void TestHistory::newHistoryAfterLoadAndAcrossRuns()
{
    select(QStringLiteral("id2"));
    QTest::keyClick(&w(), Qt::Key_Right);
    QVERIFY(w().history()->canUndo());

    // During a run the history rests; the same flow back brings it back.
    w().EnableEditing(false);
    // Off for the length of the run but not emptied: the step made above must be available again
    // once editing returns with the same flow.
    QVERIFY(!w().mnuUndo->isEnabled());
    QTest::keyClick(&w(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&w(), Qt::Key_Right);
    // 200 plus the single move made before the run.
    QCOMPARE(m_f->doc().currentBlock()->shapeLeft(), 201.0f);
    w().EnableEditing(true);
    QVERIFY(w().mnuUndo->isEnabled());

    // A run that leaves another flow on the canvas ends the history.
    w().EnableEditing(false);
    const QString other = FlowText::straight({{QStringLiteral("START")}, {QStringLiteral("STOP")}})
                              .writeTo(m_f->folder.path(), QStringLiteral("other.ztp"));
    // Loaded straight into the document, past the window's own Load command. The difference is
    // therefore left for EnableEditing(true) to notice; the old steps refer to blocks of a flow
    // that is gone.
    QVERIFY(m_f->doc().load_FILE(other));
    w().EnableEditing(true);
    QVERIFY(!w().history()->canUndo());

    select(QStringLiteral("id2"));
    QTest::keyClick(&w(), Qt::Key_Right);
    QVERIFY(w().history()->canUndo());
    // The arrow key has modified this flow, so Load asks first. No lets it continue to the queued
    // path, and the history must then start empty.
    m_f->prompts.answers << IProjectPrompts::Answer::No;
    m_f->prompts.openPaths << m_f->folder.filePath(QStringLiteral("flow.ztp"));
    w().fileLoad();
    QVERIFY(!w().history()->canUndo());
    QVERIFY(!w().mnuUndo->isEnabled());
}

void TestHistory::editMenuNamesTheStep()
{
    const QList<QAction*> menus = w().menuBar()->actions();
    // A menu bar lists its menus by their actions, hence menuAction(). The order checked is File,
    // Edit, Change Shape, with nothing between them.
    QCOMPARE(menus.indexOf(w().mnuEdit->menuAction()), menus.indexOf(w().mnuFile->menuAction()) + 1);
    QCOMPARE(menus.indexOf(w().mnuChangeShape->menuAction()), menus.indexOf(w().mnuEdit->menuAction()) + 1);
    QVERIFY(!w().mnuUndo->isEnabled());
    QVERIFY(!w().mnuRedo->isEnabled());
    // Tested with contains because an action may have several shortcuts, as Redo does here.
    QVERIFY(w().mnuUndo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
    QVERIFY(w().mnuRedo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    QVERIFY(w().mnuRedo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));

    select(QStringLiteral("id2"));
    QTest::keyClick(&w(), Qt::Key_Right);
    // The entry takes the name of the step it would undo. Once that step is undone the name moves
    // to Redo, and Undo falls back to its plain text and is disabled.
    QCOMPARE(w().mnuUndo->text(), QStringLiteral("Undo Move Block"));
    QVERIFY(w().mnuUndo->isEnabled());
    QTest::keyClick(&w(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w().mnuRedo->text(), QStringLiteral("Redo Move Block"));
    QCOMPARE(w().mnuUndo->text(), QStringLiteral("Undo"));
    QVERIFY(!w().mnuUndo->isEnabled());
    QTest::keyClick(&w(), Qt::Key_Y, Qt::ControlModifier);
    // Ctrl+Y has redone the move: 200 became 201, went back with Ctrl+Z and is 201 again.
    QCOMPARE(m_f->doc().currentBlock()->shapeLeft(), 201.0f);
}

QTEST_MAIN(TestHistory)
#include "TestHistory.moc"
