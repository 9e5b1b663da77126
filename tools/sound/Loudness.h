#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

/// Loudness as broadcast meters read it: the ear's weighting, blocks of 400 ms, and gates that leave silence and the
/// quiet tails between sounds out of the figure. Levels are in LUFS, and peaks in dB of full scale.
namespace Loudness
{
using Side = std::vector<double>;
using Sides = std::array<Side, 2>;

/// Left and right samples in turn, as shares of full scale.
Sides Split(std::span<const std::int16_t> samples);

/// With the head's lift of the highs, and without the rumble that the ear does not count. A loop is weighted as it
/// is heard over and over, so its start carries on from its end.
Side Weighted(const Side& side, bool loop);

/// The integrated level of the whole: blocks below -70 LUFS, and then those more than 10 LU under the rest, do not
/// count. A sound shorter than a block is heard as followed by silence.
double Integrated(const Sides& sides, bool loop);

/// The level of each stretch of `window` seconds, every `step` seconds, ungated.
std::vector<double> ShortTerm(const Sides& sides, double window, double step);

/// The peak of the wave between the samples too, as a loudspeaker rebuilds it: four times oversampled.
double TruePeak(const Sides& sides, bool loop);
} // namespace Loudness
