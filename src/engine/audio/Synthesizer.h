#pragma once

#include <cstdint>
#include <vector>

struct Score;

/// Turns scores into sound. It shares no state, so any thread may call it.
namespace Synthesizer
{
inline constexpr int sampleRate = 44100;

/// Left and right samples in turn. `take` counts from 0 up to the score's `takes`.
std::vector<std::int16_t> Render(const Score& score, int take = 0);
} // namespace Synthesizer
