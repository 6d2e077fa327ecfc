/*
 * Drives a run bar through its child widgets and compares labels, enabled states and emitted
 * signals with what is expected. Widgets are found by object name, so the names are part of what
 * is tested. Each test builds its own bar, and nothing carries over from one to the next. Signal
 * spies are attached only after the set-up moves that must not be counted.
 */
#include "TestRunBar.h"

#include "RunBar.h"
#include "RunControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// findChild matches both the type and the name, at any depth, so a widget of another class under
// the same name counts as missing. qFatal ends the whole run, which is why callers use the result
// without a null test.
template <typename T> T* control(const RunBar& bar, const char* name)
{
    T* found = bar.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("run bar control %s missing", name);
    return found;
}

QScrollBar* slider(const RunBar& bar)
{
    return control<QScrollBar>(bar, "scroll_ExecutionDelay");
}

QCheckBox* pause(const RunBar& bar)
{
    return control<QCheckBox>(bar, "chkPause");
}

} // namespace

void TestRunBar::initialState()
{
    RunBar bar;
    QCOMPARE(bar.objectName(), QStringLiteral("fraDebug"));
    QCOMPARE(control<QPushButton>(bar, "cmdRun")->text(), QStringLiteral("Run"));
    QCOMPARE(control<QPushButton>(bar, "cmdStop")->text(), QStringLiteral("Stop"));
    QCOMPARE(pause(bar)->text(), QStringLiteral("Pause"));
    QCOMPARE(control<QPushButton>(bar, "cmdNextStep")->text(), QStringLiteral("Step"));
    QCOMPARE(control<QPushButton>(bar, "cmdScreen")->text(), QStringLiteral("Screen"));
    QCOMPARE(control<QPushButton>(bar, "cmdStack")->text(), QStringLiteral("Stack"));
    QCOMPARE(control<QPushButton>(bar, "cmdVars")->text(), QStringLiteral("Vars"));

    QVERIFY(control<QPushButton>(bar, "cmdRun")->isEnabled());
    QVERIFY(!pause(bar)->isEnabled());
    QVERIFY(!pause(bar)->isChecked());
    QVERIFY(!control<QPushButton>(bar, "cmdNextStep")->isEnabled());
    QCOMPARE(slider(bar)->minimum(), 0);
    // The top position lies one past the longest timed delay of 2000, and its label reads "delay:
    // P" instead of a number.
    QCOMPARE(slider(bar)->maximum(), 2001);
    QCOMPARE(slider(bar)->value(), 100);
    QCOMPARE(bar.delay(), 100);
    QCOMPARE(control<QLabel>(bar, "lblDelay")->text(), QStringLiteral("delay:100"));
}

void TestRunBar::delayLabel_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("no delay") << 0 << QStringLiteral("delay:0");
    QTest::newRow("one") << 1 << QStringLiteral("delay:1");
    QTest::newRow("initial") << 100 << QStringLiteral("delay:100");
    QTest::newRow("longest timed") << 2000 << QStringLiteral("delay:2000");
    QTest::newRow("pause after every step") << 2001 << QStringLiteral("delay: P");
}

// Checks each row twice: through the static delayLabel alone, then by moving a real slider and
// reading the label back.
void TestRunBar::delayLabel()
{
    QFETCH(int, value);
    QFETCH(QString, label);
    QCOMPARE(RunBar::delayLabel(value), label);

    RunBar bar;
    // Start elsewhere, so that the value is a change even for 100.
    slider(bar)->setValue(value == 50 ? 60 : 50);
    // The spy comes after the preparatory move, so the single change expected below is the move to
    // the tested value.
    QSignalSpy changes(&bar, &RunBar::delayChanged);
    slider(bar)->setValue(value);
    QCOMPARE(bar.delayText(), label);
    QCOMPARE(control<QLabel>(bar, "lblDelay")->text(), label);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first().toInt(), value);
}

// Each row names a control, a mouse button and the one signal expected. The rows with right and
// middle buttons expect the same signal as a left click.
void TestRunBar::userActionsReport_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("signal");

    QTest::newRow("Run, left") << QStringLiteral("cmdRun") << Qt::LeftButton << QStringLiteral("runPressed");
    QTest::newRow("Run, right") << QStringLiteral("cmdRun") << Qt::RightButton
                                << QStringLiteral("runPressed");
    QTest::newRow("Stop, left") << QStringLiteral("cmdStop") << Qt::LeftButton
                                << QStringLiteral("stopPressed");
    QTest::newRow("Stop, middle") << QStringLiteral("cmdStop") << Qt::MiddleButton
                                  << QStringLiteral("stopPressed");
    QTest::newRow("Stack") << QStringLiteral("cmdStack") << Qt::LeftButton << QStringLiteral("stackClicked");
    QTest::newRow("Stack, right") << QStringLiteral("cmdStack") << Qt::RightButton
                                  << QStringLiteral("stackClicked");
    QTest::newRow("Vars") << QStringLiteral("cmdVars") << Qt::LeftButton << QStringLiteral("varsClicked");
    QTest::newRow("Screen") << QStringLiteral("cmdScreen") << Qt::LeftButton
                            << QStringLiteral("screenClicked");
    QTest::newRow("Step") << QStringLiteral("cmdNextStep") << Qt::LeftButton << QStringLiteral("stepClicked");
    QTest::newRow("Pause") << QStringLiteral("chkPause") << Qt::LeftButton << QStringLiteral("pauseToggled");
}

void TestRunBar::userActionsReport()
{
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, signal);

    RunBar bar;
    // Step and Pause start disabled, and a disabled widget would swallow the click, so both are
    // enabled before any row runs.
    bar.setStepEnabled(true);
    bar.setPauseEnabled(true);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    const QStringList all{QStringLiteral("runPressed"),   QStringLiteral("stopPressed"),
                          QStringLiteral("pauseToggled"), QStringLiteral("stepClicked"),
                          QStringLiteral("delayChanged"), QStringLiteral("screenClicked"),
                          QStringLiteral("stackClicked"), QStringLiteral("varsClicked")};
    QMap<QString, QSignalSpy*> spies;
    for (const QString& each : all) {
        // indexOfSignal wants the full normalized signature, so the argument type is added to the
        // name: "pauseToggled" becomes "pauseToggled(bool)". An unknown signature gives -1.
        // Looking signals up by text lets the data table name them.
        const int index = bar.metaObject()->indexOfSignal(QMetaObject::normalizedSignature(
            qPrintable(each + (each == QLatin1String("pauseToggled")   ? "(bool)"
                               : each == QLatin1String("delayChanged") ? "(int)"
                                                                       : "()"))));
        QVERIFY(index >= 0);
        // A QSignalSpy cannot be copied, so the map holds pointers, which qDeleteAll frees at the
        // end.
        spies.insert(each, new QSignalSpy(&bar, bar.metaObject()->method(index)));
    }

    auto* widget = bar.findChild<QWidget*>(name);
    QVERIFY(widget);
    QTest::mouseClick(widget, button, Qt::NoModifier, widget->rect().center());

    // The pressed control reports once, a click with the left button no
    // second time, and no other control reports anything.
    for (const QString& each : all)
        QCOMPARE(spies.value(each)->size(), each == signal ? 1 : 0);
    // The signal carries the new state; a new bar is unchecked, so one click must report true.
    if (signal == QLatin1String("pauseToggled"))
        QCOMPARE(spies.value(signal)->first().first().toBool(), true);
    qDeleteAll(spies);
}

void TestRunBar::disabledButtonsReportNothing()
{
    RunBar bar;
    bar.setRunning(true);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy runs(&bar, &RunBar::runPressed);
    // Nothing here calls setStepEnabled, so the click on Step below must go unreported.
    QSignalSpy steps(&bar, &RunBar::stepClicked);
    auto* run = control<QPushButton>(bar, "cmdRun");
    QVERIFY(!run->isEnabled());
    QTest::mouseClick(run, Qt::LeftButton, Qt::NoModifier, run->rect().center());
    QTest::mouseClick(run, Qt::RightButton, Qt::NoModifier, run->rect().center());
    auto* step = control<QPushButton>(bar, "cmdNextStep");
    QTest::mouseClick(step, Qt::LeftButton, Qt::NoModifier, step->rect().center());
    QCOMPARE(runs.size(), 0);
    QCOMPARE(steps.size(), 0);

    bar.setRunning(false);
    QVERIFY(run->isEnabled());
    // Space presses the focused button as a mouse press would.
    run->setFocus();
    QTest::keyClick(run, Qt::Key_Space);
    // The spy is never cleared, so a total of 1 means the key press reported once and the earlier
    // clicks on the disabled button added nothing.
    QCOMPARE(runs.size(), 1);
}

// Engine state copied into the bar must not come back as a user action. The slider goes from 100
// to 2001 here, yet delayChanged stays silent while the label still follows.
void TestRunBar::mirrorShowsEngineStateSilently()
{
    RunBar bar;
    QSignalSpy changes(&bar, &RunBar::delayChanged);
    RunControls controls;
    controls.sliderValue = 2001;
    controls.sliderMinimum = 1;
    controls.sliderEnabled = false;
    controls.pauseEnabled = true;
    controls.pauseChecked = true;
    controls.stepEnabled = true;
    controls.runEnabled = false;
    bar.mirror(controls);

    QCOMPARE(changes.size(), 0);
    QCOMPARE(slider(bar)->value(), 2001);
    QCOMPARE(slider(bar)->minimum(), 1);
    QVERIFY(!slider(bar)->isEnabled());
    QCOMPARE(bar.delayText(), QStringLiteral("delay: P"));
    QVERIFY(pause(bar)->isEnabled());
    QVERIFY(pause(bar)->isChecked());
    QVERIFY(control<QPushButton>(bar, "cmdNextStep")->isEnabled());
    QVERIFY(!control<QPushButton>(bar, "cmdRun")->isEnabled());

    // The minimum is 1 by now, so 0 is clamped to 1. The label shows the clamped value, and again
    // no change is reported.
    bar.setSliderValue(0);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(bar.delay(), 1);
    QCOMPARE(bar.delayText(), QStringLiteral("delay:1"));
}

// Raising the minimum above the current value pushes the slider from 0 to 1. Unlike mirror and
// setSliderValue, this is reported through delayChanged, exactly once.
void TestRunBar::raisedMinimumMovesSlider()
{
    RunBar bar;
    slider(bar)->setValue(0);
    QSignalSpy changes(&bar, &RunBar::delayChanged);
    bar.setSliderMinimum(1);
    QCOMPARE(bar.delay(), 1);
    QCOMPARE(bar.delayText(), QStringLiteral("delay:1"));
    QCOMPARE(changes.size(), 1);
    bar.setSliderEnabled(false);
    QVERIFY(!slider(bar)->isEnabled());
}
