#pragma once

#include <cstdint>
#include <span>
#include <string>

/// What a rendered sound measures. Levels are in dB of full scale.
struct SoundFigures
{
    double seconds = 0;
    double peak = 0;
    /// Over the whole sound, both sides together.
    double rms = 0;
    /// The loudest 400 ms, weighted as the ear hears: what makes two short sounds seem equally loud.
    double loudness = 0;
    /// The offset of the middle, as a share of full scale.
    double dc = 0;
    /// The first and the last sample, as a share of full scale; a loop has no edges.
    double edge = 0;
    /// The largest jump between samples, over the ordinary jumps around it: a click stands far out, noise does not.
    double click = 0;
    /// The share of the energy above 9 kHz, where a sound turns shrill.
    double shrill = 0;
};

/// `samples` are left and right in turn, as the synthesizer renders them. A loop is measured round its seam.
SoundFigures Measure(std::span<const std::int16_t> samples, bool loop);

/// A 16-bit stereo WAV file. Throws a `std::runtime_error` when it cannot be written.
void WriteWav(const std::string& path, std::span<const std::int16_t> samples);
