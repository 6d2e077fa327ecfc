#pragma once

#include <QHash>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSpinBox;
struct RunControls;

// The run's row of controls (fraDebug): Run, Stop, Pause, Step, the delay
// slider with its label, and the buttons that show the Screen, Stack and
// Vars windows, and at the right the canvas's zoom in percent. It only
// reports what the user does and shows what it is told; the engine decides.
//
// Run, Stop, Stack and Vars act on a mouse press with any button (and on
// Space, as a press of the keyboard); Step and Screen on a click.
class RunBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDelayMaximum = 2001;
    static constexpr int kDelayInitial = 100;
    static constexpr int kZoomMinimum = 25;
    static constexpr int kZoomMaximum = 400;

    explicit RunBar(QWidget* parent = nullptr);

    // "delay:<value>", or "delay: P" at the maximum (pause after every step).
    static QString delayLabel(int value);

    int delay() const;
    QString delayText() const;
    int zoomPercent() const;

public slots:
    void setRunning(bool running);
    void setPauseEnabled(bool enabled);
    void setPauseChecked(bool checked);
    void setStepEnabled(bool enabled);
    void setSliderMinimum(int minimum);
    void setSliderEnabled(bool enabled);
    // Moves the slider without reporting delayChanged.
    void setSliderValue(int value);
    // Shows the engine's state of all controls at once; reports nothing.
    void mirror(const RunControls& controls);
    // Shows the zoom without reporting zoomEdited.
    void setZoomPercent(int percent);

signals:
    void runPressed();
    void stopPressed();
    void pauseToggled(bool checked);
    void stepClicked();
    void delayChanged(int value);
    void screenClicked();
    void stackClicked();
    void varsClicked();
    // The user typed or stepped to another zoom.
    void zoomEdited(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addPressButton(const QString& name, const QString& text, void (RunBar::*signal)());
    void sliderMoved(int value);

    QPushButton* m_run = nullptr;
    QPushButton* m_stop = nullptr;
    QCheckBox* m_pause = nullptr;
    QPushButton* m_step = nullptr;
    QScrollBar* m_delay = nullptr;
    QLabel* m_delayLabel = nullptr;
    QPushButton* m_screen = nullptr;
    QPushButton* m_stack = nullptr;
    QPushButton* m_vars = nullptr;
    QSpinBox* m_zoom = nullptr;
    // The press-driven buttons and the signal each one reports.
    QHash<QObject*, void (RunBar::*)()> m_pressSignals;
};
