/*
 * Draws numbers from two separate 64-bit states, one for the game and one for sound. Seed sets
 * both from one number. A draw advances just its own state, so the other's sequence stays as it
 * was.
 */
#include "platform/Random.h"

#include "platform/PerRun.h"

namespace
{
/// SplitMix64.
struct Generator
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

struct GameGenerator : Generator, PerRun<GameGenerator>
{
};

/// Any other seed would do, as long as the two streams never run in step.
constexpr std::uint64_t heardSalt = 0x5bd1e9955bd1e995;

struct HeardGenerator : Generator, PerRun<HeardGenerator>
{
    HeardGenerator() { state = heardSalt; }
};

float Share(std::uint64_t draw)
{
    // A float holds 24 bits exactly, so both ends can be reached: 16777215 / 16777215 gives 1.
    constexpr std::uint64_t top = (1 << 24) - 1;
    return static_cast<float>(draw & top) / top;
}

// With min above max it counts down: 5 and 2 give span -3, a step of 0 to 2, and so 5, 4 or 3.
int Pick(Generator& generator, int min, int max)
{
    // The remainder below needs a span other than zero. No draw is used up here.
    if (min == max)
        return min;
    const std::int64_t span = std::int64_t{max} - min;
    const auto step = static_cast<std::int64_t>(generator.Next() % (span > 0 ? span : -span));
    return static_cast<int>(span > 0 ? min + step : min - step);
}
} // namespace

void Random::Seed(std::uint64_t seed)
{
    GameGenerator::S()->state = seed;
    HeardGenerator::S()->state = seed ^ heardSalt;
}

float Random::Value()
{
    return Share(GameGenerator::S()->Next());
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

int Random::Range(int min, int max)
{
    return Pick(*GameGenerator::S(), min, max);
}

float Random::Heard::Value()
{
    return Share(HeardGenerator::S()->Next());
}

int Random::Heard::Range(int min, int max)
{
    return Pick(*HeardGenerator::S(), min, max);
}
