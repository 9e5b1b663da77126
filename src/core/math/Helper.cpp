/*
 * Turns amounts and times into text, compares amounts, draws weighted indices and computes angles
 * and arcs. Below 1000 both `Show` and `CompareInt` go through `RoundUp`, so two amounts that read
 * alike also compare as equal; from 1000 on `Show` cuts digits off, while `CompareInt` takes the
 * exact values. `RateNormalized` builds the sums that `RandomIndexRate` searches.
 */
#include "core/math/Helper.h"

#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "platform/DateTime.h"

#include <numeric>

namespace
{
/// The most that a balance can hold.
constexpr double largestAmount = 9e307;

/// Through a float first, which forgives the dust that sums of doubles gather: 5.0000000001 is still 5.
double RoundUp(double amount)
{
    return std::ceil(static_cast<float>(amount));
}

/// The suffix for 1000 to that power: k, M, B, T, then aa, ab and so on.
std::string ScoreName(int power)
{
    constexpr std::string_view letters = "kMBT";
    // Counted from the first two-letter name: power 4 gives -1 and "T", power 5 gives 0 and "aa",
    // power 31 gives 26 and "ba". Power 0 has no name, so callers pass at least 1.
    const int beyond = power - 1 - static_cast<int>(letters.size());
    if (beyond < 0)
        return {letters[power - 1]};
    return {static_cast<char>('a' + beyond / 26), static_cast<char>('a' + beyond % 26)};
}

float Arc(float height, float t)
{
    // Past the end the arc stays at 0 instead of dropping below the line. The peak, `height`
    // itself, is at t = 0.5.
    t = std::min(t, 1.0f);
    return 4 * height * t * (1 - t);
}
} // namespace

namespace Vorn::Math::Helper
{
std::string Show(double value)
{
    if (std::isnan(value) || value < 0)
        return "0";
    if (value < 1000)
        return std::to_string(static_cast<int>(RoundUp(value)));
    // Infinity would never fall below 1000 in the loop.
    if (std::isinf(value))
        value = largestAmount;

    int power = 0;
    // Each round keeps one decimal, cut off: 1234567 becomes 1234.5, then 1.2 with power 2, hence
    // "1.2M".
    for (; value >= 1000; ++power)
        value = std::floor(value / 100) / 10;
    const std::string suffix = ScoreName(power);
    // A longer suffix leaves less room for digits: 12.3 stays "12.3k" but becomes "12aa".
    if (value > (suffix.size() == 1 ? 100 : 10))
        return fmt::format("{}{}", static_cast<int>(value), suffix);
    return Format("{0:0.0}", value) + suffix;
}

std::string Show(TimeSpan time)
{
    const auto part = [](int count, std::string_view unit) {
        // The space belongs to the unit, so a part that is zero leaves no gap.
        return count > 0 ? fmt::format("{}{}", count, unit) : std::string();
    };
    return part(time.Days(), Translate("Time/Days") + " ") + part(time.Hours(), Translate("Time/Hours") + " ") +
           part(time.Minutes(), Translate("Time/Minutes") + " ") +
           part(time.Days() == 0 ? time.Seconds() : 0, Translate("Time/Seconds"));
}

std::string ShowTime(TimeSpan time)
{
    time = std::max(time, TimeSpan());
    return (time.Days() > 0 ? fmt::format("{}:", time.Days()) : "") +
           (time.Hours() > 0 ? fmt::format("{:02}:", time.Hours()) : "") +
           fmt::format("{:02}:{:02}", time.Minutes(), time.Seconds());
}

std::string PriceShow(double price)
{
    return Format(price == std::trunc(price) ? "{0:n0}" : "{0:n}", price);
}

int CompareInt(double a, double b)
{
    // Both must be small: 4.2 against 5 is a tie, and `Compare` lets that balance pay.
    if (a < 1000 && b < 1000)
    {
        a = RoundUp(a);
        b = RoundUp(b);
    }
    return a == b ? 0 : a > b ? 1 : -1;
}

bool Compare(double balance, double price)
{
    return CompareInt(balance, price) >= 0;
}

std::vector<float> RateNormalized(std::span<const float> weights)
{
    std::vector<float> sums(weights.size());
    std::partial_sum(weights.begin(), weights.end(), sums.begin());
    return sums;
}

int RandomIndexRate(std::span<const float> rate)
{
    const float draw = Random::Value();
    // With sums 0.2, 0.5, 1 a draw of 0.4 gives index 1. A zero weight after the first repeats the
    // sum before it and is never hit.
    const auto hit = std::find_if(rate.begin(), rate.end(), [draw](float sum) { return draw <= sum; });
    return hit == rate.end() ? 0 : static_cast<int>(hit - rate.begin());
}

int ParseInt(std::string_view digits)
{
    // Unsigned, because too many digits then wrap around, where a signed overflow would be
    // undefined. No digits give 0.
    unsigned number = 0;
    for (const char digit : digits)
        number = number * 10 + ParseInt(digit);
    return static_cast<int>(number);
}

int ParseInt(char digit)
{
    return digit - '0';
}

float AngleTo(Vec2 from, Vec2 to)
{
    return std::atan2(to.y - from.y, to.x - from.x) / radiansPerDegree;
}

Vec2 MaxNormalized(Vec2 vector)
{
    const Vec2 sign{vector.x > 0 ? 1.0f : -1.0f, vector.y > 0 ? 1.0f : -1.0f};
    const float x = std::abs(vector.x);
    const float y = std::abs(vector.y);
    // The floor of 0.1 keeps a zero vector from dividing by zero; (3, -4) gives (0.75, -1).
    const float larger = std::max({x, y, 0.1f});
    return sign * (x > y ? Vec2{1, y / larger} : Vec2{x / larger, 1});
}
} // namespace Vorn::Math::Helper

Vec2 Vorn::Math::Parabola::ParabolaX(Vec2 start, Vec2 end, float height, float t)
{
    return Lerp(start, end, Clamp01(t)) + Vec2{0, Arc(height, t)};
}

Vec2 Vorn::Math::Parabola::ParabolaY(Vec2 start, Vec2 end, float height, float t)
{
    return Lerp(start, end, Clamp01(t)) + Vec2{Arc(height, t), 0};
}
