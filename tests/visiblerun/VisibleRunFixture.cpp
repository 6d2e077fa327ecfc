/*
 * Drives the editor's real windows with simulated mouse and key input and reads back what they
 * show. duringRun() stores a condition and an action; runWith() then clicks Run and waits for the
 * condition from a timer, because the click itself may not return until the run is over. Gestures
 * and control lookups go through the run bar of the run host, while the readers take their values
 * from the grid model, the console and the canvas widgets. The objects depend on one another, so
 * the constructor and the destructor keep a fixed order.
 */
#include "VisibleRunFixture.h"

#include "BlockWidget.h"
#include "Canvas.h"
#include "EditorBlockDialogs.h"
#include "EditorRunHost.h"
#include "ExecutionEngine.h"
#include "FlowText.h"
#include "GShape.h"
#include "IShapeWidget.h"
#include "MainWindow.h"
#include "RunBar.h"
#include "SelectionFrame.h"
#include "TextHelpers.h"
#include "VariablesWindow.h"
#include "cBlock.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

VisibleRunFixture::VisibleRunFixture()
{
    // openProgramFile() appends its relative path straight to this string, so it has to end in a
    // separator.
    context.programFolder = AddBackslash(QStringLiteral(ZENTREL_TEST_APP_DIR));
    context.doc.currentFolder = context.programFolder;

    // The window comes first because the dialogs and the run host are both constructed with it.
    window = std::make_unique<MainWindow>(context);
    dialogs = std::make_unique<EditorBlockDialogs>(context.doc, window.get());
    window->setBlockDialogs(dialogs.get());
    runHost = std::make_unique<EditorRunHost>(*window, context);
    window->show();
    exposed = QTest::qWaitForWindowExposed(window.get());
}

VisibleRunFixture::~VisibleRunFixture()
{
    // A test that failed half-way may leave a run going.
    if (runHost)
        runHost->engine().TerminateExecution();
    // The run host was built on references to the window and the context, so it goes while both
    // still exist.
    runHost.reset();
    // The window was given a plain pointer to the dialogs, which must be taken back before they
    // are deleted.
    window->setBlockDialogs(nullptr);
    dialogs.reset();
    window.reset();
}

bool VisibleRunFixture::open(const FlowText& flow, const QString& name)
{
    return context.doc.load_FILE(flow.writeTo(folder.path(), name));
}

bool VisibleRunFixture::openProgramFile(const QString& relativePath)
{
    return context.doc.load_FILE(context.programFolder + relativePath);
}

QAbstractButton* VisibleRunFixture::button(const QString& name) const
{
    return runHost->runBar()->findChild<QAbstractButton*>(name);
}

QCheckBox* VisibleRunFixture::pauseBox() const
{
    return runHost->runBar()->findChild<QCheckBox*>(QStringLiteral("chkPause"));
}

QScrollBar* VisibleRunFixture::delaySlider() const
{
    return runHost->runBar()->findChild<QScrollBar*>(QStringLiteral("scroll_ExecutionDelay"));
}

QString VisibleRunFixture::delayText() const
{
    const auto* label = runHost->runBar()->findChild<QLabel*>(QStringLiteral("lblDelay"));
    // A missing label reads as an empty string, so the test's comparison fails instead of the
    // process.
    return label ? label->text() : QString();
}

void VisibleRunFixture::press(const QString& buttonName)
{
    QAbstractButton* target = button(buttonName);
    // A failed check leaves just this helper; the calling test carries on with the failure
    // recorded.
    QVERIFY2(target, qPrintable(buttonName));
    QTest::mouseClick(target, Qt::LeftButton);
}

void VisibleRunFixture::clickPause()
{
    // On the box itself, where a user aims.
    QCheckBox* box = pauseBox();
    QVERIFY(box);
    QStyleOptionButton option;
    // The style needs the box's own size and state to work out where it draws the indicator. A
    // click without a position would go to the middle of the widget, which can lie beside the
    // indicator.
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

void VisibleRunFixture::setDelay(int value)
{
    // As a drag of the thumb would leave it; the maximum is the End key.
    QScrollBar* slider = delaySlider();
    QVERIFY(slider);
    // setValue() signals a change only when the value differs, so setting the present delay again
    // has no effect.
    if (value == slider->maximum())
        QTest::keyClick(slider, Qt::Key_End);
    else
        slider->setValue(value);
}

void VisibleRunFixture::typeLine(const QString& text)
{
    // The keys go to the main window itself, whichever child widget has the focus.
    QTest::keyClicks(window.get(), text);
    QTest::keyClick(window.get(), Qt::Key_Return);
}

void VisibleRunFixture::duringRun(std::function<bool()> ready, std::function<void()> action)
{
    // The pair serves one runWith(), which clears it at the end. With an action set, the condition
    // must be callable too, as it is called without a check.
    m_ready = std::move(ready);
    m_during = std::move(action);
}

bool VisibleRunFixture::runWith()
{
    // As long as a user would wait for the prompt or the running flow.
    constexpr int kPatienceMs = 10000;
    bool gaveUp = false;
    // Without an action there is nothing to wait for, and the wait after the click ends at once.
    m_duringDone = !m_during;
    QTimer poll;
    QElapsedTimer waited;
    // A run that the action should have let go on or ended (an input that
    // never got its Enter, a Stop that did not stop) is ended from here, so
    // that the test fails instead of waiting for ever.
    QTimer rescue;
    rescue.setSingleShot(true);
    rescue.setInterval(kPatienceMs);
    // Both lambdas use locals of this function by reference. The timers are locals as well, so
    // neither can fire after those are gone.
    QObject::connect(&rescue, &QTimer::timeout, window.get(), [&] {
        gaveUp = true;
        runHost->engine().TerminateExecution();
    });
    if (m_during) {
        // A timer is served by whichever event loop is innermost, so the action also gets its turn
        // while the click on Run is still being handled.
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, window.get(), [&] {
            if (!m_ready()) {
                if (waited.elapsed() < kPatienceMs)
                    return;
                gaveUp = true;
                poll.stop();
                runHost->engine().TerminateExecution();
                return;
            }
            // Stopped first, because the action may process events itself and the poll would then
            // enter a second time.
            poll.stop();
            // Moved into a local and the member set to null, since a moved-from function has no
            // defined content.
            const auto during = std::move(m_during);
            m_during = nullptr;
            during();
            m_duringDone = true;
            // The run's remaining time counts from here: an action that returns after 3 s leaves
            // it until 13 s. If the click has already returned, the wait below ends first and
            // stops this timer.
            rescue.start();
        });
        waited.start();
        poll.start();
    }
    // The timers are started before this click because, with the delay at 0, it returns after the
    // run has ended.
    press(QStringLiteral("cmdRun"));
    // The extra second makes this limit 11000 ms, so the poll's own limit of 10000 ms expires
    // first and ends the run.
    const bool done = QTest::qWaitFor([&] { return m_duringDone || gaveUp; }, kPatienceMs + 1000);
    poll.stop();
    rescue.stop();
    m_during = nullptr;
    m_ready = nullptr;
    return done && !gaveUp;
}

std::optional<QString> VisibleRunFixture::shownVariable(const QString& name) const
{
    // The grid: names in the heading row, values below.
    const QAbstractItemModel* grid = runHost->variablesWindow()->table()->model();
    // Column 0 is passed over. The first heading that matches without regard to case wins, so
    // "total" finds "TOTAL"; no match gives nullopt, which a test can tell from a variable shown
    // as empty.
    for (int column = 1; column < grid->columnCount(); ++column) {
        if (grid->index(0, column).data().toString().compare(name, Qt::CaseInsensitive) == 0)
            return grid->index(1, column).data().toString();
    }
    return std::nullopt;
}

QStringList VisibleRunFixture::screenLines() const
{
    QStringList lines;
    const Console& console = context.console;
    for (int row = 0; row < console.linesUsed(); ++row)
        lines << console.data(console.index(row)).toString();
    return lines;
}

QRect VisibleRunFixture::framePlace() const
{
    const SelectionFrame* frame = window->canvas->selector();
    return frame->isVisible() ? frame->geometry() : QRect();
}

QRect VisibleRunFixture::frameAround(const cBlock& block) const
{
    const BlockWidget* widget = window->canvas->block(block.theObjectShape->index());
    const QRect at = widget->control()->geometry();
    // Two pixels of margin at the left and top, three at the right and bottom: a control at 120,
    // 80 sized 100 by 40 gives a frame at 118, 78 sized 105 by 45.
    return QRect(at.x() - 2, at.y() - 2, at.width() + 5, at.height() + 5);
}

cBlock* VisibleRunFixture::block(const QString& tag) const
{
    // The caller gets a plain pointer without a share in the ownership.
    return context.doc.theBlockCollection.Item(tag).get();
}

int VisibleRunFixture::shownBlockCount() const
{
    int shown = 0;
    const QVector<GShape*>& controls = window->canvas->shp();
    // Entry 0 is not counted, so a list with nothing after it gives 0.
    for (int i = 1; i < controls.size(); ++i) {
        if (controls.at(i)->isVisible())
            ++shown;
    }
    return shown;
}

QStringList VisibleRunFixture::messages() const
{
    return context.messages.messages();
}
