#pragma once

#include <cstdint>

/// The run's one random generator. The same seed gives the same draws on every machine. Drawing code must not use
/// it, or taking a picture would change the game.
namespace Random
{
void Seed(std::uint64_t seed);
/// From 0 to 1, both included.
float Value();
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From `min` up to but not including `max`; `min` when the two are equal.
int Range(int min, int max);

/// A second stream from the same seed, for what is only heard: the small changes from one start of a sound to the
/// next draw from it, so that switching the sound off never changes what happens in the game.
namespace Heard
{
float Value();
int Range(int min, int max);
} // namespace Heard
} // namespace Random
