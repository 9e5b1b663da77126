#include "sound/Loudness.h"

#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
using Loudness::Side;
using Loudness::Sides;
using Synthesizer::sampleRate;

constexpr double fullScale = 32768;
constexpr double blockSeconds = 0.4;
constexpr double blockStep = 0.1;
constexpr double absoluteGate = -70;
constexpr double relativeGate = -10;
/// What silence reads.
constexpr double silence = -100;
constexpr int oversampling = 4;
/// Samples on each side of the point that the interpolation looks at.
constexpr int reach = 6;

/// One filter section, its coefficients divided by the first of the feedback side.
struct Section
{
    std::array<double, 3> b;
    std::array<double, 2> a;

    void Run(Side& samples, double& x1, double& x2, double& y1, double& y2) const
    {
        for (double& sample : samples)
        {
            const double y = b[0] * sample + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2;
            x2 = x1, x1 = sample, y2 = y1, y1 = y, sample = y;
        }
    }
};

/// The two sections of the weighting, laid out for the sample rate through the bilinear transform with the
/// frequencies prewarped, which gives the published coefficients at 48 kHz.
std::array<Section, 2> WeightingSections()
{
    constexpr double shelfFrequency = 1681.974450955533;
    constexpr double shelfGain = 3.999843853973347;
    constexpr double shelfQ = 0.7071752369554196;
    constexpr double cutFrequency = 38.13547087602444;
    constexpr double cutQ = 0.5003270373238773;

    const double k = std::tan(std::numbers::pi * shelfFrequency / sampleRate);
    const double high = std::pow(10, shelfGain / 20);
    const double band = std::pow(high, 0.4996667741545416);
    double a0 = 1 + k / shelfQ + k * k;
    const Section shelf{
        {(high + band * k / shelfQ + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / shelfQ + k * k) / a0},
        {2 * (k * k - 1) / a0, (1 - k / shelfQ + k * k) / a0}};

    const double c = std::tan(std::numbers::pi * cutFrequency / sampleRate);
    a0 = 1 + c / cutQ + c * c;
    const Section cut{{1, -2, 1}, {2 * (c * c - 1) / a0, (1 - c / cutQ + c * c) / a0}};
    return {shelf, cut};
}

double Lufs(double meanSquare)
{
    return meanSquare > 0 ? std::max(silence, -0.691 + 10 * std::log10(meanSquare)) : silence;
}

/// The weighted energy of both sides up to each frame, so that any block's sum is one subtraction.
std::vector<double> RunningEnergy(const Sides& sides, bool loop)
{
    const size_t frames = sides[0].size();
    std::vector<double> running(frames + 1);
    for (const Side& side : sides)
    {
        const Side weighted = Loudness::Weighted(side, loop);
        for (size_t i = 0; i < frames; ++i)
            running[i + 1] += weighted[i] * weighted[i];
    }
    for (size_t i = 0; i < frames; ++i)
        running[i + 1] += running[i];
    return running;
}

/// The mean square of each block of `window` frames, every `step` frames. Blocks wrap round a loop; anything else
/// has silence after it, and a block may run into it only when the whole is shorter than one.
std::vector<double> Blocks(const Sides& sides, bool loop, double windowSeconds, double stepSeconds)
{
    const size_t frames = sides[0].size();
    const auto window = static_cast<size_t>(std::lround(windowSeconds * sampleRate));
    const auto step = static_cast<size_t>(std::lround(stepSeconds * sampleRate));
    const std::vector<double> running = RunningEnergy(sides, loop);
    const auto sum = [&](size_t from, size_t to) {
        if (to <= frames)
            return running[to] - running[from];
        const double tail = running[frames] - running[from];
        return loop ? tail + running[std::min(to - frames, frames)] : tail;
    };
    const size_t count = loop ? (frames + step - 1) / step : frames <= window ? 1 : (frames - window) / step + 1;
    std::vector<double> blocks;
    for (size_t block = 0; block < count; ++block)
        blocks.push_back(sum(block * step, block * step + window) / static_cast<double>(window));
    return blocks;
}

double Mean(const std::vector<double>& values)
{
    double sum = 0;
    for (const double value : values)
        sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

/// The taps that rebuild the wave at each fraction of a sample: a windowed sinc, scaled so that a steady level stays.
std::array<std::array<double, 2 * reach>, oversampling> InterpolationTaps()
{
    std::array<std::array<double, 2 * reach>, oversampling> taps{};
    for (int phase = 1; phase < oversampling; ++phase)
    {
        double sum = 0;
        for (int k = 0; k < 2 * reach; ++k)
        {
            const double distance = static_cast<double>(phase) / oversampling - (k - reach + 1);
            const double x = std::numbers::pi * distance;
            const double window = 0.5 * (1 + std::cos(std::numbers::pi * distance / reach));
            taps[phase][k] = std::sin(x) / x * window;
            sum += taps[phase][k];
        }
        for (double& tap : taps[phase])
            tap /= sum;
    }
    return taps;
}
} // namespace

Sides Loudness::Split(std::span<const std::int16_t> samples)
{
    Sides sides;
    for (Side& side : sides)
        side.reserve(samples.size() / 2);
    for (size_t i = 0; i + 1 < samples.size(); i += 2)
        for (size_t side = 0; side < 2; ++side)
            sides[side].push_back(samples[i + side] / fullScale);
    return sides;
}

Side Loudness::Weighted(const Side& side, bool loop)
{
    Side weighted = side;
    std::array<double, 4> state{};
    for (const Section& section : WeightingSections())
    {
        state = {};
        auto& [x1, x2, y1, y2] = state;
        if (loop)
        {
            // A first time round only to settle the filter.
            Side settle = weighted;
            section.Run(settle, x1, x2, y1, y2);
        }
        section.Run(weighted, x1, x2, y1, y2);
    }
    return weighted;
}

double Loudness::Integrated(const Sides& sides, bool loop)
{
    if (sides[0].empty())
        return silence;
    std::vector<double> blocks = Blocks(sides, loop, blockSeconds, blockStep);
    std::erase_if(blocks, [](double block) { return Lufs(block) <= absoluteGate; });
    const double gate = Lufs(Mean(blocks)) + relativeGate;
    std::erase_if(blocks, [&](double block) { return Lufs(block) <= gate; });
    return Lufs(Mean(blocks));
}

std::vector<double> Loudness::ShortTerm(const Sides& sides, double window, double step)
{
    std::vector<double> levels;
    if (sides[0].empty())
        return levels;
    for (const double block : Blocks(sides, false, window, step))
        levels.push_back(Lufs(block));
    return levels;
}

double Loudness::TruePeak(const Sides& sides, bool loop)
{
    static const auto taps = InterpolationTaps();
    double peak = 0;
    for (const Side& side : sides)
    {
        const size_t frames = side.size();
        // The side with what comes before and after it: silence, or the loop's other end.
        Side padded(frames + 2 * reach);
        for (size_t i = 0; i < padded.size(); ++i)
        {
            const auto from = static_cast<std::ptrdiff_t>(i) - reach;
            const auto size = static_cast<std::ptrdiff_t>(frames);
            if (from >= 0 && from < size)
                padded[i] = side[static_cast<size_t>(from)];
            else if (loop && frames > 0)
                padded[i] = side[static_cast<size_t>((from % size + size) % size)];
        }
        // Plain pointers, for the tests run this unoptimised over minutes of sound.
        const double* wave = padded.data();
        for (size_t i = 0; i < frames; ++i, ++wave)
        {
            peak = std::max(peak, std::abs(wave[reach]));
            for (int phase = 1; phase < oversampling; ++phase)
            {
                const double* tap = taps[phase].data();
                double value = 0;
                for (size_t k = 0; k < 2 * reach; ++k)
                    value += tap[k] * wave[k + 1];
                peak = std::max(peak, std::abs(value));
            }
        }
    }
    return 20 * std::log10(std::max(peak, 1e-9));
}
