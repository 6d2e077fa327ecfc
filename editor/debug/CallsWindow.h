#pragma once

#include "GridWindow.h"

class CallsModel;

// The window "Calls": the flows the run is inside, outermost first, each
// with its block and PARAM. The raw Stack window stays beside it.
class CallsWindow : public GridWindow {
    Q_OBJECT
public:
    CallsWindow(CallsModel& model, QWidget* owner = nullptr);

protected:
    void refresh() override;
};
