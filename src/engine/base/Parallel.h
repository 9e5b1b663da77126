#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// Calls `work` for each index below `count`, on this thread and on up to `mostHelpers` helper threads, one helper for
/// every `perHelper` indices; the indices are handed out in order as threads come free. The first exception is thrown
/// again here once every thread has stopped. Gives the seconds that this thread waited for the helpers at the end.
/// The work must touch nothing that another index's work changes, and must not log: see `Log::Keep`.
double InParallel(size_t count, size_t perHelper, unsigned mostHelpers, const std::function<void(size_t)>& work);

/// Threads of its own that work through tasks in the order given while the caller goes on. They start with the first
/// task, and give way to the program's other threads. A task must catch what it throws, and must not log: see
/// `Log::Keep`.
class Backlog
{
public:
    explicit Backlog(unsigned threads) : threadCount(std::max(threads, 1u)) {}
    /// Drops the tasks that have not begun and waits for those that have.
    ~Backlog();
    Backlog(const Backlog&) = delete;
    Backlog& operator=(const Backlog&) = delete;

    void Add(std::function<void()> task);
    void WaitForAll();
    /// Waits until every task is done, or at most until `deadline`, without sleeping: a thread that sleeps can wake
    /// late when the machine is busy. Says whether every task is done.
    bool SpinUntil(std::chrono::steady_clock::time_point deadline) const;

private:
    void Work(const std::stop_token& stop);

    unsigned threadCount;
    std::mutex lock;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> tasks;
    /// Added and not yet done. It changes under the lock, and is read without it while spinning.
    std::atomic<int> outstanding = 0;
    std::vector<std::jthread> threads;
};
