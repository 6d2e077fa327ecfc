/*
 * Lays out the run's controls, turns what the user does into signals and displays the state it is
 * given. Buttons made by addPressButton report through two paths: their own pressed() signal, and
 * the event filter, which looks up the same signal in m_pressSignals for the other mouse buttons.
 * setSliderValue, mirror and setZoomPercent block the control's signals so that displaying a state
 * is not reported as an edit.
 */
#include "RunBar.h"

#include "RunControls.h"
#include "TextHelpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {
constexpr int kSliderWidth = 160;
} // namespace

RunBar::RunBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fraDebug"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);

    m_run = addPressButton(QStringLiteral("cmdRun"), tr("Run"), &RunBar::runPressed);
    m_stop = addPressButton(QStringLiteral("cmdStop"), tr("Stop"), &RunBar::stopPressed);

    m_pause = new QCheckBox(tr("Pause"), this);
    m_pause->setObjectName(QStringLiteral("chkPause"));
    m_pause->setEnabled(false);
    // clicked comes from the user's action and not from setChecked, so setPauseChecked and mirror
    // need no signal blocker for this box.
    connect(m_pause, &QCheckBox::clicked, this, &RunBar::pauseToggled);
    layout->addWidget(m_pause);

    m_step = new QPushButton(tr("Step"), this);
    m_step->setObjectName(QStringLiteral("cmdNextStep"));
    m_step->setToolTip(tr("Lets the paused run go on at the delay set beside it. To go one block at a "
                          "time, use Step Over (F10) or Step Into (F11)."));
    m_step->setEnabled(false);
    connect(m_step, &QPushButton::clicked, this, &RunBar::stepClicked);
    layout->addWidget(m_step);

    m_delay = new QScrollBar(Qt::Horizontal, this);
    m_delay->setObjectName(QStringLiteral("scroll_ExecutionDelay"));
    m_delay->setRange(0, kDelayMaximum);
    m_delay->setSingleStep(1);
    m_delay->setPageStep(100);
    m_delay->setValue(kDelayInitial);
    m_delay->setMinimumWidth(kSliderWidth);
    connect(m_delay, &QScrollBar::valueChanged, this, &RunBar::sliderMoved);
    layout->addWidget(m_delay);

    m_delayLabel = new QLabel(delayLabel(kDelayInitial), this);
    m_delayLabel->setObjectName(QStringLiteral("lblDelay"));
    // Wide enough for every value, so that the row does not shift while the
    // slider moves.
    m_delayLabel->setMinimumWidth(
        m_delayLabel->fontMetrics().horizontalAdvance(delayLabel(kDelayMaximum - 1)) + 4);
    layout->addWidget(m_delayLabel);

    m_screen = new QPushButton(tr("Screen"), this);
    m_screen->setObjectName(QStringLiteral("cmdScreen"));
    connect(m_screen, &QPushButton::clicked, this, &RunBar::screenClicked);
    layout->addWidget(m_screen);
    m_stack = addPressButton(QStringLiteral("cmdStack"), tr("Stack"), &RunBar::stackClicked);
    m_vars = addPressButton(QStringLiteral("cmdVars"), tr("Vars"), &RunBar::varsClicked);
    layout->addStretch(1);

    // The canvas's zoom, at the far right: not a control of the run, so it
    // stays usable during one.
    m_zoom = new QSpinBox(this);
    m_zoom->setObjectName(QStringLiteral("zoomBox"));
    m_zoom->setRange(kZoomMinimum, kZoomMaximum);
    m_zoom->setSingleStep(10);
    m_zoom->setSuffix(QStringLiteral("%"));
    m_zoom->setValue(100);
    m_zoom->setAccelerated(true);
    // The value is reported when typing ends, not per digit: typing 250 does not first zoom to 25.
    m_zoom->setKeyboardTracking(false);
    m_zoom->setToolTip(tr("Zoom"));
    connect(m_zoom, &QSpinBox::valueChanged, this, &RunBar::zoomEdited);
    layout->addWidget(m_zoom);
}

int RunBar::zoomPercent() const
{
    return m_zoom->value();
}

void RunBar::setZoomPercent(int percent)
{
    // Otherwise valueChanged would come back out as zoomEdited. The spin box keeps the value in
    // its range, so 500 shows as 400.
    const QSignalBlocker quiet(m_zoom);
    m_zoom->setValue(percent);
}

// Appends to the row through layout(), so the layout must be installed first, and the order of
// calls sets the order of the buttons.
QPushButton* RunBar::addPressButton(const QString& name, const QString& text, void (RunBar::*signal)())
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    // pressed() covers the left button and Space; the filter the others.
    connect(button, &QPushButton::pressed, this, signal);
    button->installEventFilter(this);
    m_pressSignals.insert(button, signal);
    layout()->addWidget(button);
    return button;
}

bool RunBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto it = m_pressSignals.constFind(watched);
        auto* press = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // The left button is left to the push button itself, which would otherwise report twice.
        // The filter sees events before the widget discards them for being disabled, so the
        // enabled test keeps a greyed button silent.
        if (it != m_pressSignals.cend() && press->button() != Qt::LeftButton && widget &&
            widget->isEnabled()) {
            // The stored value is a pointer to a signal's member function; calling it emits that
            // signal.
            emit(this->*it.value())();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// 100 gives "delay:100" and 2001 gives "delay: P". The largest value shown as a number is
// therefore 2000, which the constructor uses to measure the label's width.
QString RunBar::delayLabel(int value)
{
    const QString delay = Translate(QStringLiteral("delay"));
    if (value == kDelayMaximum)
        return delay + QStringLiteral(": P");
    return delay + QLatin1Char(':') + QString::number(value);
}

int RunBar::delay() const
{
    return m_delay->value();
}

QString RunBar::delayText() const
{
    return m_delayLabel->text();
}

// Runs on every unblocked change of the slider's value, whether by the user or by a raised
// minimum.
void RunBar::sliderMoved(int value)
{
    m_delayLabel->setText(delayLabel(value));
    emit delayChanged(value);
}

void RunBar::setRunning(bool running)
{
    m_run->setEnabled(!running);
}

void RunBar::setPauseEnabled(bool enabled)
{
    m_pause->setEnabled(enabled);
}

void RunBar::setPauseChecked(bool checked)
{
    m_pause->setChecked(checked);
}

void RunBar::setStepEnabled(bool enabled)
{
    m_step->setEnabled(enabled);
}

// Raising the minimum above the current value moves the slider, and this is reported: at value 0,
// a minimum of 1 sends delayChanged(1). mirror makes the same change quietly.
void RunBar::setSliderMinimum(int minimum)
{
    m_delay->setMinimum(minimum);
}

void RunBar::setSliderEnabled(bool enabled)
{
    m_delay->setEnabled(enabled);
}

void RunBar::setSliderValue(int value)
{
    const QSignalBlocker quiet(m_delay);
    m_delay->setValue(value);
    // sliderMoved does not run while signals are blocked, so the label is set here. The value is
    // read back because the slider limits it: 3000 becomes 2001 and shows as P.
    m_delayLabel->setText(delayLabel(m_delay->value()));
}

void RunBar::mirror(const RunControls& controls)
{
    const QSignalBlocker quiet(m_delay);
    // The minimum goes before the value. Going from minimum 50 to minimum 0 with value 10, the
    // other order would hold the slider at 50.
    m_delay->setMinimum(controls.sliderMinimum);
    m_delay->setValue(controls.sliderValue);
    m_delay->setEnabled(controls.sliderEnabled);
    m_delayLabel->setText(delayLabel(m_delay->value()));
    m_pause->setEnabled(controls.pauseEnabled);
    m_pause->setChecked(controls.pauseChecked);
    m_step->setEnabled(controls.stepEnabled);
    m_run->setEnabled(controls.runEnabled);
}
