/*
 * Spreads work over threads in two ways. InParallel shares out a counted loop and returns when it
 * is done, with the caller working too; Backlog queues tasks for lasting background threads. One
 * lock and one condition variable serve the backlog's workers and those who wait for them.
 */
#include "engine/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace
{
constexpr int backgroundNiceness = 10;
} // namespace

// Returns the seconds the caller spent waiting for helpers after running out of work itself. With
// 100 items and 30 per helper, at most 3 helpers start.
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
            // Lets the other threads stop after the item they are on.
            next = count;
        }
    };
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (unsigned i = 0; i < helpers; ++i)
        threads.emplace_back(run);
    run();
    const auto idle = std::chrono::steady_clock::now();
    // Joins the helpers, so `failure` can be read without its lock.
    threads.clear();
    if (failure)
        std::rethrow_exception(failure);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - idle).count();
}

Backlog::~Backlog()
{
    {
        const std::scoped_lock hold(lock);
        outstanding -= static_cast<int>(tasks.size());
        // A stopped wait still reports true while tasks are queued, so the queue must be empty
        // before the stop for the workers to leave.
        tasks.clear();
    }
    for (std::jthread& thread : threads)
        thread.request_stop();
    threads.clear();
}

void Backlog::Add(std::function<void()> task)
{
    {
        const std::scoped_lock hold(lock);
        tasks.push_back(std::move(task));
        ++outstanding;
    }
    if (threads.empty())
        for (unsigned i = 0; i < threadCount; ++i)
            threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    changed.notify_all();
}

// Polls without the lock or sleeping, and gives false if work is left at the deadline.
bool Backlog::SpinUntil(std::chrono::steady_clock::time_point deadline) const
{
    while (outstanding.load() > 0)
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
    return true;
}

void Backlog::WaitForAll()
{
    std::unique_lock hold(lock);
    changed.wait(hold, [&] { return outstanding == 0; });
}

void Backlog::Work(const std::stop_token& stop)
{
    // Background work: the game's own thread comes first. A thread's niceness is its own on Linux.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), backgroundNiceness);
    std::unique_lock hold(lock);
    while (changed.wait(hold, stop, [&] { return !tasks.empty(); }))
    {
        std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        // Unlocked while it runs, so a task may add others.
        hold.unlock();
        task();
        hold.lock();
        // Counted down only after the task has run, so waiters also wait for tasks already taken
        // from the queue.
        --outstanding;
        changed.notify_all();
    }
}
