#pragma once

#include "IWindowRun.h"

#include <QList>
#include <QString>
#include <functional>

class ZentrelContext;

// A run that only writes down what the program window asks of it, with the
// resize flag as it stood at each call.
class RecordingRun : public IWindowRun {
public:
    struct Call {
        QString name;
        QString argument;
        bool inWindowResize = false;
    };

    explicit RecordingRun(const ZentrelContext& context);

    void load_function(const QString& name, const QString& argument) override;
    void continueAfterWindow() override;
    bool runInProgress() const override { return inProgress; }

    // Runs inside each load_function call, after it is written down.
    std::function<void()> onCall;
    QList<Call> calls;
    int continued = 0;
    bool inProgress = true;

private:
    const ZentrelContext& m_context;
};
