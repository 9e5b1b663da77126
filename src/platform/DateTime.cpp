/*
 * Converts between calendar dates, ISO text and a count of ticks. Ticks start at 1 January of year
 * 1, while std::chrono counts days from 1970, so both directions shift by daysBefore1970.
 * ParseValue reads text through a Scanner that consumes it piece by piece, and turns any zone
 * offset into UTC. ToIso writes a fixed-width form that ParseValue reads back.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace
{
constexpr std::int64_t daysBefore1970 = 719'162;
// The last tick of year 9999, so a year never needs more than four digits.
constexpr std::int64_t lastTick = 3'652'059 * TimeSpan::TicksPerDay - 1;

// The result may be a date that does not exist, such as 31 February; ParseValue checks it with
// ok().
std::chrono::year_month_day CalendarDate(int year, int month, int day)
{
    return std::chrono::year(year) / month / day;
}

/// Consumes a text from its front.
struct Scanner
{
    std::string_view rest;

    bool Skip(char mark)
    {
        if (!rest.starts_with(mark))
            return false;
        rest.remove_prefix(1);
        return true;
    }

    bool Number(std::size_t digits, int limit, int& value)
    {
        // Needs at least that many digits in front: for two, "12:30" has its first other character
        // at 2 and passes, "1:30" has it at 1 and fails.
        if (rest.size() < digits || rest.find_first_not_of("0123456789") < digits)
            return false;
        value = 0;
        for (const char digit : rest.substr(0, digits))
            value = value * 10 + (digit - '0');
        rest.remove_prefix(digits);
        // A number above the limit fails with its digits already consumed, so the caller has to
        // give up on the text.
        return value <= limit;
    }

    /// "HH:MM", then optionally ":SS" and a fraction.
    bool Time(TimeSpan& time)
    {
        int hour = 0, minute = 0, second = 0;
        // Seconds may be absent, but a second colon must be followed by two digits.
        if (!Number(2, 23, hour) || !Skip(':') || !Number(2, 59, minute) || (Skip(':') && !Number(2, 59, second)))
            return false;
        time = TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second);
        if (Skip('.'))
        {
            int digit = 0;
            // Each digit is worth a tenth of the one before: ".25" adds two tenths and five
            // hundredths of a second. Once step has shrunk to 0, further digits are consumed but
            // add nothing.
            for (std::int64_t step = TimeSpan::TicksPerSecond / 10; Number(1, 9, digit); step /= 10)
                time = time + TimeSpan(digit * step);
        }
        return true;
    }
};
} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    constexpr auto limit = static_cast<double>(lastTick);
    // Clamped before rounding, because llround has no defined result for a value outside its
    // range; NaN becomes 0.
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * TicksPerSecond, -limit, limit)));
}

// Ticks out of range are drawn to the nearest end instead of wrapping or failing.
DateTime::DateTime(std::int64_t ticks) : ticks(std::clamp<std::int64_t>(ticks, 0, lastTick)) {}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second)
{
    const std::chrono::sys_days date = CalendarDate(year, month, day);
    const DateTime midnight((date.time_since_epoch().count() + daysBefore1970) * TimeSpan::TicksPerDay);
    return midnight.AddSeconds((hour * 60 + minute) * 60 + second);
}

DateTime DateTime::Max()
{
    return DateTime(lastTick);
}

std::string DateTime::ToIso() const
{
    const TimeSpan age(ticks);
    const std::chrono::year_month_day date = std::chrono::sys_days(std::chrono::days(age.Days() - daysBefore1970));
    // Digit by digit into a fixed pattern, since every write of a record with a date prints it on the game's thread.
    // The ticks are clamped, so each field fits its width.
    std::string text = "0000-00-00T00:00:00.0000000Z";
    const auto put = [&text](std::size_t at, std::size_t width, std::int64_t value) {
        // Fills the field from its last digit to its first: put(5, 2, 3) writes 3 at 6, then 0 at
        // 5, giving "03".
        for (std::size_t i = at + width; i-- > at; value /= 10)
            text[i] = static_cast<char>('0' + value % 10);
    };
    put(0, 4, static_cast<int>(date.year()));
    put(5, 2, static_cast<unsigned>(date.month()));
    put(8, 2, static_cast<unsigned>(date.day()));
    put(11, 2, age.Hours());
    put(14, 2, age.Minutes());
    put(17, 2, age.Seconds());
    put(20, 7, ticks % TimeSpan::TicksPerSecond);
    // A date that is not set goes without the closing Z, which ParseValue treats as optional.
    if (!IsSet())
        text.pop_back();
    return text;
}

bool ParseValue(std::string_view text, DateTime& value)
{
    Scanner scan{text};
    int year = 0, month = 0, day = 0;
    // Number accepts zeros, so year 0 is refused here, and ok() refuses month 0, day 0 and days
    // that the month lacks.
    if (!scan.Number(4, 9999, year) || !scan.Skip('-') || !scan.Number(2, 12, month) || !scan.Skip('-') ||
        !scan.Number(2, 31, day) || year == 0 || !CalendarDate(year, month, day).ok())
        return false;

    TimeSpan time, zone;
    if (scan.Skip('T'))
    {
        if (!scan.Time(time))
            return false;
        const bool behindUtc = scan.Skip('-');
        // After a minus the zone is read at once; with neither sign, a Z may follow or nothing.
        if (!behindUtc && !scan.Skip('+'))
            scan.Skip('Z');
        else if (!scan.Time(zone))
            return false;
        // Local time ahead of UTC is moved back: 12:00+02:00 becomes 10:00, and 12:00-05:00
        // becomes 17:00.
        time = behindUtc ? time + zone : time - zone;
    }
    if (!scan.rest.empty())
        return false;
    // Written only after the whole text has passed, so a failure leaves value untouched. The time
    // may be negative: 00:30+01:00 on 1 March 2025 falls at 23:30 on 28 February.
    value = DateTime::FromDate(year, month, day) + time;
    return true;
}
