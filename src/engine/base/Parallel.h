#pragma once

#include <cstddef>
#include <functional>

/// Calls `work` for each index below `count`, on this thread and on up to `mostHelpers` helper threads, one helper for
/// every `perHelper` indices; the indices are handed out in order as threads come free. The first exception is thrown
/// again here once every thread has stopped. Gives the seconds that this thread waited for the helpers at the end.
/// The work must touch nothing that another index's work changes, and must not log: see `Log::Keep`.
double InParallel(size_t count, size_t perHelper, unsigned mostHelpers, const std::function<void(size_t)>& work);
