// The debugger in the assembled editor on the offscreen platform:
// breakpoints, changed values, the Calls window and coverage as a user
// meets them.
#include "VisibleRunFixture.h"

#include "ArrayElementsWindow.h"
#include "BgrColor.h"
#include "BlockWidget.h"
#include "CallStack.h"
#include "CallsModel.h"
#include "CallsWindow.h"
#include "Canvas.h"
#include "ChangedValuesProxy.h"
#include "ChartOverlay.h"
#include "DebugController.h"
#include "EditorRunHost.h"
#include "ExecutionEngine.h"
#include "FlowText.h"
#include "GShape.h"
#include "IEditorPrompts.h"
#include "MainWindow.h"
#include "RunDebugger.h"
#include "TextHelpers.h"
#include "VariablesWindow.h"
#include "cBlock.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>

namespace {

const QString S = QStringLiteral("START");
const QString E = QStringLiteral("STOP");

// main.ztp calls wrap.ztp with 3, which calls the recursive fact.ztp.
void writeNestedFactorial(const QString& folder)
{
    FlowText fact;
    fact.block("id1", S, "n").block("id2", "IF_LESS_EQUAL", "PARAM", "1", "", 0, 100, 100);
    fact.block("id3", "DEFINITION", "RETURN", "1", "", 0, 40, 180)
        .block("id4", "DEFINITION", "n", "PARAM", "", 0, 200, 180);
    fact.block("id5", "SUBTRACT", "n", "1", "k", 0, 200, 250)
        .block("id6", "FUNCTION", "fact", "k", "r", 0, 200, 320);
    fact.block("id7", "MULTIPLY", "n", "r", "RETURN", 0, 200, 390).block("id9", E, "", "", "", 0, 100, 460);
    fact.line("id1", "id2").line("id2", "id3", "YES").line("id2", "id4", "NO").line("id3", "id9");
    fact.line("id4", "id5").line("id5", "id6").line("id6", "id7").line("id7", "id9");
    fact.writeTo(folder, "fact.ztp");
    FlowText::straight({{S}, {"FUNCTION", "fact", "PARAM", "RETURN"}, {E}}).writeTo(folder, "wrap.ztp");
    FlowText::straight({{S}, {"FUNCTION", "wrap", "3", "f"}, {"OUTPUT", "f is", "f"}, {E}})
        .writeTo(folder, "main.ztp");
}

// Answers No to "Save changes?": the run goes on without saving.
class RunWithoutSaving : public IEditorPrompts {
public:
    QString openFlowPath(QWidget*, const QString&) override { return {}; }
    QString saveFlowPath(QWidget*, const QString&) override { return {}; }
    QString picturePath(QWidget*, const QString&, double*) override { return {}; }
    QString pythonPath(QWidget*, const QString&) override { return {}; }
    IProjectPrompts::Answer askYesNoCancel(QWidget*, const QString& title, const QString&) override
    {
        questions << title;
        return IProjectPrompts::Answer::No;
    }
    QStringList questions;
};

} // namespace

class TestVisibleDebugger : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void breakpointPausesZeroDelayRunAtItsBlock();
    void changedValuesAndCallsAtEachPause();
    void arraysAreAbridgedAndTheirChangedElementsMarked();
    void coverageTintsEveryFlowThatRan();
    void breakpointsComeBackAndVanishedBlocksAreDropped();
    void keysFollowTheCommonConvention();
    void contextMenuKeyOpensTheBlockMenu();
    void unsavedEditsOutliveARunThatCalls();
    void runEndingInACalledFlow_data();
    void runEndingInACalledFlow();

private:
    VisibleRunFixture& f() { return *m_f; }
    ExecutionEngine& engine() { return m_f->runHost->engine(); }
    DebugController& debug() { return m_f->runHost->debugController(); }
    bool open(const QString& name) { return f().context.doc.load_FILE(m_flows->filePath(name)); }
    // A new editor over the same flow files, as after a restart.
    void restart();
    // Selects the block as a click on it does, then presses the key.
    void keyOnBlock(const QString& tag, Qt::Key key);
    // "fact.ztp id7": the open flow and the run's current block.
    QString pausedAt();
    // Opens main.ztp and moves its Output block one step right, unsaved;
    // Run's "Save changes?" is answered No.
    void editMainWithoutSaving();
    // What the user's edit left: main.ztp with the moved block, its unsaved
    // mark and the one step in its history, which still takes the move back.
    void verifyTheEditIsThere();

    std::unique_ptr<VisibleRunFixture> m_f;
    std::unique_ptr<QTemporaryDir> m_flows;
    QTemporaryDir m_config;
    float m_outputLeft = 0;
};

void TestVisibleDebugger::initTestCase()
{
    // Breakpoints are kept in the program's settings store: a private one.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
}

void TestVisibleDebugger::init()
{
    // A folder of its own for each test: breakpoints are kept by path.
    m_flows = std::make_unique<QTemporaryDir>();
    writeNestedFactorial(m_flows->path());
    m_f = std::make_unique<VisibleRunFixture>();
    QVERIFY(m_f->exposed);
}

void TestVisibleDebugger::restart()
{
    m_f.reset();
    m_f = std::make_unique<VisibleRunFixture>();
    QVERIFY(m_f->exposed);
}

void TestVisibleDebugger::cleanup()
{
    m_f.reset();
    m_flows.reset();
}

void TestVisibleDebugger::keyOnBlock(const QString& tag, Qt::Key key)
{
    cBlock* block = f().block(tag);
    QVERIFY2(block, qPrintable(tag));
    auto* widget = static_cast<BlockWidget*>(block->theObjectShape);
    QTest::mouseClick(widget->control(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(f().context.doc.currentBlock().get(), block);
    QTest::keyClick(f().window.get(), key);
}

QString TestVisibleDebugger::pausedAt()
{
    const cBlock* block = engine().currentBlock();
    return GetFileName(f().context.doc.currentFile) + QLatin1Char(' ') +
           (block ? block->TagID() : QString("-"));
}

void TestVisibleDebugger::breakpointPausesZeroDelayRunAtItsBlock()
{
    QVERIFY(open("fact.ztp"));
    keyOnBlock("id7", Qt::Key_F9);
    ChartOverlay* overlay = debug().overlay();
    QCOMPARE(overlay->breakpoints(), QSet<QString>{"id7"});
    QVERIFY(overlay->isVisible());
    // The red dot sits at the block's upper left.
    const QRect area = static_cast<BlockWidget*>(f().block("id7")->theObjectShape)->control()->geometry();
    const QImage picture = f().window->canvas->grab().toImage();
    const QColor dot = picture.pixelColor(
        area.topLeft() + QPoint(ChartOverlay::kDotDiameter / 2 + 1, ChartOverlay::kDotDiameter / 2 + 1));
    QVERIFY2(dot.red() > 180 && dot.green() < 80 && dot.blue() < 80, qPrintable(dot.name()));

    QVERIFY(open("main.ztp"));
    f().setDelay(0);
    QTest::keyClick(f().window.get(), Qt::Key_F5);
    // Paused before the first multiplication: fact of 2, depth 3.
    QVERIFY(engine().runInProgress());
    QCOMPARE(pausedAt(), QStringLiteral("fact.ztp id7"));
    QCOMPARE(engine().callDepth(), 3);
    QVERIFY(f().pauseBox()->isChecked());
    QCOMPARE(f().framePlace(), f().frameAround(*f().block("id7")));
    QCOMPARE(f().shownVariable("RETURN"), std::optional<QString>("1"));

    QTest::keyClick(f().window.get(), Qt::Key_F5);
    QCOMPARE(pausedAt(), QStringLiteral("fact.ztp id7"));
    QCOMPARE(engine().callDepth(), 2);
    QTest::keyClick(f().window.get(), Qt::Key_F5);
    QVERIFY(!engine().runInProgress());
    QCOMPARE(f().screenLines().value(0), QStringLiteral("f is 6"));
}

void TestVisibleDebugger::changedValuesAndCallsAtEachPause()
{
    debug().debugger().breakpoints().toggle(m_flows->filePath("fact.ztp"), "id7");
    QVERIFY(open("main.ztp"));
    f().setDelay(0);
    f().runHost->variablesWindow()->present();
    debug().actCalls->trigger();
    debug().actRun->trigger();
    QCOMPARE(pausedAt(), QStringLiteral("fact.ztp id7"));

    // The first pause marks nothing.
    QAbstractItemModel* grid = f().runHost->variablesWindow()->table()->model();
    const auto cell = [grid](const QString& name, int role) {
        for (int column = 1; column < grid->columnCount(); ++column) {
            if (grid->index(0, column).data().toString() == name)
                return grid->index(1, column).data(role);
        }
        return QVariant();
    };
    for (const char* name : {"n", "k", "r", "RETURN"})
        QVERIFY2(!cell(name, Qt::BackgroundRole).isValid(), name);

    // Calls: outermost first, each with its block and PARAM.
    CallsModel& calls = debug().callsModel();
    QStringList rows;
    for (int row = 1; row < calls.rowCount(); ++row)
        rows << QStringList{calls.index(row, 0).data().toString(), calls.index(row, 1).data().toString(),
                            calls.index(row, 2).data().toString()}
                    .join(' ');
    // Each block named by its identifier and caption.
    QCOMPARE(rows, (QStringList{"main.ztp id2 (f = wrap(3)) ", "wrap.ztp id2 (RETURN = fact(PARAM)) 3",
                                "fact.ztp id6 (r = fact(k)) 3", "fact.ztp id7 (RETURN = n * r) 2"}));
    QVERIFY(debug().callsWindow()->isVisible());

    // Back in fact of 3: n is restored, r and RETURN hold 2; k is as it was.
    debug().actRun->trigger();
    QCOMPARE(engine().callDepth(), 2);
    const QVariant marked = cell("n", Qt::BackgroundRole);
    QVERIFY(marked.isValid());
    QCOMPARE(cell("n", Qt::ToolTipRole).toString(), QStringLiteral("Was: 2"));
    QCOMPARE(cell("r", Qt::ToolTipRole).toString(), QStringLiteral("Was: 1"));
    QCOMPARE(cell("RETURN", Qt::ToolTipRole).toString(), QStringLiteral("Was: 1"));
    QVERIFY(!cell("k", Qt::BackgroundRole).isValid());
    QCOMPARE(calls.rowCount() - 1, 3);

    // Going on clears the marks.
    debug().actRun->trigger();
    QVERIFY(!engine().runInProgress());
    QVERIFY(!cell("n", Qt::BackgroundRole).isValid());
}

void TestVisibleDebugger::arraysAreAbridgedAndTheirChangedElementsMarked()
{
    // main.ztp passes an array of 5000 to show.ztp, which changes its copy.
    FlowText::straight(
        {{S}, {"ARRAY", "a", "5000"}, {"LET", "a[1]", "7"}, {"FUNCTION", "show", "a", "r"}, {E}})
        .writeTo(m_flows->path(), "main.ztp");
    FlowText::straight({{S}, {"LET", "x", "LEN(PARAM)"}, {"LET", "PARAM[2]", "9"}, {E}})
        .writeTo(m_flows->path(), "show.ztp");
    debug().debugger().breakpoints().toggle(m_flows->filePath("show.ztp"), "id3");
    debug().debugger().breakpoints().toggle(m_flows->filePath("show.ztp"), "id4");
    QVERIFY(open("main.ztp"));
    f().setDelay(0);
    VariablesWindow* variables = f().runHost->variablesWindow();
    variables->present();
    debug().actRun->trigger();
    QCOMPARE(pausedAt(), QStringLiteral("show.ztp id3"));

    // The grid, the Calls window and the stack show the array abridged.
    const int param = f().context.vars.FindVar(QStringLiteral("PARAM"));
    QVERIFY(param > 0);
    const QAbstractItemModel* grid = variables->table()->model();
    const QString cell = grid->index(1, param).data().toString();
    QVERIFY2(cell.startsWith(QStringLiteral("[0, 7, 0, ")) &&
                 cell.endsWith(QString::fromUtf8("… 5000 elements]")),
             qPrintable(cell));
    CallsModel& calls = debug().callsModel();
    QCOMPARE(calls.index(calls.rowCount() - 1, CallsModel::ParamColumn).data().toString(), cell);
    bool stacked = false;
    for (int row = 0; row < CallStack::kRows; ++row)
        stacked = stacked || f().context.stack.value(row) == cell;
    QVERIFY(stacked);

    // The element window lists the copy, and the next pause marks the one
    // element that changed.
    ArrayElementsWindow* elements = variables->showElements(param);
    QVERIFY(elements && elements->isVisible());
    const QAbstractItemModel* list = elements->table()->model();
    QCOMPARE(list->rowCount(), 5001);
    QCOMPARE(list->index(2, 1).data().toString(), QStringLiteral("7"));
    debug().actRun->trigger();
    QCOMPARE(pausedAt(), QStringLiteral("show.ztp id4"));
    QCOMPARE(list->index(3, 1).data().toString(), QStringLiteral("9"));
    QCOMPARE(list->index(3, 1).data(Qt::BackgroundRole).value<QColor>(), ChangedValuesProxy::kChangedColor);
    QCOMPARE(list->index(3, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Was: 0"));
    for (int row : {1, 2, 4, 5000})
        QVERIFY2(!list->index(row, 1).data(Qt::BackgroundRole).isValid(), qPrintable(QString::number(row)));

    // The caller's array is its own: its element 2 is still 0.
    debug().actRun->trigger();
    QVERIFY(!engine().runInProgress());
    QCOMPARE(f().context.vars.arrayAt(f().context.vars.FindVar("a"))->elementText(2), QStringLiteral("0"));
}

void TestVisibleDebugger::coverageTintsEveryFlowThatRan()
{
    QVERIFY(open("main.ztp"));
    f().setDelay(0);
    debug().actShowCoverage->trigger();
    debug().actRun->trigger();
    QVERIFY(!engine().runInProgress());
    QVERIFY(debug().overlay()->showsCoverage());
    const auto tip = [this](const QString& tag) {
        return static_cast<BlockWidget*>(f().block(tag)->theObjectShape)->control()->toolTip();
    };
    QCOMPARE(tip("id2"), QStringLiteral("Ran once"));
    // The tint fills the Start block's oval, not its rectangle: the corner
    // stays the canvas's own colour.
    {
        const BlockWidget* start = static_cast<BlockWidget*>(f().block("id1")->theObjectShape);
        const QRect area = start->control()->geometry();
        const QImage shot = f().window->canvas->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = f().window->canvas->background().rgb() & RGB_MASK;
        const QRgb fill = BgrColor::toColor(start->look().bgColor).rgb() & RGB_MASK;
        QCOMPARE(shot.pixel(1, 1) & RGB_MASK, background);
        QVERIFY((shot.pixel(area.width() / 2, 3) & RGB_MASK) != fill);
    }
    // A called flow opened after the run shows its own counts.
    QVERIFY(open("fact.ztp"));
    QCOMPARE(tip("id1"), QStringLiteral("Ran 3 times"));
    QCOMPARE(tip("id3"), QStringLiteral("Ran once"));
    QCOMPARE(tip("id4"), QStringLiteral("Ran 2 times"));
    QVERIFY(f().window->canvasArea->viewport()->findChild<QWidget*>("coverageLegend")->isVisible());

    debug().actShowCoverage->trigger();
    QVERIFY(!debug().overlay()->showsCoverage());
    QCOMPARE(tip("id1"), QString());
}

void TestVisibleDebugger::breakpointsComeBackAndVanishedBlocksAreDropped()
{
    const QString fact = QFileInfo(m_flows->filePath("fact.ztp")).absoluteFilePath();
    QVERIFY(open("fact.ztp"));
    keyOnBlock("id5", Qt::Key_F9);
    keyOnBlock("id7", Qt::Key_F9);
    // A block that is not in the file: as if it had been deleted since.
    debug().debugger().breakpoints().toggle(fact, "id99");

    restart();
    QVERIFY(open("fact.ztp"));
    QCOMPARE(debug().overlay()->breakpoints(), (QSet<QString>{"id5", "id7"}));
    QCOMPARE(debug().debugger().breakpoints().blocksOf(fact), (QSet<QString>{"id5", "id7"}));
}

QTEST_MAIN(TestVisibleDebugger)
#include "TestVisibleDebugger.moc"

void TestVisibleDebugger::keysFollowTheCommonConvention()
{
    // The Run menu: one entry per command with the keys most debuggers use,
    // and no "Step" beside the three steps.
    QMenu* runMenu = debug().actRun->associatedObjects().isEmpty()
                         ? nullptr
                         : qobject_cast<QMenu*>(debug().actRun->associatedObjects().constFirst());
    QVERIFY(runMenu);
    QHash<QString, QString> keys;
    QStringList steps;
    for (const QAction* action : runMenu->actions()) {
        if (action->isSeparator())
            continue;
        keys.insert(action->text(), action->shortcut().toString(QKeySequence::PortableText));
        if (action->text().contains(QStringLiteral("Step")))
            steps << action->text();
    }
    QCOMPARE(steps, (QStringList{"Step Over", "Step Into", "Step Out"}));
    const QList<std::pair<const char*, const char*>> expected{
        {"Run / Continue", "F5"},   {"Stop", "Shift+F5"},      {"Step Over", "F10"},
        {"Step Into", "F11"},       {"Step Out", "Shift+F11"}, {"Run to Here", "Ctrl+F10"},
        {"Toggle Breakpoint", "F9"}};
    for (const auto& [text, key] : expected)
        QCOMPARE(keys.value(QString::fromLatin1(text)), QString::fromLatin1(key));
    // The run bar's Step button keeps going on at the delay and says so.
    QVERIFY(f().button(QStringLiteral("cmdNextStep"))->toolTip().contains(QStringLiteral("delay")));

    // With no run going, F10 and F11 start one paused at its Start block.
    QVERIFY(open("main.ztp"));
    f().setDelay(0);
    for (const Qt::Key key : {Qt::Key_F10, Qt::Key_F11}) {
        QTest::keyClick(f().window.get(), key);
        QVERIFY(engine().runInProgress());
        QVERIFY(f().pauseBox()->isChecked());
        QCOMPARE(pausedAt(), QStringLiteral("main.ztp id1"));
        QTest::keyClick(f().window.get(), Qt::Key_F5, Qt::ShiftModifier);
        QVERIFY(!engine().runInProgress());
    }

    // F11 goes into the call, Shift+F11 back out of it, F10 over the next.
    QTest::keyClick(f().window.get(), Qt::Key_F11);
    QCOMPARE(pausedAt(), QStringLiteral("main.ztp id1"));
    QTest::keyClick(f().window.get(), Qt::Key_F11);
    QCOMPARE(pausedAt(), QStringLiteral("main.ztp id2"));
    QTest::keyClick(f().window.get(), Qt::Key_F11);
    QCOMPARE(pausedAt(), QStringLiteral("wrap.ztp id1"));
    QTest::keyClick(f().window.get(), Qt::Key_F11, Qt::ShiftModifier);
    QCOMPARE(pausedAt(), QStringLiteral("main.ztp id3"));
    QTest::keyClick(f().window.get(), Qt::Key_F10);
    QCOMPARE(pausedAt(), QStringLiteral("main.ztp id4"));
    QTest::keyClick(f().window.get(), Qt::Key_F5);
    QTRY_VERIFY(!engine().runInProgress());
    QCOMPARE(f().screenLines().value(0), QStringLiteral("f is 6"));
}

void TestVisibleDebugger::contextMenuKeyOpensTheBlockMenu()
{
    QVERIFY(open("fact.ztp"));
    QStringList entries;
    // The menu is modal: it is read and closed from inside its own loop.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action->text();
        menu->close();
    });
    watch.start(10);
    QVERIFY(f().window->selectBlock(QStringLiteral("id7")));
    QTest::keyClick(f().window.get(), Qt::Key_F10, Qt::ShiftModifier);
    watch.stop();
    // Shift+F10 no longer steps: the block's own menu opened, no run began.
    QVERIFY(!engine().runInProgress());
    QVERIFY(entries.contains(QStringLiteral("Toggle Breakpoint")));
    QVERIFY(entries.contains(QStringLiteral("Run to Here")));
}

void TestVisibleDebugger::editMainWithoutSaving()
{
    QVERIFY(open("main.ztp"));
    f().setDelay(0);
    m_outputLeft = f().block("id3")->shapeLeft();
    keyOnBlock("id3", Qt::Key_Right);
    QCOMPARE(f().block("id3")->shapeLeft(), m_outputLeft + 1);
    QVERIFY(f().context.doc.bModified);
    QCOMPARE(f().window->history()->count(), 1);
}

void TestVisibleDebugger::verifyTheEditIsThere()
{
    DocumentContext& doc = f().context.doc;
    QCOMPARE(GetFileName(doc.currentFile), QStringLiteral("main.ztp"));
    QCOMPARE(f().block("id3")->shapeLeft(), m_outputLeft + 1);
    QVERIFY(doc.bModified);
    QCOMPARE(f().window->windowHandle()->title(), QStringLiteral("main.ztp*"));
    QUndoStack* history = f().window->history();
    QCOMPARE(history->count(), 1);
    QCOMPARE(history->undoText(), QStringLiteral("Move Block"));
    // The step still fits the flow: undoing it takes the move back and, the
    // flow being as saved again, the mark with it.
    f().window->findChild<QAction*>(QStringLiteral("mnuUndo"))->trigger();
    QCOMPARE(f().block("id3")->shapeLeft(), m_outputLeft);
    QVERIFY(!doc.bModified);
    QCOMPARE(f().window->windowHandle()->title(), QStringLiteral("main.ztp"));
}

void TestVisibleDebugger::unsavedEditsOutliveARunThatCalls()
{
    RunWithoutSaving prompts;
    f().window->setEditorPrompts(&prompts);
    editMainWithoutSaving();
    // main calls wrap, which calls fact; the run returns into main and ends
    // at its Stop.
    QTest::keyClick(f().window.get(), Qt::Key_F5);
    QTRY_VERIFY(!engine().runInProgress());
    QVERIFY(engine().lastRunCompleted());
    QCOMPARE(prompts.questions, QStringList{QStringLiteral("Save changes?")});
    QCOMPARE(f().screenLines().value(0), QStringLiteral("f is 6"));
    verifyTheEditIsThere();
    f().window->setEditorPrompts(nullptr);
}

void TestVisibleDebugger::runEndingInACalledFlow_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("unsaved edits") << true;
    QTest::newRow("saved") << false;
}

void TestVisibleDebugger::runEndingInACalledFlow()
{
    QFETCH(bool, edited);
    RunWithoutSaving prompts;
    f().window->setEditorPrompts(&prompts);
    debug().debugger().breakpoints().toggle(m_flows->filePath("fact.ztp"), "id7");
    if (edited) {
        editMainWithoutSaving();
    } else {
        QVERIFY(open("main.ztp"));
        f().setDelay(0);
    }
    const int messagesBefore = f().messages().size();
    QTest::keyClick(f().window.get(), Qt::Key_F5);
    QCOMPARE(pausedAt(), QStringLiteral("fact.ztp id7"));
    QTest::keyClick(f().window.get(), Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(!engine().runInProgress());
    const QStringList said = f().messages().mid(messagesBefore);
    if (!edited) {
        // As before: the flow the run ended in stays shown, without a word.
        QCOMPARE(GetFileName(f().context.doc.currentFile), QStringLiteral("fact.ztp"));
        QVERIFY(!f().context.doc.bModified);
        QVERIFY(said.isEmpty());
        QCOMPARE(f().context.doc.currentBlock().get(), f().block("id7"));
    } else {
        // Back in the user's flow, and told where the run ended.
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.constFirst().contains(QStringLiteral("fact.ztp")) &&
                     said.constFirst().contains(QStringLiteral("id7")),
                 qPrintable(said.constFirst()));
        verifyTheEditIsThere();
    }
    f().window->setEditorPrompts(nullptr);
}
