#include "engine/audio/AudioChannel.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Score.h"
#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"

void AudioChannel::Play()
{
    if (!clip || !IsActiveAndEnabled())
        return;
    clipEnd = loop ? INFINITY : GameTime::RealNow() + clip.Length();
    AudioDevice::S()->Play(*this, clip, loop ? AudioDevice::Voice::LoopedClip : AudioDevice::Voice::Clip);
    played.Raise(clip);
}

void AudioChannel::PlayOneShot(const AudioClip& sound)
{
    if (!sound || !IsActiveAndEnabled() || Crowded(sound))
        return;
    AudioDevice::S()->Play(*this, sound, AudioDevice::Voice::OneShot);
    played.Raise(sound);
}

bool AudioChannel::Crowded(const AudioClip& sound)
{
    const Score& score = sound.GetScore();
    if (score.repeats <= 0)
        return false;
    const double now = GameTime::RealNow();
    std::vector<double>& starts = recentStarts[sound.Path()];
    std::erase_if(starts, [&](double start) { return start <= now - score.spacing; });
    if (std::ssize(starts) >= score.repeats)
        return true;
    starts.push_back(now);
    return false;
}

void AudioChannel::Stop()
{
    clipEnd = 0;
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
