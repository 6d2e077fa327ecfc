#include "BenchStopwatch.h"

#include <ctime>

void BenchStopwatch::start()
{
    m_cpuStart = processCpuNs();
    m_wall.start();
}

BenchSample BenchStopwatch::elapsed() const
{
    const qint64 wall = m_wall.nsecsElapsed();
    return {wall, processCpuNs() - m_cpuStart};
}

qint64 BenchStopwatch::processCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
