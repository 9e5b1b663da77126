/*
 * Turns interleaved 16-bit stereo samples into figures for level, tone and defects, and writes
 * such samples out as a WAV file. Measure splits the samples into two sides, gathers peak, offset,
 * energy and clicks side by side, leaves integrated level and true peak to Loudness, and takes the
 * tonal shares from one power spectrum of both sides. For the loudness, true-peak and click
 * figures, the loop flag decides what lies beyond the ends: the sound's other end, or silence.
 * Nothing is kept between calls except a window table that is built once.
 */
#include "sound/SoundMeter.h"

#include "sound/Loudness.h"

#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace
{
using Synthesizer::sampleRate;
using Side = std::vector<double>;

constexpr double loudnessWindow = 0.4;
constexpr double loudnessStep = 0.1;
// In samples, half of them before the one being judged and half from it onwards.
constexpr size_t clickWindow = 256;
/// Below this the ear hears no jump, however sudden.
constexpr double quietest = 1e-4;
constexpr double shrillFrequency = 9000;
// Must stay a power of two, because Transform reorders and merges by halves. A larger size gives
// narrower bins but blurs short sounds over a longer window.
constexpr size_t spectrumSize = 4096;

// The floor keeps the logarithm finite: silence reads -180 dB, and a share of 0.5 reads about -6
// dB.
double Decibels(double share)
{
    return 20 * std::log10(std::max(share, 1e-9));
}

/// One filter section, designed as in the well-known audio cookbook.
struct Biquad
{
    std::array<double, 3> b{};
    std::array<double, 3> a{};

    static Biquad HighPass(double frequency, double q)
    {
        const double w = 2 * std::numbers::pi * frequency / sampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double c = std::cos(w);
        return Normalised({(1 + c) / 2, -(1 + c), (1 + c) / 2}, {1 + alpha, -2 * c, 1 - alpha});
    }

    // Divides through by a[0] so that Apply can leave that factor out. The b values are scaled
    // first, while a[0] still holds its old value.
    static Biquad Normalised(std::array<double, 3> b, std::array<double, 3> a)
    {
        for (double& value : b)
            value /= a[0];
        a = {1, a[1] / a[0], a[2] / a[0]};
        return {b, a};
    }

    Side Apply(const Side& in) const
    {
        Side out(in.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (size_t i = 0; i < in.size(); ++i)
        {
            out[i] = b[0] * in[i] + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2;
            x2 = x1, x1 = in[i], y2 = y1, y1 = out[i];
        }
        return out;
    }
};

/// A fast Fourier transform in place; the size is a power of two.
void Transform(std::vector<std::complex<double>>& values)
{
    // Plain pointers, for the tests run this unoptimised over minutes of sound.
    std::complex<double>* bins = values.data();
    const size_t size = values.size();
    // Puts the values in bit-reversed order, with j counting upwards from its top bit. For a size
    // of 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping only when i < j keeps a pair from being
    // swapped back.
    for (size_t i = 1, j = 0; i < size; ++i)
    {
        size_t bit = size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(bins[i], bins[j]);
    }
    // Merges transforms of half the length into whole ones, doubling until one spans the array.
    // The reordering above is what lets this happen in place.
    for (size_t length = 2; length <= size; length <<= 1)
    {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (size_t i = 0; i < size; i += length)
        {
            // Multiplied out by hand: the library's product checks every step for infinities.
            double wr = 1, wi = 0;
            for (size_t j = 0; j < length / 2; ++j)
            {
                const std::complex<double> even = bins[i + j];
                const std::complex<double> x = bins[i + j + length / 2];
                const std::complex<double> odd(x.real() * wr - x.imag() * wi, x.real() * wi + x.imag() * wr);
                bins[i + j] = even + odd;
                bins[i + j + length / 2] = even - odd;
                // Turns the factor one step further by multiplication, which spares a sine and a
                // cosine for each pair. The old wr is needed for both parts, hence the temporary.
                const double next = wr * turn.real() - wi * turn.imag();
                wi = wr * turn.imag() + wi * turn.real();
                wr = next;
            }
        }
    }
}

/// The energy of both sides over frequency, in bins of `sampleRate / spectrumSize`, from windows that overlap by half.
std::vector<double> Spectrum(const std::array<Side, 2>& sides)
{
    // A Hann window: it fades each block to nothing at its ends, so that the cut does not smear
    // energy over the other bins. Shifted by half its length it adds up to a constant, which is
    // why blocks advance by half a block.
    static const std::vector<double> window = [] {
        std::vector<double> window(spectrumSize);
        for (size_t i = 0; i < spectrumSize; ++i)
            window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / spectrumSize);
        return window;
    }();
    // The input is real, so the upper half of the bins mirrors the lower and is left out.
    std::vector<double> power(spectrumSize / 2);
    std::vector<std::complex<double>> bins(spectrumSize);
    for (const Side& side : sides)
        for (size_t start = 0; start < std::max<size_t>(side.size(), 1); start += spectrumSize / 2)
        {
            // Past the end of the side the block is filled with zeros, so a sound shorter than a
            // block still gets measured.
            for (size_t i = 0; i < spectrumSize; ++i)
                bins[i] = start + i < side.size() ? side[start + i] * window[i] : 0;
            Transform(bins);
            // Adds power rather than amplitude, so sides in opposite phase do not cancel each
            // other.
            for (size_t i = 0; i < power.size(); ++i)
                power[i] += std::norm(bins[i]);
        }
    return power;
}

double Energy(const Side& side)
{
    double sum = 0;
    for (const double sample : side)
        sum += sample * sample;
    return sum;
}

// Slides a 400 ms window in steps of 100 ms over each weighted side and keeps the highest mean
// square found on either one.
double LoudestMoment(const std::array<Side, 2>& sides, bool loop)
{
    const size_t frames = sides[0].size();
    const auto window = static_cast<size_t>(loudnessWindow * sampleRate);
    const auto step = static_cast<size_t>(loudnessStep * sampleRate);
    double loudest = 0;
    for (const Side& side : sides)
    {
        const Side weighted = Loudness::Weighted(side, loop);
        for (size_t start = 0; start < frames; start += step)
        {
            double sum = 0;
            // A loop wraps round, several times if it is shorter than the window. Otherwise the
            // sum stops at the end but is still divided by the whole window, so a 100 ms sound
            // reads about 6 dB below the same level held for 400 ms.
            for (size_t i = start; i < start + window && (loop || i < frames); ++i)
                sum += weighted[i % frames] * weighted[i % frames];
            loudest = std::max(loudest, sum / static_cast<double>(window));
        }
    }
    // Both sides count; a sound that is the same on both reads 3 dB above one side.
    return -0.691 + 10 * std::log10(std::max(2 * loudest, 1e-12));
}

/// How far each sample lies from the straight line through the two before it.
Side Surprise(const Side& side, bool loop)
{
    const size_t frames = side.size();
    Side surprise(frames);
    for (size_t i = 0; i < frames; ++i)
    {
        // Before the start lies the loop's end, or silence. Samples 0, 0.1, 0.2 give a surprise of
        // 0 at the third, while 0, 0, 0.5 give 0.5.
        const auto before = [&](size_t back) {
            return i >= back ? side[i - back] : loop ? side[frames + i - back] : 0;
        };
        surprise[i] = side[i] - 2 * before(1) + before(2);
    }
    return surprise;
}

// Compares each sample's surprise with the root mean square of those around it. The sample counts
// in its own surroundings, so the result cannot pass 16, the root of 256, which a lone jump amid
// none reaches.
double WorstClick(const Side& side, bool loop)
{
    const Side surprise = Surprise(side, loop);
    const size_t frames = surprise.size();
    // Running sums of the squares make the energy of any window one subtraction, however wide the
    // window is.
    std::vector<double> running(frames + 1);
    for (size_t i = 0; i < frames; ++i)
        running[i + 1] = running[i] + surprise[i] * surprise[i];
    double worst = 0;
    for (size_t i = 0; i < frames; ++i)
    {
        const size_t from = i > clickWindow / 2 ? i - clickWindow / 2 : 0;
        const size_t to = std::min(frames, i + clickWindow / 2);
        const double local = std::sqrt((running[to] - running[from]) / static_cast<double>(clickWindow));
        // The lower limit on the surroundings keeps tiny steps in near silence from counting as
        // clicks, and avoids a division by zero.
        worst = std::max(worst, std::abs(surprise[i]) / std::max(local, quietest));
    }
    return worst;
}
} // namespace

SoundFigures Measure(std::span<const std::int16_t> samples, bool loop)
{
    const std::array<Side, 2> sides = Loudness::Split(samples);
    const size_t frames = sides[0].size();

    SoundFigures figures{.seconds = static_cast<double>(frames) / sampleRate};
    // An empty sound keeps its zeros: the code below reads the first and last samples and divides
    // by the frame count.
    if (frames == 0)
        return figures;
    double peak = 0, sum = 0, energy = 0, shrill = 0;
    const Biquad shrillFilter = Biquad::HighPass(shrillFrequency, std::numbers::sqrt2 / 2);
    for (const Side& side : sides)
    {
        for (const double sample : side)
        {
            peak = std::max(peak, std::abs(sample));
            sum += sample;
        }
        energy += Energy(side);
        // Filtering twice doubles the slope, so less from below 9 kHz leaks into the share. At 9
        // kHz itself the two passes together take off 6 dB.
        shrill += Energy(shrillFilter.Apply(shrillFilter.Apply(side)));
        if (!loop)
            figures.edge = std::max({figures.edge, std::abs(side.front()), std::abs(side.back())});
        // Silence follows the end of a sound that does not loop.
        Side heard = side;
        // Two zeros are enough because a surprise looks two samples back; with them, a sound cut
        // off in mid-swing shows up as a jump.
        if (!loop)
            heard.insert(heard.end(), 2, 0.0);
        figures.click = std::max(figures.click, WorstClick(heard, loop));
    }
    figures.peak = Decibels(peak);
    // The energy was summed over both sides, so the mean is over twice the frames.
    figures.rms = Decibels(std::sqrt(energy / (2.0 * frames)));
    figures.loudness = LoudestMoment(sides, loop);
    figures.integrated = Loudness::Integrated(sides, loop);
    figures.truePeak = Loudness::TruePeak(sides, loop);
    figures.dc = std::abs(sum) / (2.0 * frames);
    figures.shrill = shrill / std::max(energy, 1e-12);

    const std::vector<double> power = Spectrum(sides);
    // The tiny starting total keeps the divisions below defined when the spectrum is all zeros;
    // the shares and the centroid then read 0.
    double total = 1e-30, moment = 0, presence = 0, small = 0;
    for (size_t i = 0; i < power.size(); ++i)
    {
        const double frequency = static_cast<double>(i) * sampleRate / spectrumSize;
        total += power[i];
        moment += power[i] * frequency;
        presence += frequency >= 2000 && frequency < 6000 ? power[i] : 0;
        small += frequency >= 300 ? power[i] : 0;
    }
    figures.centroid = moment / total;
    figures.presence = presence / total;
    figures.small = small / total;
    return figures;
}

void WriteWav(const std::string& path, std::span<const std::int16_t> samples)
{
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
    const auto put = [](std::ofstream& file, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.put(static_cast<char>(value >> (8 * i) & 0xff));
    };
    constexpr std::uint32_t channels = 2;
    constexpr std::uint32_t bytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size_bytes());
    std::ofstream file(path, std::ios::binary);
    file << "RIFF";
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header, then the samples.
    put(file, 36 + dataBytes, 4);
    file << "WAVEfmt ";
    // The format chunk holds 16 bytes, and the 1 after it marks plain uncompressed PCM.
    put(file, 16, 4);
    put(file, 1, 2);
    put(file, channels, 2);
    put(file, sampleRate, 4);
    put(file, sampleRate * channels * bytesPerSample, 4);
    put(file, channels * bytesPerSample, 2);
    put(file, 8 * bytesPerSample, 2);
    file << "data";
    put(file, dataBytes, 4);
    for (const std::int16_t sample : samples)
        put(file, static_cast<std::uint16_t>(sample), 2);
    // Stream errors stick, so this one check also catches a file that never opened or a write that
    // failed earlier. Flushing first brings out errors still held back by the buffer.
    if (!file.flush())
        throw std::runtime_error(path + ": cannot write the file");
}
