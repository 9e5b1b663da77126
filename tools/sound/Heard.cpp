/*
 * Records the sound requests a running game makes, replays them offline through a model of the
 * mixer, and measures the result. Earwitness stamps each request with its time; Render turns a
 * stretch of them into the full mix, the effects alone, the music alone and the start times of
 * each sound. MeasureMix reduces that to figures, and Missed compares these with the limits below.
 * HearBusyFloor stages the level that is heard, and RunListen joins the steps and prints the
 * outcome.
 */
#include "sound/Heard.h"

#include "engine/audio/AudioChannel.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesizer.h"
#include "engine/time/GameTime.h"
#include "platform/Log.h"
#include "script/Driver.h"
#include "script/Staging.h"
#include "sound/Loudness.h"
#include "sound/SoundMeter.h"

#include <algorithm>
#include <array>

namespace
{
using Synthesizer::sampleRate;
using Request = AudioDevice::Request;
using Voice = AudioDevice::Voice;
using Samples = std::vector<std::int16_t>;

/// As many as the game's mixer has.
constexpr size_t trackCount = 24;
// The volume that leaves a sample unchanged; 64 halves it.
constexpr int fullVolume = 128;
constexpr std::string_view soundRoot = "Audios/Sound/";
constexpr std::string_view musicRoot = "Audios/Music/";
/// What the floor gets to fill up before it is heard.
constexpr double settling = 30;
constexpr double window = 3;
constexpr double windowStep = 1;
// In seconds: two neighbouring intervals that differ by less count as a repeat.
constexpr double sameInterval = 0.02;
/// The floor hums under the music rather than drowning it, however busy it gets.
constexpr double mostMedianOverMusic = -3;
constexpr double mostLoudOverMusic = 0;
constexpr double loudShare = 0.95;
/// Headroom for what the player's machine does to the mix after the game: resampling, and its own volume and speaker.
constexpr double mostTruePeak = -3;
/// A sound whose intervals repeat this often beats a rhythm against the music's.
constexpr double mostLocked = 0.1;

// Rounds to the nearest frame; a negative time becomes frame 0, as the unsigned result could not
// hold it.
size_t ToFrame(double seconds)
{
    return static_cast<size_t>(std::max<long>(0, std::lround(seconds * sampleRate)));
}

/// One of the mixer's tracks, with what it plays.
struct Track
{
    const AudioChannel* channel = nullptr;
    const Samples* samples = nullptr;
    Voice voice = Voice::OneShot;
    bool music = false;
    size_t start = 0;
    int volume = fullVolume;

    bool Busy(size_t frame) const
    {
        // Samples come in left and right pairs, so 400 values last 200 frames: started at frame
        // 100, a one-shot is busy through 299. A looped clip stays busy until its track is
        // cleared.
        return samples && (voice == Voice::LoopedClip || frame < start + samples->size() / 2);
    }
};

std::int16_t Clipped(int value)
{
    // The sum arrives as an int, so 30000 + 10000 becomes 32767 instead of wrapping to a negative
    // sample.
    return static_cast<std::int16_t>(std::clamp(value, INT16_MIN, INT16_MAX));
}

/// Adds as the mixer does, track by track, each sum clipped at full scale.
void MixFrame(const std::array<Track, trackCount>& tracks, size_t frame, Earwitness::Stretch& out, size_t at)
{
    for (const Track& track : tracks)
    {
        if (!track.Busy(frame))
            continue;
        const size_t frames = track.samples->size() / 2;
        const size_t index = (frame - track.start) % frames;
        for (size_t side = 0; side < 2; ++side)
        {
            const int sample = (*track.samples)[2 * index + side] * track.volume / fullVolume;
            std::int16_t& mixed = out.mix[2 * at + side];
            // Each stem is clipped on its own, so where the mix clips, effects and music need not
            // add up to it.
            std::int16_t& stem = (track.music ? out.music : out.effects)[2 * at + side];
            mixed = Clipped(mixed + sample);
            stem = Clipped(stem + sample);
        }
    }
}

int MixerVolume(float volume)
{
    return static_cast<int>(volume * fullVolume);
}
} // namespace

Earwitness::Earwitness() : start(GameTime::RealNow())
{
    AudioDevice::S()->requested.AddListener({&owner, [this](const Request& request) {
                                                 requests.push_back({GameTime::RealNow() - start, request});
                                             }});
}

double Earwitness::Now() const
{
    return GameTime::RealNow() - start;
}

// Replays from the first request even when `from` is late, because what plays then depends on
// earlier requests. `to` must not lie before `from`: the buffers are sized by the unsigned
// difference.
Earwitness::Stretch Earwitness::Render(double from, double to) const
{
    const size_t first = ToFrame(from);
    const size_t end = ToFrame(to);
    Stretch out;
    for (Samples* samples : {&out.mix, &out.effects, &out.music})
        samples->assign(2 * (end - first), 0);

    // One rendering for each clip and take. Tracks keep pointers into this map, which stay valid
    // because std::map does not move its entries on insertion.
    std::map<std::pair<std::string, int>, Samples> rendered;
    std::array<Track, trackCount> tracks;
    size_t frame = 0;
    const auto runUntil = [&](size_t until) {
        for (; frame < until; ++frame)
            if (frame >= first && frame < end)
                MixFrame(tracks, frame, out, frame - first);
    };
    for (const Timed& timed : requests)
    {
        const Request& request = timed.request;
        // Mixes up to the request's own frame before applying it, so a change never reaches back
        // into earlier sound.
        runUntil(std::min(ToFrame(timed.time), end));
        if (request.kind == Request::Kind::Volume)
        {
            for (Track& track : tracks)
                if (track.channel == request.channel)
                    track.volume = MixerVolume(request.volume);
            continue;
        }
        // Stop clears all of the channel's tracks. A new looping voice replaces only the channel's
        // former one, while one-shots overlap freely.
        for (Track& track : tracks)
            if (track.channel == request.channel &&
                (request.kind == Request::Kind::Stop ||
                 (track.voice != Voice::OneShot && request.voice != Voice::OneShot)))
                track = {};
        if (request.kind == Request::Kind::Stop)
            continue;
        // With all tracks busy the sound is dropped, and is not counted among the starts either.
        const auto free = std::ranges::find_if(tracks, [&](const Track& track) { return !track.Busy(frame); });
        if (free == tracks.end())
            continue;
        Samples& samples = rendered[{request.clip.Path(), request.take}];
        if (samples.empty())
            samples = Synthesizer::Render(request.clip.GetScore(), request.take);
        const bool music = request.clip.Path().starts_with(musicRoot);
        *free = {request.channel, &samples, request.voice, music, frame, MixerVolume(request.volume)};
        // Counts only effects that begin inside the stretch; one begun earlier is still mixed but
        // has no start here.
        if (!music && frame >= first && frame < end && request.clip.Path().starts_with(soundRoot))
            out.starts[request.clip.Path().substr(soundRoot.size())].push_back(timed.time - from);
    }
    runUntil(end);
    return out;
}

double MixFigures::Percentile(double share) const
{
    if (effectsOverMusic.empty())
        return 0;
    std::vector<double> sorted = effectsOverMusic;
    std::ranges::sort(sorted);
    // Takes the nearest rank without interpolating: of 5 values, 0.5 picks index 2, and 0.95 gives
    // 3.8, so index 4.
    const auto index = static_cast<size_t>(std::lround(share * static_cast<double>(sorted.size() - 1)));
    return sorted[index];
}

std::vector<std::string> MixFigures::Missed() const
{
    std::vector<std::string> missed;
    // With no levels measured Percentile gives 0, which is over this limit, so an empty
    // measurement is reported.
    if (Percentile(0.5) > mostMedianOverMusic)
        missed.push_back(
            fmt::format("effects-over-music median {:.1f} LU, over {}", Percentile(0.5), mostMedianOverMusic));
    if (Percentile(loudShare) > mostLoudOverMusic)
        missed.push_back(
            fmt::format("effects-over-music p95 {:.1f} LU, over {}", Percentile(loudShare), mostLoudOverMusic));
    if (truePeak > mostTruePeak)
        missed.push_back(fmt::format("mix true-peak {:.1f} dBTP, over {}", truePeak, mostTruePeak));
    for (const auto& [name, sound] : sounds)
        if (sound.locked >= mostLocked)
            missed.push_back(fmt::format("{} beats a rhythm: {:.0f}% of its intervals repeat the one before", name,
                                         100 * sound.locked));
    return missed;
}

MixFigures MeasureMix(const Earwitness::Stretch& heard)
{
    MixFigures figures;
    for (const auto& [name, times] : heard.starts)
    {
        MixFigures::Sound& sound = figures.sounds[name];
        sound.count = static_cast<int>(times.size());
        int same = 0;
        // Comparing two intervals takes three starts. Starts at 0, 1, 2.01 and 4 give intervals 1,
        // 1.01 and 1.99: one repeat in two comparisons, so locked is 0.5.
        for (size_t i = 2; i < times.size(); ++i)
            same += std::abs((times[i] - times[i - 1]) - (times[i - 1] - times[i - 2])) < sameInterval;
        sound.locked = times.size() > 2 ? same / static_cast<double>(times.size() - 2) : 0;
    }
    const Loudness::Sides mix = Loudness::Split(heard.mix);
    const Loudness::Sides effects = Loudness::Split(heard.effects);
    const Loudness::Sides music = Loudness::Split(heard.music);
    figures.integrated = Loudness::Integrated(mix, false);
    figures.truePeak = Loudness::TruePeak(mix, false);
    figures.effects = Loudness::Integrated(effects, false);
    figures.music = Loudness::Integrated(music, false);
    const std::vector<double> effectLevels = Loudness::ShortTerm(effects, window, windowStep);
    const std::vector<double> musicLevels = Loudness::ShortTerm(music, window, windowStep);
    // Both lists use the same window and step, so equal indices cover the same seconds.
    for (size_t i = 0; i < effectLevels.size() && i < musicLevels.size(); ++i)
        figures.effectsOverMusic.push_back(effectLevels[i] - musicLevels[i]);
    return figures;
}

Earwitness::Stretch HearBusyFloor(Driver& game, std::string_view level, Floor floor, double seconds)
{
    // Must exist before the level starts, or requests made while it loads, such as music that
    // plays on, would be lacking from the replay.
    const Earwitness ears;
    game.StartAt(level);
    Staging::BuyEverything(floor.stationLevel);
    Staging::HireFullStaff();
    if (floor.raisedStaff)
        Staging::RaiseStaff();
    game.Wait(settling);
    const double from = ears.Now();
    game.Wait(seconds);
    return ears.Render(from, from + seconds);
}

void RunListen(const AppSetup& setup, DateTime now, const ListenOptions& options)
{
    Driver game(setup, now);
    const Earwitness::Stretch heard =
        HearBusyFloor(game, options.level, options.early ? earlyFloor : lateFloor, options.seconds);
    if (!options.wav.empty())
        WriteWav(options.wav, heard.mix);
    const MixFigures figures = MeasureMix(heard);
    for (const auto& [name, sound] : figures.sounds)
        fmt::print("{} count {} locked {:.2f}\n", name, sound.count, sound.locked);
    const auto above = std::ranges::count_if(figures.effectsOverMusic, [](double level) { return level >= 0; });
    fmt::print("mix integrated {:.1f} true-peak {:.1f}\neffects integrated {:.1f}\nmusic integrated {:.1f}\n"
               "effects-over-music median {:.1f} p95 {:.1f} above {:.2f}\n",
               figures.integrated, figures.truePeak, figures.effects, figures.music, figures.Percentile(0.5),
               figures.Percentile(loudShare),
               figures.effectsOverMusic.empty()
                   ? 0.0
                   : static_cast<double>(above) / static_cast<double>(figures.effectsOverMusic.size()));
    // A missed limit is only logged; the function still returns normally.
    for (const std::string& line : figures.Missed())
        Log::Error("{}", line);
}
