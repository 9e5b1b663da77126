#include "platform/Log.h"

#include <cstdlib>
#include <utility>

namespace
{
Log::Capture* newest = nullptr;
thread_local std::vector<Log::Line>* kept = nullptr;

void Print(LogLevel level, std::string_view message)
{
    static const bool verbose = std::getenv("BISTRO_VERBOSE") != nullptr;
    if (level == LogLevel::Info && !verbose)
        return;
    constexpr const char* names[] = {"info", "warning", "error"};
    fmt::print(stderr, "{}: {}\n", names[static_cast<int>(level)], message);
}
} // namespace

void Log::Write(LogLevel level, std::string_view message)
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
