/*
 * Decides when a channel's clip and one-shots start, and hands each start, stop and volume change
 * to `AudioDevice`. A one-shot must first get past `Crowded`; it then starts at once or waits in
 * `lateStarts` until `OnUpdate` finds it due. Whether the clip is running is worked out from the
 * real-time clock, not asked of the device.
 */
#include "engine/audio/AudioChannel.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Score.h"
#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"
#include "platform/Random.h"

void AudioChannel::Play()
{
    if (!clip || !IsActiveAndEnabled())
        return;
    // A loop never reaches its end, so `IsPlaying` holds until `Stop` sets this to 0.
    clipEnd = loop ? INFINITY : GameTime::RealNow() + clip.Length();
    AudioDevice::S()->Play(*this, clip, loop ? AudioDevice::Voice::LoopedClip : AudioDevice::Voice::Clip);
    played.Raise(clip);
}

namespace
{
constexpr double stretchShare = 0.5;
} // namespace

void AudioChannel::PlayOneShot(const AudioClip& sound)
{
    // `Crowded` must come last, because it also books a place for the sound. An empty clip or a
    // disabled channel books none.
    if (!sound || !IsActiveAndEnabled() || Crowded(sound))
        return;
    const Score& score = sound.GetScore();
    const int take = Random::Heard::Range(0, score.takes);
    const double delay = score.jitter * Random::Heard::Value();
    if (delay > 0)
        lateStarts.push_back({GameTime::RealNow() + delay, sound, take});
    else
        Start(sound, take);
}

void AudioChannel::Start(const AudioClip& sound, int take)
{
    AudioDevice::S()->Play(*this, sound, AudioDevice::Voice::OneShot, take);
    played.Raise(sound);
}

void AudioChannel::OnUpdate()
{
    const double now = GameTime::RealNow();
    // Due sounds are collected first and started afterwards. `Start` raises `played`, and a
    // listener that calls `PlayOneShot` or `Stop` would otherwise change `lateStarts` while it is
    // being walked.
    std::vector<LateStart> due;
    std::erase_if(lateStarts, [&](const LateStart& start) {
        if (start.time > now)
            return false;
        due.push_back(start);
        return true;
    });
    for (const LateStart& start : due)
        Start(start.sound, start.take);
}

bool AudioChannel::Crowded(const AudioClip& sound)
{
    const Score& score = sound.GetScore();
    if (score.repeats <= 0)
        return false;
    const double now = GameTime::RealNow();
    std::vector<double>& ends = recentStarts[sound.Path()];
    // With 2 repeats, a spacing of 0.5 s and no jitter, starts at 0 and 0.1 s hold their places
    // until 0.5 and 0.6 s. A third at 0.3 s is refused, one at 0.5 s is let through.
    std::erase_if(ends, [&](double end) { return end <= now; });
    if (std::ssize(ends) >= score.repeats)
        return true;
    // A sound that comes late at random also keeps its place a little longer at random: on a busy floor the limit
    // decides when it is heard, and a fixed limit would beat a rhythm of its own.
    const double stretch = score.jitter > 0 ? 1 + stretchShare * Random::Heard::Value() : 1;
    ends.push_back(now + score.spacing * stretch);
    return false;
}

void AudioChannel::Stop()
{
    clipEnd = 0;
    // Otherwise waiting one-shots would still sound after the stop. `recentStarts` is kept, so
    // stopping frees no place.
    lateStarts.clear();
    AudioDevice::S()->Stop(*this);
}

bool AudioChannel::IsPlaying() const
{
    return GameTime::RealNow() < clipEnd;
}

void AudioChannel::SetVolume(float value)
{
    volume = Clamp01(value);
    AudioDevice::S()->ApplyVolume(*this);
}

void AudioChannel::Bind(Binder& binder)
{
    BIND(clip);
    BIND(loop);
    BIND(volume);
}
REGISTER_COMPONENT(AudioChannel);
