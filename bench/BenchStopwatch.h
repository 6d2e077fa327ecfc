#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// One timed run: the wall-clock time and the processor time the process
// used meanwhile, with that of the child processes it ended and waited for
// (Tidy Up lays a flow out in one). On a machine shared with other work the second is the
// steadier figure; the first is what a user waits.
struct BenchSample {
    qint64 wallNs = 0;
    qint64 cpuNs = 0;
};

class BenchStopwatch {
public:
    void start();
    BenchSample elapsed() const;

private:
    static qint64 processCpuNs();

    QElapsedTimer m_wall;
    qint64 m_cpuStart = 0;
};
