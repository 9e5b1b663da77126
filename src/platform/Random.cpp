#include "platform/Random.h"

#include "platform/PerRun.h"

namespace
{
/// SplitMix64.
struct Generator : PerRun<Generator>
{
    std::uint64_t state = 0;

    std::uint64_t Next()
    {
        std::uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
};
} // namespace

void Random::Seed(std::uint64_t seed)
{
    Generator::S()->state = seed;
}

float Random::Value()
{
    constexpr std::uint64_t top = (1 << 24) - 1;
    return static_cast<float>(Generator::S()->Next() & top) / top;
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

int Random::Range(int min, int max)
{
    if (min == max)
        return min;
    const std::int64_t span = std::int64_t{max} - min;
    const auto step = static_cast<std::int64_t>(Generator::S()->Next() % (span > 0 ? span : -span));
    return static_cast<int>(span > 0 ? min + step : min - step);
}
