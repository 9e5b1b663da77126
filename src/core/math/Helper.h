#pragma once

#include "engine/base/Geometry.h"
#include "platform/Random.h"

#include <span>
#include <string>
#include <vector>

class TimeSpan;

/// Amounts and durations as the player reads them, the affordability test, random choices and plane geometry.
namespace Vorn::Math::Helper
{
/// "999", "1.2k", "123M", "4.5aa", with the decimal mark of the player's language ("1,2k" in German). Small amounts are
/// rounded up, large ones cut off.
std::string Show(double value);
/// "1d 2h 3m ", "2h 5s"; empty below one second.
std::string Show(TimeSpan time);
/// "05:07", "01:02:03".
std::string ShowTime(TimeSpan time);
/// "1,234", "0.99" in English; "1.234", "0,99" in German.
std::string PriceShow(double price);

/// Small amounts are compared as they are shown.
int CompareInt(double a, double b);
bool Compare(double balance, double price);

/// The running sums of the weights. They are not rescaled.
std::vector<float> RateNormalized(std::span<const float> weights);
/// An index drawn by running sums; 0 when the draw falls beyond them.
int RandomIndexRate(std::span<const float> rate);

/// From x to y.
inline float RandomValue(Vec2 range)
{
    return Random::Range(range.x, range.y);
}

/// Any element; the type's default for an empty list.
template <class T>
T RandomValue(const std::vector<T>& list)
{
    return list.empty() ? T{} : list[Random::Range(0, static_cast<int>(list.size()))];
}

template <class T>
void Shuffle(std::vector<T>& list)
{
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i)
        std::swap(list[i], list[Random::Range(i, count)]);
}

/// Of digits only: there is no sign and no check.
int ParseInt(std::string_view digits);
int ParseInt(char digit);

inline float SqrMagnitude(Vec2 vector)
{
    return vector.SqrLength();
}

inline float SqrMagnitude(Vec2 from, Vec2 to)
{
    return (to - from).SqrLength();
}

inline bool IsWithin(Vec2 point, Vec2 centre, float radius)
{
    return SqrMagnitude(centre, point) <= radius * radius;
}

/// Degrees counter-clockwise from +x.
float AngleTo(Vec2 from, Vec2 to);
/// Scaled so that the larger component is 1 or -1.
Vec2 MaxNormalized(Vec2 vector);
} // namespace Vorn::Math::Helper

/// Points on an arc between two places, for `t` from 0 to 1.
namespace Vorn::Math::Parabola
{
/// Raised along y.
Vec2 ParabolaX(Vec2 start, Vec2 end, float height, float t);
/// Pushed along x.
Vec2 ParabolaY(Vec2 start, Vec2 end, float height, float t);
} // namespace Vorn::Math::Parabola

namespace Helper = Vorn::Math::Helper;
