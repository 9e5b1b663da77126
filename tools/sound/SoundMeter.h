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
    /// As broadcast meters read the whole, in LUFS: what a player hears of it over minutes.
    double integrated = 0;
    /// The peak between samples too, as the loudspeaker rebuilds the wave.
    double truePeak = 0;
    /// The offset of the middle, as a share of full scale.
    double dc = 0;
    /// The first and the last sample, as a share of full scale; a loop has no edges.
    double edge = 0;
    /// The largest jump between samples, over the ordinary jumps around it: a click stands far out, noise does not.
    double click = 0;
    /// The share of the energy above 9 kHz, where a sound turns shrill.
    double shrill = 0;
    /// The middle of the energy, in Hz: where a sound sits between dull and bright.
    double centroid = 0;
    /// The share of the energy between 2 and 6 kHz, where the ear hears best and a hiss tires it soonest.
    double presence = 0;
    /// The share of the energy above 300 Hz, which is all that a phone's or a laptop's speaker gives back.
    double small = 0;
};

/// `samples` are left and right in turn, as the synthesizer renders them. A loop is measured round its seam.
SoundFigures Measure(std::span<const std::int16_t> samples, bool loop);

/// A 16-bit stereo WAV file. Throws a `std::runtime_error` when it cannot be written.
void WriteWav(const std::string& path, std::span<const std::int16_t> samples);
