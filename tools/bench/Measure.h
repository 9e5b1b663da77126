#pragma once

#include <algorithm>
#include <vector>

/// Clocks and memory, as the bench reads them.
namespace Measure
{
/// Processor time of this thread, which other programs on the machine do not add to.
double ProcessorSeconds();
/// Wall time, for what happens in another process.
double WallSeconds();

template <class Work>
double SecondsFor(Work work)
{
    const double start = ProcessorSeconds();
    work();
    return ProcessorSeconds() - start;
}

/// What the process holds in memory now, once the allocator has handed back what it keeps free; and the most that the
/// process ever held.
double ResidentMb();
double PeakResidentMb();

inline double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}
} // namespace Measure
