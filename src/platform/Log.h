#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

enum class LogLevel
{
    Info,
    Warning,
    Error
};

/// The program's log. Warnings and errors go to standard error unless a `Log::Capture` takes them.
/// Lines from other threads wait for the main thread's next line, or for `Deliver`.
namespace Log
{
void Write(LogLevel level, std::string_view message);
/// Hands on what other threads said. Call it from the main thread.
void Deliver();

template <class... Args>
void Info(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogLevel::Info, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogLevel::Warning, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogLevel::Error, fmt::format(text, std::forward<Args>(args)...));
}

/// Receives every line while it lives. Captures nest: the newest one gets the line, and may pass it on.
class Capture
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit Capture(Sink sink, bool passOn = false);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    friend void Write(LogLevel, std::string_view);
    friend void Deliver();
    /// To the newest capture and those it passes to, or else to standard error.
    static void Send(LogLevel level, std::string_view message);

    Sink sink;
    bool passOn;
    Capture* outer;
};

using Line = std::pair<LogLevel, std::string>;

/// While it lives, what its own thread writes is kept in `lines`. The log and its captures belong to the main thread,
/// which writes the lines of helper threads once their work is done, in an order that does not depend on timing.
class Keep
{
public:
    explicit Keep(std::vector<Line>& lines);
    ~Keep();
    Keep(const Keep&) = delete;
    Keep& operator=(const Keep&) = delete;

private:
    std::vector<Line>* outer;
};
} // namespace Log
