#include "platform/Log.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace
{
Log::Capture* newest = nullptr;
thread_local std::vector<Log::Line>* kept = nullptr;

// Captures belong to the main thread, so what other threads say waits for it.
const std::thread::id mainThread = std::this_thread::get_id();
std::mutex waitingMutex;
std::vector<std::pair<LogLevel, std::string>> waiting;
std::atomic<bool> anyWaiting = false;

void Print(LogLevel level, std::string_view message)
{
    static const bool verbose = std::getenv("BISTRO_VERBOSE") != nullptr;
    if (level == LogLevel::Info && !verbose)
        return;
    constexpr const char* names[] = {"info", "warning", "error"};
    fmt::print(stderr, "{}: {}\n", names[static_cast<int>(level)], message);
}

} // namespace

void Log::Capture::Send(LogLevel level, std::string_view message)
{
    if (kept)
    {
        kept->emplace_back(level, message);
        return;
    }
    for (Capture* capture = newest; capture; capture = capture->outer)
    {
        capture->sink(level, message);
        if (!capture->passOn)
            return;
    }
    Print(level, message);
}

void Log::Write(LogLevel level, std::string_view message)
{
    if (std::this_thread::get_id() != mainThread)
    {
        const std::scoped_lock lock(waitingMutex);
        waiting.emplace_back(level, message);
        anyWaiting = true;
        return;
    }
    Deliver();
    Capture::Send(level, message);
}

void Log::Deliver()
{
    if (!anyWaiting || std::this_thread::get_id() != mainThread)
        return;
    std::vector<std::pair<LogLevel, std::string>> lines;
    {
        const std::scoped_lock lock(waitingMutex);
        lines.swap(waiting);
        anyWaiting = false;
    }
    for (const auto& [level, message] : lines)
        Capture::Send(level, message);
}

Log::Capture::Capture(Sink sink, bool passOn)
    : sink(std::move(sink)), passOn(passOn), outer(std::exchange(newest, this))
{
}

Log::Capture::~Capture()
{
    Capture** link = &newest;
    while (*link != this)
        link = &(*link)->outer;
    *link = outer;
}

Log::Keep::Keep(std::vector<Line>& lines) : outer(std::exchange(kept, &lines)) {}

Log::Keep::~Keep()
{
    kept = outer;
}
