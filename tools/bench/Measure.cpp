#include "bench/Measure.h"

#include <ctime>
#include <fstream>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
double Read(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

constexpr double bytesPerMb = 1024.0 * 1024.0;
} // namespace

double Measure::ProcessorSeconds()
{
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double Measure::WallSeconds()
{
    return Read(CLOCK_MONOTONIC);
}

double Measure::ResidentMb()
{
    // Otherwise what the allocator happens to keep in hand drowns a growth of a megabyte.
    malloc_trim(0);
    // The second figure of statm: pages in memory.
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / bytesPerMb;
}

double Measure::PeakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0 / bytesPerMb;
}
