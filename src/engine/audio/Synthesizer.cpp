#include "engine/audio/Synthesizer.h"

#include "engine/audio/Score.h"

#include <array>
#include <complex>
#include <numbers>
#include <random>

namespace
{
using Samples = std::vector<float>;
using Synthesizer::sampleRate;

size_t ToFrames(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

float Smooth(float t)
{
    return t >= 1 ? 1 : t * t * (3 - 2 * t);
}

void AddSine(Samples& samples, double frequency, double level, double fade)
{
    if (frequency >= sampleRate / 2.0)
        return;
    const std::complex<double> turn = std::polar(fade, 2 * std::numbers::pi * frequency / sampleRate);
    std::complex<double> wave = level;
    for (size_t i = 0; i < samples.size() && std::norm(wave) > 1e-10; ++i, wave *= turn)
        samples[i] += static_cast<float>(wave.imag());
}

/// White noise through two band-pass filters in a row, as strong as a sine of the same level that fades alike. One
/// filter alone would let through a shrill hiss far above the band.
void AddBand(Samples& samples, double frequency, double octaves, double level, double fade, int take)
{
    if (frequency >= sampleRate / 2.0)
        return;
    const double w = 2 * std::numbers::pi * frequency / sampleRate;
    const double alpha = std::sin(w) * std::sinh(std::numbers::ln2 / 2 * octaves * w / std::sin(w));
    const double b0 = alpha / (1 + alpha);
    const double a1 = -2 * std::cos(w) / (1 + alpha);
    const double a2 = (1 - alpha) / (1 + alpha);
    std::minstd_rand noise(static_cast<unsigned>(frequency) + 7919 * static_cast<unsigned>(take));
    std::array<std::array<double, 4>, 2> state{};
    Samples band(samples.size());
    // Measured as it fades: a short burst of hiss is as loud as its first few milliseconds, and those are louder or
    // softer from one take's noise to the next.
    double energy = 1e-12, sine = 0, envelope = 1;
    for (float& sample : band)
    {
        double x = 2.0 * noise() / std::minstd_rand::max() - 1;
        for (auto& [x1, x2, y1, y2] : state)
        {
            const double y = b0 * (x - x2) - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y, x = y;
        }
        sample = static_cast<float>(x);
        energy += x * x * envelope * envelope;
        sine += 0.5 * envelope * envelope;
        envelope *= fade;
    }
    level *= std::sqrt(sine / energy);
    for (size_t i = 0; i < samples.size(); ++i, level *= fade)
        samples[i] += static_cast<float>(band[i] * level);
}

/// `tune` is in semitones.
Samples RenderNote(const Instrument& instrument, const Score::Note& note, double tune, int take)
{
    Samples samples(ToFrames(note.length + instrument.release));
    const double frequency = 440 * std::exp2((note.pitch + tune - 69) / 12.0);
    for (const Instrument::Partial& partial : instrument.partials)
    {
        const double fade = std::exp(-1.0 / (partial.decay * sampleRate));
        if (partial.width > 0)
            AddBand(samples, frequency * partial.ratio, partial.width, partial.level, fade, take);
        else
            AddSine(samples, frequency * partial.ratio, partial.level, fade);
    }
    const float attack = instrument.attack * sampleRate + 1;
    const float release = instrument.release * sampleRate + 1;
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] *= Smooth(i / attack) * Smooth((samples.size() - 1 - i) / release);
    return samples;
}

void AddVoice(Samples& mix, const Score::Voice& voice, double tune, int take)
{
    const float left = voice.volume * std::sqrt((1 - voice.pan) / 2);
    const float right = voice.volume * std::sqrt((1 + voice.pan) / 2);
    std::map<std::pair<int, size_t>, Samples> rendered;
    for (const Score::Note& note : voice.notes)
    {
        Samples& samples = rendered[{note.pitch, ToFrames(note.length)}];
        if (samples.empty())
            samples = RenderNote(voice.instrument, note, tune, take);
        size_t at = 2 * ToFrames(note.start);
        for (const float sample : samples)
        {
            if (at >= mix.size())
                at = 0;
            mix[at++] += sample * left;
            mix[at++] += sample * right;
        }
    }
}

/// Each side repeats the other, a little later and softer.
void AddEcho(Samples& mix, const Score& score)
{
    const Samples dry = mix;
    const size_t delay = 2 * ToFrames(score.echoDelay);
    for (size_t i = 0; i < dry.size() && (score.loop || i + delay < dry.size()); ++i)
        mix[(i + delay) % mix.size()] += dry[i ^ 1] * score.echo;
}
Samples Mix(const Score& score, int take)
{
    // The takes spread evenly over the detune, round the written pitch.
    const int takes = std::max(score.takes, 1);
    const double tune = takes > 1 ? score.detune * (static_cast<double>(take) / (takes - 1) - 0.5) : 0;
    Samples mix(2 * ToFrames(score.length));
    for (const Score::Voice& voice : score.voices)
        AddVoice(mix, voice, tune, take);
    if (score.echo > 0)
        AddEcho(mix, score);
    return mix;
}

float Loudest(const Samples& mix)
{
    float loudest = 1e-6f;
    for (const float sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    return loudest;
}
} // namespace

std::vector<std::int16_t> Synthesizer::Render(const Score& score, int take)
{
    const Samples mix = Mix(score, take);
    // Every take has the first one's gain. Hiss peaks where it happens to, so a take brought to the written peak of its
    // own would play louder or softer than its siblings; at one gain they carry the same energy.
    const float gain = std::min(score.peak, 1.0f) * INT16_MAX / Loudest(take == 0 ? mix : Mix(score, 0));
    std::vector<std::int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(), [=](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample * gain, -float{INT16_MAX}, float{INT16_MAX}));
    });
    return samples;
}
