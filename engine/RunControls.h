#pragma once

#include <QString>

// The run's buttons, toggle and delay slider as plain state; the main window
// mirrors it whenever the engine reports a change.
struct RunControls {
    int sliderValue = 100;
    int sliderMinimum = 0;
    bool sliderEnabled = true;
    QString lblDelay;
    bool pauseEnabled = false; // chkPause
    bool pauseChecked = false;
    bool stepEnabled = false; // cmdNextStep
    bool runEnabled = true;   // cmdRun
};
