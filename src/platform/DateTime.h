#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

/// A length of time in steps of 100 ns. It may be negative.
class TimeSpan
{
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    /// Rounded to the nearest step, and cut off at the length of the calendar.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr std::int64_t Ticks() const { return ticks; }

    /// The fields of "days hours:minutes:seconds", each truncated toward zero.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

    bool IsPositive() const { return ticks > 0; }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    TimeSpan operator-() const { return TimeSpan(-ticks); }
    // NOLINTNEXTLINE(modernize-use-nullptr): tidy takes the 0 that a comparison result is held against for a pointer.
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

/// A moment in UTC, in steps of 100 ns from the start of year 1. The zero date stands for "never set". Arithmetic
/// stops at the ends of the calendar.
class DateTime
{
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);

    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UnixEpoch() { return FromDate(1970, 1, 1); }
    /// The last step of year 9999.
    static DateTime Max();

    std::int64_t Ticks() const { return ticks; }
    bool IsSet() const { return ticks != 0; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// "2025-03-01T12:00:00.0000000Z"; the zero date has no "Z".
    std::string ToIso() const;

    DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    // NOLINTNEXTLINE(modernize-use-nullptr): as above.
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};

/// Reads ISO 8601: a date, then optionally a time, a fraction and a zone. Without a zone the time is UTC.
bool ParseValue(std::string_view text, DateTime& value);
