#pragma once

#include <QObject>

// The run bar: its controls, the delay label and what each user action
// reports.
class TestRunBar : public QObject {
    Q_OBJECT

private slots:
    void initialState();
    void delayLabel_data();
    void delayLabel();
    void userActionsReport_data();
    void userActionsReport();
    void disabledButtonsReportNothing();
    void mirrorShowsEngineStateSilently();
    void raisedMinimumMovesSlider();
};
