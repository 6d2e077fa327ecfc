/*
 * Pairs a monotonic wall clock with the processor time of the process and its waited-for children:
 * start stores both readings, and elapsed returns the differences without stopping anything, so
 * start must come first.
 */
#include "BenchStopwatch.h"

#include <ctime>
#include <sys/resource.h>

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
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    // A timeval holds microseconds: 2 s and 5 µs become 2,000,005,000 ns.
    const auto ns = [](const timeval& t) { return qint64(t.tv_sec) * 1000000000 + qint64(t.tv_usec) * 1000; };
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec + ns(children.ru_utime) + ns(children.ru_stime);
}
