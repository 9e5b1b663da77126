#include "engine/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

double InParallel(size_t count, size_t perHelper, unsigned mostHelpers, const std::function<void(size_t)>& work)
{
    const unsigned helpers = std::min({mostHelpers, std::max(std::thread::hardware_concurrency(), 1u) - 1,
                                       static_cast<unsigned>(count / std::max<size_t>(perHelper, 1))});
    std::atomic<size_t> next = 0;
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto run = [&] {
        try
        {
            for (size_t i = next++; i < count; i = next++)
                work(i);
        }
        catch (...)
        {
            const std::scoped_lock lock(failureLock);
            if (!failure)
                failure = std::current_exception();
            next = count;
        }
    };
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (unsigned i = 0; i < helpers; ++i)
        threads.emplace_back(run);
    run();
    const auto idle = std::chrono::steady_clock::now();
    threads.clear();
    if (failure)
        std::rethrow_exception(failure);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - idle).count();
}
